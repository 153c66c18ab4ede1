#include "DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace vantrel {

namespace {

QString interfaceName() {
    return QString::fromLatin1(DesktopNotifications::kService);
}

QDBusMessage call(const QString& method) {
    return QDBusMessage::createMethodCall(
        interfaceName(), QString::fromLatin1(DesktopNotifications::kPath), interfaceName(), method);
}

// The markup servers take in bodies knows only these entities.
QString escapedMarkup(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

} // namespace

DesktopNotifications::DesktopNotifications(QObject* parent) : QObject(parent) {}

bool DesktopNotifications::serviceAvailable() const {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(interfaceName()).value();
}

Result<uint> DesktopNotifications::notify(const DesktopNotification& n) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Status::failure(QStringLiteral("no session bus: %1").arg(bus.lastError().message()));
    if (!m_listening) {
        m_listening = bus.connect(QString(), QString::fromLatin1(kPath), interfaceName(),
                                  QStringLiteral("ActionInvoked"), this,
                                  SLOT(onActionInvoked(uint, QString)));
    }
    if (m_markup < 0) {
        const QDBusMessage reply =
            bus.call(call(QStringLiteral("GetCapabilities")), QDBus::Block, kCallTimeoutMs);
        if (reply.type() == QDBusMessage::ErrorMessage)
            return Status::failure(QStringLiteral("%1 does not answer: %2")
                                       .arg(interfaceName(), reply.errorMessage()));
        const QStringList capabilities = reply.arguments().value(0).toStringList();
        m_markup = capabilities.contains(QStringLiteral("body-markup")) ? 1 : 0;
    }
    QDBusMessage message = call(QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(kIcon));
    hints.insert(QStringLiteral("category"), QStringLiteral("x-vantrel.reminder"));
    message << QString::fromLatin1(kAppName) << uint(0) << QString::fromLatin1(kIcon) << n.summary
            << (m_markup == 1 ? escapedMarkup(n.body) : n.body) << n.actions << hints << int(-1);
    const QDBusReply<uint> reply = bus.call(message, QDBus::Block, kCallTimeoutMs);
    if (!reply.isValid())
        return Status::failure(
            QStringLiteral("%1 refused: %2").arg(interfaceName(), reply.error().message()));
    return reply.value();
}

void DesktopNotifications::onActionInvoked(uint id, const QString& key) {
    emit actionInvoked(id, key);
}

} // namespace vantrel
