// The iCalendar writer (escaping, folding, dates, the whole file as a reader sees it) and the
// days a calendar export holds.
#include "CalendarDays.h"
#include "ICalendar.h"
#include "ICalendarReader.h"
#include "Ucycles.h"
#include "Uprofile.h"

#include <QSet>
#include <QTest>
#include <QTimeZone>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Table rows feed the writer's escaping, folding and date functions one at a time, and one test
// writes a whole calendar and reads it back through readCalendar. The remaining tests build a
// CalendarRequest with a helper and look at what is refused, which events calendarDays yields and
// how their UIDs behave. Band events are checked against WholeDayBand, day by day, so the expected
// runs are worked out apart from the export. The tests share no state and can run alone or in
// another order.
CalendarRequest request(const Date& birth, const Date& from, int days) {
    CalendarRequest r;
    r.birth = birth;
    r.from = from;
    r.days = days;
    return r;
}

// A fixed moment at UTC+2 (7200 seconds), so the result depends on neither the clock nor the
// machine's zone. The offset makes a missing conversion visible: 23:30:05 local has to come out as
// 21:30:05 UTC.
QDateTime stamp() {
    return QDateTime(QDate(2026, 12, 14), QTime(23, 30, 5), QTimeZone(7200));
}

} // namespace

// QTest keeps table values as QVariant, so a type used in addColumn has to be known to Qt's
// meta-type system. The macro has to stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(vantrel::CalendarRequest)

