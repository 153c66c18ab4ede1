// Sign-on through real SOCKS proxies started here on 127.0.0.1: the dante server for SOCKS4
// and SOCKS5 (with the name resolved by the proxy), microsocks for SOCKS5 with a user name
// and password. A proxy whose program is not installed is skipped.
#include "IcqTestHarness.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

using namespace vantrel::icq;
using namespace vantrel::icq::test;

// Signs an ICQ client on through real proxy programs run as child processes, and checks what the
// client reports when the proxy refuses it, cannot reach the server or is not there. A test looks
// for the program first, so a missing one skips instead of failing. It then has startDante or
// startMicrosocks choose a port and pass the arguments to ProxyProcess::start, which returns once
// that port answers. Only then is the client of an IcqHarness pointed at the port. The proxy is
// declared before the harness, so it outlives the client that uses it.
static quint16 freePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    // The probe stops listening when it goes out of scope. That leaves the port for a proxy to
    // bind, or closed for the tests that need a port where nobody answers.
    return probe.serverPort();
}

// A proxy program running for the length of one test.
class ProxyProcess {
public:
    // Ends the program even when a failed check returns early from the test. It is asked to stop
    // and gets 3 seconds before it is killed; the last wait collects the killed process, so that
    // QProcess is not destroyed while its program runs.
    ~ProxyProcess() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(3000))
                m_process.kill();
            m_process.waitForFinished(1000);
        }
    }

    // Starts the program and waits until its port takes connections.
    bool start(const QString& program, const QStringList& arguments, quint16 port) {
        // Both streams go into one, so output() also holds what dante logs to stderr.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, arguments);
        if (!m_process.waitForStarted(3000))
            return false;
        // A started process need not be listening yet, so the port is tried until it answers. A
        // refused attempt returns quickly and costs little more than the 50 ms pause, about 5
        // seconds for all 100; if each one ran into its 200 ms limit, it would be 25 seconds.
        for (int attempt = 0; attempt < 100; ++attempt) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            if (probe.waitForConnected(200))
                return true;
            // A program that gave up, for example over its configuration, ends the wait at once.
            if (m_process.state() == QProcess::NotRunning)
                return false;
            // qWait runs the event loop, through which QProcess learns that its program has ended.
            // With a plain sleep the state above could stay at Running.
            QTest::qWait(50);
        }
        return false;
    }
    // Reading takes the text out of the buffer, so a second call returns only what came in since.
    QByteArray output() { return m_process.readAll(); }

private:
    QProcess m_process;
};

// With a list of folders given, findExecutable searches these and not PATH. The sbin folders are
// named because a normal user's PATH often lacks them. The result is empty when nothing is found.
static QString findProgram(const QString& name) {
    return QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
               QStringLiteral("/usr/local/sbin"), QStringLiteral("/usr/local/bin")});
}

class TestIcqProxy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void loginAndMessageThroughProxy_data();
    void loginAndMessageThroughProxy();
    void wrongProxyPassword();
    void proxyCannotReachServer_data();
    void proxyCannotReachServer();
    void proxyNotRunning();

private:
    bool startDante(ProxyProcess& proxy, quint16& port);
    bool startMicrosocks(ProxyProcess& proxy, quint16& port);
    // Holds dante's configuration and pid files, and is deleted with the test object. The port in
    // the file names keeps the runs apart.
    QTemporaryDir m_dir;
};

void TestIcqProxy::initTestCase() {
    QVERIFY(m_dir.isValid());
}

// Returns false when the program is missing, the file cannot be written or the port never answers.
// The port is handed back through the reference, for the client's settings.
bool TestIcqProxy::startDante(ProxyProcess& proxy, quint16& port) {
    const QString program = findProgram(QStringLiteral("danted"));
    if (program.isEmpty())
        return false;
    port = freePort();
    const QString config = m_dir.filePath(QStringLiteral("danted-%1.conf").arg(port));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("logoutput: stderr\n"
                              "internal: 127.0.0.1 port = %1\n"
                              "external: 127.0.0.1\n"
                              "clientmethod: none\n"
                              "socksmethod: none\n"
                              "client pass { from: 127.0.0.0/8 to: 0.0.0.0/0 }\n"
                              "socks pass { from: 127.0.0.0/8 to: 127.0.0.0/8 command: connect }\n"
                              "socks block { from: 0.0.0.0/0 to: 0.0.0.0/0 }\n")
                   .arg(port)
                   .toUtf8());
    // Closing writes out the buffered text, which must be on disk before the program reads it.
    file.close();
    return proxy.start(program,
                       {QStringLiteral("-f"), config, QStringLiteral("-p"),
                        m_dir.filePath(QStringLiteral("danted-%1.pid").arg(port)),
                        QStringLiteral("-N"), QStringLiteral("1")},
                       port);
}

