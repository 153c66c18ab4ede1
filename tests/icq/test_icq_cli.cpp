// "vantrel-cli icq" end to end against the scripted server running in this test.
#include "IcqTestHarness.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace vantrel::icq;
using namespace vantrel::icq::test;

struct CliResult {
    int exitCode = -1;
    QList<QJsonObject> lines;
    QString stdErr;
};

class TestIcqCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void login();
    void statusByNameOrNumber_data();
    void statusByNameOrNumber();
    void wrongPasswordIsRefused();
    void usageErrors_data();
    void usageErrors();
    void info();
    void searchUin();
    void searchWithCriteria();
    void sendWaitsForTheAcknowledgement();
    void listenPrintsEvents();

private:
    CliResult run(const QStringList& arguments,
                  const QString& password = QStringLiteral("s3cret!"));
    QStringList base() const {
        return {QStringLiteral("icq"),
                QStringLiteral("--server"),
                QStringLiteral("127.0.0.1:%1").arg(m_h->server.port()),
                QStringLiteral("--uin"),
                QString::number(kOwnUin),
                QStringLiteral("--timeout"),
                QStringLiteral("5")};
    }
    QString m_cli;
    std::unique_ptr<IcqHarness> m_h;
};

void TestIcqCli::initTestCase() {
    m_cli = qEnvironmentVariable("VANTREL_BIN_DIR") + QStringLiteral("/vantrel-cli");
    QVERIFY2(QFileInfo::exists(m_cli), qPrintable(m_cli));
    m_h = std::make_unique<IcqHarness>();
}

CliResult TestIcqCli::run(const QStringList& arguments, const QString& password) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("VANTREL_ICQ_PASSWORD"));
    if (!password.isNull())
        env.insert(QStringLiteral("VANTREL_ICQ_PASSWORD"), password);
    process.setProcessEnvironment(env);
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(m_cli, arguments);
    // The server lives in this process: keep its event loop running while the command runs.
    if (!finished.wait(15000)) {
        process.kill();
        process.waitForFinished(2000);
    }
    CliResult result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.stdErr = QString::fromUtf8(process.readAllStandardError());
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError)
            qWarning("not JSON: %s", line.constData());
        result.lines << doc.object();
    }
    return result;
}

void TestIcqCli::login() {
    const CliResult r = run(base() << QStringLiteral("login"));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines.size(), 1);
    QCOMPARE(r.lines[0].value(QStringLiteral("loggedIn")).toBool(), true);
    QCOMPARE(r.lines[0].value(QStringLiteral("status")).toInt(), 0);
    QCOMPARE(m_h->server.loginMethod, QStringLiteral("md5"));
}

void TestIcqCli::statusByNameOrNumber_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("status");
    QTest::newRow("name") << "dnd" << 19;
    QTest::newRow("number") << "256" << 256;
}

void TestIcqCli::statusByNameOrNumber() {
    QFETCH(QString, value);
    QFETCH(int, status);
    const CliResult r = run(base() << QStringLiteral("status") << value);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines[0].value(QStringLiteral("status")).toInt(), status);
    QCOMPARE(m_h->server.statuses.last(), quint32(status));
}

void TestIcqCli::wrongPasswordIsRefused() {
    const CliResult r = run(base() << QStringLiteral("login"), QStringLiteral("guess"));
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.lines.isEmpty());
    QVERIFY2(r.stdErr.contains(QStringLiteral("password")), qPrintable(r.stdErr));
    QVERIFY(!r.stdErr.contains(QStringLiteral("guess")));
    QCOMPARE(r.stdErr.trimmed().count(QLatin1Char('\n')), 0);
}

void TestIcqCli::usageErrors_data() {
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("withPassword");
    QTest::newRow("no password in the environment")
        << QStringList{QStringLiteral("login")} << false;
    QTest::newRow("password on the command line")
        << QStringList{QStringLiteral("--password"), QStringLiteral("x"), QStringLiteral("login")}
        << true;
    QTest::newRow("unknown command") << QStringList{QStringLiteral("dance")} << true;
    QTest::newRow("UIN of letters")
        << QStringList{QStringLiteral("info"), QStringLiteral("abc")} << true;
    QTest::newRow("send without text")
        << QStringList{QStringLiteral("send"), QStringLiteral("123")} << true;
    QTest::newRow("both proxies") << QStringList{QStringLiteral("--socks4"),
                                                 QStringLiteral("127.0.0.1:1"),
                                                 QStringLiteral("--socks5"),
                                                 QStringLiteral("127.0.0.1:2"),
                                                 QStringLiteral("login")}
                                  << true;
    QTest::newRow("bad gender") << QStringList{QStringLiteral("search"), QStringLiteral("--gender"),
                                               QStringLiteral("3")}
                                << true;
    QTest::newRow("bad status") << QStringList{QStringLiteral("status"), QStringLiteral("sleepy")}
                                << true;
}

void TestIcqCli::usageErrors() {
    QFETCH(QStringList, extra);
    QFETCH(bool, withPassword);
    const CliResult r = run(base() << extra, withPassword ? QStringLiteral("s3cret!") : QString());
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.lines.isEmpty());
    QVERIFY(!r.stdErr.isEmpty());
    // A bad --server is a usage error as well.
    const CliResult server =
        run({QStringLiteral("icq"), QStringLiteral("--server"), QStringLiteral("nohost"),
             QStringLiteral("--uin"), QStringLiteral("1"), QStringLiteral("login")});
    QCOMPARE(server.exitCode, 2);
}

