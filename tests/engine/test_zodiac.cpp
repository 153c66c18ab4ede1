// Western signs, the Chinese new-year table and the Chinese animal and element of a date.
#include "Uprofile.h"
#include "Uzodiac.h"

#include <QTest>

using namespace vantrel;

class ZodiacTest : public QObject {
    Q_OBJECT
private slots:
    // Most rows come in pairs, the last day of one sign and the first of the next, because the
    // changeover moves between the 20th and the 24th depending on the month. Sign 1 spans the turn
    // of the year: it begins on 22 December and ends on 20 January.
    void westernSigns_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("sign");
        QTest::newRow("20 Jan") << 20 << 1 << 1;
        QTest::newRow("21 Jan") << 21 << 1 << 2;
        QTest::newRow("20 Feb") << 20 << 2 << 2;
        QTest::newRow("21 Feb") << 21 << 2 << 3;
        QTest::newRow("20 Apr") << 20 << 4 << 4;
        QTest::newRow("21 Apr") << 21 << 4 << 5;
        QTest::newRow("21 Jun") << 21 << 6 << 6;
        QTest::newRow("22 Jun") << 22 << 6 << 7;
        QTest::newRow("22 Jul") << 22 << 7 << 7;
        QTest::newRow("23 Jul") << 23 << 7 << 8;
        QTest::newRow("23 Aug") << 23 << 8 << 8;
        QTest::newRow("24 Aug") << 24 << 8 << 9;
        QTest::newRow("23 Sep") << 23 << 9 << 9;
        QTest::newRow("24 Oct") << 24 << 10 << 11;
        QTest::newRow("22 Nov") << 22 << 11 << 11;
        QTest::newRow("23 Nov") << 23 << 11 << 12;
        QTest::newRow("21 Dec") << 21 << 12 << 12;
        QTest::newRow("22 Dec") << 22 << 12 << 1;
        QTest::newRow("31 Dec") << 31 << 12 << 1;
    }
    void westernSigns() {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, sign);
        QCOMPARE(ZodiacSignOf(day, month), sign);
        // 1990 lies well inside the Chinese table, so SignsOf has a value, and its western sign
        // must agree with the direct lookup.
        const auto signs = SignsOf(day, month, 1990);
        QVERIFY(signs);
        QCOMPARE(signs->zodiac, sign);
    }

    void tellingLines() {
        // A line reads year, month, day, animal, element: 2000.02.05.05.1 is a new year on 5
        // February 2000 with animal 5 and element 1. The list is not in order of years at its end,
        // which is why the last table line is compared with a literal below.
        const QStringList expected = {"1645.01.28.10.3", "1900.01.31.01.1", "1949.01.29.02.5",
                                      "2000.02.05.05.1", "2001.01.24.06.1", "2024.02.10.05.3",
                                      "2644.01.31.01.3", "1999.02.16.04.5"};
        for (const QString& line : expected) {
            // The table has one line per year without gaps, so the year gives the index: 2024 -
            // 1645 = 379.
            const int index = line.left(4).toInt() - kFirstChineseYear;
            QCOMPARE(QString::fromLatin1(kChineseYearLines[index]), line);
        }
        QCOMPARE(QString::fromLatin1(kChineseYearLines.front()), expected.front());
        QCOMPARE(QString::fromLatin1(kChineseYearLines.back()), QStringLiteral("2644.01.31.01.3"));
    }

    // Published new-year dates, among them years whose new moon or leap month lies close to
    // a boundary of the computation.
    void publishedNewYears_data() {
        QTest::addColumn<QString>("date");
        for (const char* d : {"1912.02.18", "1920.02.20", "1954.02.03", "1985.02.20", "2027.02.06",
                              "2030.02.03", "2033.01.31", "2034.02.19"})
            QTest::newRow(d) << QString::fromLatin1(d);
    }
    void publishedNewYears() {
        QFETCH(QString, date);
        const int index = date.left(4).toInt() - kFirstChineseYear;
        // The first ten characters are the date; the animal and the element behind it are covered
        // by everyLine.
        QCOMPARE(QString::fromLatin1(kChineseYearLines[index]).left(10), date);
    }

    // Every line: its year in order, the form YYYY.MM.DD.AA.E, a date from 21 January to
    // 21 February, and the animal and element that the year's rule gives.
    void everyLine() {
        for (int k = 0; k < kChineseYearCount; ++k) {
            const QString line = QString::fromLatin1(kChineseYearLines[k]);
            const int year = kFirstChineseYear + k;
            // The length is tested before the separators are read at 4, 7, 10 and 13, so that
            // those positions exist: 4 + 2 + 2 + 2 + 1 digits and four dots make 15.
            QCOMPARE(line.size(), 15);
            QVERIFY2(line[4] == u'.' && line[7] == u'.' && line[10] == u'.' && line[13] == u'.',
                     qPrintable(line));
            QCOMPARE(line.left(4).toInt(), year);
            const int month = line.mid(5, 2).toInt();
            const int day = line.mid(8, 2).toInt();
            QVERIFY2((month == 1 && day >= 21 && day <= 31) || (month == 2 && day <= 21),
                     qPrintable(line));
            // Animals repeat every 12 years, and year 4 begins a round with animal 1. For 2000,
            // 1996 % 12 = 4 gives animal 5.
            const int r = (year - 4) % 12;
            QCOMPARE(line.mid(11, 2).toInt(), r + 1);
            const int e = (year - 4) % 10;
            // An element lasts two years, and the ten-year round begins with number 3, Wood,
            // because the numbering starts at Metal instead. For 2000, 1996 % 10 = 6 gives element
            // 1.
            const int element = e < 2 ? 3 : e < 4 ? 4 : e < 6 ? 5 : e < 8 ? 1 : 2;
            QCOMPARE(line.mid(14, 1).toInt(), element);
            // The parser must read the same date that the test has cut out of the text by
            // position.
            const auto parsed = ChineseNewYearAt(k);
            QVERIFY(parsed);
            QCOMPARE(parsed->year, year);
            QCOMPARE(parsed->month, month);
            QCOMPARE(parsed->day, day);
        }
        // One step beyond either end there is no value, rather than the nearest line.
        QVERIFY(!ChineseNewYearAt(-1));
        QVERIFY(!ChineseNewYearAt(kChineseYearCount));
    }

    void chineseSignsAroundNewYear_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("animal");
        QTest::addColumn<int>("element");
        // A date before the new year still belongs to the previous year's line: 4 February 2000
        // takes animal and element from 1999, and the new year's day itself already takes those of
        // 2000.
        QTest::newRow("4 Feb 2000, Rabbit Earth") << 4 << 2 << 2000 << 4 << 5;
        QTest::newRow("5 Feb 2000, Dragon Metal") << 5 << 2 << 2000 << 5 << 1;
        QTest::newRow("31 Dec 2000") << 31 << 12 << 2000 << 5 << 1;
        QTest::newRow("1 Jan 2644, Boar Water") << 1 << 1 << 2644 << 12 << 2;
        QTest::newRow("31 Jan 2644, Rat Wood") << 31 << 1 << 2644 << 1 << 3;
        QTest::newRow("31 Dec 2644") << 31 << 12 << 2644 << 1 << 3;
        // The new year of 1646 falls after 1 January, so this date reaches back to index 0, the
        // earliest line there is.
        QTest::newRow("1 Jan 1646, from the first line") << 1 << 1 << 1646 << 10 << 3;
    }
    void chineseSignsAroundNewYear() {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, animal);
        QFETCH(int, element);
        const auto signs = SignsOf(day, month, year);
        QVERIFY(signs);
        QCOMPARE(signs->animal, animal);
        QCOMPARE(signs->element, element);
    }

    void yearsOutsideTheTable_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("error");
        // The message holds the index that failed. For the other rows that is the year less 1645,
        // as in 9999 - 1645 = 8354. 1645 has a line of its own but is refused with -1, the line
        // before it, even for a date in June.
        QTest::newRow("1645") << 1645 << "List index out of bounds (-1)";
        QTest::newRow("1600") << 1600 << "List index out of bounds (-45)";
        QTest::newRow("2645") << 2645 << "List index out of bounds (1000)";
        QTest::newRow("9999") << 9999 << "List index out of bounds (8354)";
    }
    void yearsOutsideTheTable() {
        QFETCH(int, year);
        QFETCH(QString, error);
        QString text;
        QVERIFY(!SignsOf(15, 6, year, &text));
        QCOMPARE(text, error);
    }

    // The keys and the English names are two lists in the same order: each sign's key is its
    // name's, and a sign out of range has neither.
    void signKeysFollowTheirNames() {
        // Deriving the key from the name catches an entry that was added to or moved in one of the
        // lists and not the other.
        const auto key = [](const QString& name) { return QStringLiteral("Text.") + name; };
        for (int sign = 1; sign <= 12; ++sign)
            QCOMPARE(ZodiacTextKey(sign), key(ZodiacName(sign)));
        for (int animal = 1; animal <= 12; ++animal)
            QCOMPARE(AnimalTextKey(animal), key(AnimalName(animal)));
        for (int element = 1; element <= 5; ++element)
            QCOMPARE(ElementTextKey(element), key(ElementName(element)));
        QCOMPARE(ZodiacTextKey(13), QString());
        QCOMPARE(AnimalTextKey(0), QString());
        QCOMPARE(ElementTextKey(6), QString());
    }

    void namesPicturesAndPages() {
        QCOMPARE(ZodiacName(1), QStringLiteral("Capricorn"));
        QCOMPARE(ZodiacName(12), QStringLiteral("Sagittarius"));
        QCOMPARE(AnimalName(12), QStringLiteral("Boar"));
        QCOMPARE(ElementName(5), QStringLiteral("Earth"));
        QCOMPARE(ElementName(6), QString());
        QCOMPARE(AnimalTextKey(4), QStringLiteral("Text.Rabbit"));
        QCOMPARE(SignNameTextKey(animalNamePosition(1)), QStringLiteral("Text.Rat"));
        QCOMPARE(SignNameTextKey(elementNamePosition(1)), QStringLiteral("Text.Metal"));
        QCOMPARE(SignNameTextKey(zodiacNamePosition(12)), QStringLiteral("Text.Sagittarius"));
        // The last position of the combined list is the twelfth western sign, so this fails when
        // the count and the position functions drift apart.
        QCOMPARE(SignNameTextKey(kSignNameCount - 1), QStringLiteral("Text.Sagittarius"));
        // Picture names carry the plain number, while page names pad it to two digits.
        QCOMPARE(ZodiacPictureName(12), QStringLiteral("ZODIAC12"));
        QCOMPARE(AnimalPictureName(4), QStringLiteral("ANIMAL4"));
        QCOMPARE(ElementPictureName(4), QStringLiteral("ELEMENT4"));
        QCOMPARE(ZodiacPageName(3), QStringLiteral("Zodiac_03.html"));
        // Number 0 still yields a page, a fixed one for each kind: 12 for the zodiac, 4 for the
        // animal and 4 for the element. Names and text keys, by contrast, are empty when out of
        // range.
        QCOMPARE(ZodiacPageName(0), QStringLiteral("Zodiac_12.html"));
        QCOMPARE(AnimalPageName(11), QStringLiteral("ch_zodiac_11.html"));
        QCOMPARE(AnimalPageName(0), QStringLiteral("ch_zodiac_04.html"));
        QCOMPARE(ElementPageName(2), QStringLiteral("ch_elem_02.html"));
        QCOMPARE(ElementPageName(0), QStringLiteral("ch_elem_04.html"));
    }
};

QTEST_GUILESS_MAIN(ZodiacTest)
#include "test_zodiac.moc"
