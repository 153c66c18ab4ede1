// vantrel: the desktop program.
#include "ProductTitle.h"
#include "StartUp.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // --help and --version work without a display: look for them before the window system is
    // reached.
    {
        QStringList words;
        for (int i = 0; i < argc; ++i)
            words << QString::fromLocal8Bit(argv[i]);
        if (const auto early = vantrel::ParseStartOptions(words); early && early->help) {
            std::printf("%s\n", qPrintable(vantrel::StartUsage()));
            return 0;
        } else if (early && early->version) {
            std::printf("%s\n", qPrintable(vantrel::VersionText("vantrel")));
            return 0;
        }
    }
    QApplication app(argc, argv);
    vantrel::SetApplicationNames();
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.korvash.Vantrel"));
    const auto options = vantrel::ParseStartOptions(app.arguments());
    if (!options) {
        std::fprintf(stderr, "vantrel: %s\n%s\n", qPrintable(options.message()),
                     qPrintable(vantrel::StartUsage()));
        return 2;
    }
    if (options->help) {
        std::printf("%s\n", qPrintable(vantrel::StartUsage()));
        return 0;
    }
    return vantrel::RunProgram(app, *options);
}
