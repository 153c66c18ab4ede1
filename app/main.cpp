// vantrel: the desktop program.
#include "StartUp.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Korvash"));
    QApplication::setApplicationName(QStringLiteral("Vantrel 5.07"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vantrel 5.07"));
    const auto options = vantrel::ParseStartOptions(app.arguments());
    if (!options) {
        std::fprintf(stderr, "vantrel: %s\n%s\n", qPrintable(options.message()),
                     qPrintable(vantrel::StartUsage()));
        return 2;
    }
    return vantrel::RunProgram(app, *options);
}
