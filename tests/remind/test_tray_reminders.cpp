// The running program's reminders against a real notification service on a private session
// bus (dbus-run-session; vantrel-test-notifications clicks every notification): the click opens
// the main window on that person and day, nothing is announced twice, the tray's tool tip and
// menu, the pause, the one timer, the question on closing asked once, the fallbacks without a
// service (the tray's message, else a log line, never a message box) and the Preferences page
// with the autostart entry.
#include "MainFormFixture.h"

#include "Autostart.h"
#include "Languages.h"
#include "Options.h"
#include "ReminderRules.h"
#include "StartUp.h"
#include "TrayReminders.h"
#include "Ucycles.h"
#include "Uprofile.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

Date today() {
    return Date::fromQDate(QDate::currentDate());
}

// Born 23 x 500 days before today: today is a critical day of the physical cycle only.
Date criticalBirth() {
    // 11500 days are 500 whole physical cycles, but leave 20 over in the 28 days of the emotional
    // cycle and 16 in the 33 of the intellectual one. Counting back from today keeps the day
    // number at 11500 whenever the test runs.
    return Date::fromQDate(QDate::currentDate().addDays(-23 * 500));
}

} // namespace

// One service process and one log serve all tests, while each test or data row gets a fresh window
// and base. The tests build their own TrayReminders on that window, with a function that answers
// whether there is a tray, and read what was sent through received(). Since withoutAService ends
// the process for good, tests that need the service must come before it.
class TestTrayReminders : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QProcess m_service;
    QString m_log;
    // Number of log lines already handed out by received(); the log grows over all tests, so this
    // is not reset between them.
    int m_seen = 0;
    std::unique_ptr<MainFormFixture> m_fixture;

    // Returns only the notifications logged since the last call. With m_seen at 2 and three lines
    // in the file, it returns the third and moves m_seen to 3. Tests also call it just to discard
    // what came before the step they measure. If the log can't be opened, the list is empty and
    // m_seen stays.
    QList<QJsonObject> received() {
        QFile file(m_log);
        QList<QJsonObject> out;
        if (!file.open(QIODevice::ReadOnly))
            return out;
        int k = 0;
        // The empty piece after the last line break is tested first, so it doesn't advance k and
        // the count stays one for each notification.
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty() && k++ >= m_seen)
                out << QJsonDocument::fromJson(line).object();
        m_seen = k;
        return out;
    }
    TMainForm1& window() { return *m_fixture->window; }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
        m_log = m_dir.filePath(QStringLiteral("notifications.jsonl"));
        m_service.start(qEnvironmentVariable("VANTREL_BIN_DIR") +
                            QStringLiteral("/vantrel-test-notifications"),
                        {"--log", m_log, "--invoke-default"});
        // The service's first output is taken as the sign that it is ready; a notification sent
        // earlier could find nobody on the bus. The wait fails if the program can't start or stays
        // silent for ten seconds.
        QVERIFY(m_service.waitForReadyRead(10000));
    }
    void cleanupTestCase() {
        m_service.kill();
        // Waiting after the kill keeps the QProcess from being destroyed while its process still
        // runs.
        m_service.waitForFinished();
    }
    // Base, favourites and the reminder setting are all written before start(), so the program
    // finds them in place when it opens the base.
    void init() {
        m_fixture = std::make_unique<MainFormFixture>();
        m_fixture->writeBase(QStringLiteral("Family.VTX"),
                             {{QStringLiteral("Crit Carl"), criticalBirth(), true},
                              {QStringLiteral("Other Olga"), {5, 5, 1970}, false}});
        QFile fav(ProgramFolder::dataFolder() + QStringLiteral("Family.fav"));
        QVERIFY(fav.open(QIODevice::WriteOnly));
        // Other Olga is no favourite: her days, which change with the date, are never announced.
        fav.write("Crit Carl\r\n");
        // Closing flushes the buffered line, so the favourites are on disk before the window
        // starts.
        fav.close();
        // 1 stands for the favourites; elsewhere in these tests 0 switches reminders off and 2 is
        // the choice of every base.
        QVERIFY(WriteIntSetting(QStringLiteral("nRemindPeople"), 1).ok());
        QVERIFY(m_fixture->start(QStringLiteral("Family.VTX")));
    }
    // Runs after the test's local TrayReminders is gone, so the window outlives the tray objects
    // built on it.
    void cleanup() { m_fixture.reset(); }

    // The notification names the person, the day and the event, and offers the click that
    // opens the window on them; a second announcement sends nothing.
    void clickOpensThePersonAndDay() {
        // Starting on another person and another day means the checks at the end can only hold if
        // the click moved the window.
        QVERIFY(SelectProfileAndDate(window(), QStringLiteral("Other Olga"), {1, 1, 2000}));
        TrayReminders tray(window(), [] { return false; });
        // Discards earlier notifications, so that the count of one below belongs to this
        // announcement.
        received();
        tray.announceNow();
        const QList<QJsonObject> got = received();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0]["summary"].toString(), QStringLiteral("Crit Carl"));
        const QStringList body = got[0]["body"].toString().split(u'\n');
        QCOMPARE(body.size(), 2);
        QVERIFY2(body[0].endsWith(QLatin1String(" (today)")), qPrintable(body[0]));
        QCOMPARE(body[1], QStringLiteral("Critical day: physical"));
        // Actions come in pairs of key and label; "default" is the key the desktop notification
        // standard gives to a click on the notification itself.
        QCOMPARE(got[0]["actions"].toArray(),
                 QJsonArray({QStringLiteral("default"), QStringLiteral("Show Window")}));
        // The click comes back over the bus and is handled in the event loop, so this check has to
        // keep the loop running until the window has changed. The plain checks after it rely on
        // that wait.
        QTRY_COMPARE(window().selectedProfile().name, QStringLiteral("Crit Carl"));
        QCOMPARE(window().currentDate(), today());
        QVERIFY(window().isVisible());
        // Carl's event was claimed by the first announcement, so the second finds nothing new to
        // send.
        tray.announceNow();
        QCOMPARE(received().size(), 0);
        QVERIFY(m_fixture->errors.isEmpty());
    }

    // The tool tip: the selected profile's values, critical cycles and band of today; the
    // menu and its pause.
    void toolTipAndMenu() {
        QVERIFY(SelectProfileAndDate(window(), QStringLiteral("Crit Carl"), {}));
        TrayReminders tray(window(), [] { return false; });
        const int32_t t = DayCountBetween(criticalBirth(), today());
        QString expected = QStringLiteral("Vantrel\nCrit Carl, ");
        QVERIFY2(tray.toolTipText().startsWith(expected), qPrintable(tray.toolTipText()));
        QStringList lines = tray.toolTipText().split(u'\n');
        QCOMPARE(lines[2], QStringLiteral("Physical %1%, Emotional %2%, Intellectual %3%")
                               .arg(CycleDisplayValue(CycleKind::Physical, t))
                               .arg(CycleDisplayValue(CycleKind::Emotional, t))
                               .arg(CycleDisplayValue(CycleKind::Intellectual, t)));
        QCOMPARE(lines[3], QStringLiteral("Critical day: physical"));
        const BandState band = BandStateAt(t);
        // The band has a line only when today has one, so the tool tip is four lines long without
        // a band and five with it.
        QCOMPARE(lines.size(), band == BandState::None ? 4 : 5);
        QCOMPARE(tray.trayIcon().toolTip(), tray.toolTipText());

        QStringList texts;
        for (QAction* a : tray.trayMenu().actions())
            if (!a->isSeparator())
                texts << a->text();
        QCOMPARE(texts, QStringList({"Show Window", "Today's Events", "Pause Reminders for a Day",
                                     "Exit"}));
        QCOMPARE(tray.todaysEventLines(), QStringList{"Crit Carl: Critical day: physical"});

        // Looked up by object name, which unlike the menu text doesn't depend on the language.
        auto* pause = tray.trayMenu().findChild<QAction*>(QStringLiteral("PauseReminders1"));
        QVERIFY(pause);
        pause->trigger();
        // The pause is stored as a date, not as a switch, and so names the one day it is meant
        // for.
        QCOMPARE(ReadStringSetting(QStringLiteral("sRemindPaused")), today().toIso());
        QVERIFY(tray.trayIcon().toolTip().endsWith(QLatin1String("\nReminders paused for today")));
        // With the record of announcements emptied, Carl's event would be sent again; the silence
        // that follows can then only come from the pause.
        QVERIFY(WriteStringSetting(QStringLiteral("sRemindAnnounced"), QString()).ok());
        received();
        tray.announceNow();
        QCOMPARE(received().size(), 0);
        // The same command takes the pause back and empties the setting.
        pause->trigger();
        QCOMPARE(ReadStringSetting(QStringLiteral("sRemindPaused")), QString());
    }

    // One timer, set to the next announcement while reminders are on.
    void oneTimerToTheNextAnnouncement() {
        // 23:59 is the latest minute that can be set, so the announcement is practically always
        // still ahead and applyRules() sets the timer without announcing at once.
        QVERIFY(WriteIntSetting(QStringLiteral("nRemindTime"), 23 * 60 + 59).ok());
        TrayReminders tray(window(), [] { return true; });
        tray.applyRules();
        QCOMPARE(tray.findChildren<QTimer*>().size(), 1);
        QVERIFY(tray.timer().isActive());
        const qint64 expected = QDateTime::currentDateTime().msecsTo(
            NextAnnouncement(QDateTime::currentDateTime(), 23 * 60 + 59));
        // The expected time is worked out a moment after the timer was set, and the timer is
        // already counting down, so the two may differ by up to five seconds.
        QVERIFY(qAbs(tray.timer().remainingTime() - expected) < 5000);
        QVERIFY(tray.trayIcon().isVisible());
        // Nobody to remind of means reminders are off: applying the rules again must stop the
        // timer and also take the icon away.
        QVERIFY(WriteIntSetting(QStringLiteral("nRemindPeople"), 0).ok());
        tray.applyRules();
        QVERIFY(!tray.timer().isActive());
        QVERIFY(!tray.trayIcon().isVisible());
    }

    // Closing the window with reminders on asks once; the answer stays. No tray: no question.
    void closeAsksOnce_data() {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("remindersOn");
        QTest::addColumn<int>("questions");
        QTest::newRow("tray, reminders on") << true << true << 1;
        QTest::newRow("no tray") << false << true << 0;
        QTest::newRow("reminders off") << true << false << 0;
    }
    // The fixture collects the program's message boxes in errors, so its size is the number of
    // questions asked. The window is hidden in every row; what differs is whether programEnded
    // follows.
    void closeAsksOnce() {
        QFETCH(bool, tray);
        QFETCH(bool, remindersOn);
        QFETCH(int, questions);
        QVERIFY(WriteIntSetting(QStringLiteral("nRemindPeople"), remindersOn ? 1 : 0).ok());
        TrayReminders reminders(window(), [tray] { return tray; });
        window().setTray(&reminders);
        // The spy has to exist before the window closes, as it records only signals sent after its
        // creation.
        QSignalSpy ended(&window(), &TMainForm1::programEnded);
        window().close();
        QCOMPARE(m_fixture->errors.size(), questions);
        QCOMPARE(window().isVisible(), false);
        // Where the question was asked, the answer keeps the program running and nothing is
        // signalled; in the other rows closing the window ends the program at once.
        QCOMPARE(ended.size(), questions ? 0 : 1);
        if (questions) {
            QVERIFY(m_fixture->errors[0].contains(QLatin1String("Keep Vantrel running")));
            QCOMPARE(ReadIntSetting(QStringLiteral("nRemindOnClose")), 1);
            // The window must be visible again for the second close to be a real one, now with the
            // answer already stored as 1.
            window().show();
            window().close(); // answered before: not asked again
            QCOMPARE(m_fixture->errors.size(), 1);
            QCOMPARE(ended.size(), 0);
            window().Exit1Click(); // the Exit command ends the program
            QCOMPARE(ended.size(), 1);
        }
        // The window is destroyed later than this local object, so it must let go of the pointer
        // first.
        window().setTray(nullptr);
    }

    // The Preferences page stores the rules and writes or removes the autostart entry.
    void preferencesPage() {
        TrayReminders tray(window(), [] { return true; });
        TOptionsForm1& options = window().windows().optionsForm();
        // 6 is the position of the reminders' page in the tree, the same one whose title the
        // language test reads.
        options.TreeView1Change(6);
        auto* on = options.findChild<QCheckBox*>(QStringLiteral("ckbReminders"));
        // The switch shows the stored rule: init() set the favourites, so it starts checked.
        QVERIFY(on && on->isChecked());
        on->setChecked(false);
        // With reminders off the dependent fields are disabled; the switch goes on again before
        // they are filled in.
        QVERIFY(!options.findChild<QSpinBox*>(QStringLiteral("DaysAheadSpin1"))->isEnabled());
        on->setChecked(true);
        options.findChild<QRadioButton*>(QStringLiteral("rbRemindEveryBase"))->setChecked(true);
        options.findChild<QCheckBox*>(QStringLiteral("ckbRemindRed"))->setChecked(false);
        options.findChild<QSpinBox*>(QStringLiteral("DaysAheadSpin1"))->setValue(3);
        options.findChild<QTimeEdit*>(QStringLiteral("RemindTimeEdit1"))->setTime(QTime(7, 30));
        options.findChild<QCheckBox*>(QStringLiteral("ckbAutostart"))->setChecked(true);
        QSignalSpy changed(&options, &TOptionsForm1::remindersChanged);
        QVERIFY(options.OkBtn1Click());
        // Several rules changed at once, yet OK reports them with a single signal.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(ReadIntSetting(QStringLiteral("nRemindPeople")), 2);
        QCOMPARE(ReadBoolSetting(QStringLiteral("bRemindRed")), false);
        QCOMPARE(ReadIntSetting(QStringLiteral("nRemindDaysAhead")), 3);
        // The time is stored as minutes since midnight: 7:30 becomes 450.
        QCOMPARE(ReadIntSetting(QStringLiteral("nRemindTime")), 7 * 60 + 30);
        QFile entry(qEnvironmentVariable("XDG_CONFIG_HOME") +
                    QStringLiteral("/autostart/com.korvash.Vantrel.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        entry.close();
        // The quotes keep a program path with spaces together as one word of the command; --tray
        // stays outside them as its argument.
        QVERIFY2(text.contains(QStringLiteral("\nExec=\"") +
                               QCoreApplication::applicationFilePath() +
                               QStringLiteral("\" --tray\n")),
                 qPrintable(text));
        QVERIFY(text.startsWith(QLatin1String("[Desktop Entry]\nType=Application\n")));
        // The test never calls applyRules() itself, so the running timer shows that saving the
        // page was enough.
        QVERIFY(tray.timer().isActive()); // the tray followed the new rules
        options.findChild<QCheckBox*>(QStringLiteral("ckbAutostart"))->setChecked(false);
        QVERIFY(options.OkBtn1Click());
        QCOMPARE(changed.size(), 1); // the rules themselves did not change
        QVERIFY(!entry.exists());
        QVERIFY(m_fixture->errors.isEmpty());
    }

    // The language name is used twice, as the name of the text folder and as the value given to
    // ChooseLanguage, so it must match the folder in data/Text exactly.
    void preferencesInTheLanguages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("switchText");
        QTest::newRow("Deutsch") << "Deutsch"
                                 << "Erinnerungen"
                                 << "An kritische Tage und Phasen der Favoriten erinnern";
        QTest::newRow("Русский") << "Русский"
                                 << "Напоминания"
                                 << "Напоминать о критических днях и полосах избранных";
    }
    void preferencesInTheLanguages() {
        QFETCH(QString, language);
        QFETCH(QString, page);
        QFETCH(QString, switchText);
        const QString folder = ProgramFolder::textFolder() + language;
        QVERIFY(QDir().mkpath(folder));
        // The real translation is copied from the source tree, so the test also fails when its
        // texts change. QFile::copy doesn't overwrite, so the target must not exist yet.
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/") + language +
                                QStringLiteral("/lang.ini"),
                            folder + QStringLiteral("/lang.ini")));
        // The tray is built before the language changes, so its menu has to be retranslated while
        // it exists, not just created in the right language.
        TrayReminders tray(window(), [] { return false; });
        QVERIFY(ChooseLanguage(language).ok());
        TOptionsForm1& options = window().windows().optionsForm();
        QCOMPARE(
            options.findChild<QTreeWidget*>(QStringLiteral("TreeView1"))->topLevelItem(6)->text(0),
            page);
        QCOMPARE(options.findChild<QCheckBox*>(QStringLiteral("ckbReminders"))->text(), switchText);
        QCOMPARE(tray.trayMenu().actions().first()->text(), Txt(QStringLiteral("Text.ShowWindow")));
        // If the translation were missing, the menu and Txt could both give the English text and
        // the comparison above would still pass; this check rules that out.
        QVERIFY(tray.trayMenu().actions().first()->text() != QLatin1String("Show Window"));
        QVERIFY(ChooseLanguage(QString()).ok());
    }

    // Without a notification service: the tray's message where there is a tray, else a line in
    // the log; never a message box. (Ends the service: the last test.)
    void withoutAService() {
        m_service.kill();
        // Once the process has ended, the bus drops the name it held, so the next announcement
        // finds no service.
        m_service.waitForFinished();
        TrayReminders inTray(window(), [] { return true; });
        inTray.applyRules(); // the icon shown; announces today's at once when due
        // If the announcement was already due, applyRules() has just claimed Carl's event; without
        // emptying the record announceNow() would have nothing left to send and return no way at
        // all.
        QVERIFY(WriteStringSetting(QStringLiteral("sRemindAnnounced"), QString()).ok());
        const QList<ReminderAnnouncer::Way> tray = inTray.announceNow();
        QCOMPARE(tray, QList<ReminderAnnouncer::Way>{ReminderAnnouncer::Way::Fallback});
        TrayReminders noTray(window(), [] { return false; });
        // The first tray claimed the event again, so the second needs an empty record too.
        QVERIFY(WriteStringSetting(QStringLiteral("sRemindAnnounced"), QString()).ok());
        // Must be set up before the announcement, and fails the test if the message never comes.
        // The dot doesn't match a line break, so person, day and event have to be logged on one
        // line.
        QTest::ignoreMessage(
            QtInfoMsg, QRegularExpression(QStringLiteral("^Crit Carl: .*Critical day: physical$")));
        const QList<ReminderAnnouncer::Way> log = noTray.announceNow();
        QCOMPARE(log, QList<ReminderAnnouncer::Way>{ReminderAnnouncer::Way::Log});
        QVERIFY(m_fixture->errors.isEmpty());
    }
};

// Unlike the guiless variant this creates a full QApplication, which the window, the menu and the
// tray icon need.
QTEST_MAIN(TestTrayReminders)
#include "test_tray_reminders.moc"
