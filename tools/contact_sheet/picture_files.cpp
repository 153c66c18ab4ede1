// vantrel-picture-files PROGRAM_FOLDER: writes the language flags (Text/<language>.BMP) and the
// ICQ application icons (vt_online.ico, vt_offline.ico) into a program folder.
#include "AtomicSave.h"
#include "Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

using namespace vantrel;

namespace {

// Encoded in memory first, then saved whole; the message names the file and the reason.
bool writeImage(const QString& path, const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named outright because a buffer has no file name from which the writer could
    // tell it.
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        std::fprintf(stderr, "vantrel-picture-files: cannot encode %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    // Reached only with a complete encoding, so a picture that cannot be encoded never touches the
    // file at `path`.
    const Status saved = saveWholeFile(path, bytes);
    if (!saved)
        std::fprintf(stderr, "vantrel-picture-files: %s\n", qPrintable(saved.message()));
    return saved.ok();
}

} // namespace

int main(int argc, char** argv) {
    // QGuiApplication reads the platform when it is constructed, so a default set after it would
    // come too late.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application exists, because its constructor takes the options Qt knows out
    // of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantrel-picture-files PROGRAM_FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates PROGRAM_FOLDER as well when it is not there yet, and also succeeds when Text already
    // exists.
    if (!folder.mkpath(QStringLiteral("Text"))) {
        std::fprintf(stderr, "vantrel-picture-files: cannot create %s/Text\n", argv[1]);
        return 1;
    }
    // A picture that fails is counted and the rest are still written; a single failure is enough
    // for exit code 1.
    int failures = 0;
    // Each name serves twice, as the key for the flag and as the file name, as in
    // Text/Deutsch.BMP.
    for (const QString& language :
         {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Русский")}) {
        // A plain 24-bit bitmap, as menu pictures have always been.
        const QImage flag =
            Pictures::languageFlag(language, 1).convertToFormat(QImage::Format_RGB888);
        const QString path = folder.filePath(QStringLiteral("Text/%1.BMP").arg(language));
        if (!writeImage(path, flag, "bmp")) {
            std::fprintf(stderr, "vantrel-picture-files: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    for (const bool online : {true, false}) {
        const QString path = folder.filePath(online ? QStringLiteral("vt_online.ico")
                                                    : QStringLiteral("vt_offline.ico"));
        // ARGB32 carries an alpha channel, so transparent parts of the icon survive the
        // conversion, unlike in the 24-bit flags above.
        if (!writeImage(
                path,
                Pictures::applicationIcon(online, 32, 1).convertToFormat(QImage::Format_ARGB32),
                "ico")) {
            // Follows the line writeImage() has already printed with the reason.
            std::fprintf(stderr, "vantrel-picture-files: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
