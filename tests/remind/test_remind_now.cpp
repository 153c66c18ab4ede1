// vantrel --remind-now against a real notification service on a private session bus (the test
// runs under dbus-run-session and starts vantrel-test-notifications on it): one notification
// per person and day with the name, the events and the date in the user's language, nothing
// sent twice by a second run or by two runs at once, and a line in the log, never a message
// box, when no service answers or there is no bus. A base that cannot be read exits 1.
#include "CliProcess.h"

#include "Favourites.h"
#include "ProfileTable.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace vantrel;
using namespace vantrel::test;

namespace {

QString binary(const char* name) {
    return qEnvironmentVariable("VANTREL_BIN_DIR") + u'/' + QLatin1String(name);
}

struct Run {
    int exitCode = -1;
    QString err;
};

QString longDate(const QDate& d) {
    return QLocale().toString(d, QStringLiteral("d MMMM, yyyy"));
}

} // namespace

class TestRemindNow : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QProcess m_service;
    QString m_log;
    int m_seen = 0; // log lines already looked at

    QString folder() const { return m_dir.path(); }
    QString base() const { return m_dir.filePath(QStringLiteral("Data/Family.VTX")); }

    QProcess*
    startRemindNow(const QString& date,
                   const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
        auto* p = new QProcess(this);
        p->setProcessEnvironment(env);
        p->start(binary("vantrel"),
                 {"--program-folder", folder(), "--remind-now", "--date", date, base()});
        return p;
    }
    static Run finish(QProcess* p) {
        if (!p->waitForFinished(30000))
            qFatal("vantrel --remind-now did not finish");
        Run r{p->exitCode(), QString::fromUtf8(p->readAllStandardError())};
        p->deleteLater();
        return r;
    }
    Run remindNow(const QString& date,
                  const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
        return finish(startRemindNow(date, env));
    }
    // The notifications the service received since the last look.
    QList<QJsonObject> received() {
        QFile file(m_log);
        QList<QJsonObject> out;
        if (!file.open(QIODevice::ReadOnly))
            return out;
        const QList<QByteArray> lines = file.readAll().split('\n');
        int k = 0;
        for (const QByteArray& line : lines) {
            if (line.isEmpty())
                continue;
            if (k++ >= m_seen)
                out << QJsonDocument::fromJson(line).object();
        }
        m_seen = k;
        return out;
    }
    // What vantrel-cli remind lists for the base: "name date" -> kinds.
    QMap<QString, QStringList> listed(const QDate& from, int days) {
        const CliRun run =
            runCli({"remind", "--base", base(), "--from", from.toString(Qt::ISODate), "--days",
                    QString::number(days), "--what", "critical,green,red"});
        QMap<QString, QStringList> out;
        for (const QJsonValue& v : QJsonDocument::fromJson(run.out.toUtf8()).array()) {
            const QJsonObject o = v.toObject();
            out[o["name"].toString() + u' ' + o["date"].toString()] << o["kind"].toString();
        }
        return out;
    }
    // The first day from `from` on which Leap Lena has an event.
    QDate lenasNextEvent(const QDate& from) {
        for (const QString& key : listed(from, 60).keys())
            if (key.startsWith(QLatin1String("Leap Lena ")))
                return QDate::fromString(key.section(u' ', -1), Qt::ISODate);
        return {};
    }
    static void setting(const char* name, const QString& value) {
        const CliRun run = runCli({"settings", "set", QLatin1String(name), value});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The settings of an earlier run are not this run's.
        QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") +
                      QStringLiteral("/Korvash/Vantrel 5.07.conf"));
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the test needs a session bus: run "
                                                              "it under dbus-run-session");
        QVERIFY(QDir(folder()).mkpath(QStringLiteral("Data")));
        QVERIFY(QDir(folder()).mkpath(QStringLiteral("Text/Deutsch")));
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/Deutsch/lang.ini"),
                            m_dir.filePath(QStringLiteral("Text/Deutsch/lang.ini"))));
        ProfileTable table;
        QVERIFY(table.append({QStringLiteral("Leap Lena"), 29, 2, 2000, false}).ok());
        QVERIFY(table.append({QStringLiteral("Ann Lee"), 15, 6, 1980, false}).ok());
        QVERIFY(table.append({QStringLiteral("Bob Stone"), 1, 3, 1975, true}).ok());
        QVERIFY(table.append({QStringLiteral("Too Early"), 1, 1, 1500, true}).ok());
        QVERIFY(table.save(base()).ok());
        QFile fav(m_dir.filePath(QStringLiteral("Data/Family.fav")));
        QVERIFY(fav.open(QIODevice::WriteOnly));
        fav.write("Ann Lee\r\nLeap Lena\r\nToo Early\r\n");
        fav.close();
        setting("nRemindPeople", QStringLiteral("1"));

        m_log = m_dir.filePath(QStringLiteral("notifications.jsonl"));
        m_service.start(binary("vantrel-test-notifications"), {"--log", m_log});
        QVERIFY(m_service.waitForReadyRead(10000));
        QCOMPARE(m_service.readLine().trimmed(), QByteArray("ready"));
    }
    void init() { setting("nRemindDaysAhead", QStringLiteral("0")); }
    void cleanupTestCase() {
        m_service.kill();
        m_service.waitForFinished();
    }

    // Leap Lena's birthday is critical in all three cycles: the notification names her, the
    // day and the cycles; it has no action, since the run ends at once.
    void oneNotificationPerPersonAndDay() {
        const Run run = remindNow(QStringLiteral("2000-02-29"));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains(QLatin1String("\"Too Early\"")), qPrintable(run.err));
        const QList<QJsonObject> got = received();
        QCOMPARE(got.size(), 1); // Ann Lee has nothing that day
        const QJsonObject n = got.first();
        QCOMPARE(n["summary"].toString(), QStringLiteral("Leap Lena"));
        QCOMPARE(n["body"].toString(),
                 longDate(QDate(2000, 2, 29)) +
                     QStringLiteral(" (today)\nCritical day: physical, emotional, intellectual"));
        QCOMPARE(n["app"].toString(), QStringLiteral("Vantrel"));
        QCOMPARE(n["icon"].toString(), QStringLiteral("com.korvash.Vantrel"));
        QCOMPARE(n["actions"].toArray(), QJsonArray());
        QCOMPARE(n["hints"].toObject()["desktop-entry"].toString(),
                 QStringLiteral("com.korvash.Vantrel"));
    }

    // Days ahead: every event of the window, each person's events of one day in one
    // notification, as vantrel-cli remind lists them; a second run sends nothing.
    void daysAheadAndNoRepeat() {
        setting("nRemindDaysAhead", QStringLiteral("7"));
        QDate from(2027, 1, 3); // the first week with two events or more
        // A year of windows at most: a vantrel-cli that lists nothing must not loop for ever.
        for (int window = 0; listed(from, 8).size() < 2; ++window) {
            QVERIFY2(window < 46, "no week with two events in a year");
            from = from.addDays(8);
        }
        const QMap<QString, QStringList> expected = listed(from, 8);
        QVERIFY(expected.size() >= 2);
        QCOMPARE(remindNow(from.toString(Qt::ISODate)).exitCode, 0);
        const QList<QJsonObject> got = received();
        QCOMPARE(got.size(), expected.size());
        int k = 0;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it, ++k) {
            const QString name = it.key().section(u' ', 0, -2);
            const QDate day = QDate::fromString(it.key().section(u' ', -1), Qt::ISODate);
            const auto match = std::find_if(got.begin(), got.end(), [&](const QJsonObject& n) {
                return n["summary"].toString() == name &&
                       n["body"].toString().startsWith(longDate(day));
            });
            QVERIFY2(match != got.end(), qPrintable(it.key()));
            const QStringList lines = (*match)["body"].toString().split(u'\n');
            QCOMPARE(lines.size(), 1 + it.value().size());
            const qint64 ahead = from.daysTo(day);
            QVERIFY(lines[0].endsWith(ahead == 0   ? QStringLiteral("(today)")
                                      : ahead == 1 ? QStringLiteral("(tomorrow)")
                                                   : QStringLiteral("(in %1 days)").arg(ahead)));
            for (int i = 0; i < it.value().size(); ++i) {
                const QString kind = it.value()[i];
                QVERIFY2(kind == QLatin1String("critical")
                             ? lines[i + 1].startsWith(QLatin1String("Critical day: "))
                             : lines[i + 1] == (kind == QLatin1String("green")
                                                    ? QStringLiteral("A green band begins")
                                                    : QStringLiteral("A red band begins")),
                         qPrintable(lines[i + 1]));
            }
        }
        QCOMPARE(remindNow(from.toString(Qt::ISODate)).exitCode, 0);
        QCOMPARE(received().size(), 0);
    }

    // Two runs at once announce each reminder once between them.
    void twoRunsAtOnce() {
        setting("nRemindDaysAhead", QStringLiteral("7"));
        QSet<QString> people; // "name date"
        for (const QString& key : listed(QDate(2031, 5, 1), 8).keys())
            people << key;
        QVERIFY(people.size() >= 2);
        QProcess* a = startRemindNow(QStringLiteral("2031-05-01"));
        QProcess* b = startRemindNow(QStringLiteral("2031-05-01"));
        QCOMPARE(finish(a).exitCode, 0);
        QCOMPARE(finish(b).exitCode, 0);
        QStringList summaries;
        for (const QJsonObject& n : received()) {
            const QString heading = n["body"].toString().section(u'\n', 0, 0);
            QDate day;
            for (int d = 0; d < 8 && !day.isValid(); ++d)
                if (heading.startsWith(longDate(QDate(2031, 5, 1).addDays(d))))
                    day = QDate(2031, 5, 1).addDays(d);
            summaries << n["summary"].toString() + u' ' + day.toString(Qt::ISODate);
        }
        QCOMPARE(QSet<QString>(summaries.begin(), summaries.end()), people);
        QCOMPARE(summaries.size(), people.size());
    }

    // In the user's language.
    void inGerman() {
        const QDate day = lenasNextEvent(QDate(2004, 1, 1));
        QVERIFY(day.isValid());
        setting("sLanguage", QStringLiteral("Deutsch"));
        QCOMPARE(remindNow(day.toString(Qt::ISODate)).exitCode, 0);
        setting("sLanguage", QString());
        const QList<QJsonObject> got = received();
        QVERIFY(!got.isEmpty());
        const QStringList lines = got.first()["body"].toString().split(u'\n');
        QVERIFY2(lines.first().endsWith(QLatin1String("(heute)")), qPrintable(lines.first()));
        for (const QString& line : lines.mid(1))
            QVERIFY2(line.startsWith(QLatin1String("Kritischer Tag: ")) ||
                         line.endsWith(QLatin1String(" Phase beginnt")),
                     qPrintable(line));
    }

    // No service on the bus, or no bus at all: a line in the log, exit 0, nothing else.
    void noServiceOrNoBus_data() {
        QTest::addColumn<bool>("bus");
        QTest::newRow("no service") << true;
        QTest::newRow("no bus") << false;
    }
    void noServiceOrNoBus() {
        QFETCH(bool, bus);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QProcess other;
        if (bus) {
            // A bus of its own without a notification service.
            other.start(QStringLiteral("dbus-daemon"),
                        {"--session", "--print-address", "--nofork"});
            QVERIFY(other.waitForReadyRead(10000));
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QString::fromUtf8(other.readLine().trimmed()));
        } else {
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("no-bus")));
        }
        const QString date =
            lenasNextEvent(bus ? QDate(2008, 1, 1) : QDate(2012, 1, 1)).toString(Qt::ISODate);
        const Run run = remindNow(date, env);
        other.kill();
        other.waitForFinished();
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains(QStringLiteral("vantrel.reminders: Leap Lena: ") +
                                  longDate(Date::fromIso(date).toQDate())),
                 qPrintable(run.err));
        QCOMPARE(received().size(), 0);
    }

    void unreadableFiles_data() {
        QTest::addColumn<QString>("damaged");
        QTest::newRow("favourites") << "Data/Family.fav";
        QTest::newRow("base") << "Data/Family.VTX";
    }
    void unreadableFiles() {
        QFETCH(QString, damaged);
        const QString path = m_dir.filePath(damaged);
        const QString kept = path + QStringLiteral(".kept");
        const QDate day = lenasNextEvent(QDate(2016, 1, 1));
        QVERIFY(QFile::rename(path, kept));
        QVERIFY(QDir().mkpath(path)); // a folder where the file was
        const Run run = remindNow(day.toString(Qt::ISODate));
        QVERIFY(QDir(path).removeRecursively());
        QVERIFY(QFile::rename(kept, path));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QFileInfo(path).fileName()), qPrintable(run.err));
        QCOMPARE(received().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRemindNow)
#include "test_remind_now.moc"
