// The picture library: every name at its size and ratio, the error for unknown names, the exact
// bar colours, the moon phases and the picture sets of the windows.
#include "Pictures.h"
#include "VantrelLib.h"

#include <QSet>
#include <QTest>

#include <cmath>

using namespace vantrel;

namespace {

// Sizes by name family, as the windows that show them expect.
QSize expectedSize(const QString& name) {
    // No prefix here begins another, so the order of the tests does not matter. Any other name
    // counts as a moon, so this is meant for names the library lists and does not detect unknown
    // ones.
    if (name.startsWith(QLatin1String("HEXLINE")))
        return {43, 6};
    if (name.startsWith(QLatin1String("BAR")))
        return {1, 10};
    if (name.startsWith(QLatin1String("ZODIAC")))
        return {32, 32};
    if (name.startsWith(QLatin1String("ANIMAL")))
        return {64, 32};
    if (name.startsWith(QLatin1String("ELEMENT")))
        return {15, 32};
    return {60, 60}; // moons
}

// Compares all pixels with the first one, so the image must have at least one pixel. Callers check
// for a null image beforehand.
bool isOneColour(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

// Share of the moon disc that is bright, and the mean x of the bright pixels (in logical units).
struct Light {
    double fraction;
    double centreX;
};
// Looks only at the moon's disc and counts a pixel as lit when its grey value is above 110.
Light measureLight(const QImage& moon) {
    const qreal dpr = moon.devicePixelRatio();
    // The disc has its centre at (30, 30) and a radius of 26 in the 60 × 60 picture. Multiplied by
    // the ratio, these become device pixels: at 2, centre 60 and radius 52.
    const double cx = 30 * dpr, cy = 30 * dpr, r = 26 * dpr;
    int disc = 0, lit = 0;
    double sumX = 0;
    for (int y = 0; y < moon.height(); ++y)
        for (int x = 0; x < moon.width(); ++x) {
            // Half a pixel is added to measure from the pixel's centre. Pixels outside the disc
            // are left out, so the background does not dilute the share.
            if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) > r)
                continue;
            ++disc;
            if (qGray(moon.pixel(x, y)) > 110) {
                ++lit;
                sumX += x + 0.5;
            }
        }
    // Dividing by the ratio brings the mean back to logical units, so one set of limits serves all
    // ratios. With nothing lit the answer is the middle, 30, which counts as neither left nor
    // right.
    return {double(lit) / disc, lit ? sumX / lit / dpr : 30};
}

} // namespace

// The name tests hold the library to its list in both directions: each listed name gives a picture
// and near misses give an error. The moon tests measure brightness instead of comparing with
// stored images, and the remaining ones check the sizes, colours and index limits of the pictures
// used by the windows.
class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void everyNameAnswersAtItsSize_data();
    void everyNameAnswersAtItsSize();
    void namesAreTheWholeSet();
    void unknownNamesFail_data();
    void unknownNamesFail();
    void picturesAreCached();
    void stateBarColumns_data();
    void stateBarColumns();
    void moonWaxesToDay15AndWanesAfter();
    void moonIsLitFromTheRightWhileWaxingInTheNorth();
    void southernMoonIsTheNorthernMirrored();
    void windowPictureSets();
    void indicesOutsideTheSetsGiveNullImages();
    void splashLeavesTheProgressBarBlack();
    void progressBeadColours();
};

void TestPictures::everyNameAnswersAtItsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("dpr");
    // The rows come from the library's own list, so a new name is covered at once, but
    // expectedSize() must know its family.
    for (const QString& name : VantrelLib::names())
        for (const qreal dpr : {1.0, 2.0})
            QTest::addRow("%s@%g", qPrintable(name), dpr) << name << dpr;
}

void TestPictures::everyNameAnswersAtItsSize() {
    QFETCH(QString, name);
    QFETCH(qreal, dpr);
    const PictureResult result = VantrelLib::picture(name, dpr);
    QVERIFY2(result, qPrintable(result.error));
    QVERIFY(result.error.isEmpty());
    const QImage& image = *result.image;
    // The logical size belongs to the name alone and stays the same at both ratios.
    QCOMPARE(VantrelLib::logicalSize(name), std::optional<QSize>(expectedSize(name)));
    // Pixels grow with the ratio: a HEXLINE picture of 43 × 6 has 86 × 12 pixels at 2.
    QCOMPARE(image.size(), expectedSize(name) * dpr);
    QCOMPARE(image.devicePixelRatio(), dpr);
    QCOMPARE(image.deviceIndependentSize().toSize(), expectedSize(name));
    // Something was drawn (a failed SVG would leave a blank image); a slice is one shade.
    if (!name.startsWith(QLatin1String("BAR")))
        QVERIFY2(!isOneColour(image), "blank picture");
}

