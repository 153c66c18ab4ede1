/*
 * Sends each note by the first way that takes it: the notification service, then the fallback,
 * then the log. Notes the service accepted are remembered under its id, which is how a later click
 * finds its way back to the note and is passed on as a signal.
 */
#include "ReminderAnnouncer.h"

#include "Uconstants.h"

Q_LOGGING_CATEGORY(lcReminders, "vantrel.reminders")

namespace vantrel {

ReminderAnnouncer::ReminderAnnouncer(bool withActions, QObject* parent)
    : QObject(parent), m_withActions(withActions) {
    connect(&m_service, &DesktopNotifications::actionInvoked, this, &ReminderAnnouncer::onAction);
}

void logReminderNote(const ReminderNote& note) {
    QString body = note.body;
    body.replace(u'\n', QStringLiteral("; "));
    qCInfo(lcReminders).noquote() << note.summary + QStringLiteral(": ") + body;
}

QList<ReminderAnnouncer::Way> ReminderAnnouncer::announce(const QList<ReminderNote>& notes) {
    QList<Way> ways;
    for (const ReminderNote& note : notes) {
        DesktopNotification n{note.summary, note.body, {}};
        // The action's key comes first, then its label; onAction compares against the same key.
        if (m_withActions)
            n.actions = {QStringLiteral("default"), Txt(tx::ShowWindow)};
        const Result<uint> sent = m_service.notify(n);
        if (sent) {
            m_shown.insert(*sent, note);
            ways << Way::Notification;
            continue;
        }
        // Logged once per announcer: five notes without a service give one such line, not five.
        if (!m_serviceFailureLogged) {
            qCInfo(lcReminders).noquote() << sent.message();
            m_serviceFailureLogged = true;
        }
        if (m_fallback && m_fallback(note)) {
            ways << Way::Fallback;
            continue;
        }
        logReminderNote(note);
        ways << Way::Log;
    }
    return ways;
}

void ReminderAnnouncer::onAction(uint id, const QString& key) {
    // An id that is not remembered belongs to no note sent from here.
    const auto found = m_shown.constFind(id);
    if (found == m_shown.constEnd() || key != QLatin1String("default"))
        return;
    emit opened(*found);
}

} // namespace vantrel
