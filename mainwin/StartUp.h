#pragma once
// The program's start: the command line, the program folder, the first-start settings, the
// order in which the windows are built with the splash between them, and the scripted picture
// or printed page of the main window, or of a window opened over it (--grab, --show,
// --print-pdf).

#include "BaseCodePages.h"
#include "Date.h"
#include "Result.h"

#include <QString>
#include <QStringList>

class QApplication;
class QWidget;

namespace vantrel {

class TMainForm1;

struct StartOptions {
    bool splash = true;
    QString programFolder; // --program-folder DIR
    QString profile;       // --profile NAME (with --grab)
    Date date;             // --date YYYY-MM-DD (with --grab)
    QString grabFile;      // --grab FILE: save a picture of the main window and exit
    QString show;          // --show NAME (with --grab): the window to open and picture instead
    QString printPdfFile;  // --print-pdf FILE.pdf: print the main window's page to a PDF file
    QString partner;       // --partner NAME (with --show compare): the profile to compare with
    bool graph = false;    // --graph (with --show compare): both profiles' curves, not the panel
    QString page;          // --page NAME.html (with --show HReadings1): the description page
    bool help = false;     // --help, -h: print the usage and exit
    bool version = false;  // --version: print the version and exit
    QString baseFile;      // FILE.VTX: the profile base of this run, from any folder
    // --own N and --contact N (with --show TfrmICQ_UserHistory1): the history's two UINs.
    quint32 ownUin = 0;
    quint32 contactUin = 0;
    QString uin; // --uin N (with --show TfrmICQ_UserDetails1): the ICQ user of the cache file
    bool remindNow = false; // --remind-now: send the day's reminders once and exit
    bool tray = false;      // --tray: start with the window hidden and the tray icon shown
    // A run that makes a file and exits, with nobody at the screen.
    bool scripted() const { return !grabFile.isEmpty() || !printPdfFile.isEmpty(); }
};

// The options of `arguments` (the program name first), or the message of the first bad one.
Result<StartOptions> ParseStartOptions(const QStringList& arguments);
// The usage with a line on each option, as --help prints it.
QString StartUsage();

// The windows that --show can open over the main window for a picture, in the order of the
// usage. Each opens without waiting (no modal loop) and returns the widget to picture.
struct ShowableWindow {
    const char* name;
    QWidget* (*open)(TMainForm1& window, const StartOptions& options);
};
const QList<ShowableWindow>& ShowableWindows();
const ShowableWindow* FindShowableWindow(const QString& name);

// The organisation and application names that name the settings key. No display name is set,
// so window captions are exactly the windows' own titles.
void SetApplicationNames();

// On the very first start (nothing stored yet) the settings name the shipped sample base and
// take the Options dialog's reset colours, so a new user sees a working, readable window.
// A stored empty base name is left as it is.
// The sample's name is kSampleBaseName (BaseCodePages.h), which knows its code page too.
Status SeedFirstStart();

// Builds the windows in order and runs the program; returns the exit code.
int RunProgram(QApplication& app, const StartOptions& options);

// Selects a profile by name (letter case ignored) and a date in a main window that has been
// shown; false when there is no such profile.
bool SelectProfileAndDate(TMainForm1& window, const QString& profile, const Date& date);

} // namespace vantrel
