#pragma once
// The main window: the assembly of its views, its commands with the menus and tool bar, and
// the other windows it opens (SecondaryWindows). It owns the session (the open base, the selected
// profile, the current date) that the other windows share. The views follow the session's signals
// by themselves and are never read back:
//
//   ProfilePanel (Combo1, birth, ages, moons, signs)   DayPanel (calendar, current date, cycles)
//   DiagramPanel (Image1, Image2, ImageBars, keys)     CompareModeView (box, panel, Best Fit)
//   NavigationBar, DayColourPanel, HexagramView, ProfileLinkButtons
//
// A chosen profile (the session's profileChanged) is shown on today: Combo1Click sets the
// date before the views show the profile, and the caption follows.

#include "BaseSession.h"
#include "MainCommands.h"
#include "Ucycles.h"
#include "Uprofile.h"

#include <QMainWindow>

#include <array>

class QAction;
class QGroupBox;
class QMenu;
class QToolBar;
class QToolButton;

namespace vantrel {

class NavigationBar;
class DayColourPanel;
class DayPanel;
class DiagramPanel;
class ProfilePanel;
class HexagramView;
class ProfileLinkButtons;
class CompareModeView;
class StatusLine;
class ReadingPages;
class SecondaryWindows;
class TSplash1;
class TrayReminders;
class ImageControl;

class TMainForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm1(QWidget* parent = nullptr);
    ~TMainForm1() override;

    // Start-up hooks: the splash that the first show advances (may be null).
    void setSplash(TSplash1* splash) { m_splash = splash; }
    // The first show: open the base, fill the list, apply the options, select the profile.
    // Returns false when the base could not be opened (the window is then closing).
    bool FormShow();
    bool firstShowPending() const { return m_firstShowPending; }

    // State read by other windows.
    BaseSession& session() { return m_session; }
    ProfileTable& profileTable() { return m_session.table(); }
    // The windows the main window opens, and the handlers of the commands that open them.
    SecondaryWindows& windows() { return *m_windows; }
    // The description pages over the diagram.
    ReadingPages& readings() { return *m_readings; }
    const Profile& selectedProfile() const { return m_session.profile(); }
    Date currentDate() const { return m_session.currentDate(); }
    Date today() const { return m_session.today(); }
    void setToday(const Date& today) { m_session.setToday(today); }

    // The date navigation under the diagram.
    NavigationBar& navigation() { return *m_navigation; }
    // Main-window services.
    void Combo1Click();
    void SelectClick();
    void GoTodayClick();
    void ColorPanel1Click();
    void NextGreenZone1Click();
    void NextRedZone1Click();
    void Exit1Click();
    void HelpToolButton1Click();
    // The action of a command, shared by the menu and the tool bar.
    QAction* command(Command c) const { return m_commands[std::size_t(c)]; }
    // Compare mode (CompareMode.cpp): the Compare command and tool button, a partner picked in
    // Combo2, the graph toggle, the refresh of everything the comparison shows, and the caption
    // (mode 1: the profile; mode 2: both profiles).
    void btnCompare1Click();
    void Compare1Click();
    void Combo2Change();
    void btnCompGraph1Click();
    void CompareRefresh();
    void ShowTitle(int mode);
    // Closes the description viewer at once.
    void HideDescriptionViewer();
    void setCalendarDate(const Date& date);
    // Announces the Options set in force (CurrentSettings) through the session, as the Options
    // dialog's OK does: every view follows, the window selects the profile again and paints the
    // backgrounds again when their base colours changed. At start the set is first written
    // back to the store.
    void ApplyOptions(bool atStart, bool baseColoursChanged = false);
    // Texts of the interface from the TextTable; run again when the language changes.
    void ApplyTexts();
    // Skips the closing fade (scripted runs).
    void setFadeOnClose(bool fade) { m_fadeOnClose = fade; }
    // Asked when the close box closes the window (not the Exit command): when it says to keep
    // running, the window hides and the program stays in the tray. Null: the program ends.
    void setTray(TrayReminders* tray) { m_tray = tray; }

signals:
    // The main window was closed: the program ends (the start connects this to the end of the
    // event loop). The ICQ account has signed off and every other window is hidden.
    void programEnded();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The chosen profile on today (Combo1Click's work); viewsShowIt when the session has just
    // chosen it and the views follow by themselves.
    void showChosenProfile(bool viewsShowIt);
    void buildWindow();
    void buildUpperPanel(QWidget* panel);
    void buildLowerPanel(QWidget* panel);
    void buildCommands();
    void buildMenu();
    void buildToolBar();
    void applyCommandTexts();
    void buildLanguageMenu();
    void paintBackgrounds();
    void followSession();
    void settingsInForce(bool baseColoursChanged);
    void splashProgress(int delay, int from, int to);
    void nextBand(BandState colour);
    void fadeOut();
    void endProgram();
    void refreshRatio();
    void buildSecondaryWindows();
    void buildCompareMode();
    void leaveCompareMode();
    // The captions and hints that differ between the two modes, for the mode in force.
    void applyModeTexts();
    void buildDescriptionViewer();
    // Tab through the views as the window reads (MainFormTabOrder.cpp).
    void orderTabAcrossViews();

    // Controls, by their design names.
    QToolBar* ToolBar1 = nullptr;
    QWidget* CoolBar1 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    ImageControl* LeftImage1 = nullptr;
    ImageControl* RightImage1 = nullptr;
    ImageControl* DiagrImage1 = nullptr;
    QMenu* PopupCol1 = nullptr;
    QMenu* Language1 = nullptr;
    QToolButton* btnCompare1 = nullptr;
    QToolButton* btnCompGraph1 = nullptr;

    std::array<QAction*, kCommandCount> m_commands{};
    std::array<std::pair<QMenu*, const TextKey*>, 4> m_menus{}; // with their titles' text keys

    // State.
    BaseSession m_session;
    // The views follow the session once the first show has the pictures in place.
    bool m_viewsLive = false;
    bool m_firstShowPending = true;
    bool m_languageMenuBuilt = false;
    bool m_fadeOnClose = true;
    TrayReminders* m_tray = nullptr;
    bool m_exiting = false; // the Exit command ends the program whatever the tray
    bool m_closing = false;
    bool m_screenWatched = false;
    TSplash1* m_splash = nullptr;
    NavigationBar* m_navigation = nullptr; // a child of the window
    DayColourPanel* m_dayColour = nullptr; // a child of the window
    DayPanel* m_day = nullptr;             // a child of the window
    ProfilePanel* m_profile = nullptr;     // a child of the window
    DiagramPanel* m_diagram = nullptr;     // a child of the window
    HexagramView* m_hexagram = nullptr;    // a child of the window
    ProfileLinkButtons* m_links = nullptr; // a child of the window
    CompareModeView* m_compare = nullptr;  // a child of the window
    ReadingPages* m_readings = nullptr;    // a child of the window
    StatusLine* m_status = nullptr;        // a child of the window
    SecondaryWindows* m_windows = nullptr; // a child of the window
};

} // namespace vantrel
