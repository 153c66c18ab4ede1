// "vantrel-cli icq" end to end against the scripted server running in this test.
#include "IcqTestHarness.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace vantrel::icq;
using namespace vantrel::icq::test;

// Runs the vantrel-cli executable as a child process and judges it by its exit code, the JSON
// lines on its standard output and the text on its error stream, which this struct carries back
// from run(). The expected exit codes are 0 for success, 1 for a request that failed or was
// refused and 2 for a usage error. One harness with the scripted server is made in initTestCase()
// and shared by the tests, so accounts, recorded traffic and signal connections left by one test
// are still there in the next. The server answers from this process, so commands are waited for
// with the event loop running.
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
    void detailsContactsAndHistoryKeepTheFiles();
    void listenKeepsTheHistoryInItsCodePage();

private:
    // The default password is the one the server accepts for the own account. A null string means
    // that the command gets no password at all.
    CliResult run(const QStringList& arguments,
                  const QString& password = QStringLiteral("s3cret!"));
    // Holds the arguments for a valid connection; callers append the command. It reads the port
    // from the harness, so initTestCase() must have run. The command's timeout of 5 seconds is
    // shorter than the 15 seconds run() allows, so a stuck command can give up and report before
    // it is killed.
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
    // Without VANTREL_BIN_DIR the path becomes "/vantrel-cli" and the check below fails with that
    // path as its message. A failure here keeps the other tests from running.
    m_cli = qEnvironmentVariable("VANTREL_BIN_DIR") + QStringLiteral("/vantrel-cli");
    QVERIFY2(QFileInfo::exists(m_cli), qPrintable(m_cli));
    m_h = std::make_unique<IcqHarness>();
}

// Starts the command, lets it finish or kills it after 15 seconds, then turns its output into a
// CliResult. It does not fail the test itself: callers see a crash or a kill as exit code -1.
CliResult TestIcqCli::run(const QStringList& arguments, const QString& password) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A password set in the environment of whoever runs the tests must not reach the command, or
    // the case without a password would prove nothing.
    env.remove(QStringLiteral("VANTREL_ICQ_PASSWORD"));
    // Null and empty differ here: QString() leaves the variable out, while an empty but non-null
    // string would set it to nothing.
    if (!password.isNull())
        env.insert(QStringLiteral("VANTREL_ICQ_PASSWORD"), password);
    process.setProcessEnvironment(env);
    // The spy exists before the start, so even a command that ends at once is noticed.
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(m_cli, arguments);
    // The server lives in this process: keep its event loop running while the command runs.
    if (!finished.wait(15000)) {
        process.kill();
        // The exit status is settled once the killed process is gone; a killed process does not
        // count as a normal exit.
        process.waitForFinished(2000);
    }
    CliResult result;
    // exitCode() has a meaning just after a normal exit. The -1 cannot be mistaken for the 0, 1 or
    // 2 the tests expect.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.stdErr = QString::fromUtf8(process.readAllStandardError());
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        // The newline at the end of the output leaves an empty last piece, which is not a line.
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        // A line that is not JSON is logged but still adds an empty object below, so the tests
        // that count lines notice stray output.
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
    // No login method is asked for on the command line, so this is the command's own choice.
    QCOMPARE(m_h->server.loginMethod, QStringLiteral("md5"));
}

void TestIcqCli::statusByNameOrNumber_data() {
    // The name is translated to its number, while a number goes through as it is: "dnd" has to
    // arrive as 19 and "256" as 256.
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
    // The server is shared and its list of statuses grows with the runs, so the last entry is the
    // one that belongs to this command.
    QCOMPARE(m_h->server.statuses.last(), quint32(status));
}

void TestIcqCli::wrongPasswordIsRefused() {
    const CliResult r = run(base() << QStringLiteral("login"), QStringLiteral("guess"));
    QCOMPARE(r.exitCode, 1);
    QVERIFY(r.lines.isEmpty());
    // The reason has to be named on the error stream, but the password that was tried must not be
    // repeated there.
    QVERIFY2(r.stdErr.contains(QStringLiteral("password")), qPrintable(r.stdErr));
    QVERIFY(!r.stdErr.contains(QStringLiteral("guess")));
    // No newline inside the trimmed text means that the message is a single line.
    QCOMPARE(r.stdErr.trimmed().count(QLatin1Char('\n')), 0);
}

