// The date field of the profile dialogs: typed entry in the locale's order, the whole range of
// years a base holds, and the drop-down calendar.
#include "DateField.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace vantrel;

namespace {

// Plays keys on the sections: digits, '.' a separator, '<' Backspace, '>' Right, 'h' Home,
// '+' Up, '-' Down, '!' leaving the field.
void play(DateSections& s, const QString& keys) {
    // A character with no branch below is skipped without failing the test, so a new key needs
    // both a branch here and an entry in the list above.
    for (QChar k : keys) {
        if (k.isDigit())
            s.typeDigit(k.digitValue());
        else if (k == u'.')
            s.separatorKey();
        else if (k == u'<')
            s.backspace();
        else if (k == u'>')
            s.moveNext();
        else if (k == u'h')
            s.setCurrent(0);
        else if (k == u'+')
            s.step(1);
        else if (k == u'-')
            s.step(-1);
        else if (k == u'!')
            s.finish();
    }
}

} // namespace

// Each slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row. The tests of sections drive DateSections directly; the two field tests send key
// events to a DateField and set the default locale before creating it.
class TestDateField : public QObject {
    Q_OBJECT
private slots:
    // Day 15 cannot be a month, so a swap of day and month cannot pass unnoticed.
    void localeOrder_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown"); // 15 June 1600
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "15.06.1600";
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "15.06.1600";
        QTest::newRow("US English")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "06/15/1600";
        QTest::newRow("British") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                 << "15/06/1600";
        QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden) << "1600-06-15";
    }
    void localeOrder() {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        DateSections s = DateSections::forLocale(locale);
        s.setDate(QDate(1600, 6, 15));
        QCOMPARE(s.text(), shown);
        // Typing the digits in the order shown gives the same date back.
        s.setDate(QDate(1970, 1, 1));
        // Typing goes to the current section, so it has to be the first one before the digits are
        // played.
        s.setCurrent(0);
        // "06/15/1600" becomes "06151600": without separators the text only comes out right if a
        // full section moves on by itself.
        play(s, QString(shown).remove(QRegularExpression(QStringLiteral("[^0-9]"))));
        QCOMPARE(s.date(), QDate(1600, 6, 15));
    }

    void typing_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("date"); // day, month, year order; starting at 1 January 1970
        QTest::newRow("all digits") << "15061600" << QDate(1600, 6, 15);
        // No day starts with 4 as its tens and no month with 7, so each is complete after one
        // digit. The rest, 75, is the year 75 and gets no century added.
        QTest::newRow("single digits move on") << "4775" << QDate(75, 7, 4);
        // A 1 could still become 10 to 19, or 10 to 12 for the month, so here the separator ends
        // the section.
        QTest::newRow("separators") << "1.1.5" << QDate(5, 1, 1);
        // The second digit of 15 has already moved on to the month; the dot that follows must not
        // skip it.
        QTest::newRow("separator after a full day") << "15.6.1600" << QDate(1600, 6, 15);
        QTest::newRow("year one") << "01011" << QDate(1, 1, 1);
        QTest::newRow("year 9999") << "31129999" << QDate(9999, 12, 31);
        // While 29 and 02 are typed the year is still 1970, which has no 29 February. The day must
        // survive until 2000 is in.
        QTest::newRow("leap day typed before its year") << "29022000" << QDate(2000, 2, 29);
        QTest::newRow("no such day") << "31022001" << QDate();
        QTest::newRow("day zero left empty") << "00" << QDate();
        // Leaving the field puts the former day, 1, back into the emptied section.
        QTest::newRow("empty section refilled on leaving") << "00!" << QDate(1970, 1, 1);
        // After 15 the month is current. Backspace returns to the day and takes off the 5, and 7
        // makes it 17.
        QTest::newRow("backspace after moving on") << "15<7" << QDate(1970, 1, 17);
        QTest::newRow("backspace clears a section") << "><" << QDate();
        // The first Backspace empties the month and the later ones reach the day, which 2 then
        // fills. Leaving the field restores month 1.
        QTest::newRow("backspace back from an empty section") << "><<<2!" << QDate(1970, 1, 2);
        QTest::newRow("backspace after the year's last digit") << ">>1984<" << QDate(198, 1, 1);
        // Home returns to the day; February 2000 has 29 days, so Up changes nothing.
        QTest::newRow("up stops at the month's end") << "29022000h+" << QDate(2000, 2, 29);
        // Typing 01 completes the day, so both Down keys act on the month, which stays at 1.
        QTest::newRow("down stops at one") << "01--" << QDate(1970, 1, 1);
    }
    void typing() {
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        DateSections s;
        // Sections a row does not type keep these values: "15<7" expects January 1970 around its
        // day.
        s.setDate(QDate(1970, 1, 1));
        play(s, keys);
        QCOMPARE(s.date(), date);
    }

    // The whole date moves to the nearest end, not just the year: 15 March of year -44 becomes 1
    // January 1, not 15 March 1.
    void yearsOutsideTheRangeAreBroughtIn() {
        DateSections s;
        s.setDate(QDate(-44, 3, 15));
        QCOMPARE(s.date(), QDate(1, 1, 1));
        s.setDate(QDate(12000, 1, 1));
        QCOMPARE(s.date(), QDate(9999, 12, 31));
        // Section 2 is the year in day, month, year order. At 9999 a step up has nowhere to go,
        // and step says so by returning false.
        s.setCurrent(2);
        QVERIFY(!s.step(1));
    }

    // A narrower range: a date outside it is kept as typed, is no date, and says why; steps
    // stay inside; the calendar reaches the same dates.
    void rangeOfAWindow_data() {
        QTest::addColumn<QString>("keys"); // from 1 January 2000, day, month, year order
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("outside");
        QTest::newRow("first day") << "01011646" << QDate(1646, 1, 1) << false;
        QTest::newRow("day before") << "31121645" << QDate() << true;
        QTest::newRow("last day") << "31122644" << QDate(2644, 12, 31) << false;
        QTest::newRow("day after") << "01012645" << QDate() << true;
        // 1700 lies inside the range but has no 30 February, so there is no date and outOfRange
        // stays false: the two reasons are kept apart.
        QTest::newRow("no such day inside") << "30021700" << QDate() << false;
        QTest::newRow("up stops at the last year") << "01012644h>>+" << QDate(2644, 1, 1) << false;
        // Up from 1600 does not give 1601, which is still outside, but the first year of the
        // range.
        QTest::newRow("up brings an outside year in")
            << "01011600h>>+" << QDate(1646, 1, 1) << false;
    }
    void rangeOfAWindow() {
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        QFETCH(bool, outside);
        DateSections s;
        s.setRange(QDate(1646, 1, 1), QDate(2644, 12, 31));
        s.setDate(QDate(2000, 1, 1));
        play(s, keys);
        QCOMPARE(s.date(), date);
        QCOMPARE(s.outOfRange(), outside);
    }

    void fieldSaysWhyItHoldsNoDate() {
        // The messages expected below spell dates the British way, so the locale is set before the
        // field exists.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        DateField field;
        field.setDateRange(QDate(1646, 1, 1), QDate(2644, 12, 31));
        QCOMPARE(field.calendarWidget()->minimumDate(), QDate(1646, 1, 1));
        QCOMPARE(field.calendarWidget()->maximumDate(), QDate(2644, 12, 31));
        field.setDate(QDate(1650, 6, 15));
        QVERIFY(field.problem().isEmpty());
        QVERIFY(field.toolTip().isEmpty());
        QTest::keyClick(&field, Qt::Key_Home);
        QTest::keyClicks(&field, QStringLiteral("01011645"));
        QCOMPARE(field.problem(),
                 QStringLiteral("01/01/1645 is outside the dates this field takes, "
                                "1 January 1646 to 31 December 2644."));
        QCOMPARE(field.toolTip(), field.problem());
        // Only day and month are typed anew, so 1645 stays in place. The year is still outside the
        // range, yet the message about the impossible day wins.
        QTest::keyClick(&field, Qt::Key_Home);
        QTest::keyClicks(&field, QStringLiteral("3102"));
        QCOMPARE(field.problem(), QStringLiteral("31/02/1645 is not a date."));
        QLocale::setDefault(QLocale::c());
    }

    void fieldTakesKeysAndCalendar() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        DateField field;
        field.setDate(QDate(1600, 6, 15));
        field.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field));
        QCOMPARE(field.sections().text(), QStringLiteral("15.06.1600"));

        field.setFocus(Qt::TabFocusReason);
        QTest::keyClicks(&field, QStringLiteral("4.7.1776"));
        QCOMPARE(field.date(), QDate(1776, 7, 4));
        // Two Backspaces cut 1776 to 17, and 89 completes it to 1789.
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClicks(&field, QStringLiteral("89"));
        QCOMPARE(field.date(), QDate(1789, 7, 4));

        // The calendar reaches every year the field takes.
        QCalendarWidget* calendar = field.calendarWidget();
        QCOMPARE(calendar->minimumDate(), QDate(1, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(9999, 12, 31));
        QTest::keyClick(&field, Qt::Key_Down, Qt::AltModifier);
        QVERIFY(field.calendarPopup()->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(1789, 7, 4));
        // Setting the selection alone does not close the popup; Return confirms it. The calendar
        // handles keys in an inner widget, so the key goes to whichever child has the focus, if
        // there is one.
        calendar->setSelectedDate(QDate(3, 2, 1));
        QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar,
                        Qt::Key_Return);
        QVERIFY(!field.calendarPopup()->isVisible());
        QCOMPARE(field.date(), QDate(3, 2, 1));
        QLocale::setDefault(QLocale::c());
    }
};

// Supplies main with an application object. The moc output is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestDateField)
#include "test_date_field.moc"
