#pragma once
// The desktop's notification service: org.freedesktop.Notifications on the session bus
// (Qt D-Bus). Sends notifications and reports the clicks on their actions.
//
//   notify(summary, body, actions) --Notify--> the server's id
//   the server --ActionInvoked(id, key)--> actionInvoked(id, key)
//
// A missing bus, a bus without the service and an error reply are failures that name the
// reason; nothing here shows anything to the user.

#include "Result.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace vantrel {

struct DesktopNotification {
    QString summary;
    QString body; // plain text: escaped here for servers that read markup
    // Pairs of key and label; "default" is the click on the notification itself.
    QStringList actions;
};

class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kService = "org.freedesktop.Notifications";
    static constexpr const char* kPath = "/org/freedesktop/Notifications";
    static constexpr const char* kAppName = "Vantrel";
    static constexpr const char* kIcon = "com.korvash.Vantrel";
    // How long a call may wait for the server's answer.
    static constexpr int kCallTimeoutMs = 5000;

    explicit DesktopNotifications(QObject* parent = nullptr);

    // Whether a session bus is there and a program owns the service's name.
    bool serviceAvailable() const;
    // Sends one notification and waits for the server's id.
    Result<uint> notify(const DesktopNotification& notification);

signals:
    void actionInvoked(uint id, const QString& key);

private slots:
    void onActionInvoked(uint id, const QString& key);

private:
    bool m_listening = false;
    int m_markup = -1; // -1 not asked yet, else whether the server reads markup in bodies
};

} // namespace vantrel