// Each row is appended to the valid arguments of base(), so the connection options are in order
// and the row itself has to cause the refusal.
void TestIcqCli::usageErrors_data() {
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<bool>("withPassword");
    QTest::newRow("no password in the environment")
        << QStringList{QStringLiteral("login")} << false;
    // The environment holds a good password in this row, so it is the option itself that must be
    // refused.
    QTest::newRow("password on the command line")
        << QStringList{QStringLiteral("--password"), QStringLiteral("x"), QStringLiteral("login")}
        << true;
    QTest::newRow("unknown command") << QStringList{QStringLiteral("dance")} << true;
    QTest::newRow("UIN of letters")
        << QStringList{QStringLiteral("info"), QStringLiteral("abc")} << true;
    QTest::newRow("send without text")
        << QStringList{QStringLiteral("send"), QStringLiteral("123")} << true;
    // Each proxy address is well formed on its own; the combination is the mistake.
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
    // QString() is null, so run() leaves the password variable out of the environment.
    const CliResult r = run(base() << extra, withPassword ? QStringLiteral("s3cret!") : QString());
    QCOMPARE(r.exitCode, 2);
    // A usage error prints nothing for a program to read; the explanation goes to the error
    // stream.
    QVERIFY(r.lines.isEmpty());
    QVERIFY(!r.stdErr.isEmpty());
    // A bad --server is a usage error as well.
    const CliResult server =
        run({QStringLiteral("icq"), QStringLiteral("--server"), QStringLiteral("nohost"),
             QStringLiteral("--uin"), QStringLiteral("1"), QStringLiteral("login")});
    // This run has the default password, so the exit code comes from "nohost", an address without
    // a port, and not from a missing password.
    QCOMPARE(server.exitCode, 2);
}

void TestIcqCli::info() {
    // The account lives in the shared server, so the values set here remain for the later tests.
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
    // An interest is stored as a category number with keywords and printed with the category's
    // name: {113, "jazz"} becomes "Music=jazz".
    QCOMPARE(o.value(QStringLiteral("interests")).toArray().first().toString(),
             QStringLiteral("Music=jazz"));
    // This test fills none of these sections, so just their presence is checked: a reader of the
    // output can count on the keys.
    for (const char* key : {"work", "emails", "pasts", "affiliations"})
        QVERIFY2(o.contains(QLatin1String(key)), key);

    // No account has the UIN 42. The command must say so and fail instead of printing an empty
    // record.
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
    // A search without a hit is a success with no lines, unlike info, which fails for the same
    // UIN.
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.lines.isEmpty());
}

void TestIcqCli::searchWithCriteria() {
    // Rosa's nick starts with "Ro" as well, so the age range and the gender have to leave Rolf as
    // the single hit. The account and its values stay in the shared server.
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
    // The age range travels as two 16-bit numbers, low byte first: 28 00 is 40 and 31 00 is 49.
    QCOMPARE(m_h->server.lastSearch.value(0x0168), QByteArray::fromHex("28003100"));
}

void TestIcqCli::sendWaitsForTheAcknowledgement() {
    // The type set here has to come back in the command's output. A recipient who is not simply
    // available still counts as reached: the exit code stays 0.
    m_h->server.accounts[kFriendUin].ackType = 10;
    const CliResult r = run(base() << QStringLiteral("send") << QString::number(kFriendUin)
                                   << QStringLiteral("Hello from the command line"));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines.size(), 1);
    QCOMPARE(r.lines[0].value(QStringLiteral("acceptType")).toInt(), 10);
    QCOMPARE(m_h->server.messages.last().text, QStringLiteral("Hello from the command line"));

    // Refused messages fail at once with their reason, locally or on the offline route.
    m_h->server.accounts[kStrangerUin].password = "x";
    // The first text is over the length limit for a message of its own and the second is one byte
    // over the 450 that are kept for an offline recipient. Both use one-byte letters, so
    // characters and bytes count the same.
    const QList<QPair<quint32, QString>> refused = {{kFriendUin, QString(7001, QLatin1Char('x'))},
                                                    {kStrangerUin, QString(451, QLatin1Char('y'))}};
    for (const auto& [to, text] : refused) {
        // The measured time includes starting the process and signing on, not just the refusal.
        QElapsedTimer clock;
        clock.start();
        const CliResult no = run(base() << QStringLiteral("send") << QString::number(to) << text);
        QCOMPARE(no.exitCode, 1);
        QVERIFY(no.lines.isEmpty());
        QVERIFY2(!no.stdErr.contains(QLatin1String("not acknowledged")), qPrintable(no.stdErr));
        QVERIFY(clock.elapsed() < 4000); // well before the five-second timeout
    }
    // Tests for the key itself, so even an empty list stored for the stranger would fail here.
    QVERIFY(!m_h->server.offline.contains(kStrangerUin));
}

