// The first show of the main window: the backgrounds, the pictures, the base named in the
// settings, the profile list, the settings in force and the first selection.
#include "MainForm.h"

#include "CorrTables.h"
#include "CurrentSettings.h"
#include "DiagramPanel.h"
#include "HexagramView.h"
#include "NavigationBar.h"
#include "ProfileActions.h"
#include "ProfileLinkButtons.h"
#include "RegistryKey.h"
#include "RunBase.h"
#include "SearchForm.h"
#include "SecondaryWindows.h"
#include "Splash.h"
#include "Uconstants.h"
#include "Uregistry.h"
#include "UserMessages.h"
#include "VantrelLib.h"
#include "WindowPlacement.h"
#include "frmICQsearch1.h"

namespace vantrel {

void TMainForm1::splashProgress(int delay, int from, int to) {
    if (m_firstShowPending && m_splash)
        m_splash->SplashProgress(delay, from, to);
}

bool TMainForm1::FormShow() {
    RestorePlacement(*this);
    // 1. Backgrounds, with the splash advancing from 120 to 170.
    paintBackgrounds();
    for (int k = 0; k < 10; ++k)
        splashProgress(20, 120 + 5 * k, 125 + 5 * k);
    // 2. Compare mode is off.
    splashProgress(200, 170, 200);

    // 4. The hexagram background, the hexagram lines and the strip slices.
    const int ratio = m_diagram->pixelRatio();
    m_hexagram->draw(0, ratio);
    QString missing;
    for (const char* name : {"HEXLINE1", "HEXLINE0"})
        if (const PictureResult picture = VantrelLib::picture(QString::fromLatin1(name), ratio);
            !picture)
            missing = picture.error;
    if (!missing.isEmpty() || !m_diagram->loadPictures(&missing)) {
        if (m_splash)
            m_splash->hide();
        askUser(this, QMessageBox::Critical, missing, Txt(tx::Error));
        return false;
    }

    // The correlation tables: a table that could not be read is named now, and the others
    // are kept; its scores stay empty until the file is back or the table is reset.
    if (const QString unread = m_windows->correlationTables().unreadMessage(); !unread.isEmpty()) {
        if (m_splash)
            m_splash->hide();
        askUser(this, QMessageBox::Warning, unread, Txt(tx::Error));
    }

    // The settings file: lines that could not be read are named; they are kept in the file.
    if (const Status damage = registry::damage(); !damage) {
        if (m_splash)
            m_splash->hide();
        askUser(this, QMessageBox::Warning, SettingsDamagedText(damage), Txt(tx::Error));
    }

    // 5, 6. The base named in the settings and the profile list.
    if (!m_windows->profileActions().openStoredBase())
        return false;
    // 7, 8. Toggles up; hints go to the status line; the idle stepper is in place.
    m_navigation->start();
    // 9, 10. The stored profile; a position past the end of the list selects the first one.
    // The stored position belongs to the stored base: a base of the run starts on its first.
    const int stored = HasRunBase() ? 0 : ReadIntSetting(setting::nCombo);
    const int rows = m_session.profileList().rowCount();
    m_session.selectProfile(
        m_session.profileList().idAt(stored >= 0 && stored < rows ? stored : 0));
    // 11. The settings in force, applied once; this ends by showing the profile, and from
    // then on the views follow the session.
    m_viewsLive = true;
    ApplyOptions(true);
    // 12. The search window copies the list, and the profile links take their hints.
    m_windows->searchForm()->activate(false);
    m_links->showLinks();
    // 13. The language in force and its menu.
    currentSettings().LanguageName = ReadStringSetting(setting::sLanguage);
    if (!m_languageMenuBuilt)
        buildLanguageMenu();
    // 14, 15.
    splashProgress(100, 200, 220);
    splashProgress(200, 220, 231);
    splashProgress(400, 231, 232);
    m_firstShowPending = false;
    return true;
}

void TMainForm1::ApplyOptions(bool atStart, bool baseColoursChanged) {
    // The set was read from the store when the program started; the first application
    // writes it back, so every value exists in the store from then on.
    if (atStart)
        if (Status stored = WriteOptionsToStore(currentSettings()); !stored)
            askUser(this, QMessageBox::Warning, SettingsNotSavedText(stored), Txt(tx::Error));
    m_session.announceSettingsApplied(baseColoursChanged);
}

// Follows the session's settingsApplied: what the views do not show of the settings.
void TMainForm1::settingsInForce(bool baseColoursChanged) {
    CurrentSettings& s = currentSettings();
    s.HighlightColour = HighlightColourOf(s.cCND);
    if (baseColoursChanged)
        paintBackgrounds();
    // The connection settings, the gradient and the controls' colours of the ICQ window.
    m_windows->icqWindow().ApplyOptions();
    Combo1Click();
}

} // namespace vantrel
