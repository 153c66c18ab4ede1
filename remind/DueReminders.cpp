/*
 * Gathers the favourites the rules ask for and turns them into reminders not announced before.
 * People come in base by base; their events in the window are claimed, and the notes are built
 * from the claimed events alone. Problems travel beside the results, so one base that fails does
 * not hold up the others.
 */
#include "DueReminders.h"

#include "BaseCodePages.h"
#include "BaseFolder.h"
#include "Uregistry.h"

#include <QDir>
#include <QFileInfo>

namespace vantrel {

// A remembered name counts only if it matches a supported code page, in either case of letters;
// any other gives the default.
CodePage storedBaseCodePage(const QString& baseFileName) {
    const QString name = BaseCodePageName(baseFileName);
    for (const QString& supported : CodePage::windowsCodePages())
        if (name.compare(supported, Qt::CaseInsensitive) == 0)
            if (Result<CodePage> page = CodePage::find(supported))
                return *page;
    return CodePage::defaultCodePage();
}

PeopleFound reminderPeople(ReminderPeople source, const QString& openBasePath,
                           const QString& basesFolder) {
    QStringList bases;
    if (source == ReminderPeople::EveryBase) {
        const QDir folder(basesFolder);
        for (const QString& name : listBases(basesFolder))
            bases << folder.filePath(name);
    } else if (source == ReminderPeople::OpenBase && !openBasePath.isEmpty()) {
        bases << openBasePath;
    }
    // Each base in its own code page.
    PeopleFound out;
    for (const QString& path : bases) {
        // One path per call, because favouritePeopleOfBases reads its whole list in a single code
        // page.
        const PeopleFound one =
            favouritePeopleOfBases({path}, storedBaseCodePage(QFileInfo(path).fileName()));
        out.people += one.people;
        out.problems += one.problems;
        out.unreadable = out.unreadable || one.unreadable;
    }
    return out;
}

DueReminders claimDueReminders(const ReminderRules& rules, const PeopleFound& people,
                               const Date& day, const Date& realToday) {
    DueReminders out;
    out.problems = people.problems;
    out.unreadable = people.unreadable;
    // The day itself counts: with daysAhead 3 the window is four days long.
    const int days = rules.daysAhead + 1;
    if (!rules.kinds.any() || people.people.isEmpty())
        return out;
    if (const QString problem = reminderWindowProblem(day, days); !problem.isEmpty()) {
        out.problems << problem;
        return out;
    }
    const QList<ReminderEvent> events = reminderEvents(people.people, day, days, rules.kinds);
    // The earlier date limits what is forgotten. A run on 4 March for 10 March keeps the records
    // from 4 March on, so the nearer days are not announced again.
    const Result<QList<ReminderEvent>> claimed =
        claimReminders(events, realToday < day ? realToday : day);
    if (!claimed) {
        out.problems << claimed.message();
        return out;
    }
    out.events = *claimed;
    out.notes = reminderNotes(out.events, day);
    return out;
}

} // namespace vantrel
