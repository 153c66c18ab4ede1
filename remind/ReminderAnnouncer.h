#pragma once
// Announces reminder notes on the desktop: through the notification service, where none
// answers through the fallback its owner gives (the tray's message), and where there is none
// either as a line in the log (category vantrel.reminders). Never a message box.
//
//   note --notify--> the service's id (remembered) --click, "default"--> opened(note)
//        --refused--> fallback(note) --false--> log line

#include "DesktopNotifications.h"
#include "ReminderNotes.h"

#include <QHash>
#include <QLoggingCategory>
#include <QObject>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcReminders)

namespace vantrel {

class ReminderAnnouncer : public QObject {
    Q_OBJECT
public:
    // withActions: the notifications carry the "default" action (a click opens the window);
    // a run that exits at once gives none.
    explicit ReminderAnnouncer(bool withActions, QObject* parent = nullptr);

    // The tray's message for a note; false when there is no tray.
    void setFallback(std::function<bool(const ReminderNote&)> fallback) {
        m_fallback = std::move(fallback);
    }
    DesktopNotifications& service() { return m_service; }

    enum class Way { Notification, Fallback, Log };
    // Announces each note; returns how each one went, in order.
    QList<Way> announce(const QList<ReminderNote>& notes);

signals:
    void opened(const vantrel::ReminderNote& note);

private:
    void onAction(uint id, const QString& key);

    DesktopNotifications m_service;
    bool m_withActions;
    std::function<bool(const ReminderNote&)> m_fallback;
    QHash<uint, ReminderNote> m_shown;
    bool m_serviceFailureLogged = false;
};

// A line in the log: the note as one line ("Ann Lee: 4 January 2027 (tomorrow); ...").
void logReminderNote(const ReminderNote& note);

} // namespace vantrel
