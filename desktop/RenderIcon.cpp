// vantrel-render-icon SVG OUTDIR SIZE...: renders the application icon into the hicolor layout
// OUTDIR/<size>x<size>/apps/<name>.png, one PNG per size, for the install.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    // Has to be set before the QGuiApplication is constructed, because the constructor picks the
    // platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen"); // runs in a build without a display
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as an argument, so four is the smallest useful call: program, SVG,
    // OUTDIR and one size.
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: vantrel-render-icon SVG OUTDIR SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "vantrel-render-icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    // Drops only the last suffix: "a.b.svg" gives "a.b".
    const QString name = QFileInfo(args[1]).completeBaseName();
    for (const QString& sizeText : args.mid(3)) {
        // toInt gives 0 for text that is not a number, so the range test below turns that away
        // too. Icons written for earlier sizes stay on disk.
        const int size = sizeText.toInt();
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "vantrel-render-icon: bad size %s\n", qPrintable(sizeText));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels; without the fill they would show through
        // wherever the drawing is transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        const QString path = folder + u'/' + name + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !image.save(path, "PNG")) {
            std::fprintf(stderr, "vantrel-render-icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