void TestPictures::namesAreTheWholeSet() {
    const QStringList names = VantrelLib::names();
    // Thirty moon days in two versions make 60, then come two HEXLINE and two BAR names, twelve
    // signs, twelve animals and five elements, 93 in all.
    QCOMPARE(names.size(), 60 + 4 + 12 + 12 + 5);
    // A set drops repeats, so equal sizes mean that no name is listed twice.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const char* n : {"M1N", "M30N", "M1S", "M30S", "M7N", "ZODIAC12", "ANIMAL4", "ELEMENT4",
                          "HEXLINE1", "HEXLINE0", "BARGRN1PX", "BARRED1PX"})
        QVERIFY2(names.contains(QLatin1String(n)), n);
}

void TestPictures::unknownNamesFail_data() {
    QTest::addColumn<QString>("name");
    // Most of these are near misses: one past either end of a range, a leading zero, a blank
    // before or after, the wrong case, or a missing number. Names must therefore match exactly and
    // may not be trimmed or read loosely as numbers.
    for (const char* n : {"",         "M",         "M0N",    "M31N",      "M01N",     "M7",
                          "M7X",      "m7n",       "M7n",    " M7N",      "M7N ",     "ZODIAC0",
                          "ZODIAC13", "ZODIAC012", "ZODIAC", "ANIMAL13",  "ELEMENT0", "ELEMENT6",
                          "HEXLINE2", "HEXLINE",   "BARGRN", "BARBLU1PX", "MOON7N"})
        QTest::newRow(*n ? n : "empty") << QString::fromLatin1(n);
}

void TestPictures::unknownNamesFail() {
    QFETCH(QString, name);
    const PictureResult result = VantrelLib::picture(name, 1);
    QVERIFY(!result);
    QVERIFY(!result.image);
    // The name is put in as given, so the empty one yields "Resource  not found" with two blanks.
    QCOMPARE(result.error, QStringLiteral("Resource %1 not found").arg(name));
    QVERIFY(!VantrelLib::logicalSize(name));
}

void TestPictures::picturesAreCached() {
    const QImage a = *VantrelLib::picture(QStringLiteral("ANIMAL5"), 2).image;
    const QImage b = *VantrelLib::picture(QStringLiteral("ANIMAL5"), 2).image;
    // Copies of a QImage that share their data have the same key, while a picture drawn anew gets
    // another. Equal keys therefore show that the second call drew nothing.
    QCOMPARE(a.cacheKey(), b.cacheKey());
    // A different ratio is a different picture.
    QVERIFY(VantrelLib::picture(QStringLiteral("ANIMAL5"), 1).image->cacheKey() != a.cacheKey());
}

void TestPictures::stateBarColumns_data() {
    QTest::addColumn<int>("cycle");
    QTest::addColumn<QString>("columns");
    QTest::newRow("physical") << 0
                              << "A20000 F50000 B2C2B8 8B988E 333333 591B1B 890000 A20000 BD0000 "
                                 "DA0000 F50000 FF0F0F FF2525";
    QTest::newRow("emotional") << 1
                               << "007AA5 00B6F8 C5B1B6 9D898E 353535 0C536D 00698D 007AA5 008FC0 "
                                  "00A5DD 00B6F8 12C0FF 27C6FF";
    QTest::newRow("intellectual") << 2
                                  << "249012 24F500 B8B6BE 908E95 333333 304A2B 2D6821 249012 "
                                     "1EB804 21DA00 24F500 33FF0F 45FF25";
}

void TestPictures::stateBarColumns() {
    QFETCH(int, cycle);
    QFETCH(QString, columns);
    const QStringList hex = columns.split(QLatin1Char(' '));
    // One colour for each logical column of the bar, from left to right.
    QCOMPARE(hex.size(), 13);
    for (const int dpr : {1, 2}) {
        const QImage bar = Pictures::stateBar(Pictures::BarCycle(cycle), dpr);
        QCOMPARE(bar.size(), QSize(13, 50) * dpr);
        for (int x = 0; x < bar.width(); ++x) {
            // Whole-number division maps device pixels to columns: at 2, pixels 0 and 1 take
            // column 0, and pixels 24 and 25 take column 12. The table has no alpha, so full
            // opacity is added to match what pixel() returns.
            const QRgb want = 0xFF000000u | hex[x / dpr].toUInt(nullptr, 16);
            QCOMPARE(Pictures::stateBarColumn(Pictures::BarCycle(cycle), x / dpr),
                     want & 0xFFFFFFu);
            // The top, middle and bottom rows must agree, as the bar's colour changes across but
            // not down.
            for (const int y : {0, bar.height() / 2, bar.height() - 1})
                QCOMPARE(QString::number(bar.pixel(x, y), 16), QString::number(want, 16));
        }
    }
}

