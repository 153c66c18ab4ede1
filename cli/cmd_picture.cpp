// vantrel-cli picture: writes one named picture of the picture library as a PNG file.
#include "Command.h"
#include "Json.h"

#include "VantrelLib.h"

#include "AtomicSave.h"

#include <QBuffer>
#include <QImageWriter>

using namespace vantrel;
using namespace vantrel::cli;

// Fetches the picture, encodes it in memory, saves it and only then prints the JSON, so a printed
// result means the file was written.
static int runPicture(const QStringList& words) {
    const Arguments args(
        words, {.options = {QStringLiteral("out"), QStringLiteral("scale")}, .positionals = 1});
    const QString name = args.positional(0, "picture NAME");
    const QString out = args.required(QStringLiteral("out"));
    const QString scaleText = args.option(QStringLiteral("scale")).value_or(QStringLiteral("1"));
    // Compared as text, so forms such as 01 or +2 are refused too, and toInt below can only give 1
    // or 2.
    if (scaleText != QLatin1String("1") && scaleText != QLatin1String("2"))
        throw UsageError(QStringLiteral("--scale takes 1 or 2, not %1").arg(quoted(scaleText)));
    const int scale = scaleText.toInt();

    const PictureResult result = VantrelLib::picture(name, scale);
    if (!result)
        throw RefusedError(result.error.toStdString());

    // Encoded in memory, then written whole or not at all.
    QByteArray png;
    // The buffer writes straight into png, which therefore has to outlive it and holds the encoded
    // bytes once the writer is done.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // A failure here comes before saveWholeFile, so whatever stood at the output path is
    // untouched.
    if (!writer.write(*result.image))
        throw RefusedError(
            QStringLiteral("Cannot write %1: %2").arg(quoted(out), writer.errorString()));
    if (const Status saved = saveWholeFile(out, png); !saved)
        throw RefusedError(saved.message().toStdString());

    // Dereferenced without a test, relying on picture having accepted the same name above; keep it
    // after that check. It is asked for by name alone, without the scale, while width and height
    // below are the pixels of the image written.
    const QSize logical = *VantrelLib::logicalSize(name);
    printLine(JsonObject()
                  .add(QStringLiteral("name"), name)
                  .add(QStringLiteral("file"), out)
                  .add(QStringLiteral("scale"), scale)
                  .add(QStringLiteral("width"), result.image->width())
                  .add(QStringLiteral("height"), result.image->height())
                  .add(QStringLiteral("logicalWidth"), logical.width())
                  .add(QStringLiteral("logicalHeight"), logical.height())
                  .text());
    return Success;
}

static CommandRegistration pictureCommand(
    "picture", "picture NAME --out FILE.png [--scale 1|2]  (a named picture, e.g. M7N, ZODIAC12)",
    runPicture);
