// The reminders' events against the calendar export over random births and windows: the same
// critical days with the same cycles, and a band event on the first day of every exported band
// except one already going on when the window opens. What was announced is claimed once, and
// the announcement's next moment.
#include "AnnouncedReminders.h"
#include "CalendarDays.h"
#include "RegistryKey.h"
#include "ReminderEvents.h"
#include "ReminderRules.h"
#include "Ucycles.h"
#include "Uprofile.h"
#include "Uregistry.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QTest>

using namespace vantrel;

// Each slot stands alone: one holds reminderEvents against calendarDays, one follows the stored
// record from claim to claim, one runs a table of clock times. The first two build events with all
// three kinds switched on, so no event is missing because of a rule.
class TestReminderEvents : public QObject {
    Q_OBJECT
private slots:
    void sameDaysAsTheCalendarExport() {
        // The fixed seed gives the same births and windows on every run, so a failing round can be
        // repeated.
        QRandomGenerator random(29);
        const QDate low(1646, 1, 1);
        int bandsSeen = 0, continuedSeen = 0;
        for (int k = 0; k < 300; ++k) {
            // Birth and window are drawn independently from about 996 years, so a window may also
            // open before the birth and the day count be negative.
            const Date birth = Date::fromQDate(low.addDays(random.bounded(364000)));
            const Date from = Date::fromQDate(low.addDays(random.bounded(364000)));
            const int days = 1 + random.bounded(60);
            CalendarRequest request;
            request.birth = birth;
            request.from = from;
            request.days = days;
            request.critical = request.green = request.red = true;
            QStringList exported, reminded;
            for (const CalendarEvent& e : calendarDays(request).events) {
                if (e.summary.startsWith(QLatin1String("Critical: "))) {
                    // The prefix has 10 characters, so "Critical: physical, emotional" leaves
                    // "physical, emotional", the form in which the cycles are joined below.
                    exported << e.first.toIso() + u' ' + e.summary.mid(10);
                    continue;
                }
                const bool green = e.summary == QLatin1String("Green band");
                // A band that goes on from the day before the window has no first day in it.
                if (e.first == from && WholeDayBand(DayCountBetween(birth, from) - 1) ==
                                           (green ? BandState::Green : BandState::Red)) {
                    ++continuedSeen;
                    continue;
                }
                exported << e.first.toIso() +
                                (green ? QStringLiteral(" green") : QStringLiteral(" red"));
                ++bandsSeen;
            }
            for (const ReminderEvent& e : reminderEvents({{QStringLiteral("A"), birth, {}}}, from,
                                                         days, {true, true, true})) {
                QStringList cycles;
                for (CycleKind c : e.cycles)
                    cycles << QLatin1String(cycleKey(c));
                reminded << e.date.toIso() + u' ' +
                                (e.kind == ReminderKind::Critical
                                     ? cycles.join(QStringLiteral(", "))
                                     : QLatin1String(reminderKindKey(e.kind)));
            }
            // The lists are compared in order, so both sides must also agree on the sequence of
            // events, including those that share a day.
            QCOMPARE(reminded, exported);
        }
        // Both counts guard against an empty success: without enough bands begun and bands
        // continued, the loop could pass with those branches hardly reached.
        QVERIFY(bandsSeen > 100);
        QVERIFY(continuedSeen > 10);
    }

    // A window claims what no earlier window claimed; days before forgetBefore leave the record.
    void claimsEachEventOnce() {
        // The record of claims is kept in the settings, and one left from an earlier run would
        // make the first claim come back short.
        registry::openKey()->clear();
        const ReminderPerson ann{QStringLiteral("Ann Lee"), {15, 6, 1980}, {}};
        // Same name, another birth: if claims were told apart by name alone, an event of one could
        // swallow an event of the other and the first claim would be smaller than the week.
        const ReminderPerson twin{QStringLiteral("Ann Lee"), {15, 6, 1981}, {}};
        const Date from{1, 3, 2027};
        const QList<ReminderEvent> week = reminderEvents({ann, twin}, from, 8, {true, true, true});
        QVERIFY(week.size() >= 3);
        const Result<QList<ReminderEvent>> first = claimReminders(week, from);
        QVERIFY(first.ok());
        QCOMPARE(first->size(), week.size());
        QCOMPARE(claimReminders(week, from)->size(), 0);
        // The next day's window: only its new last day is new.
        const Date next{2, 3, 2027};
        // Eight days from 1 March end on the 8th and eight from 2 March end on the 9th, so only
        // events of 9 March can be unclaimed.
        const QList<ReminderEvent> later = reminderEvents({ann, twin}, next, 8, {true, true, true});
        QList<ReminderEvent> newDay;
        for (const ReminderEvent& e : later)
            if (e.date == Date{9, 3, 2027})
                newDay << e;
        const Result<QList<ReminderEvent>> laterClaim = claimReminders(later, next);
        QStringList claimed;
        for (const ReminderEvent& e : *laterClaim)
            claimed << announcementKey(e);
        QStringList expected;
        for (const ReminderEvent& e : newDay)
            expected << announcementKey(e);
        QCOMPARE(claimed, expected);
        // Claiming nothing still prunes: the latest recorded day is 9 March, before 1 April, so
        // the stored record must end up empty.
        QVERIFY(!claimReminders({}, Date{1, 4, 2027})->size());
        QCOMPARE(ReadStringSetting(QStringLiteral("sRemindAnnounced")), QString());
    }

    void nextAnnouncement_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QDateTime>("next");
        QTest::addColumn<bool>("due");
        const QDate day(2027, 1, 3);
        QTest::newRow("later today")
            << QDateTime(day, QTime(7, 0)) << 9 * 60 << QDateTime(day, QTime(9, 0)) << false;
        // The set minute itself counts as reached: at exactly 9:00 today's announcement is due and
        // the next moment is tomorrow's, never now.
        QTest::newRow("at the time: tomorrow") << QDateTime(day, QTime(9, 0)) << 9 * 60
                                               << QDateTime(day.addDays(1), QTime(9, 0)) << true;
        // With minute 0 the day's announcement has been due since 0:00, so at 23:59:59 the next
        // one is a second away, on the following date.
        QTest::newRow("midnight") << QDateTime(day, QTime(23, 59, 59)) << 0
                                  << QDateTime(day.addDays(1), QTime(0, 0)) << true;
        // 1439 is 23 x 60 + 59, the highest minute of a day.
        QTest::newRow("last minute")
            << QDateTime(day, QTime(0, 0)) << 1439 << QDateTime(day, QTime(23, 59)) << false;
    }
    void nextAnnouncement() {
        QFETCH(QDateTime, now);
        QFETCH(int, minute);
        QFETCH(QDateTime, next);
        QFETCH(bool, due);
        QCOMPARE(NextAnnouncement(now, minute), next);
        QCOMPARE(AnnouncementDue(now, minute), due);
    }
};

QTEST_GUILESS_MAIN(TestReminderEvents)
#include "test_reminder_events.moc"
