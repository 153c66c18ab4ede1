// The date pictures of the Options: a two-digit year only where no other year of the program's
// range could be read from it.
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
};

QTEST_MAIN(TestDateFormats)
#include "test_date_formats.moc"
