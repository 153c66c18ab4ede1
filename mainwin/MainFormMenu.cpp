// The Language submenu, help and the interface texts of the window.
#include "MainForm.h"

#include "ImageControl.h"

#include "DayColourPanel.h"
#include "DayPanel.h"
#include "DiagramPanel.h"
#include "HexagramView.h"
#include "NavigationBar.h"
#include "ProfilePanel.h"

#include "CompareModeView.h"
#include "LanguageRefresh.h"

#include "CurrentSettings.h"
#include "Languages.h"
#include "Pictures.h"
#include "Uregistry.h"
#include "UserGuide.h"
#include "UserMessages.h"

#include <QActionGroup>
#include <QFrame>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>

namespace vantrel {

namespace {

QString groupCaption(const QString& text) {
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

} // namespace

void TMainForm1::HelpToolButton1Click() {
    OpenUserGuide(this);
}

// Builds the submenu from nothing, one checkable action for each available language. The flag set
// at the end tells the first show that the menu exists already, so it is not built twice.
void TMainForm1::buildLanguageMenu() {
    Language1->clear();
    auto* group = new QActionGroup(Language1);
    group->setExclusive(true);
    const CurrentSettings& s = currentSettings();
    for (const QString& language : AvailableLanguages()) {
        QImage flag(LanguageFlagFile(language));
        // A flag file that is absent or unreadable leaves a null image; the program's own picture
        // then takes its place, drawn for the screen's ratio.
        if (flag.isNull())
            flag = Pictures::languageFlag(language, devicePixelRatioF());
        auto* a = Language1->addAction(QIcon(QPixmap::fromImage(flag)), language);
        a->setObjectName(QStringLiteral("Language_") + language);
        a->setCheckable(true);
        a->setChecked(language == s.LanguageName);
        // The language in force stands out in bold as well as by its mark.
        QFont font = a->font();
        font.setBold(a->isChecked());
        a->setFont(font);
        group->addAction(a);
        // The language is captured by value, since the loop's reference ends with each pass while
        // the action lives on. A failed save only warns the user.
        connect(a, &QAction::triggered, this, [this, language] {
            if (Status s = ChooseLanguage(language); !s)
                askUser(this, QMessageBox::Warning, SettingsNotSavedText(s), Txt(tx::Error));
        });
    }
    giveMenuKeys(Language1);
    m_languageMenuBuilt = true;
}

// Sets the interface texts again, part by part. The comparison is refreshed last, when the parts
// already have their new texts.
void TMainForm1::ApplyTexts() {
    applyCommandTexts();
    SetHint(m_hexagram->image(), Txt(tx::IChingHexagramForCurrBioState));

    m_navigation->retranslate();

    m_profile->retranslate();
    m_day->retranslate();

    m_compare->retranslate();
    applyModeTexts();
    m_diagram->retranslate();
    if (m_session.compareMode())
        CompareRefresh();
}

// Handles the texts that differ between the two modes. In compare mode the compare view sets them
// and the early return keeps the day texts from overwriting them.
void TMainForm1::applyModeTexts() {
    if (m_session.compareMode()) {
        m_compare->showModeTexts();
        return;
    }
    // The caption gets a space on each side, so "Date" would become " Date ".
    GroupBox2->setTitle(groupCaption(Txt(tx::CurrentDate)));
    m_dayColour->showDayTexts();
    SetHint(m_diagram->band(), QStringLiteral("|") + Txt(tx::BiorhythmsStatusBarDescr));
    SetHint(m_diagram->statePanel(), QStringLiteral("|") + Txt(tx::ProfileBiorhyhtmsDiagram));
}

} // namespace vantrel
