// vantrel: the desktop program.
#include "ProductTitle.h"
#include "StartUp.h"

#include <QApplication>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Blocks of 256 KB and more come from the system and go back to it when freed. Left to
    // itself the C library raises that bound after the first large block is freed, and the big
    // passing arrays of loading a large base then stay part of the process after their use.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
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
