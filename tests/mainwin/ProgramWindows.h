#pragma once
// Every window and dialog of the program, opened over a started main window as the user opens
// it, for tests that check each of them in turn. Modal dialogs are met inside their own loop.
#include "MainFormFixture.h"
#include "ModalDialog.h"

#include "AddProfile.h"
#include "HReadings.h"
#include "IcqMessagePages.h"
#include "PictureSaveDialog.h"
#include "StartUp.h"
#include "frmICQsearch1.h"

#include <QPushButton>
#include <QTabWidget>

#include <functional>

namespace vantrel::testing {

// The windows the checks go over, by object name: those a scripted picture can show (the
// profile dialog there edits the selected profile) and the others; rows with a space are a
// window in a state of its own ("TAddProfile1 new").
inline QStringList programWindows() {
    QStringList windows{
        QStringLiteral("TMainForm1"),
        QStringLiteral("TMainForm1 another day"), // Go to Today enabled
        QStringLiteral("compare graph"),          // both profiles' curves in place of the panel
        QStringLiteral("TAddProfile1 new"),
        QStringLiteral("TCalculator1 Details"),
        QStringLiteral("frmICQsearch1 messages"),
        QStringLiteral("HReadings1"),
        QStringLiteral("SaveDialog1"),
        QStringLiteral("QuickRep1Preview")};
    for (const ShowableWindow& w : ShowableWindows())
        if (qstrcmp(w.name, "HReadings1") != 0) // shown there as a picture of the page
            windows << QString::fromLatin1(w.name);
    return windows;
}

// Opens the window of the row over the started main window and runs `check` on it once it is
// active; a modal dialog is checked inside its loop and then cancelled, any other window closed.
inline void withProgramWindow(TMainForm1& main, const QString& row,
                              const std::function<void(QWidget*)>& check) {
    const QString window = row.section(QLatin1Char(' '), 0, 0);
    const QString state = row.section(QLatin1Char(' '), 1);
    auto checkActive = [&check](QWidget* shown) {
        shown->activateWindow();
        if (!QTest::qWaitForWindowActive(shown)) {
            QTest::qFail(
                qPrintable(shown->objectName() + QStringLiteral(" does not become active")),
                __FILE__, __LINE__);
            return;
        }
        check(shown);
    };
    auto checkModal = [&](const QString& name, const std::function<void()>& open) {
        onModal(name, [&](QDialog* dialog) {
            checkActive(dialog);
            dialog->reject();
        });
        open();
    };
    if (window == QLatin1String("SaveDialog1"))
        return checkModal(window, [&main] { ChoosePictureFile(&main); });
    if (window == QLatin1String("QuickRep1Preview"))
        return checkModal(window, [&main] { main.windows().Print1Click(); });
    QWidget* shown = nullptr;
    if (window == QLatin1String("TMainForm1")) {
        if (state == QLatin1String("another day"))
            main.session().setCurrentDate({1, 3, 2027});
        shown = &main;
    } else if (window == QLatin1String("TAddProfile1") && state == QLatin1String("new")) {
        auto* dialog = new TAddProfile1(main.session().table(), &main);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->prepareForAdding();
        dialog->show();
        shown = dialog;
    } else if (window == QLatin1String("frmICQsearch1") && state == QLatin1String("messages")) {
        icq::TfrmICQsearch1& icqWindow = main.windows().icqWindow();
        icqWindow.show();
        icqWindow.messagePages()->ShowMessagePage(QStringLiteral("123456789"),
                                                  QStringLiteral("Rosa"), 0);
        shown = &icqWindow;
    } else if (window == QLatin1String("HReadings1")) {
        THReadings1* viewer = main.readings().viewer();
        viewer->ShowDescriptionPage(QStringLiteral("BiorhythmsTypes.html"));
        viewer->finishAnimation();
        shown = viewer;
    } else {
        StartOptions options;
        options.graph = state == QLatin1String("graph");
        shown = FindShowableWindow(window)->open(main, options);
        if (state == QLatin1String("Details"))
            shown->findChild<QPushButton*>(QStringLiteral("DetailsBtn1"))->click();
    }
    if (!shown) {
        QTest::qFail(qPrintable(row + QStringLiteral(" does not open")), __FILE__, __LINE__);
        return;
    }
    checkActive(shown);
    if (shown != &main)
        shown->close();
}

} // namespace vantrel::testing