void TestIcqCli::listenPrintsEvents() {
    // One message waits on the server before the sign-on and one is sent live after it, so a
    // single run covers both kinds of event.
    m_h->server.offline[kOwnUin] = {FakeOfflineMessage{
        kFriendUin, QDateTime(QDate(2005, 1, 2), QTime(3, 4), Qt::UTC), 1, "old news"}};
    // As soon as the command is signed on, the server sends it a message.
    QObject::connect(&m_h->server, &FakeOscarServer::clientSignedOn, &m_h->server,
                     [this] { m_h->server.sendMessage(kFriendUin, 1, "live"); });
    const CliResult r = run(base() << QStringLiteral("listen") << QStringLiteral("1"));
    QCOMPARE(r.exitCode, 0);
    QStringList events;
    // Name and text are joined so that one lookup checks both. An event without a "msg" gives its
    // name and a bare colon.
    for (const QJsonObject& line : r.lines)
        events << line.value(QStringLiteral("event")).toString() + QLatin1Char(':') +
                      line.value(QStringLiteral("msg")).toString();
    // Looked up by content, since the order of live and stored messages is not part of the check
    // and other events may be listed too.
    QVERIFY2(events.contains(QStringLiteral("OnMessageRecv:live")), qPrintable(events.join(',')));
    QVERIFY2(events.contains(QStringLiteral("OnOfflineMsgRecv:old news")),
             qPrintable(events.join(',')));
}

