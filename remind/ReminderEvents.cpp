/*
 * Finds whom to remind of and on which days. Favourites are looked up in their base and kept if
 * their birth date is in range, and the critical days and band starts of each person then become
 * one sorted list of events. A base that cannot be read is marked unreadable, while a person left
 * out is only named among the problems.
 */
#include "ReminderEvents.h"

#include "Favourites.h"
#include "ProfileTable.h"
#include "Uprofile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace vantrel {

// These words become part of the lines announcementKey records. Changing one makes events already
// announced look new.
const char* reminderKindKey(ReminderKind kind) {
    switch (kind) {
    case ReminderKind::Critical:
        return "critical";
    case ReminderKind::Green:
        return "green";
    case ReminderKind::Red:
        return "red";
    }
    return "";
}

// Both end years are included.
static bool birthTaken(const Date& birth) {
    return birth.isValid() && birth.year >= kFirstReminderYear && birth.year <= kLastReminderYear;
}

// Writes the numbers as they stand, so a date that does not exist can still be named in a message:
// day 31, month 2, year 1985 gives 1985-02-31.
static QString shownDate(const Date& d) {
    return QStringLiteral("%1-%2-%3")
        .arg(d.year, 4, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'));
}

PeopleFound favouritePeople(const QString& basePath, const QString& favouritesPath,
                            const CodePage& codePage) {
    PeopleFound out;
    const QString baseName = QFileInfo(basePath).fileName();
    ProfileTable table(codePage);
    if (const Status loaded = table.load(basePath); !loaded) {
        out.problems << loaded.message();
        out.unreadable = true;
        return out;
    }
    Favourites favourites(codePage);
    // Both files are needed. A failure here returns no people, although the base itself was
    // loaded.
    if (const Status loaded = favourites.load(favouritesPath); !loaded) {
        out.problems << loaded.message();
        out.unreadable = true;
        return out;
    }
    const QString absoluteBase = QFileInfo(basePath).absoluteFilePath();
    for (const QString& name : favourites.names()) {
        const int index = table.indexOf(name);
        // A favourite whose name is not in the base is passed over without a problem being
        // reported.
        if (index < 0)
            continue;
        Date birth;
        bool male = false;
        table.birthAt(index, birth, male);
        if (!birthTaken(birth)) {
            out.problems << QStringLiteral("Skipped \"%1\" of %2: the birth date %3 is not a date "
                                           "of %4 to %5")
                                .arg(name, baseName, shownDate(birth))
                                .arg(kFirstReminderYear)
                                .arg(kLastReminderYear);
            continue;
        }
        out.people.append({name, birth, absoluteBase});
    }
    return out;
}

// The favourites lie beside their base under the same name, with the last four characters
// replaced: Family.vtx goes with Family.fav. A name shorter than four characters is cut to nothing
// rather than by a negative length.
PeopleFound favouritePeopleOfBases(const QStringList& basePaths, const CodePage& codePage) {
    PeopleFound out;
    for (const QString& path : basePaths) {
        const QFileInfo base(path);
        const QString favourites = base.dir().filePath(
            base.fileName().left(std::max<qsizetype>(0, base.fileName().size() - 4)) +
            QStringLiteral(".fav"));
        PeopleFound one = favouritePeople(path, favourites, codePage);
        out.people += one.people;
        out.problems += one.problems;
        out.unreadable = out.unreadable || one.unreadable;
    }
    return out;
}

Date lastReminderDay() {
    return {1, 1, kLastNavigableYear};
}

// Returns an empty text when the window can be searched. The first day is checked before the last
// is worked out from it.
QString reminderWindowProblem(const Date& from, int days) {
    if (!from.isValid() || from.year < kFirstNavigableYear)
        return QStringLiteral("the first day must be a date from %1-01-01 to %2")
            .arg(kFirstNavigableYear)
            .arg(lastReminderDay().toIso());
    if (days < 1)
        return QStringLiteral("the number of days must be at least 1, not %1").arg(days);
    // The first day is one of the days counted: three days from 4 January end on 6 January.
    const QDate last = from.toQDate().addDays(days - 1);
    if (last > lastReminderDay().toQDate())
        return QStringLiteral("the days run past %1, the last day the band search reaches")
            .arg(lastReminderDay().toIso());
    return {};
}

// Expects a window that reminderWindowProblem has accepted; claimDueReminders asks it first.
QList<ReminderEvent> reminderEvents(const QList<ReminderPerson>& people, const Date& from, int days,
                                    EventKinds kinds) {
    // The people in name order once, so the events sort on numbers.
    std::vector<int> byName(size_t(people.size()));
    for (int i = 0; i < int(people.size()); ++i)
        byName[size_t(i)] = i;
    std::sort(byName.begin(), byName.end(), [&people](int a, int b) {
        const ReminderPerson& x = people[a];
        const ReminderPerson& y = people[b];
        if (const int folded = x.name.compare(y.name, Qt::CaseInsensitive))
            return folded < 0;
        // Names that differ only in case are ordered by their exact spelling, and equal names by
        // their base file, so the order does not depend on how the people were listed.
        if (const int exact = x.name.compare(y.name))
            return exact < 0;
        return x.baseFile < y.baseFile;
    });
    // The reverse of byName: the place of each person in name order. For Carl, Ann, Bob byName is
    // 1, 2, 0 and rank is 2, 0, 1.
    std::vector<int> rank(size_t(people.size()));
    for (size_t r = 0; r < byName.size(); ++r)
        rank[size_t(byName[r])] = int(r);

    struct Found {
        int32_t day;
        int rank;
        ReminderEvent event;
    };
    std::vector<Found> found;
    for (int i = 0; i < int(people.size()); ++i) {
        const ReminderPerson& person = people[i];
        const BiorhythmEvents events = biorhythmEvents(person.birth, from, days, kinds);
        for (const CriticalDay& day : events.critical)
            found.push_back({DayNumber(day.day),
                             rank[size_t(i)],
                             {day.day, ReminderKind::Critical, day.cycles, person}});
        // A band is announced once, on the day it begins; a run not marked as beginning gives no
        // event.
        for (const BandRun& run : events.bands)
            if (run.begins)
                found.push_back(
                    {DayNumber(run.first),
                     rank[size_t(i)],
                     {run.first,
                      run.colour == BandState::Green ? ReminderKind::Green : ReminderKind::Red,
                      {},
                      person}});
    }
    // Day first, then person, then kind. One person's events of a day therefore stand together, in
    // the order in which ReminderKind lists its values.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.day != b.day)
            return a.day < b.day;
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.event.kind < b.event.kind;
    });
    QList<ReminderEvent> out;
    out.reserve(qsizetype(found.size()));
    for (Found& f : found)
        out.append(std::move(f.event));
    return out;
}

} // namespace vantrel