void TestPictures::moonWaxesToDay15AndWanesAfter() {
    // Has 31 places so that the day itself is the index; place 0 is not used.
    double lit[31] = {};
    for (int day = 1; day <= 30; ++day)
        lit[day] =
            measureLight(*VantrelLib::picture(QStringLiteral("M%1N").arg(day), 2).image).fraction;
    // Strictly brighter each day, so two neighbouring days with the same picture fail as well.
    for (int day = 2; day <= 15; ++day)
        QVERIFY2(lit[day] > lit[day - 1], qPrintable(QStringLiteral("day %1").arg(day)));
    // Starts by comparing day 16 with day 15, which makes day 15 the brightest of all.
    for (int day = 16; day <= 30; ++day)
        QVERIFY2(lit[day] < lit[day - 1], qPrintable(QStringLiteral("day %1").arg(day)));
    QVERIFY(lit[1] < 0.03);
    QVERIFY(lit[30] < 0.03);
    QVERIFY(lit[15] > 0.95);
    QVERIFY2(lit[8] > 0.4 && lit[8] < 0.6, "day 8 is near the first quarter");
    QVERIFY2(lit[23] > 0.4 && lit[23] < 0.6, "day 23 is near the last quarter");
}

void TestPictures::moonIsLitFromTheRightWhileWaxingInTheNorth() {
    // Half a unit either side of the middle must be passed, so a nearly even moon does not count
    // as lit from one side. Days 13 to 18, around the full moon, are not checked for a side.
    for (int day = 2; day <= 12; ++day) {
        const auto north =
            measureLight(*VantrelLib::picture(QStringLiteral("M%1N").arg(day)).image);
        const auto south =
            measureLight(*VantrelLib::picture(QStringLiteral("M%1S").arg(day)).image);
        QVERIFY2(north.centreX > 30.5 && south.centreX < 29.5, qPrintable(QString::number(day)));
    }
    // The southern moon is not measured here; the mirror test below ties it to the northern one
    // for all thirty days.
    for (int day = 19; day <= 29; ++day) {
        const auto north =
            measureLight(*VantrelLib::picture(QStringLiteral("M%1N").arg(day)).image);
        QVERIFY2(north.centreX < 29.5, qPrintable(QString::number(day)));
    }
}

void TestPictures::southernMoonIsTheNorthernMirrored() {
    for (const qreal dpr : {1.0, 2.0})
        for (int day = 1; day <= 30; ++day) {
            const QImage north = *VantrelLib::picture(QStringLiteral("M%1N").arg(day), dpr).image;
            const QImage south = *VantrelLib::picture(QStringLiteral("M%1S").arg(day), dpr).image;
            // Flipped left to right but not top to bottom, and compared pixel for pixel, so the
            // two versions may not be drawn with different details.
            QCOMPARE(south, north.mirrored(true, false));
        }
}

void TestPictures::windowPictureSets() {
    struct Set {
        const char* what;
        int count;
        QSize size;
        // Takes an index from 0 and a pixel ratio, so that one loop can serve all the sets.
        std::function<QImage(int, qreal)> get;
    };
    // Faces are numbered from 1, so their entry adds one: indices 0 to 9 ask for faces 1 to 10.
    const Set sets[] = {
        {"tool icons", Pictures::ToolIconCount, {16, 16}, &Pictures::toolIcon},
        {"status images", Pictures::StatusImageCount, {16, 16}, &Pictures::statusImage},
        {"sex images", 2, {16, 16}, &Pictures::sexImage},
        {"faces", 10, {40, 40}, [](int i, qreal dpr) { return Pictures::face(i + 1, dpr); }},
    };
    // Tool icons may grow in number without touching this test, while the status images must be
    // exactly nine.
    QVERIFY(Pictures::ToolIconCount >= 23);
    QCOMPARE(int(Pictures::StatusImageCount), 9);
    for (const Set& set : sets) {
        for (const qreal dpr : {1.0, 2.0}) {
            // Starts empty for each set and ratio, so pictures are compared only with others of
            // their own set at the same size.
            QSet<QByteArray> seen;
            for (int i = 0; i < set.count; ++i) {
                const QImage image = set.get(i, dpr);
                const QString what =
                    QStringLiteral("%1 %2 @%3").arg(QLatin1String(set.what)).arg(i).arg(dpr);
                // The null check has to come first, because isOneColour() reads the first pixel.
                QVERIFY2(!image.isNull() && !isOneColour(image), qPrintable(what));
                QCOMPARE(image.size(), set.size * dpr);
                QCOMPARE(image.devicePixelRatio(), dpr);
                // No two pictures of a set are the same.
                const QByteArray bits(reinterpret_cast<const char*>(image.constBits()),
                                      image.sizeInBytes());
                QVERIFY2(!seen.contains(bits),
                         qPrintable(what + QStringLiteral(" repeats another")));
                seen.insert(bits);
            }
        }
    }
    for (const qreal dpr : {1.0, 2.0}) {
        QCOMPARE(Pictures::maleIcon(dpr).size(), QSize(40, 41) * dpr);
        QCOMPARE(Pictures::femaleIcon(dpr).size(), QSize(40, 41) * dpr);
        QCOMPARE(Pictures::matchScale(dpr).size(), QSize(100, 10) * dpr);
        QCOMPARE(Pictures::splash(dpr).size(), QSize(272, 143) * dpr);
        // The grip is drawn to the width it is asked for; its height stays 7.
        QCOMPARE(Pictures::viewerGrip(402, dpr).size(), QSize(402, 7) * dpr);
        QCOMPARE(Pictures::applicationIcon(true, 32, dpr).size(), QSize(32, 32) * dpr);
        for (const char* language : {"English", "Deutsch", "Русский"})
            QCOMPARE(Pictures::languageFlag(QString::fromUtf8(language), dpr).size(),
                     QSize(20, 13) * dpr);
    }
    // The man and woman stand bright on black, so dark pixels can be blended into a colour.
    const QImage man = Pictures::maleIcon(1);
    QCOMPARE(man.pixel(0, 0), qRgb(0, 0, 0));
    QVERIFY(qGray(man.pixel(20, 9)) > 120);
    // The scale runs from red through yellow to green.
    const QImage scale = Pictures::matchScale(1);
    // Three points on one row of the 100 × 10 scale: close to the left end, in the middle and
    // close to the right end.
    const QColor left = scale.pixelColor(2, 6), middle = scale.pixelColor(50, 6),
                 right = scale.pixelColor(97, 6);
    QVERIFY(left.red() > 150 && left.green() < 80);
    QVERIFY(middle.red() > 150 && middle.green() > 150);
    QVERIFY(right.green() > 120 && right.red() < 80);
}

