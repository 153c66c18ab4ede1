// vantrel: the desktop program.
#include "StartUp.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // --help works without a display: look for it before the window system is reached.
    {
        QStringList words;
        for (int i = 0; i < argc; ++i)
            words << QString::fromLocal8Bit(argv[i]);
        if (const auto early = vantrel::ParseStartOptions(words); early && early->help) {
            std::printf("%s\n", qPrintable(vantrel::StartUsage()));
            return 0;
        }
    }
    QApplication app(argc, argv);
    vantrel::SetApplicationNames();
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