bool TestIcqProxy::startMicrosocks(ProxyProcess& proxy, quint16& port) {
    const QString program = findProgram(QStringLiteral("microsocks"));
    if (program.isEmpty())
        return false;
    port = freePort();
    // The arguments go to the program as a list without a shell, so the space in the password
    // needs no quotes. User name and password must match those set in loginAndMessageThroughProxy.
    return proxy.start(program,
                       {QStringLiteral("-i"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
                        QString::number(port), QStringLiteral("-u"), QStringLiteral("vantrel"),
                        QStringLiteral("-P"), QStringLiteral("pr0xy pass")},
                       port);
}

void TestIcqProxy::loginAndMessageThroughProxy_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("resolve");
    // A plain SOCKS4 request carries an IPv4 address and no name, so this row gives the server as
    // a number.
    QTest::newRow("dante SOCKS4") << "danted" << int(P_SOCKS4) << "127.0.0.1" << false;
    QTest::newRow("dante SOCKS5") << "danted" << int(P_SOCKS5) << "127.0.0.1" << false;
    QTest::newRow("dante SOCKS5, name resolved by the proxy")
        << "danted" << int(P_SOCKS5) << "localhost" << true;
    // Same name as in the row above, but the client looks it up itself and the proxy gets an
    // address.
    QTest::newRow("dante SOCKS5, name resolved here")
        << "danted" << int(P_SOCKS5) << "localhost" << false;
    QTest::newRow("microsocks SOCKS5 with password")
        << "microsocks" << int(P_SOCKS5) << "127.0.0.1" << false;
}

void TestIcqProxy::loginAndMessageThroughProxy() {
    QFETCH(QString, program);
    QFETCH(int, type);
    QFETCH(QString, server);
    QFETCH(bool, resolve);
    // Skips this row only; the rows of the other program still run.
    if (findProgram(program).isEmpty())
        QSKIP("the proxy program is not installed");
    ProxyProcess proxy;
    quint16 port = 0;
    const bool started =
        program == QLatin1String("danted") ? startDante(proxy, port) : startMicrosocks(proxy, port);
    QVERIFY2(started, proxy.output().constData());

    IcqHarness h;
    h.client.setICQServer(server);
    h.client.setProxyType(type);
    h.client.setProxyHost(QStringLiteral("127.0.0.1"));
    h.client.setProxyPort(port);
    h.client.setProxyResolve(resolve);
    if (program == QLatin1String("microsocks")) {
        h.client.setProxyAuth(true);
        h.client.setProxyUserID(QStringLiteral("vantrel"));
        h.client.setProxyPass(QStringLiteral("pr0xy pass"));
    }
    // Listens before the login, so that a failed one can print the client's own error text.
    QSignalSpy errors(&h.client, &TICQClient::OnError);
    QVERIFY2(h.login(), errors.isEmpty() ? "no error" : qPrintable(errors[0][1].toString()));
    QSignalSpy acks(&h.client, &TICQClient::OnAdvancedMsgAck);
    h.client.SendMessageAdvanced(kFriendUin, QStringLiteral("through the proxy"));
    QVERIFY(acks.wait(5000));
    QCOMPARE(h.server.messages.last().text, QStringLiteral("through the proxy"));
    h.client.Disconnect();
}

void TestIcqProxy::wrongProxyPassword() {
    if (findProgram(QStringLiteral("microsocks")).isEmpty())
        QSKIP("microsocks is not installed");
    ProxyProcess proxy;
    quint16 port = 0;
    QVERIFY(startMicrosocks(proxy, port));
    IcqHarness h;
    h.client.setProxyType(P_SOCKS5);
    h.client.setProxyHost(QStringLiteral("127.0.0.1"));
    h.client.setProxyPort(port);
    h.client.setProxyAuth(true);
    h.client.setProxyUserID(QStringLiteral("vantrel"));
    h.client.setProxyPass(QStringLiteral("not the password"));
    QSignalSpy errors(&h.client, &TICQClient::OnError);
    QSignalSpy failed(&h.client, &TICQClient::OnConnectionFailed);
    // Login returns before the outcome is known; the failure arrives as a signal while failed.wait
    // runs the event loop.
    h.client.Login(S_ONLINE);
    QVERIFY(failed.wait(5000));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors[0][0].toInt(), int(ERR_PROXY));
    // The proxy's own reason, read after the proxy state was torn down.
    QCOMPARE(errors[0][1].toString(),
             QStringLiteral("The proxy refused the user name or password"));
    QCOMPARE(h.client.connectionFailure().reason, ConnectionFailure::Reason::ProxyPasswordRefused);
    // With atProxy set, the port of the failure is the proxy's. In proxyCannotReachServer it is
    // false and the port is the server's.
    QVERIFY(h.client.connectionFailure().atProxy);
    QCOMPARE(h.client.connectionFailure().port, port);
    QVERIFY(h.server.loginMethod.isEmpty()); // nothing reached the server
    // Without any password the proxy is refused, too.
    h.client.setProxyAuth(false);
    // User name and password are still set in the client; switching the flag off is enough to keep
    // them from being offered.
    h.client.Login(S_ONLINE);
    QVERIFY(failed.wait(5000));
    QCOMPARE(errors[1][0].toInt(), int(ERR_PROXY));
    QCOMPARE(h.client.connectionFailure().reason, ConnectionFailure::Reason::ProxyWantsPassword);
}

