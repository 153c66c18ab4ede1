// vantrel-cli diagram: the 30-day diagram of a birth date from a date, as the main window
// draws it with the default colours and switches, saved as a PNG picture.
#include "Command.h"
#include "DateArgs.h"
#include "Json.h"

#include "Ucycles.h"
#include "Ugraph.h"
#include "Uprofile.h"

#include "AtomicSave.h"

#include <QBuffer>
#include <QFileInfo>

using namespace vantrel;
using namespace vantrel::cli;

// Draws the diagram, saves it and then describes it as JSON. The options are checked before
// drawing, and the JSON is printed after the file is written, so a printed line means that the
// picture was saved.
static int runDiagram(const QStringList& words) {
    const Arguments args(words, {.options = {QStringLiteral("birth"), QStringLiteral("date"),
                                             QStringLiteral("out"), QStringLiteral("scale")}});
    const Date birth = dateOption(args, QStringLiteral("birth"));
    const Date date = dateOption(args, QStringLiteral("date"));
    const QString out = args.required(QStringLiteral("out"));
    const int scale = args.intOption(QStringLiteral("scale"), 1);
    if (scale != 1 && scale != 2)
        throw UsageError("--scale must be 1 or 2");

    DiagramInput input;
    // The day count runs from the birth date to the chosen date, in that argument order. The same
    // number is reported as dayCount.
    input.t0 = DayCountBetween(birth, date);
    input.date = date;
    DiagramRenderer renderer(scale);
    // The pictures are loaded at the scale given to the renderer, and the two must agree. The
    // image is fetched after Draw, which also returns the values and offsets used for the JSON.
    const DiagramOutput result = renderer.Draw(input, LoadDiagramPictures(scale));

    // Encoded in memory, then written whole or not at all.
    QImage picture = renderer.diagram();
    // This is the command's own copy of the image, so changing its pixel ratio does not touch the
    // renderer's. Width and height below are in real pixels.
    picture.setDevicePixelRatio(1);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // An encoding failure stops here, before the output file has been touched.
    if (!picture.save(&buffer, "PNG"))
        throw RefusedError(QStringLiteral("cannot encode the picture %1").arg(quoted(out)));
    if (const Status saved = saveWholeFile(out, png); !saved)
        throw RefusedError(saved.message().toStdString());

    JsonObject json;
    json.add(QStringLiteral("out"), QFileInfo(out).absoluteFilePath())
        .add(QStringLiteral("width"), picture.width())
        .add(QStringLiteral("height"), picture.height())
        .add(QStringLiteral("scale"), scale)
        .add(QStringLiteral("dayCount"), int(input.t0));
    JsonObject values;
    // result.values is indexed by the number of the cycle kind, while the JSON key comes from
    // cycleKey, so the two stay matched whatever order kAllCycles has.
    for (CycleKind k : kAllCycles)
        values.add(QString::fromLatin1(cycleKey(k)), result.values[int(k)]);
    json.add(QStringLiteral("values"), values.toJson());
    QList<Json> weeks;
    for (int offset : result.weekOffsets)
        weeks.append(Json::number(static_cast<long long>(offset)));
    json.add(QStringLiteral("weekLineOffsets"), Json::array(weeks));
    printLine(json.text());
    return Success;
}

static CommandRegistration
    diagramCommand("diagram",
                   "diagram --birth YYYY-MM-DD --date YYYY-MM-DD --out FILE.png [--scale 1|2]",
                   runDiagram);
