// The main window's construction, its status line, its texts in force and its closing.
#include "MainForm.h"

#include "AccessibleNames.h"
#include "CompareModeView.h"
#include "DiagramPanel.h"
#include "FadeOut.h"
#include "LanguageLocale.h"
#include "LanguageRefresh.h"
#include "Languages.h"
#include "NavigationBar.h"
#include "ProductTitle.h"
#include "ProfilePanel.h"
#include "ReadingPages.h"
#include "RunBase.h"
#include "SecondaryWindows.h"
#include "SkyPictures.h"
#include "StatusLine.h"
#include "TrayReminders.h"
#include "Uregistry.h"
#include "UserMessages.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QStatusTipEvent>
#include <QWindow>

namespace vantrel {

TMainForm1::TMainForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint) {
    // A chosen profile is shown on today: the date is set before the views show the profile,
    // so that they show it once.
    connect(&m_session, &BaseSession::profileChanged, this, [this] {
        if (m_viewsLive)
            showChosenProfile(true);
    });
    buildWindow();
    followSession();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_session.setToday(Date::fromQDate(QDate::currentDate()));
    m_session.setCurrentDate(m_session.today());
    setWindowTitle(QLatin1String(kProductTitle));
    // The interface texts, the locale and Qt's own texts of the stored language.
    UseLanguageLocale(ReadStringSetting(setting::sLanguage));
    followDefaultLocale();
    LoadLanguage(ReadStringSetting(setting::sLanguage));
    FollowWindowsForNames();
    connect(&languageEvents(), &LanguageEvents::languageChanged, this, [this] {
        followDefaultLocale();
        ApplyTexts();
        buildLanguageMenu();
        RefreshSignHints(this);
        ShowTitle(m_session.compareMode() ? 2 : 1);
    });
    ApplyTexts();
}

TMainForm1::~TMainForm1() = default;

void TMainForm1::HideDescriptionViewer() {
    if (m_readings)
        m_readings->hide();
}

void TMainForm1::setCalendarDate(const Date& date) {
    m_session.setCurrentDate(date);
}

// What the views do not show of the session: the settings' rest and the Compare command.
void TMainForm1::followSession() {
    connect(&m_session, &BaseSession::settingsApplied, this, &TMainForm1::settingsInForce);

    connect(&m_session, &BaseSession::compareModeChanged, command(Command::Compare),
            &QAction::setChecked);
}

bool TMainForm1::event(QEvent* event) {
    // Every hint goes to the first panel of the status line, never to a temporary message.
    if (event->type() == QEvent::StatusTip) {
        m_status->showHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm1::showEvent(QShowEvent* event) {
    // Moved to a screen of another pixel density: redraw the buffers for it.
    if (QWindow* handle = windowHandle(); handle && !m_screenWatched) {
        m_screenWatched = true;
        connect(handle, &QWindow::screenChanged, this, [this] { refreshRatio(); });
    }
    QMainWindow::showEvent(event);
}

void TMainForm1::refreshRatio() {
    if (!m_diagram->setDevicePixelRatio(devicePixelRatioF()))
        return;
    paintBackgrounds();
    m_compare->setDevicePixelRatio(m_diagram->pixelRatio());
    if (!m_session.compareMode() && !m_session.profile().name.isEmpty())
        SelectClick();
}

void TMainForm1::Exit1Click() {
    HideDescriptionViewer();
    if (!HasRunBase()) // the position in a base of the run is not the stored base's
        if (Status s = WriteIntSetting(setting::nCombo, m_session.profileRow()); !s)
            askUser(this, QMessageBox::Warning, SettingsNotSavedText(s), Txt(tx::Error));
    m_exiting = true;
    close();
}

void TMainForm1::closeEvent(QCloseEvent* event) {
    if (!m_closing && !m_exiting && m_tray && m_tray->keepRunningOnClose()) {
        SavePlacement(*this);
        hide();
        event->ignore();
        return;
    }
    if (!m_closing) {
        m_closing = true;
        m_navigation->stop();
        SavePlacement(*this);
        if (m_fadeOnClose && isVisible())
            fadeOut();
        endProgram();
    }
    event->accept();
}

void TMainForm1::endProgram() {
    // Closing the main window ends the program, whatever else is open: the ICQ account signs
    // off (so no message can bring a window back), the other windows go, and the event loop
    // ends.
    m_windows->signOffIcq();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->hide();
    emit programEnded();
}

void TMainForm1::fadeOut() {
    for (QLabel* day : m_profile->moonDays())
        day->hide();
    const auto moons = m_profile->moons();
    FadeOut({moons[0], moons[1], m_diagram->diagram(), m_diagram->band(),
             m_session.compareMode() ? m_compare->bars() : m_diagram->bars()});
}

} // namespace vantrel