// The proxy runs, but nothing listens where the server should be: the proxy's refusal is
// the message, whole, once, followed by the failed connection.
void TestIcqProxy::proxyCannotReachServer_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("code"); // the proxy's reply code, for the window's words
    // In SOCKS4, code 91 is a general refusal without a cause, so the message can only give the
    // number. Code 5 of SOCKS5 means connection refused, and the message says so.
    QTest::newRow("SOCKS4") << int(P_SOCKS4) << "The SOCKS4 proxy refused the connection (code 91)"
                            << 91;
    QTest::newRow("SOCKS5") << int(P_SOCKS5) << "The proxy could not connect: connection refused"
                            << 5;
}

void TestIcqProxy::proxyCannotReachServer() {
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(int, code);
    if (findProgram(QStringLiteral("danted")).isEmpty())
        QSKIP("danted is not installed");
    ProxyProcess proxy;
    quint16 port = 0;
    QVERIFY2(startDante(proxy, port), proxy.output().constData());
    IcqHarness h;
    // Asked for while the proxy is already listening, so it cannot be the proxy's own port.
    const quint16 serverPort = freePort();
    h.client.setICQPort(serverPort);
    h.client.setProxyType(type);
    h.client.setProxyHost(QStringLiteral("127.0.0.1"));
    h.client.setProxyPort(port);
    QSignalSpy errors(&h.client, &TICQClient::OnError);
    QSignalSpy failed(&h.client, &TICQClient::OnConnectionFailed);
    // The second round shows that a failed attempt leaves nothing behind: one more error, with the
    // same text and details.
    for (int attempt = 0; attempt < 2; ++attempt) {
        h.client.Login(S_ONLINE);
        QVERIFY(failed.wait(5000));
        QCOMPARE(errors.count(), attempt + 1);
        QCOMPARE(errors.last()[0].toInt(), int(ERR_PROXY));
        QCOMPARE(errors.last()[1].toString(), message);
        // The failure is the server's, reached through the proxy.
        const ConnectionFailure& failure = h.client.connectionFailure();
        QCOMPARE(failure.reason, ConnectionFailure::Reason::ProxyRefused);
        QVERIFY(!failure.atProxy);
        QCOMPARE(failure.port, serverPort);
        QCOMPARE(failure.socksVersion, type == P_SOCKS4 ? 4 : 5);
        QCOMPARE(failure.code, code);
    }
    QVERIFY(!h.client.LoggedIn());
}

void TestIcqProxy::proxyNotRunning() {
    IcqHarness h;
    h.client.setProxyType(P_SOCKS5);
    h.client.setProxyHost(QStringLiteral("127.0.0.1"));
    h.client.setProxyPort(freePort());
    QSignalSpy errors(&h.client, &TICQClient::OnError);
    QSignalSpy failed(&h.client, &TICQClient::OnConnectionFailed);
    h.client.Login(S_ONLINE);
    QVERIFY(failed.wait(5000));
    QCOMPARE(errors[0][0].toInt(), int(ERR_PROXY));
    QVERIFY(errors[0][1].toString().contains(QStringLiteral("proxy")));
    // Refused, not ProxyRefused: the connection to the proxy itself failed, so no proxy was there
    // to answer.
    QCOMPARE(h.client.connectionFailure().reason, ConnectionFailure::Reason::Refused);
    QVERIFY(h.client.connectionFailure().atProxy);
    QCOMPARE(h.client.connectionFailure().host, QStringLiteral("127.0.0.1"));
}

// No widgets are used, so the test runs on a plain event loop and needs no display.
QTEST_GUILESS_MAIN(TestIcqProxy)
#include "test_icq_proxy.moc"
