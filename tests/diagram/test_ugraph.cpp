// The diagram buffers, pixel for pixel where it matters: rings on the birth date, week and
// month lines, the strip, the state bars, and the gradient and blending primitives.
#include "Gradfill.h"
#include "Ugraph.h"
#include "Uprofile.h"

#include <QPainter>
#include <QTest>

using namespace vantrel;

Q_DECLARE_METATYPE(vantrel::Date)

namespace {
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGrid = 0xFF828282;
constexpr QRgb kWhitePixel = 0xFFFFFFFF;

Date d(int year, int month, int day) {
    return {day, month, year};
}

// A diagram with no curves: only the background, the week and month lines and the grid.
DiagramInput linesOnly(const Date& date, bool monday = true) {
    DiagramInput in;
    in.date = date;
    in.t0 = 1000;
    in.weekStartsMonday = monday;
    in.average = false;
    in.criticalDays = false;
    in.shown.fill(false);
    return in;
}

} // namespace

class TestUgraph : public QObject {
    Q_OBJECT
private slots:
    void birthDateRingsAndRedStrip();
    void weekLines_data();
    void weekLines();
    void monthLines_data();
    void monthLines();
    void valuesAreWrittenWithCurvesOff();
    void stateBarsRiseAndHang();
    void compatibilityBars();
    void gradientFill();
    void blendOnColour();
    void highDensityKeepsTheLayout();
};

void TestUgraph::birthDateRingsAndRedStrip() {
    DiagramRenderer r;
    DiagramInput in;
    in.date = d(2000, 3, 1);
    in.t0 = 0;
    r.Draw(in, LoadDiagramPictures(1.0));
    const QImage& img = r.diagram();
    // Three concentric rings around (0, 50): the outlines of radius 3, 4 and 5 lie side by
    // side right of the left edge, the centre is filled with the background.
    QCOMPARE(img.pixel(0, 50), kGrid); // left edge drawn last
    QCOMPARE(img.pixel(1, 50), kBlack);
    QCOMPARE(img.pixel(2, 50), kWhitePixel);
    QCOMPARE(img.pixel(3, 50), kWhitePixel);
    QCOMPARE(img.pixel(4, 50), kWhitePixel);
    QCOMPARE(img.pixel(1, 45), kWhitePixel); // top of the outer ring
    QCOMPARE(img.pixel(1, 54), kWhitePixel); // bottom of the outer ring
    QCOMPARE(img.pixel(6, 50), kGrid);       // zero line resumes beyond the rings
    // A ring only where the birth date lies: the next columns are not critical.
    QCOMPARE(img.pixel(1, 44), kBlack);
    // First strip column red (all sines zero), not the background.
    const QImage& band = r.band();
    QVERIFY(band.pixel(0, 5) != kBlack);
    QVERIFY(qRed(band.pixel(0, 5)) > qGreen(band.pixel(0, 5)));
}

void TestUgraph::weekLines_data() {
    QTest::addColumn<Date>("date");
    QTest::addColumn<bool>("monday");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<bool>("fifth");
    // 14 December 2026 is a Monday, 13 December a Sunday.
    QTest::newRow("Monday, weeks from Monday")
        << d(2026, 12, 14) << true << QList<int>{7, 14, 21, 28} << false;
    QTest::newRow("Sunday, weeks from Monday")
        << d(2026, 12, 13) << true << QList<int>{1, 8, 15, 22} << true;
    QTest::newRow("Sunday, weeks from Sunday")
        << d(2026, 12, 13) << false << QList<int>{7, 14, 21, 28} << false;
    QTest::newRow("Saturday, weeks from Sunday")
        << d(2026, 12, 12) << false << QList<int>{1, 8, 15, 22} << true;
}