void TestPictures::indicesOutsideTheSetsGiveNullImages() {
    QVERIFY(Pictures::toolIcon(-1).isNull());
    QVERIFY(Pictures::toolIcon(Pictures::ToolIconCount).isNull());
    // Nine images are numbered 0 to 8, so 9 is the first one outside.
    QVERIFY(Pictures::statusImage(9).isNull());
    QVERIFY(Pictures::sexImage(2).isNull());
    // Faces run from 1 to 10, so 0 is outside here although it is valid for the other sets.
    QVERIFY(Pictures::face(0).isNull());
    QVERIFY(Pictures::face(11).isNull());
    QVERIFY(Pictures::stateBar(Pictures::BarCycle(3)).isNull());
    QVERIFY(Pictures::languageFlag(QStringLiteral("Klingon")).isNull());
    QVERIFY(Pictures::viewerGrip(0).isNull());
    // The index is valid here; the ratio of 0 alone must lead to a null image.
    QVERIFY(Pictures::toolIcon(0, 0).isNull());
    QVERIFY(!VantrelLib::picture(QStringLiteral("M1N"), 0));
    // Comparisons with NaN are false, so a plain test for a ratio of zero or less would let it
    // through.
    QVERIFY(!VantrelLib::picture(QStringLiteral("M1N"), std::nan("")));
}

void TestPictures::splashLeavesTheProgressBarBlack() {
    // The splash lays its 237 × 10 progress bar at (16, 117); the picture keeps that area black.
    for (const qreal dpr : {1.0, 2.0}) {
        const QImage splash = Pictures::splash(dpr);
        // The ends are exclusive: 117 + 10 = 127 and 16 + 237 = 253. At 2 the loop looks at one
        // device pixel for each logical one, so x = 16 reads pixel 32.
        for (int y = 117; y < 127; ++y)
            for (int x = 16; x < 253; ++x)
                QCOMPARE(splash.pixel(int(x * dpr), int(y * dpr)), qRgb(0, 0, 0));
    }
}

void TestPictures::progressBeadColours() {
    const QImage bead = Pictures::progressBead();
    QCOMPARE(bead.size(), QSize(5, 10));
    // The left column from top to bottom, without alpha, which is why the pixel is masked before
    // the comparison.
    const QRgb left[10] = {0x16CDC5, 0x9FFBF7, 0x239793, 0x0E8C87, 0x0E9B96,
                           0x0EAEA7, 0x0EC3BB, 0x0ED6CF, 0x13E9DE, 0x21EFE0};
    for (int y = 0; y < 10; ++y) {
        QCOMPARE(bead.pixel(0, y) & 0xFFFFFFu, left[y]);
        // Rows are compared one by one, so the shading from left to right must hold over the whole
        // height.
        QVERIFY2(qGray(bead.pixel(4, y)) < qGray(bead.pixel(0, y)), "the right column is darker");
    }
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
