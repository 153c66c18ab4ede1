#pragma once
// The application for the main window's benchmarks, made once: offscreen, with a private program
// folder and settings key, and a base "Bench.VTX" of two profiles that the settings name. A
// message box would wait for an answer forever: its text goes to the error stream instead.
#include "CurrentSettings.h"
#include "ProductTitle.h"
#include "ProfileTable.h"
#include "ProgramFolder.h"
#include "SettingNames.h"
#include "Uregistry.h"
#include "UserMessages.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace vantrel::bench {

inline QTemporaryDir& workFolder() {
    static QTemporaryDir folder;
    return folder;
}

inline void ensureApplication() {
    static std::unique_ptr<QApplication> app;
    if (app)
        return;
    const QString home = workFolder().path();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
    static int argc = 1;
    static char name[] = "bench_mainwin";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    setMessageAsker([](QWidget*, QMessageBox::Icon, const QString& text, const QString&,
                       QMessageBox::StandardButtons) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return QMessageBox::No;
    });
    QApplication::setOrganizationName(QStringLiteral("Korvash"));
    QApplication::setApplicationName(QLatin1String(kProductTitle));
    QDir(home).mkpath(QStringLiteral("Data"));
    ProgramFolder::setCurrent(home + QLatin1Char('/'));
    ProfileTable table;
    auto add = [&](const char* name, int day, int month, int year, bool male) {
        ProfileRecord r;
        r.firstLast = QString::fromLatin1(name);
        r.day = int16_t(day);
        r.month = int16_t(month);
        r.year = year;
        r.male = male;
        if (!table.append(r))
            qFatal("cannot add %s", name);
    };
    add("Bruno Marsh", 17, 5, 1990, true);
    add("Carla Stone", 3, 9, 1975, false);
    if (const Status saved = table.save(ProgramFolder::dataFolder() + QStringLiteral("Bench.VTX"));
        !saved)
        qFatal("%s", qPrintable(saved.message()));
    if (!WriteStringSetting(setting::sBaseName, QStringLiteral("Bench.VTX")))
        qFatal("cannot store a setting");
    if (!WriteIntSetting(setting::cGRID, 0x828282))
        qFatal("cannot store a setting");
    ReadOptionsFromStore(currentSettings());
}

} // namespace vantrel::bench
