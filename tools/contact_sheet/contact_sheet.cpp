// vantrel-contact-sheet OUT.png [--only SECTION] [--zoom N]: draws every picture of the library at
// scale 1 and 2 with its name into one sheet; --only keeps one section (0 = the first) and --zoom
// enlarges the sheet pixel for pixel, for a close look.
#include "AtomicSave.h"
#include "Pictures.h"
#include "VantrelLib.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <vector>

using namespace vantrel;

namespace {

struct Item {
    QString label;
    QImage one; // scale 1
    QImage two; // scale 2
};
struct Section {
    QString title;
    std::vector<Item> items;
};

// Both layOutSheet and paintSheet read this, so main sets it before calling either.
int SheetWidth = 1500; // narrowed by --zoom so the enlarged sheet stays this wide
constexpr int Gap = 8;
constexpr int LabelHeight = 13;

// The image at its device size (a scale-2 image is shown twice as large, pixel for pixel).
QSize deviceSize(const QImage& image) {
    return image.size();
}

// The two images stand side by side with the label below; the minimum of 48 leaves some room for a
// label under tiny pictures. Images of 16x16 and 32x32 give a width of 16 + 8 + 32 = 56 and a
// height of 32 + 13 + 2 = 47.
QSize cellSize(const Item& item) {
    const QSize a = deviceSize(item.one), b = deviceSize(item.two);
    return {qMax(a.width() + Gap + b.width(), 48), qMax(a.height(), b.height()) + LabelHeight + 2};
}

// The name must exist in the library at both scales, because each result is dereferenced directly.
Item named(const QString& name) {
    return {name, *VantrelLib::picture(name, 1).image, *VantrelLib::picture(name, 2).image};
}

// The order of the push_back calls gives the numbers for --only: the northern moon is 0, the
// southern 1, and the splash section 9. A section inserted in between shifts the numbers of those
// after it.
std::vector<Section> sections() {
    std::vector<Section> all;
    Section moonsN{QStringLiteral("Moon, northern (M1N..M30N)"), {}};
    Section moonsS{QStringLiteral("Moon, southern (M1S..M30S)"), {}};
    for (int d = 1; d <= 30; ++d) {
        moonsN.items.push_back(named(QStringLiteral("M%1N").arg(d)));
        moonsS.items.push_back(named(QStringLiteral("M%1S").arg(d)));
    }
    all.push_back(moonsN);
    all.push_back(moonsS);
    Section lines{QStringLiteral("Hexagram lines, strip slices"), {}};
    for (const char* n : {"HEXLINE1", "HEXLINE0", "BARGRN1PX", "BARRED1PX"})
        lines.items.push_back(named(QLatin1String(n)));
    all.push_back(lines);
    Section signs{QStringLiteral("Western signs (ZODIAC1 = Capricorn)"), {}};
    for (int i = 1; i <= 12; ++i)
        signs.items.push_back(named(QStringLiteral("ZODIAC%1").arg(i)));
    all.push_back(signs);
    Section animals{QStringLiteral("Chinese animals (ANIMAL1 = Rat)"), {}};
    for (int i = 1; i <= 12; ++i)
        animals.items.push_back(named(QStringLiteral("ANIMAL%1").arg(i)));
    all.push_back(animals);
    Section elements{QStringLiteral("Chinese elements (ELEMENT1 = Metal)"), {}};
    for (int i = 1; i <= 5; ++i)
        elements.items.push_back(named(QStringLiteral("ELEMENT%1").arg(i)));
    all.push_back(elements);

    Section holder{QStringLiteral("Image holder: bars, man and woman, faces 1..10, scale"), {}};
    // The loop casts the index to Pictures::BarCycle, so these labels must stand in the order of
    // its values 0, 1 and 2.
    const char* bars[] = {"physical", "emotional", "intellectual"};
    for (int c = 0; c < 3; ++c)
        holder.items.push_back({QLatin1String(bars[c]),
                                Pictures::stateBar(Pictures::BarCycle(c), 1),
                                Pictures::stateBar(Pictures::BarCycle(c), 2)});
    holder.items.push_back({QStringLiteral("male"), Pictures::maleIcon(1), Pictures::maleIcon(2)});
    holder.items.push_back(
        {QStringLiteral("female"), Pictures::femaleIcon(1), Pictures::femaleIcon(2)});
    for (int level = 1; level <= 10; ++level)
        holder.items.push_back({QStringLiteral("face %1").arg(level), Pictures::face(level, 1),
                                Pictures::face(level, 2)});
    holder.items.push_back(
        {QStringLiteral("scale"), Pictures::matchScale(1), Pictures::matchScale(2)});
    all.push_back(holder);

    Section tools{QStringLiteral("Tool bar and menu icons (ImageList1), sex icons"), {}};
    for (int i = 0; i < Pictures::ToolIconCount; ++i)
        tools.items.push_back(
            {QString::number(i), Pictures::toolIcon(i, 1), Pictures::toolIcon(i, 2)});
    tools.items.push_back(
        {QStringLiteral("man"), Pictures::sexImage(0, 1), Pictures::sexImage(0, 2)});
    tools.items.push_back(
        {QStringLiteral("woman"), Pictures::sexImage(1, 1), Pictures::sexImage(1, 2)});
    all.push_back(tools);

    Section status{QStringLiteral("ICQ status images 0..8, application icons"), {}};
    for (int i = 0; i < Pictures::StatusImageCount; ++i)
        status.items.push_back(
            {QString::number(i), Pictures::statusImage(i, 1), Pictures::statusImage(i, 2)});
    status.items.push_back({QStringLiteral("online"), Pictures::applicationIcon(true, 32, 1),
                            Pictures::applicationIcon(true, 32, 2)});
    status.items.push_back({QStringLiteral("offline"), Pictures::applicationIcon(false, 32, 1),
                            Pictures::applicationIcon(false, 32, 2)});
    all.push_back(status);

    Section start{QStringLiteral("Splash, progress bead, viewer grip, flags"), {}};
    start.items.push_back({QStringLiteral("splash"), Pictures::splash(1), Pictures::splash(2)});
    // The bead takes no scale, so the second picture is the same one stretched to 10x20.
    start.items.push_back({QStringLiteral("bead"), Pictures::progressBead(),
                           Pictures::progressBead().scaled(10, 20)});
    start.items.push_back(
        {QStringLiteral("grip"), Pictures::viewerGrip(200, 1), Pictures::viewerGrip(200, 2)});
    for (const QString& lang :
         {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Русский")})
        start.items.push_back(
            {lang, Pictures::languageFlag(lang, 1), Pictures::languageFlag(lang, 2)});
    all.push_back(start);
    return all;
}

// The image is taken by value, so resetting the ratio leaves the caller's picture alone. With its
// ratio kept, a scale-2 image would be painted at half its pixel size.
void drawDevicePixels(QPainter& painter, QPoint at, QImage image) {
    image.setDevicePixelRatio(1);
    painter.drawImage(at, image);
}

// Where everything goes: each section a title line and rows of cells that wrap at the sheet
// width.
struct Placed {
    // Top left corner of the cell.
    QPoint at;
    // Points into the sections given to layOutSheet, which must stay alive and unchanged until the
    // sheet is painted.
    const Item* item;
};
struct SheetLayout {
    std::vector<Placed> placed;
    // The point is where the text's baseline starts, as drawText expects, not its top corner.
    std::vector<std::pair<QPoint, QString>> titles;
    int height = 0;
};

// Walks the sections once from top to bottom, with x and y at the corner of the next cell. It only
// computes positions, so the final height is known before paintSheet creates the image.
SheetLayout layOutSheet(const std::vector<Section>& all) {
    SheetLayout layout;
    int y = Gap;
    for (const Section& section : all) {
        layout.titles.push_back({QPoint(Gap, y + 14), section.title});
        y += 22;
        int x = Gap, rowHeight = 0;
        for (const Item& item : section.items) {
            const QSize cell = cellSize(item);
            // At width 1500 a cell must end by 1492: one 100 wide at x = 1400 would reach 1500 and
            // goes to the next row. The test x > Gap keeps a cell wider than the sheet in the row
            // it starts, instead of leaving an empty row above it.
            if (x + cell.width() > SheetWidth - Gap && x > Gap) {
                x = Gap;
                y += rowHeight + Gap;
                rowHeight = 0;
            }
            layout.placed.push_back({QPoint(x, y), &item});
            x += cell.width() + 2 * Gap;
            rowHeight = qMax(rowHeight, cell.height());
        }
        // Wrapping adds a row's height only when another row follows, so the last row is added
        // here.
        y += rowHeight + 2 * Gap;
    }
    layout.height = y;
    return layout;
}

QImage paintSheet(const SheetLayout& layout) {
    // The format has no alpha, so transparent parts of a picture show the grey filled in next.
    QImage sheet(SheetWidth, layout.height, QImage::Format_RGB32);
    sheet.fill(QColor(0xc8, 0xcc, 0xd4));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (const auto& [at, title] : layout.titles) {
        QFont bold = font;
        bold.setBold(true);
        bold.setPixelSize(13);
        painter.setFont(bold);
        painter.setPen(QColor(0x20, 0x24, 0x30));
        painter.drawText(at, title);
    }
    // The title loop leaves its bold font set; labels need the plain one again.
    painter.setFont(font);
    for (const Placed& p : layout.placed) {
        drawDevicePixels(painter, p.at, p.item->one);
        // This offset must match the width computed in cellSize, or neighbouring cells overlap.
        drawDevicePixels(painter, p.at + QPoint(p.item->one.width() + Gap, 0), p.item->two);
        const int h = qMax(p.item->one.height(), p.item->two.height());
        painter.setPen(QColor(0x20, 0x24, 0x30));
        painter.drawText(p.at + QPoint(0, h + LabelHeight - 2), p.item->label);
    }
    // Painting has to end before the image is handed out.
    painter.end();
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is built, so this must come first.
    // Offscreen needs no display; a value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    int only = -1, zoom = 1;
    // Options are read in pairs after the output name, and an unknown pair is passed over. A value
    // that is no number reads as 0: the first section for --only, and raised to 1 for --zoom.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--only"))
            only = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--zoom"))
            zoom = qBound(1, args[i + 1].toInt(), 8);
    }
    // The output name plus whole pairs makes an odd count, so an even count means an option lacks
    // its value.
    if (args.isEmpty() || args.size() % 2 == 0) {
        std::fprintf(stderr, "usage: vantrel-contact-sheet OUT.png [--only SECTION] [--zoom N]\n");
        return 2;
    }
    // Zoom 4 lays out 375 pixels, enlarged to 1500 later; zoom 8 gives 187 and ends at 1496.
    SheetWidth = 1500 / zoom;
    std::vector<Section> all = sections();
    // The default -1 or a number past the end keeps all sections.
    if (only >= 0 && only < static_cast<int>(all.size()))
        all = {all[static_cast<size_t>(only)]};
    QImage sheet = paintSheet(layOutSheet(all));
    // Scaling without smoothing is the default, so each pixel becomes a plain square block.
    if (zoom > 1)
        sheet = sheet.scaled(sheet.size() * zoom);
    // The PNG is encoded in memory first, so a failed encoding never touches the output file.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!sheet.save(&buffer, "PNG")) {
        std::fprintf(stderr, "vantrel-contact-sheet: cannot encode %s\n", argv[1]);
        return 1;
    }
    if (const Status saved = saveWholeFile(args.first(), png); !saved) {
        std::fprintf(stderr, "vantrel-contact-sheet: %s\n", qPrintable(saved.message()));
        return 1;
    }
    return 0;
}
