// The date pictures of the Options: a two-digit year only where no other year of the program's
// range could be read from it, and each date written as a reader of the language writes it.
#include "DateFormats.h"

#include <QLocale>
#include <QTest>

using namespace vantrel;

class TestDateFormats : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void twoDigitYears_data() {
        QTest::addColumn<int>("picture"); // of the short list
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("shown"); // on 3 January 2027
        QTest::newRow("this year") << 0 << QDate(2026, 12, 14) << "14 Dec 26";
        QTest::newRow("1650 is not 50") << 0 << QDate(1650, 6, 15) << "15 Jun 1650";
        QTest::newRow("2644 is not 44") << 5 << QDate(2644, 12, 31) << "2644.12.31";
        QTest::newRow("50 years back") << 3 << QDate(1977, 1, 1) << "01-01-77";
        QTest::newRow("51 years back") << 3 << QDate(1976, 12, 31) << "31-12-1976";
        QTest::newRow("49 years ahead") << 6 << QDate(2076, 5, 1) << "76 May 1";
        QTest::newRow("50 years ahead") << 6 << QDate(2077, 5, 1) << "2077 May 1";
        QTest::newRow("four digits stay") << 1 << QDate(1650, 6, 15) << "15 Jun, 1650";
    }
    void twoDigitYears() {
        QFETCH(int, picture);
        QFETCH(QDate, date);
        QFETCH(QString, shown);
        QCOMPARE(FormatDate(Date::fromQDate(date), ShortDatePictures(), picture, QDate(2027, 1, 3)),
                 shown);
    }

    // A picture is written as a reader of the language writes a date: a point after the day
    // in German, no comma before the year in German and Russian; month-first pictures and
    // English stay as chosen.
    void datesAsTheLanguageWritesThem_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("picture"); // of the long list
        QTest::addColumn<int>("day");     // of December 2026
        QTest::addColumn<QString>("shown");
        QTest::newRow("English day month, year") << "en_GB" << 0 << 14 << "14 December, 2026";
        QTest::newRow("German day month, year") << "de_DE" << 0 << 14 << "14. Dezember 2026";
        QTest::newRow("German two-digit day") << "de_DE" << 1 << 4 << "04. Dezember 2026";
        QTest::newRow("German weekday first") << "de_DE" << 5 << 4 << "Fr., 4. Dez. 2026";
        QTest::newRow("German numbers only") << "de_DE" << 9 << 4 << "04-12-2026";
        QTest::newRow("German month first") << "de_DE" << 10 << 4 << "Dezember 4, 2026";
        QTest::newRow("Russian day month, year") << "ru_RU" << 0 << 4 << "4 декабря 2026";
        QTest::newRow("Russian short month") << "ru_RU" << 2 << 4 << "4 дек. 2026";
    }
    void datesAsTheLanguageWritesThem() {
        QFETCH(QString, locale);
        QFETCH(int, picture);
        QFETCH(int, day);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(locale));
        const QString written =
            FormatDate({day, 12, 2026}, LongDatePictures(), picture, QDate(2027, 1, 3));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(written, shown);
    }
};

QTEST_MAIN(TestDateFormats)
#include "test_date_formats.moc"