// A file that cannot be opened gives empty bytes, so a missing file fails the caller's comparison
// of contents.
static QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ICQ files of an account kept headless as the windows keep them: the details write the
// cache file and the score, contacts are added and removed, received messages are logged.
void TestIcqCli::detailsContactsAndHistoryKeepTheFiles() {
    QTemporaryDir dir;
    const QString folder = dir.path();
    QVERIFY(QDir(folder).mkpath(QStringLiteral("VT-ICQ/History")));
    QVERIFY(QDir(folder).mkpath(QStringLiteral("VT-ICQ/Cache")));
    // The temporary folder takes the place of the program folder, so the tables are copied from
    // the source tree before a command is pointed at it.
    for (const char* table : {"corZodiac.dat", "corChZodiac.dat", "corChElement.dat"})
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/") + QLatin1String(table),
                            QDir(folder).filePath(QLatin1String(table))));
    const QString baseFile = QDir(folder).filePath(QStringLiteral("Test.VTX"));
    // Long on purpose: a name cut on its way into or out of a file would fail the comparisons
    // below.
    const QString longName = QStringLiteral("Bartholomew Featherstonehaugh");
    QCOMPARE(run({QStringLiteral("base"), QStringLiteral("add"), baseFile, QStringLiteral("--name"),
                  longName, QStringLiteral("--birth"), QStringLiteral("1975-03-05"),
                  QStringLiteral("--sex"), QStringLiteral("M")})
                 .exitCode,
             0);
    // info() leaves its own birth year in this shared account, so the whole date is set anew here.
    FakeAccount& f = m_h->server.accounts[kFriendUin];
    f.birthYear = 1980;
    f.birthMonth = 7;
    f.birthDay = 20;
    f.gender = 1;
    const QStringList inFolder = {QStringLiteral("--program-folder"), folder};
    // The fixed --date keeps the scores independent of the day the test runs.
    CliResult r =
        run(base() << QStringLiteral("details") << QString::number(kFriendUin) << inFolder
                   << QStringLiteral("--base") << baseFile << QStringLiteral("--profile")
                   << longName << QStringLiteral("--date") << QStringLiteral("2026-12-14"));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines.size(), 1);
    const QJsonObject d = r.lines[0];
    QCOMPARE(d.value(QStringLiteral("general")).toObject().value(QStringLiteral("nick")).toString(),
             QStringLiteral("Rosa"));
    QCOMPARE(d.value(QStringLiteral("birth")).toString(), QStringLiteral("1980-07-20"));
    const QJsonObject scores = d.value(QStringLiteral("scores")).toObject();
    QCOMPARE(scores.size(), 6);
    const int cmp = d.value(QStringLiteral("cmp")).toInt();
    int sum = 0;
    for (const QJsonValue v : scores)
        sum += v.toInt();
    // The total is the mean of the six scores in whole numbers, cut toward zero: a sum of 20 gives
    // 3 and a sum of -20 gives -3.
    QCOMPARE(cmp, sum / 6);
    const QString cacheFile = QStringLiteral("%1/VT-ICQ/Cache/%2.dat").arg(folder).arg(kFriendUin);
    QVERIFY(fileBytes(cacheFile).contains("NickName=Rosa\r\n"));
    // The whole profile name is kept with the score.
    const QString cmpFile = QStringLiteral("%1/VT-ICQ/%2.cmp").arg(folder).arg(kOwnUin);
    // The whole file is compared: one header and one row, separated by tabs and ended with CR LF.
    // The file is named after the own UIN, and its row is found by profile name and contact UIN.
    QCOMPARE(fileBytes(cmpFile), QStringLiteral("Profile\tUIN\tCmp\r\n%1\t%2\t%3\r\n")
                                     .arg(longName)
                                     .arg(kFriendUin)
                                     .arg(cmp)
                                     .toLatin1());

    r = run(base() << QStringLiteral("contacts") << QStringLiteral("add")
                   << QString::number(kFriendUin) << inFolder << QStringLiteral("--auth")
                   << QStringLiteral("--profile") << longName);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines[0].value(QStringLiteral("added")).toBool(), true);
    // No --base is passed to this command, yet the score that details worked out for the same
    // profile and UIN is expected back.
    QCOMPARE(r.lines[0].value(QStringLiteral("cmp")).toInt(), cmp);
    QVERIFY(m_h->server.buddies.contains(QString::number(kFriendUin)));
    r = run(base() << QStringLiteral("contacts") << QStringLiteral("add")
                   << QString::number(kFriendUin) << inFolder);
    // Adding a contact twice is reported as not added; the single line listed below shows that no
    // second entry was made.
    QCOMPARE(r.lines[0].value(QStringLiteral("added")).toBool(), false);
    // These commands work on the files of the account named by --own and are given no server. The
    // list is copied for each run because << appends to the list it is used on.
    const QStringList files = {QStringLiteral("icq-files"), QStringLiteral("--program-folder"),
                               folder, QStringLiteral("--own"), QString::number(kOwnUin)};
    r = run(QStringList(files) << QStringLiteral("contacts"));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines.size(), 1);
    QCOMPARE(r.lines[0].value(QStringLiteral("nick")).toString(), QStringLiteral("Rosa"));
    // Set by --auth in the first add; the second add, without that option, has not cleared it.
    QCOMPARE(r.lines[0].value(QStringLiteral("authReq")).toBool(), true);

    // Received messages are logged to the contact's history, a stranger's under the UIN.
    const auto connection =
        QObject::connect(&m_h->server, &FakeOscarServer::clientSignedOn, &m_h->server, [this] {
            // Rosa is in the contact list and the stranger is not, so one listen run covers both
            // ways of naming a history entry.
            m_h->server.sendMessage(kFriendUin, 1, "first words");
            m_h->server.sendMessage(kStrangerUin, 1, "who is this?");
        });
    r = run(base() << QStringLiteral("listen") << QStringLiteral("1") << inFolder);
    // Without this, later sign-ons in this and the next test would send the two messages again.
    QObject::disconnect(connection);
    QCOMPARE(r.exitCode, 0);
    r = run(QStringList(files) << QStringLiteral("history") << QStringLiteral("--contact")
                               << QString::number(kFriendUin));
    QCOMPARE(r.exitCode, 0);
    // (The listen test's server still greets every sign-on with "live" as well.)
    const auto logged = std::find_if(r.lines.cbegin(), r.lines.cend(), [](const QJsonObject& o) {
        return o.value(QStringLiteral("message")).toString() == QStringLiteral("first words");
    });
    QVERIFY(logged != r.lines.cend());
    QCOMPARE(logged->value(QStringLiteral("nick")).toString(), QStringLiteral("Rosa"));
    // The history gives the UIN as a string, whereas info prints it as a number.
    QCOMPARE(logged->value(QStringLiteral("uin")).toString(), QString::number(kFriendUin));
    r = run(QStringList(files) << QStringLiteral("history") << QStringLiteral("--contact")
                               << QString::number(kStrangerUin));
    QCOMPARE(r.lines[0].value(QStringLiteral("nick")).toString(), QString::number(kStrangerUin));

    r = run(base() << QStringLiteral("contacts") << QStringLiteral("remove")
                   << QString::number(kFriendUin) << inFolder);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.lines[0].value(QStringLiteral("removed")).toBool(), true);
    // The removal has to reach both sides: the list on the server here and the contact file below.
    QVERIFY(m_h->server.removedBuddies.contains(QString::number(kFriendUin)));
    r = run(QStringList(files) << QStringLiteral("contacts"));
    QVERIFY(r.lines.isEmpty());
    // A missing profile or program folder is refused before going on line.
    r = run(base() << QStringLiteral("details") << QString::number(kFriendUin)
                   << QStringLiteral("--program-folder") << dir.filePath(QStringLiteral("none"))
                   << QStringLiteral("--base") << baseFile << QStringLiteral("--profile")
                   << longName);
    QCOMPARE(r.exitCode, 1);
}

