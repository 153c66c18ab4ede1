#pragma once
// The reminders of a set of people over a window of days: each critical day and each first day
// of a green or red band (the days `vantrel-cli day` reports critical and the days
// `vantrel-cli next-band` finds), sorted by date, then name, then kind.
//
//   favourites file + base file --favouritePeople--> people (births checked, bad ones named)
//   people + window --reminderEvents--> events --> vantrel-cli remind, notifications, the tray

#include "BiorhythmEvents.h"
#include "CodePage.h"
#include "Date.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vantrel {

enum class ReminderKind { Critical, Green, Red };
// "critical", "green", "red".
const char* reminderKindKey(ReminderKind kind);

// The longest window, as long as a calendar export.
inline constexpr int kMaxReminderDays = 36600;

// Births the reminders take: the years of the program's calendar.
inline constexpr int kFirstReminderYear = kFirstNavigableYear;
inline constexpr int kLastReminderYear = kLastNavigableYear;

struct ReminderPerson {
    QString name;
    Date birth;
    QString baseFile; // the base the person was found in (absolute path)
};

struct ReminderEvent {
    Date date;
    ReminderKind kind = ReminderKind::Critical;
    QList<CycleKind> cycles; // the critical cycles; empty for a band
    ReminderPerson person;
};

struct PeopleFound {
    QList<ReminderPerson> people;
    // One line for each favourite left out (a birth the reminders do not take) and for each
    // file that could not be read.
    QStringList problems;
    bool unreadable = false; // a base or favourites file could not be read
};

// The favourites of a base with their birth dates, in the favourites' order. A favourite the
// base does not hold is left out silently (the favourites are cleared of it at the next look);
// one whose birth date is not a date of 1646 to 2644 is left out and named.
PeopleFound favouritePeople(const QString& basePath, const QString& favouritesPath,
                            const CodePage& codePage);
// The favourites of each base of the list, each read from the favourites file beside it.
PeopleFound favouritePeopleOfBases(const QStringList& basePaths, const CodePage& codePage);

// The last day a window may reach: the band search stops at the end of the calendar's range.
Date lastReminderDay();
// What is wrong with a window, in one line; empty when it can be computed.
QString reminderWindowProblem(const Date& from, int days);

// The events of `days` days from `from` (a window without a problem).
QList<ReminderEvent> reminderEvents(const QList<ReminderPerson>& people, const Date& from, int days,
                                    EventKinds kinds);

} // namespace vantrel