void TestIcqCli::info() {
    FakeAccount& f = m_h->server.accounts[kFriendUin];
    f.city = "Basel";
    f.birthYear = 1975;
    f.about = "Hello";
    f.interests = {{113, "jazz"}};
    const CliResult r = run(base() << QStringLiteral("info") << QString::number(kFriendUin));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines.size(), 1);
    const QJsonObject o = r.lines[0];
    QCOMPARE(o.value(QStringLiteral("uin")).toInt(), int(kFriendUin));
    QCOMPARE(o.value(QStringLiteral("general")).toObject().value(QStringLiteral("nick")).toString(),
             QStringLiteral("Rosa"));
    QCOMPARE(o.value(QStringLiteral("general")).toObject().value(QStringLiteral("city")).toString(),
             QStringLiteral("Basel"));
    QCOMPARE(o.value(QStringLiteral("more")).toObject().value(QStringLiteral("birthYear")).toInt(),
             1975);
    QCOMPARE(o.value(QStringLiteral("about")).toString(), QStringLiteral("Hello"));
    QCOMPARE(o.value(QStringLiteral("interests")).toArray().first().toString(),
             QStringLiteral("Music=jazz"));
    for (const char* key : {"work", "emails", "pasts", "affiliations"})
        QVERIFY2(o.contains(QLatin1String(key)), key);

    const CliResult missing = run(base() << QStringLiteral("info") << QStringLiteral("42"));
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.lines.isEmpty());
    QVERIFY2(missing.stdErr.contains(QLatin1String("not found")), qPrintable(missing.stdErr));
}

void TestIcqCli::searchUin() {
    CliResult r = run(base() << QStringLiteral("search-uin") << QString::number(kFriendUin));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines.size(), 1);
    QCOMPARE(r.lines[0].value(QStringLiteral("nick")).toString(), QStringLiteral("Rosa"));
    QCOMPARE(r.lines[0].value(QStringLiteral("authorize")).toBool(), false);
    r = run(base() << QStringLiteral("search-uin") << QStringLiteral("42"));
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.lines.isEmpty());
}

void TestIcqCli::searchWithCriteria() {
    FakeAccount& other = m_h->server.accounts[kStrangerUin];
    other.nick = "Rolf";
    other.age = 45;
    other.gender = 2;
    const CliResult r = run(
        base() << QStringLiteral("search") << QStringLiteral("--nick") << QStringLiteral("Ro")
               << QStringLiteral("--age-min") << QStringLiteral("40") << QStringLiteral("--age-max")
               << QStringLiteral("49") << QStringLiteral("--gender") << QStringLiteral("2"));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines.size(), 1);
    QCOMPARE(r.lines[0].value(QStringLiteral("uin")).toInt(), int(kStrangerUin));
    QCOMPARE(r.lines[0].value(QStringLiteral("age")).toInt(), 45);
    QCOMPARE(m_h->server.lastSearch.value(0x0168), QByteArray::fromHex("28003100"));
}

void TestIcqCli::sendWaitsForTheAcknowledgement() {
    m_h->server.accounts[kFriendUin].ackType = 10;
    const CliResult r = run(base() << QStringLiteral("send") << QString::number(kFriendUin)
                                   << QStringLiteral("Hello from the command line"));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines.size(), 1);
    QCOMPARE(r.lines[0].value(QStringLiteral("acceptType")).toInt(), 10);
    QCOMPARE(m_h->server.messages.last().text, QStringLiteral("Hello from the command line"));

    // Refused messages fail at once with their reason, locally or on the offline route.
    m_h->server.accounts[kStrangerUin].password = "x";
    const QList<QPair<quint32, QString>> refused = {{kFriendUin, QString(7001, QLatin1Char('x'))},
                                                    {kStrangerUin, QString(451, QLatin1Char('y'))}};
    for (const auto& [to, text] : refused) {
        QElapsedTimer clock;
        clock.start();
        const CliResult no = run(base() << QStringLiteral("send") << QString::number(to) << text);
        QCOMPARE(no.exitCode, 1);
        QVERIFY(no.lines.isEmpty());
        QVERIFY2(!no.stdErr.contains(QLatin1String("not acknowledged")), qPrintable(no.stdErr));
        QVERIFY(clock.elapsed() < 4000); // well before the five-second timeout
    }
    QVERIFY(!m_h->server.offline.contains(kStrangerUin));
}

void TestIcqCli::listenPrintsEvents() {
    m_h->server.offline[kOwnUin] = {FakeOfflineMessage{
        kFriendUin, QDateTime(QDate(2005, 1, 2), QTime(3, 4), Qt::UTC), 1, "old news"}};
    // As soon as the command is signed on, the server sends it a message.
    QObject::connect(&m_h->server, &FakeOscarServer::clientSignedOn, &m_h->server,
                     [this] { m_h->server.sendMessage(kFriendUin, 1, "live"); });
    const CliResult r = run(base() << QStringLiteral("listen") << QStringLiteral("1"));
    QCOMPARE(r.exitCode, 0);
    QStringList events;
    for (const QJsonObject& line : r.lines)
        events << line.value(QStringLiteral("event")).toString() + QLatin1Char(':') +
                      line.value(QStringLiteral("msg")).toString();
    QVERIFY2(events.contains(QStringLiteral("OnMessageRecv:live")), qPrintable(events.join(',')));
    QVERIFY2(events.contains(QStringLiteral("OnOfflineMsgRecv:old news")),
             qPrintable(events.join(',')));
}

QTEST_GUILESS_MAIN(TestIcqCli)
#include "test_icq_cli.moc"