// listen logs in the code page of --codepage, and says on the error stream which characters
// of a message that code page could not hold.
void TestIcqCli::listenKeepsTheHistoryInItsCodePage() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("VT-ICQ/History")));
    // windows-1251 holds the Cyrillic word in full but has neither ü nor ß, so one message fits
    // and the other does not.
    const QStringList cyrillic = {QStringLiteral("--codepage"), QStringLiteral("windows-1251")};
    const auto connection =
        QObject::connect(&m_h->server, &FakeOscarServer::clientSignedOn, &m_h->server, [this] {
            // The text goes out as UTF-8 bytes, so the loss expected below happens when the
            // history is written and not on the way to the command.
            m_h->server.sendMessage(kStrangerUin, 1, QStringLiteral("Привет").toUtf8());
            m_h->server.sendMessage(kStrangerUin, 1, QStringLiteral("Grüße").toUtf8());
        });
    CliResult r = run(base() << QStringLiteral("listen") << QStringLiteral("1")
                             << QStringLiteral("--program-folder") << dir.path() << cyrillic);
    QObject::disconnect(connection);
    QCOMPARE(r.exitCode, 0);
    // Both characters are named, in the order in which they occur in "Grüße".
    QVERIFY2(r.stdErr.contains(QStringLiteral("windows-1251 cannot hold ü ß")),
             qPrintable(r.stdErr));
    // Read back with the same code page as it was written in; otherwise the Cyrillic bytes would
    // come out as other letters.
    r = run(QStringList{QStringLiteral("icq-files"), QStringLiteral("--program-folder"), dir.path(),
                        QStringLiteral("--own"), QString::number(kOwnUin),
                        QStringLiteral("history"), QStringLiteral("--contact"),
                        QString::number(kStrangerUin)}
            << cyrillic);
    QCOMPARE(r.exitCode, 0);
    QStringList messages;
    for (const QJsonObject& line : r.lines)
        messages << line.value(QStringLiteral("message")).toString();
    QVERIFY2(messages.contains(QStringLiteral("Привет")), qPrintable(messages.join(',')));
    QVERIFY2(messages.contains(QStringLiteral("Gr??e")), qPrintable(messages.join(',')));
}

// A core application without a GUI is enough: the event loop it provides serves the child process
// and the server.
QTEST_GUILESS_MAIN(TestIcqCli)
#include "test_icq_cli.moc"
