// The reminders' events against the calendar export over random births and windows: the same
// critical days with the same cycles, and a band event on the first day of every exported band
// except one already going on when the window opens.
#include "CalendarDays.h"
#include "ReminderEvents.h"
#include "Ucycles.h"
#include "Uprofile.h"

#include <QRandomGenerator>
#include <QTest>

using namespace vantrel;

class TestReminderEvents : public QObject {
    Q_OBJECT
private slots:
    void sameDaysAsTheCalendarExport() {
        QRandomGenerator random(29);
        const QDate low(1646, 1, 1);
        int bandsSeen = 0, continuedSeen = 0;
        for (int k = 0; k < 300; ++k) {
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
            QCOMPARE(reminded, exported);
        }
        QVERIFY(bandsSeen > 100);
        QVERIFY(continuedSeen > 10);
    }
};

QTEST_GUILESS_MAIN(TestReminderEvents)
#include "test_reminder_events.moc"