void TestUgraph::weekLines() {
    QFETCH(Date, date);
    QFETCH(bool, monday);
    QFETCH(QList<int>, offsets);
    QFETCH(bool, fifth);
    // Keep month lines out of the way: the first of the month lies 30 days or more ahead only on
    // the first day of a 31-day month, so read the week lines alone from the output and pixels.
    DiagramRenderer r;
    const DiagramOutput out = r.Draw(linesOnly(date, monday), LoadDiagramPictures(1.0));
    QCOMPARE(QList<int>(out.weekOffsets.begin(), out.weekOffsets.end()), offsets);
    QCOMPARE(out.fifthWeekLine, fifth);
    for (int offset : offsets) {
        const int x = WeekLineX(offset);
        QCOMPARE(r.diagram().pixel(x, 10), kGrid);
        QCOMPARE(r.diagram().pixel(x - 1, 10), kGrid); // the day line beside it
        QCOMPARE(WeekLabelX(offset), x + 61);
    }
    QCOMPARE(WeekLineX(7), 94);
    if (fifth)
        QCOMPARE(r.diagram().pixel(WeekLineX(offsets[0] + 28), 10), kGrid);
}

void TestUgraph::monthLines_data() {
    QTest::addColumn<Date>("date");
    QTest::addColumn<QList<int>>("offsets");
    QTest::newRow("31 January, common year") << d(2027, 1, 31) << QList<int>{1, 29};
    QTest::newRow("31 January, leap year") << d(2028, 1, 31) << QList<int>{1, 30};
    QTest::newRow("1 December") << d(2026, 12, 1) << QList<int>{};
    QTest::newRow("15 December") << d(2026, 12, 15) << QList<int>{17};
}

