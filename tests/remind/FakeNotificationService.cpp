// A notification service for the tests: owns org.freedesktop.Notifications on the session bus
// it finds (a private one from dbus-run-session), answers Notify with increasing ids and
// writes each call as one JSON line to the file of --log. With --markup it says it reads
// markup in bodies; with --invoke-default it clicks every notification ("default") at once.
// It prints "ready" when the name is its own.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

// Qt exports the public slots as D-Bus methods, so their names, parameter types and order are the
// interface that clients call. The class info gives the interface its standard name; without it Qt
// would make one up from the class name.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    FakeNotifications(QString log, bool markup, bool invokeDefault)
        : m_log(std::move(log)), m_markup(markup), m_invoke(invokeDefault) {}

public slots:
    QStringList GetCapabilities() {
        QStringList caps{QStringLiteral("actions"), QStringLiteral("body")};
        if (m_markup)
            caps << QStringLiteral("body-markup");
        return caps;
    }
    // Qt sends the return value first and then the reference parameters as the reply, so the
    // caller gets name, vendor, version and spec version in that order.
    QString GetServerInformation(QString& vendor, QString& version, QString& spec) {
        vendor = QStringLiteral("test");
        version = QStringLiteral("1");
        spec = QStringLiteral("1.2");
        return QStringLiteral("fake");
    }
    // The id to be replaced is only logged: a call that replaces a notification gets a new id too.
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int timeout) {
        const uint id = ++m_next;
        QJsonObject line{{"id", int(id)},
                         {"app", app},
                         {"replaces", int(replaces)},
                         {"icon", icon},
                         {"summary", summary},
                         {"body", body},
                         {"actions", QJsonArray::fromStringList(actions)},
                         {"hints", QJsonObject::fromVariantMap(hints)},
                         {"timeout", timeout}};
        // Opened and closed within the call, so the line is in the file before the reply goes out.
        // Compact JSON escapes line breaks inside strings, which keeps one call to one line.
        QFile file(m_log);
        if (file.open(QIODevice::Append))
            file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
        // The click waits for the event loop, so the reply with the id leaves first; a signal sent
        // from here would name an id the client has not yet been given.
        if (m_invoke && actions.contains(QStringLiteral("default")))
            QTimer::singleShot(0, this, [id] {
                QDBusMessage signal =
                    QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                               QStringLiteral("org.freedesktop.Notifications"),
                                               QStringLiteral("ActionInvoked"));
                signal << id << QStringLiteral("default");
                QDBusConnection::sessionBus().send(signal);
            });
        return id;
    }
    // Accepted so that a client gets its reply; nothing is logged and no closing signal follows.
    void CloseNotification(uint) {}

private:
    QString m_log;
    bool m_markup;
    bool m_invoke;
    // Raised before use, so the first id is 1; the notification specification does not allow 0.
    uint m_next = 0;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int log = args.indexOf(QStringLiteral("--log"));
    // Covers both a missing --log and one that is the last word, with no file after it.
    if (log < 0 || log + 1 >= args.size()) {
        std::fprintf(stderr, "usage: %s --log FILE [--markup] [--invoke-default]\n", argv[0]);
        return 2;
    }
    FakeNotifications service(args[log + 1], args.contains(QStringLiteral("--markup")),
                              args.contains(QStringLiteral("--invoke-default")));
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object comes before the name, so whoever sees the name appear can call it at once. A
    // name that is already taken ends the program with 1.
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fprintf(stderr, "cannot own the name: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    // Output to a pipe is buffered, and the event loop below keeps running: without the flush a
    // test waiting for "ready" would not see it.
    std::fflush(stdout);
    return app.exec();
}

#include "FakeNotificationService.moc"
