#include "AnnouncedReminders.h"

#include "FileLock.h"
#include "PrivateFiles.h"
#include "RegistryKey.h"
#include "Uregistry.h"

#include <QFileInfo>
#include <QSet>

namespace vantrel {

static const QString kAnnounced = setting::sRemindAnnounced;

QString announcementKey(const ReminderEvent& e) {
    return e.date.toIso() + u' ' + QLatin1String(reminderKindKey(e.kind)) + u' ' +
           e.person.birth.toIso() + u' ' + e.person.name;
}

Result<QList<ReminderEvent>> claimReminders(const QList<ReminderEvent>& events,
                                            const Date& forgetBefore) {
    // Its own lock beside the settings file (whose own lock every write takes); the folder may
    // not be there before the first setting is stored.
    const QString settingsFile = registry::keyLocation();
    makePrivateFolder(QFileInfo(settingsFile).absolutePath());
    FileLock lock(settingsFile + QStringLiteral(".reminders"));
    if (const Status locked = lock.lock(); !locked)
        return locked;
    QStringList kept;
    QSet<QString> announced;
    const QString first = forgetBefore.toIso();
    for (const QString& line : ReadStringSetting(kAnnounced).split(u'\n', Qt::SkipEmptyParts)) {
        // Lines start with the ISO day, so they compare as dates.
        if (line.left(10) < first)
            continue;
        kept << line;
        announced.insert(line);
    }
    QList<ReminderEvent> fresh;
    for (const ReminderEvent& e : events) {
        const QString key = announcementKey(e);
        if (announced.contains(key))
            continue;
        announced.insert(key);
        kept << key;
        fresh << e;
    }
    // Not kept, the events are announced once more at the next look: better than never.
    (void)WriteStringSetting(kAnnounced, kept.join(u'\n'));
    return fresh;
}

} // namespace vantrel