class TestICalendar : public QObject {
    Q_OBJECT
private slots:
    void escaping_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "Ann Lee"
                               << "Ann Lee";
        // In the C++ literals each backslash is doubled: the text holds one backslash and the
        // escaped form two.
        QTest::newRow("backslash") << "a\\b"
                                   << "a\\\\b";
        QTest::newRow("semicolon and comma") << "a;b,c"
                                             << "a\\;b\\,c";
        QTest::newRow("line feed") << "a\nb"
                                   << "a\\nb";
        // The pair has to be taken as a unit. Turning CR and LF into a break each would give two
        // escaped breaks here.
        QTest::newRow("CR LF is one break") << "a\r\nb"
                                            << "a\\nb";
        QTest::newRow("lone CR") << "a\rb"
                                 << "a\\nb";
        QTest::newRow("tab kept") << "a\tb"
                                  << "a\tb";
        // The literal is split because a hex escape takes in as many hex digits as follow: without
        // the split the letter b would become part of \x1b. The control characters 0x01, 0x1b and
        // 0x7f vanish and leave nothing in their place.
        QTest::newRow("other controls dropped") << QString("a\x01\x1b"
                                                           "b\x7f")
                                                << "ab";
        QTest::newRow("colon and quote kept") << "a:\"b\""
                                              << "a:\"b\"";
        // Only the comma gains a backslash; letters outside ASCII pass through as they are.
        QTest::newRow("non-Latin") << "Зоя, Öl"
                                   << "Зоя\\, Öl";
    }
    void escaping() {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        // The trip back is tried only where escaping loses nothing. The CR rows would come back
        // with a line feed, and the row with control characters would come back without them.
        QCOMPARE(escapeCalendarText(text), escaped);
        // What a reader unescapes is the text again, less the characters it may not hold.
        if (!text.contains(u'\r') && !text.contains(QChar(1)))
            QCOMPARE(unescapeCalendarText(escaped), text);
    }

    // A first line holds up to 75 octets. A continuation starts with a space that counts too,
    // which leaves 74 for content.
    void folding_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("physicalLines");
        QTest::newRow("short") << QByteArray("SUMMARY:x") << 1;
        QTest::newRow("75 octets") << QByteArray(75, 'a') << 1;
        QTest::newRow("76 octets") << QByteArray(76, 'a') << 2;
        // 149 octets just fill two lines, 75 and then a space plus 74. One more octet, in the next
        // row, needs a third line.
        QTest::newRow("75 + 74") << QByteArray(75 + 74, 'a') << 2;
        QTest::newRow("75 + 75") << QByteArray(75 + 75, 'a') << 3;
        // A two-octet character that would straddle octet 75 moves to the next line whole.
        QTest::newRow("UTF-8 at the fold") << QByteArray(74, 'a') + QByteArray("é") + "b" << 2;
        // 100 letters of two octets make 200. A first line fits 37 letters (74 octets), a
        // continuation fits a space and 37 more (75 octets), and the last 26 go on line three.
        QTest::newRow("all UTF-8") << QString(100, QChar(0x0416)).toUtf8() << 3;
    }
    void folding() {
        QFETCH(QByteArray, line);
        QFETCH(int, physicalLines);
        const QByteArray folded = foldCalendarLine(line);
        // Even a line that needs no fold gets its CR LF from foldCalendarLine, so callers do not
        // add one.
        QVERIFY(folded.endsWith("\r\n"));
        // Only the final CR LF is cut off. Splitting at the line feed leaves a CR on each piece
        // but the last, and the loop checks for it and removes it.
        const QList<QByteArray> parts = folded.chopped(2).split('\n');
        QCOMPARE(parts.size(), physicalLines);
        QByteArray unfolded;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QByteArray part = parts[i];
            if (i + 1 < parts.size()) {
                QVERIFY(part.endsWith('\r'));
                part.chop(1);
            }
            // Measured after the CR is gone but before the leading space is, because the limit
            // counts the space and not the line break.
            QVERIFY2(part.size() <= 75, part.constData());
            if (i > 0) {
                QVERIFY(part.startsWith(' '));
                // Exactly one space belongs to the fold. A second one would be content and has to
                // survive.
                part = part.mid(1);
            }
            // Each piece is whole UTF-8 by itself.
            QCOMPARE(QString::fromUtf8(part).toUtf8(), part);
            unfolded += part;
        }
        QCOMPARE(unfolded, line);
    }

    // Date takes day, month, year, while the output runs year, month, day. Year 987 shows the
    // padding to four digits: 0987, 03, 05.
    void datesAndStamp() {
        QCOMPARE(calendarDate({5, 3, 987}), QByteArray("09870305"));
        QCOMPARE(calendarDate({31, 12, 9999}), QByteArray("99991231"));
        QCOMPARE(calendarStamp(stamp()), QByteArray("20261214T213005Z"));
    }

    // The whole file as a reader takes it: all-day events with an exclusive end, one DTSTAMP in
    // UTC, the header, and the text back as it was given.
    void wholeFileReads() {
        // The text mixes characters that need escaping (comma, semicolon), others that do not
        // (colon, quotes), a non-ASCII letter and 60 more letters. Its line passes 75 octets, so
        // the reader has to unfold as well as unescape.
        const QString summary =
            QStringLiteral("Critical: physical, emotional (Zoë; \"Z\")") + QString(60, u'x');
        // The second date of an event is its last day, inclusive. The writer has to add a day for
        // DTEND: 31 December 2026 ends on 20270101, and 1 March 2028 on 20280302.
        const QList<CalendarEvent> events = {
            {QStringLiteral("u1@vantrel"), {31, 12, 2026}, {31, 12, 2026}, summary, {}},
            {QStringLiteral("u2@vantrel"),
             {27, 2, 2028},
             {1, 3, 2028},
             QStringLiteral("Band"),
             QStringLiteral("line one\nline two")},
        };
        const QByteArray bytes =
            writeICalendar({QStringLiteral("-//Korvash//Vantrel 5.07//EN"), QStringLiteral("B, C")},
                           events, stamp());
        const CalendarFile file = readCalendar(bytes);
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        QCOMPARE(file.calendar.value("VERSION"), QStringLiteral("2.0"));
        QCOMPARE(file.calendar.value("PRODID"), QStringLiteral("-//Korvash//Vantrel 5.07//EN"));
        QCOMPARE(file.calendar.value("X-WR-CALNAME"), QStringLiteral("B, C"));
        // A wrong count ends the test here, before the indexes below could run past the list.
        QCOMPARE(file.events.size(), 2);
        const CalendarComponent& first = file.events[0];
        QCOMPARE(first.value("UID"), QStringLiteral("u1@vantrel"));
        QCOMPARE(first.value("SUMMARY"), summary);
        QCOMPARE(first.value("DTSTAMP"), QStringLiteral("20261214T213005Z"));
        QCOMPARE(first.properties.value("DTSTART").params, QStringLiteral("VALUE=DATE"));
        QCOMPARE(first.value("DTSTART"), QStringLiteral("20261231"));
        QCOMPARE(first.value("DTEND"), QStringLiteral("20270101")); // across the year
        // The first event has an empty description, and the property is then left out altogether
        // instead of being written without a value.
        QVERIFY(!first.properties.contains("DESCRIPTION"));
        QCOMPARE(file.events[1].value("DTEND"), QStringLiteral("20280302")); // leap year
        QCOMPARE(file.events[1].value("DESCRIPTION"), QStringLiteral("line one\nline two"));
    }

    void requestProblems_data() {
        QTest::addColumn<CalendarRequest>("r");
        QTest::addColumn<QString>("problem"); // a word of it; empty: accepted
        const Date birth{15, 6, 1980};
        CalendarRequest none = request(birth, {1, 1, 2026}, 10);
        // Critical days are on in a request unless switched off, so clearing this flag leaves no
        // kind selected. The red-only copy then shows that one band colour is enough.
        none.critical = false;
        CalendarRequest redOnly = none;
        redOnly.red = true;
        QTest::newRow("one day") << request(birth, {1, 1, 2026}, 1) << "";
        QTest::newRow("most days") << request(birth, {1, 1, 2026}, 36600) << "";
        QTest::newRow("no days") << request(birth, {1, 1, 2026}, 0) << "number of days";
        // 36600 days is the longest range accepted, and the message names that limit.
        QTest::newRow("too many days") << request(birth, {1, 1, 2026}, 36601) << "36600";
        QTest::newRow("bad birth") << request({30, 2, 1980}, {1, 1, 2026}, 5) << "birth";
        QTest::newRow("birth in year 0") << request({1, 1, 0}, {1, 1, 2026}, 5) << "birth";
        QTest::newRow("bad first day") << request(birth, {}, 5) << "first day";
        // One day from 30 December 9999 ends on the 31st as an exclusive end, which still has a
        // four-digit year. With two days the end would be 1 January 10000, so the next row is
        // refused.
        QTest::newRow("ends on the last day") << request(birth, {30, 12, 9999}, 1) << "";
        QTest::newRow("runs past the years") << request(birth, {30, 12, 9999}, 2) << "9999";
        QTest::newRow("no kind") << none << "kind";
        QTest::newRow("red alone") << redOnly << "";
    }
    void requestProblems() {
        QFETCH(CalendarRequest, r);
        QFETCH(QString, problem);
        const QString found = calendarRequestProblem(r);
        if (problem.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found));
        else
            QVERIFY2(found.contains(problem), qPrintable(found));
        // The export has to apply the same check: it succeeds exactly for the rows where
        // calendarRequestProblem finds nothing.
        QCOMPARE(exportCalendar(r, stamp()).ok(), problem.isEmpty());
    }

    // Each band event is one whole run: every day of it in the band, the days just outside it
    // (within the range) not; a run already going when the range starts begins on its first day.
    void bandEventsAreWholeRuns() {
        CalendarRequest r = request({15, 6, 1980}, {10, 1, 2026}, 500);
        // With critical days off, the list holds band events only, so its size has to equal the
        // two band counts together.
        r.critical = false;
        r.green = r.red = true;
        const CalendarDays days = calendarDays(r);
        // Makes sure there are runs of both colours to look at; with an empty list the loops below
        // would pass without testing anything.
        QVERIFY(days.green > 5 && days.red > 5);
        QCOMPARE(days.events.size(), days.green + days.red);
        // Days are counted from birth, as WholeDayBand expects. The range then covers t0 up to,
        // but not including, t0 + r.days.
        const int32_t t0 = DayCountBetween(r.birth, r.from);
        for (const CalendarEvent& e : days.events) {
            const BandState colour =
                e.summary.startsWith(QLatin1String("Green")) ? BandState::Green : BandState::Red;
            const int32_t first = DayCountBetween(r.birth, e.first);
            const int32_t last = DayCountBetween(r.birth, e.last);
            QVERIFY(first >= t0 && last < t0 + r.days && first <= last);
            for (int32_t t = first; t <= last; ++t)
                QCOMPARE(WholeDayBand(t), colour);
            // A run that starts on the first day of the range may have begun earlier, so the day
            // before it is checked only when it lies within the range. The same goes for the day
            // after the last one.
            if (first > t0)
                QVERIFY(WholeDayBand(first - 1) != colour);
            if (last + 1 < t0 + r.days)
                QVERIFY(WholeDayBand(last + 1) != colour);
        }
        // Sorted by first day.
        for (qsizetype i = 1; i < days.events.size(); ++i)
            QVERIFY(days.events[i - 1].first <= days.events[i].first);
    }

    // UIDs are unique in a file, the same in a later export, and differ for another person with
    // the same birth date.
    void uidsAreStable() {
        CalendarRequest r = request({15, 6, 1980}, {1, 1, 2026}, 365);
        r.green = r.red = true;
        r.name = QStringLiteral("Ann Lee");
        const CalendarDays a = calendarDays(r);
        QSet<QString> uids;
        for (const CalendarEvent& e : a.events)
            uids.insert(e.uid);
        // A set drops duplicates, so equal sizes mean that no two events share a UID.
        QCOMPARE(uids.size(), a.events.size());
        CalendarRequest later = r;
        later.from = {1, 2, 2026}; // an overlapping range exported later
        // The ranges overlap from 1 February to 31 December 2026. Only events well inside are
        // compared, since a band cut by the edge of one range may have other dates in the other
        // export.
        for (const CalendarEvent& e : calendarDays(later).events)
            if (e.first > Date{1, 3, 2026} && e.last < Date{31, 12, 2026})
                QVERIFY2(uids.contains(e.uid), qPrintable(e.uid));
        // Birth date, range and kinds stay the same, so the name alone has to make the UID differ.
        CalendarRequest other = r;
        other.name = QStringLiteral("Bob Lee");
        QVERIFY(calendarDays(other).events.first().uid != a.events.first().uid);
    }
};

// Supplies a main with a QCoreApplication and no GUI. The class is declared in a .cpp file, so its
// moc output has to be included after it.
QTEST_GUILESS_MAIN(TestICalendar)
#include "test_icalendar.moc"
