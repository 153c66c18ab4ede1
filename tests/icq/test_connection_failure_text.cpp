// The words of a failed ICQ connection in each shipped language: the proxy's failures and
// refusals, the proxy without its host, and the system's own text where the program has none.
// The socket's own reasons are shown end to end by the search window's test.
#include "ConnectionFailureText.h"
#include "Uconstants.h"

#include <QTest>

using namespace vantrel;
using namespace vantrel::icq;

using Reason = ConnectionFailure::Reason;
// The Reason column travels through Qt's meta-type system, which addColumn and QFETCH both rely
// on. The declaration has to stand at global scope and come before the first use of the type as a
// column.
Q_DECLARE_METATYPE(Reason)

class TestConnectionFailureText : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the test of the same name without "_data", then runs that test once
    // per row. Values must be streamed in the order and with the types of the columns. The
    // language serves both as the folder name and as the name passed to the text table, so its
    // spelling must match the shipped data.
    void failureIsSaidInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Reason>("reason");
        QTest::addColumn<int>("socksVersion");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // Host and port here must match what the test fills in for failures at the proxy. The
        // blank line at the end separates this common opening from the sentence giving the reason.
        const char* proxyEn = "The connection to the proxy proxy.lan, port 1080 failed. The proxy "
                              "is set under Options > Preferences > VT-ICQ.\n\n";
        const char* serverEn = "The connection to the ICQ server login.icq.com, port 5190 failed. "
                               "The server and port are set under Options > Preferences > "
                               "VT-ICQ.\n\n";
        // The + binds tighter than <<, so opening and reason are joined before being streamed as
        // one value. One operand must be a QString, since two plain literals cannot be added.
        QTest::newRow("English, password refused")
            << "English" << Reason::ProxyPasswordRefused << 5 << 0
            << QString::fromUtf8(proxyEn) + "The proxy refused the user name or password.";
        QTest::newRow("English, asks for a password")
            << "English" << Reason::ProxyWantsPassword << 5 << 0
            << QString::fromUtf8(proxyEn) + "The proxy asks for a user name and password.";
        QTest::newRow("English, not SOCKS")
            << "English" << Reason::ProxyBadReply << 5 << 0
            << QString::fromUtf8(proxyEn) +
                   "The computer proxy.lan does not answer as a SOCKS5 proxy.";
        // A refusal reported by the proxy means the proxy itself was reached, so the opening names
        // the ICQ server instead.
        QTest::newRow("English, SOCKS5 server refused")
            << "English" << Reason::ProxyRefused << 5 << 5
            << QString::fromUtf8(serverEn) + "The server refused the proxy's connection.";
        // Same reason and version as the row above; only the code differs, 2 instead of 5, so the
        // pair shows that the code selects the sentence.
        QTest::newRow("English, SOCKS5 rules")
            << "English" << Reason::ProxyRefused << 5 << 2
            << QString::fromUtf8(serverEn) +
                   "The proxy's rules do not allow a connection to the server.";
        // Here the code is not put into words: version 4 and code 91 both appear in the expected
        // text, as "SOCKS4 reply 91".
        QTest::newRow("English, SOCKS4 refusal by number")
            << "English" << Reason::ProxyRefused << 4 << 91
            << QString::fromUtf8(serverEn) +
                   "The proxy refused to connect to the server (SOCKS4 reply 91).";
        // This message stands alone, without either opening. The test still fills in proxy.lan and
        // 1080, so the row also checks that they stay out of the text.
        QTest::newRow("English, no proxy host")
            << "English" << Reason::ProxyNotSet << 0 << 0
            << "A proxy is chosen, but its host or port is not set. The proxy is set under "
               "Options > Preferences > VT-ICQ.";
        // The final words come from the failure's systemText, not from the language file.
        QTest::newRow("English, the system's own text")
            << "English" << Reason::Other << 0 << 0
            << QString::fromUtf8(serverEn) + "Permission denied";

        const char* proxyDe = "Die Verbindung zum Proxy proxy.lan, Port 1080, ist fehlgeschlagen. "
                              "Den Proxy stellen Sie unter Optionen > Einstellungen > VT-ICQ "
                              "ein.\n\n";
        const char* serverDe = "Die Verbindung zum ICQ-Server login.icq.com, Port 5190, ist "
                               "fehlgeschlagen. Server und Port stellen Sie unter Optionen > "
                               "Einstellungen > VT-ICQ ein.\n\n";
        QTest::newRow("Deutsch, password refused")
            << "Deutsch" << Reason::ProxyPasswordRefused << 5 << 0
            << QString::fromUtf8(proxyDe) +
                   QString::fromUtf8(
                       "Der Proxy hat den Benutzernamen oder das Passwort abgelehnt.");
        QTest::newRow("Deutsch, SOCKS5 server refused")
            << "Deutsch" << Reason::ProxyRefused << 5 << 5
            << QString::fromUtf8(serverDe) +
                   QString::fromUtf8("Der Server hat die Verbindung des Proxys abgelehnt.");
        // The version and number must land inside the translated sentence, so this also covers how
        // the German text places its values.
        QTest::newRow("Deutsch, SOCKS4 refusal by number")
            << "Deutsch" << Reason::ProxyRefused << 4 << 91
            << QString::fromUtf8(serverDe) +
                   QString::fromUtf8(
                       "Der Proxy hat die Verbindung zum Server verweigert (SOCKS4-Antwort 91).");
        QTest::newRow("Deutsch, no proxy host")
            << "Deutsch" << Reason::ProxyNotSet << 0 << 0
            << QString::fromUtf8("Ein Proxy ist gewählt, aber sein Host oder Port ist nicht "
                                 "eingestellt. Den Proxy stellen Sie unter Optionen > "
                                 "Einstellungen > VT-ICQ ein.");

        // The Cyrillic literals are decoded with fromUtf8, so this source must stay saved as
        // UTF-8.
        const char* proxyRu = "Не удалось подключиться к прокси-серверу proxy.lan, порт 1080. "
                              "Прокси-сервер задаётся в разделе Параметры > Настройки > "
                              "VT-ICQ.\n\n";
        const char* serverRu = "Не удалось подключиться к серверу ICQ login.icq.com, порт 5190. "
                               "Сервер и порт задаются в разделе Параметры > Настройки > "
                               "VT-ICQ.\n\n";
        QTest::newRow("Русский, password refused")
            << "Русский" << Reason::ProxyPasswordRefused << 5 << 0
            << QString::fromUtf8(proxyRu) +
                   QString::fromUtf8("Прокси-сервер не принял имя пользователя или пароль.");
        QTest::newRow("Русский, SOCKS5 server refused")
            << "Русский" << Reason::ProxyRefused << 5 << 5
            << QString::fromUtf8(serverRu) +
                   QString::fromUtf8("Сервер отклонил подключение прокси-сервера.");
        QTest::newRow("Русский, SOCKS4 refusal by number")
            << "Русский" << Reason::ProxyRefused << 4 << 91
            << QString::fromUtf8(serverRu) +
                   QString::fromUtf8(
                       "Прокси-сервер отказался подключиться к серверу (ответ SOCKS4: 91).");
        QTest::newRow("Русский, no proxy host")
            << "Русский" << Reason::ProxyNotSet << 0 << 0
            << QString::fromUtf8("Выбран прокси-сервер, но не указан его хост или порт. "
                                 "Прокси-сервер задаётся в разделе Параметры > Настройки > "
                                 "VT-ICQ.");
    }
    void failureIsSaidInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(Reason, reason);
        QFETCH(int, socksVersion);
        QFETCH(int, code);
        QFETCH(QString, message);
        // For "Deutsch" the path ends in data/Text/Deutsch/lang.ini under the source tree. The
        // macro must expand to a string literal, because it is joined to the one beside it. The
        // table is shared by the whole process, so each row loads its own language.
        const auto loaded =
            TextTable::instance().load(QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/") + language +
                                           QStringLiteral("/lang.ini"),
                                       language, "windows-1252");
        // Stops the row when the language's section is absent, so that case is not mistaken for
        // wrong wording.
        QVERIFY(loaded.sectionFound);
        // The refusals are the server's (through the proxy); the rest is the proxy's own.
        const bool server = reason == Reason::ProxyRefused || reason == Reason::Other;
        ConnectionFailure failure;
        failure.reason = reason;
        // Reason alone decides the side: ProxyRefused gives atProxy false with login.icq.com and
        // 5190, while ProxyBadReply gives true with proxy.lan and 1080.
        failure.atProxy = !server;
        failure.host = server ? QStringLiteral("login.icq.com") : QStringLiteral("proxy.lan");
        failure.port = server ? 5190 : 1080;
        failure.socksVersion = socksVersion;
        failure.code = code;
        // Set for every row, so the rows with wording of their own also prove that the system's
        // text is left out.
        failure.systemText = QStringLiteral("Permission denied");
        const QString said = ConnectionFailureText(failure);
        // The reset comes before the comparison because a failing QCOMPARE returns at once and
        // would leave this row's language loaded.
        TextTable::instance().resetToDefaults();
        QCOMPARE(said, message);
    }
};

// Supplies a main without a GUI application, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestConnectionFailureText)
#include "test_connection_failure_text.moc"