void TestUgraph::monthLines() {
    QFETCH(Date, date);
    QFETCH(QList<int>, offsets);
    DiagramRenderer r;
    const DiagramOutput out = r.Draw(linesOnly(date), LoadDiagramPictures(1.0));
    QCOMPARE(out.monthLines, offsets.size());
    for (int offset : offsets) {
        const int x = WeekLineX(offset);
        for (int dx = -2; dx <= 1; ++dx)
            QCOMPARE(r.diagram().pixel(std::min(x + dx, kDiagramWidth - 1), 30), kGrid);
    }
    if (offsets.isEmpty()) {
        // Nothing four pixels wide anywhere.
        int run = 0, longest = 0;
        for (int x = 0; x < kDiagramWidth; ++x) {
            run = r.diagram().pixel(x, 30) == kGrid ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        QVERIFY(longest <= 2);
    }
}

void TestUgraph::valuesAreWrittenWithCurvesOff() {
    DiagramRenderer r;
    DiagramInput in = linesOnly(d(2026, 12, 14));
    in.t0 = DayCountBetween(d(1990, 5, 17), in.date);
    const DiagramOutput out = r.Draw(in, LoadDiagramPictures(1.0));
    for (CycleKind k : kAllCycles)
        QCOMPARE(out.values[int(k)], CycleDisplayValue(k, in.t0));
    // No curve colour anywhere and no critical ring.
    for (int x = 0; x < kDiagramWidth; ++x)
        for (int y = 0; y < kDiagramHeight; ++y) {
            const QRgb p = r.diagram().pixel(x, y);
            QVERIFY2(p == kBlack || p == kGrid, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
}

void TestUgraph::stateBarsRiseAndHang() {
    const DiagramPictures pictures = LoadDiagramPictures(1.0);
    QImage bars(kBarsWidth, kBarsHeight, QImage::Format_RGB32);
    // t = 6: physical 48*sin(2pi*6/23) = 47.8 -> rises 47; intellectual at 6/33 rises too.
    // t = 17: physical sin(2pi*17/23) < 0 -> hangs.
    DrawStateBars(6, bars, pictures, 0x828282, 0);
    const int h = int(float(48 * PrimarySine(CycleKind::Physical, 6)));
    QCOMPARE(h, 47);
    QCOMPARE(bars.pixel(2, 50 - h), pictures.physicalBar.pixel(0, 0));
    QCOMPARE(bars.pixel(14, 49), pictures.physicalBar.pixel(12, 0));
    QCOMPARE(bars.pixel(2, 50 - h - 1), kBlack);
    QCOMPARE(bars.pixel(2, 50), kGrid); // zero line drawn last
    QCOMPARE(bars.pixel(2, 60), kBlack);
    DrawStateBars(17, bars, pictures, 0x828282, 0);
    const int down = -int(float(48 * PrimarySine(CycleKind::Physical, 17)));
    QVERIFY(down > 0);
    QCOMPARE(bars.pixel(2, 50 + down - 1), pictures.physicalBar.pixel(0, 0));
    QCOMPARE(bars.pixel(2, 50 + down), kBlack);
    QCOMPARE(bars.pixel(2, 40), kBlack);
}

void TestUgraph::compatibilityBars() {
    const DiagramPictures pictures = LoadDiagramPictures(1.0);
    QImage bars(kBarsWidth, kBarsHeight, QImage::Format_RGB32);
    // 14 days apart: the emotional cycles (28) are opposed, so its bar hangs the full 48.
    DrawCompatibilityBars(-14, bars, pictures, 0x828282, 0);
    QCOMPARE(bars.pixel(17, 50 + 47), pictures.emotionalBar.pixel(0, 0));
    QCOMPARE(bars.pixel(17, 50 + 48), kBlack);
    DrawCompatibilityBars(0, bars, pictures, 0x828282, 0);
    for (int x : {2, 17, 32}) {
        QVERIFY(bars.pixel(x, 2) != kBlack);
        QCOMPARE(bars.pixel(x, 1), kBlack);
    }
}

void TestUgraph::gradientFill() {
    QImage image(30, 21, QImage::Format_RGB32);
    for (bool single : {false, true})
        for (bool swap : {false, true})
            for (bool vertical : {false, true}) {
                GradientFill(image, 0x336699, 0x336699, single, swap, vertical);
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        QCOMPARE(image.pixel(x, y), bgrColour(0x336699).rgb());
            }
    // One vertical gradient from colour 2 at the top to colour 1 at the bottom.
    GradientFill(image, 0x000000, 0x0000C8, true, false, true); // red 0 -> 200
    QCOMPARE(qRed(image.pixel(0, 0)), 200);
    QCOMPARE(qRed(image.pixel(0, 20)), 200 * 1 / 21);
    QCOMPARE(qRed(image.pixel(0, 10)), 200 * 11 / 21);
    // Mirrored: colour 2 at both edges, colour 1 in the middle; half = 10.
    GradientFill(image, 0x000000, 0x0000C8, false, false, true);
    QCOMPARE(qRed(image.pixel(5, 0)), 200);
    QCOMPARE(qRed(image.pixel(5, 20)), 180);
    QCOMPARE(qRed(image.pixel(5, 10)), 0);
    // Swap exchanges the ends.
    GradientFill(image, 0x000000, 0x0000C8, true, true, false);
    QCOMPARE(qRed(image.pixel(0, 3)), 0);
    QCOMPARE(qRed(image.pixel(29, 3)), 200 - 200 * 1 / 30);
}

void TestUgraph::blendOnColour() {
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(1, 0, qRgb(60, 60, 60));
    picture.setPixel(2, 0, qRgb(200, 30, 30));
    QImage target(3, 1, QImage::Format_RGB32);
    BlendOnColour(picture, 0x3C78F0, target, 120); // red F0, green 78, blue 3C
    QCOMPARE(target.pixel(0, 0), qRgb(0xF0, 0x78, 0x3C));
    QCOMPARE(target.pixel(1, 0),
             qRgb(0xF0 - 60 * 0xF0 / 120, 0x78 - 60 * 0x78 / 120, 0x3C - 60 * 0x3C / 120));
    QCOMPARE(target.pixel(2, 0), qRgb(200, 30, 30));
}

void TestUgraph::highDensityKeepsTheLayout() {
    DiagramRenderer r(2.0);
    const DiagramOutput out = r.Draw(linesOnly(d(2026, 12, 14)), LoadDiagramPictures(1.0));
    QCOMPARE(r.diagram().size(), QSize(800, 200));
    QCOMPARE(r.band().size(), QSize(800, 20));
    QCOMPARE(r.bars().size(), QSize(94, 200));
    // The same week line, now two device pixels wide.
    QCOMPARE(r.diagram().pixel(2 * WeekLineX(out.weekOffsets[0]), 20), kGrid);
}

QTEST_MAIN(TestUgraph)
#include "test_ugraph.moc"
