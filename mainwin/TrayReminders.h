#pragma once
// The running program's reminders: the tray icon (where the desktop has a tray) with the day's
// state of the selected profile as its tool tip and its menu, one timer to the next
// announcement, the notifications with their clicks, and the question on closing the window.
//
//   rules (store) --applyRules--> icon shown, timer set to the next announcement time
//   timer --announceNow--> claimed reminders --> notifications (else tray message, else log)
//   click on a notification ("default") --> main window on that person and day
//   close box --keepRunningOnClose--> asked once (nRemindOnClose) --> hide, or end

#include "ReminderAnnouncer.h"
#include "ReminderRules.h"

#include <QObject>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTimer;

namespace vantrel {

class TMainForm1;

class TrayReminders : public QObject {
    Q_OBJECT
public:
    // trayAvailable: whether the desktop has a tray (QSystemTrayIcon's answer unless a test
    // gives another).
    explicit TrayReminders(TMainForm1& window, std::function<bool()> trayAvailable = {});
    ~TrayReminders() override;

    // Follows the rules in the store: the icon is shown while reminders are on, or always when
    // the program was started in the tray; the timer is set to the next announcement, and a
    // due announcement of today is made at once.
    void applyRules(bool startedInTray = false);
    // The announcement of today (the timer's): the rules' reminders not announced before; how
    // each notification went.
    QList<ReminderAnnouncer::Way> announceNow();
    // The close box of the main window: true when the program keeps running in the tray.
    bool keepRunningOnClose();

    // The main window on a person (found in their base) and a day, shown and raised.
    void openNote(const ReminderNote& note);

    QSystemTrayIcon& trayIcon() { return *m_icon; }
    QMenu& trayMenu() { return *m_menu; }
    QTimer& timer() { return *m_timer; }
    ReminderAnnouncer& announcer() { return m_announcer; }
    // The tool tip: the selected profile's values, critical cycles and band of today.
    QString toolTipText() const;
    // Today's events by the rules, one line each, as the menu lists them.
    QStringList todaysEventLines();

private:
    void buildMenu();
    void applyTexts();
    void refreshToolTip();
    void fillTodaysEvents();
    void scheduleNext();
    bool trayAvailable() const;
    QString openBasePath() const;
    PeopleFound people(const ReminderRules& rules) const;

    TMainForm1& m_window;
    std::function<bool()> m_trayAvailable;
    ReminderAnnouncer m_announcer;
    std::unique_ptr<QMenu> m_menu;
    QMenu* m_todayMenu = nullptr;
    QAction* m_show = nullptr;
    QAction* m_pause = nullptr;
    QAction* m_exit = nullptr;
    QSystemTrayIcon* m_icon = nullptr;
    QTimer* m_timer = nullptr;
    bool m_startedInTray = false;
};

} // namespace vantrel
