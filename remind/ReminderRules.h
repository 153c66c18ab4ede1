#pragma once
// The reminder rules the user sets in the Preferences, kept in the settings store:
//
//   nRemindPeople     0 off, 1 the favourites of the open base, 2 of every base of the folder
//   bRemindCritical   critical days are announced
//   bRemindGreen      the first day of a green band is announced
//   bRemindRed        the first day of a red band is announced
//   nRemindDaysAhead  how many days ahead, 0 (the day itself) to 7
//   nRemindTime       the time of day of the announcement, minutes after midnight (0..1439)
//   nRemindOnClose    closing the main window: 0 ask (once), 1 keep running in the tray, 2 quit
//   sRemindPaused     the last day of a pause (YYYY-MM-DD), or empty
//
// A missing value reads as the store's default: reminders off, every kind of day, the day
// itself, at midnight (that is, at the first chance of the day).

#include "BiorhythmEvents.h"
#include "Date.h"
#include "Result.h"

#include <QDateTime>
#include <QObject>

namespace vantrel {

enum class ReminderPeople { Off = 0, OpenBase = 1, EveryBase = 2 };
enum class CloseChoice { Ask = 0, KeepInTray = 1, Quit = 2 };

inline constexpr int kMaxDaysAhead = 7;
inline constexpr int kMinutesPerDay = 24 * 60;

struct ReminderRules {
    ReminderPeople people = ReminderPeople::Off;
    EventKinds kinds{true, true, true};
    int daysAhead = 0;
    int minuteOfDay = 0;
    CloseChoice onClose = CloseChoice::Ask;

    bool on() const { return people != ReminderPeople::Off; }
    friend bool operator==(const ReminderRules&, const ReminderRules&) = default;
};

// The rules as stored; values out of their range are taken at the nearest end.
ReminderRules ReadReminderRules();
Status WriteReminderRules(const ReminderRules& rules);

// Reminders paused through this day (an invalid date: not paused).
Date ReminderPauseEnd();
Status SetReminderPauseEnd(const Date& lastDay);
bool RemindersPausedOn(const Date& day);

// The next moment of the announcement at minuteOfDay strictly after `now` (local time).
QDateTime NextAnnouncement(const QDateTime& now, int minuteOfDay);
// Whether the announcement of `now`'s day is due: its time has come.
bool AnnouncementDue(const QDateTime& now, int minuteOfDay);

// Told when the Preferences stored other rules, so the running reminders follow them.
class ReminderRulesEvents : public QObject {
    Q_OBJECT
signals:
    void changed();
};
ReminderRulesEvents& reminderRulesEvents();

} // namespace vantrel
