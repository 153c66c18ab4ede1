/*
 * Turns the command line into StartOptions, then carries out one run of the program: a windowed
 * session, a start in the tray, a single sending of reminders, or a scripted run that saves a
 * picture or PDF and exits. ParseStartOptions refuses bad words, bad values and bad combinations,
 * so RunProgram and RunScripted use the options without testing them again. RunProgram works in a
 * fixed order: program folder, first-start settings, run base, main window, splash, stored
 * options, first show. The table of showable windows serves three users: the check of --show, the
 * names printed in the usage, and the opening of the window to picture.
 */
#include "StartUp.h"

#include "About.h"
#include "AddProfile.h"
#include "AtomicSave.h"
#include "BestFitForm.h"
#include "Calculator.h"
#include "CorrTables.h"
#include "CurrentSettings.h"
#include "ExportCalendar.h"
#include "HReport.h"
#include "History.h"
#include "IcqFiles.h"
#include "LocaleCodePage.h"
#include "MainCommands.h"
#include "MainForm.h"
#include "MiscForm.h"
#include "Options.h"
#include "PictureFile.h"
#include "PrintLayout.h"
#include "ProductTitle.h"
#include "ProgramFolder.h"
#include "ReadingPages.h"
#include "RegistryKey.h"
#include "RemindNow.h"
#include "RunBase.h"
#include "SearchForm.h"
#include "SecondaryWindows.h"
#include "SettingNames.h"
#include "SettingsCatalogue.h"
#include "Splash.h"
#include "TrayReminders.h"
#include "Uconstants.h"
#include "UserMessages.h"
#include "frmBaseManager.h"
#include "frmICQ_UserHistory1.h"
#include "frmICQ_YouWereAdded1.h"
#include "frmICQsearch1.h"
#include "frmICQsearchByUIN1.h"
#include "frmNewBase.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTabWidget>

#include <cstdio>
#include <memory>

namespace vantrel {

// One row for each window a scripted picture can show.
const QList<ShowableWindow>& ShowableWindows() {
    // Built at the first call and kept until the program ends, so the pointers that
    // FindShowableWindow returns into it stay valid. The lambdas must capture nothing, because
    // ShowableWindow::open is a plain function pointer; what they need comes in through the window
    // and the options.
    static const QList<ShowableWindow> windows = {
        {"TBestFitForm1",
         [](TMainForm1& window, const StartOptions&) -> QWidget* {
             return &window.windows().openBestFit();
         }},
        {"TCalculator1",
         [](TMainForm1& window, const StartOptions&) -> QWidget* {
             TCalculator1* calculator = window.windows().newCalculator();
             calculator->show();
             return calculator;
         }},
        // The profile dialog editing the selected profile.
        {"TAddProfile1",
         [](TMainForm1& window, const StartOptions&) -> QWidget* {
             TAddProfile1* dialog = window.windows().newProfileDialog();
             dialog->show();
             return dialog;
         }},
        {"TfrmBaseManager1",
         [](TMainForm1& window, const StartOptions&) -> QWidget* {
             TfrmBaseManager1& manager = window.windows().preparedDatabaseManager();
             manager.show();
             return &manager;
         }},
        {"TfrmNewBase1",
         [](TMainForm1& window, const StartOptions&) -> QWidget* {
             TfrmNewBase1& newBase = window.windows().preparedNewBase();
             newBase.show();
             return &newBase;
         }},
        {"TSearchForm1",
         [](TMainForm1& window, const StartOptions&) -> QWidget* {
             TSearchForm1& search = window.windows().preparedSearchForm();
             search.show();
             return &search;
         }},
        {"TfrmCorrTables1",
         [](TMainForm1& window, const StartOptions&) -> QWidget* {
             TfrmCorrTables1& tables = window.windows().preparedCorrelationTables();
             tables.show();
             return &tables;
         }},
        {"TfrmExportCalendar1",
         [](TMainForm1& window, const StartOptions&) -> QWidget* {
             TfrmExportCalendar1* dialog = window.windows().newExportCalendar();
             dialog->setAttribute(Qt::WA_DeleteOnClose);
             dialog->show();
             return dialog;
         }},
        // Compare mode of the main window itself, with the partner of --partner (the selected
        // profile when none is named).
        {"compare",
         [](TMainForm1& window, const StartOptions& options) -> QWidget* {
             window.Compare1Click();
             // Compare mode is entered first, and the named partner then replaces whatever partner
             // it began with. RunScripted has already refused a partner name that is not in the
             // base, so the id looked up here belongs to a profile.
             if (!options.partner.isEmpty())
                 window.session().selectPartner(
                     window.session().profileList().findId(options.partner, Qt::CaseInsensitive));
             if (options.graph)
                 window.command(Command::CompareGraph)->trigger();
             return &window;
         }},
        {"TOptionsForm1",
         [](TMainForm1& window, const StartOptions&) -> QWidget* {
             TOptionsForm1& options = window.windows().optionsForm();
             options.show();
             return &options;
         }},
        {"THReport1",
         [](TMainForm1& window, const StartOptions&) -> QWidget* {
             THReport1* report = window.windows().newReportDialog();
             report->show();
             return report;
         }},
        {"THistory1",
         [](TMainForm1& window, const StartOptions&) -> QWidget* {
             THistory1* history = window.windows().historyWindow();
             history->show();
             return history;
         }},
        {"TAboutForm1",
         [](TMainForm1& window, const StartOptions&) -> QWidget* {
             TAboutForm1* about = window.windows().newAboutForm();
             about->show();
             return about;
         }},
        // The ICQ window on its search page, signed off.
        {"frmICQsearch1",
         [](TMainForm1& window, const StartOptions&) -> QWidget* {
             icq::TfrmICQsearch1& icqWindow = window.windows().icqWindow();
             icqWindow.showSearchPage();
             icqWindow.show();
             return &icqWindow;
         }},
        // The details of the ICQ user of --uin from the cache file (the empty window without).
        {"TfrmICQ_UserDetails1",
         [](TMainForm1& window, const StartOptions& options) -> QWidget* {
             // The UIN goes on as text and is empty when --uin was not given.
             return window.windows().openIcqUserDetails(options.uin);
         }},
        // The viewer is a window of its own over the main window: the picture is both.
        {"HReadings1",
         [](TMainForm1& window, const StartOptions& options) -> QWidget* {
             // The picture is taken here, by the reading pages themselves, because RunScripted
             // grabs one widget and could not catch two windows at once. The label below only
             // carries the finished picture back to it.
             const QImage picture = window.readings().grabWithPage(
                 options.page.isEmpty() ? QStringLiteral("BiorhythmsTypes.html") : options.page);
             auto* shown = new QLabel;
             shown->setPixmap(QPixmap::fromImage(picture));
             // The size is set in device-independent units, which widgets use. On a screen with a
             // pixel ratio of 2, a picture of 1600 by 1200 pixels needs a label of 800 by 600; the
             // raw pixel size would leave it with empty margins.
             shown->setFixedSize(picture.deviceIndependentSize().toSize());
             shown->show();
             return shown;
         }},
        {"TfrmICQsearchByUIN1",
         [](TMainForm1& window, const StartOptions&) -> QWidget* {
             auto* dialog = new icq::TfrmICQsearchByUIN1(&window);
             // Closing the dialog deletes it; if it is still open when the main window goes, its
             // parent deletes it.
             dialog->setAttribute(Qt::WA_DeleteOnClose);
             dialog->show();
             return dialog;
         }},
        // The notice that the user of --uin added the account to a contact list.
        {"TfrmICQ_YouWereAdded1",
         [](TMainForm1& window, const StartOptions& options) -> QWidget* {
             auto* notice = new icq::TfrmICQ_YouWereAdded1(
                 options.uin.isEmpty() ? QStringLiteral("100200300") : options.uin, &window);
             notice->setAttribute(Qt::WA_DeleteOnClose);
             notice->show();
             return notice;
         }},
        // The history with one contact, from the history file of --own and --contact (empty
        // without them).
        {"TfrmICQ_UserHistory1",
         [](TMainForm1& window, const StartOptions& options) -> QWidget* {
             // Both UINs are 0 when their options were not given, and 0 is never a UIN accepted
             // from the command line.
             auto* history = new icq::TfrmICQ_UserHistory1(ProgramFolder::current(), options.ownUin,
                                                           options.contactUin, &window);
             history->show();
             return history;
         }},
    };
    return windows;
}

// The comparison is exact, letter case included, unlike the search for profile names. Null means
// that there is no such window; takeValue relies on this to refuse the name before the program
// starts.
const ShowableWindow* FindShowableWindow(const QString& name) {
    for (const ShowableWindow& w : ShowableWindows())
        if (name == QLatin1String(w.name))
            return &w;
    return nullptr;
}

// showableNamesInLines splits this text at the same comma and space, so a change of separator has
// to be made in both places, and no window name may contain it.
static QString showableNames() {
    QStringList names;
    for (const ShowableWindow& w : ShowableWindows())
        names << QString::fromLatin1(w.name);
    return names.join(QStringLiteral(", "));
}

// The names again, in lines of at most 80 characters under the usage's option texts.
static QString showableNamesInLines() {
    // The 24 spaces match the column in which the option texts of StartUsage begin.
    const QString indent(24, QLatin1Char(' '));
    QString lines = indent;
    // Index in the text where the current line begins; the length of that line is the text's size
    // less this value.
    qsizetype lineStart = 0;
    const QStringList names = showableNames().split(QStringLiteral(", "));
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The comma belongs to the word, so it counts towards the width and cannot be parted from
        // its name by a line break.
        const QString word = names[i] + (i + 1 < names.size() ? QStringLiteral(",") : QString());
        // True while the line holds nothing but its indent: the first word takes no space before
        // it and is placed even if it is too long for the line.
        const bool first = lines.size() - lineStart == indent.size();
        // The 1 is the space before the word. On a line of 70 characters a word of 9 still fits,
        // as 70 + 1 + 9 = 80, while a word of 10 makes 81 and moves to the next line.
        if (!first && lines.size() - lineStart + 1 + word.size() > 80) {
            lines += QLatin1Char('\n') + indent;
            // Points just past the line break, so that the indent counts as part of the new line's
            // 80 characters.
            lineStart = lines.size() - indent.size();
        } else if (!first) {
            lines += QLatin1Char(' ');
        }
        lines += word;
    }
    return lines;
}

QString StartUsage() {
    // The list of names is set in the middle, under --show. It ends without a line break, which is
    // why the second part starts with one. The whole text also ends without one, leaving that to
    // whoever prints it.
    return QStringLiteral(
               "usage: vantrel [--no-splash] [--program-folder DIR] [FILE.VTX]\n"
               "       vantrel [--program-folder DIR] [--profile NAME] [--date YYYY-MM-DD] "
               "--grab FILE [--show NAME [--partner NAME] [--graph]] [FILE.VTX]\n"
               "       vantrel [--program-folder DIR] [--profile NAME] [--date YYYY-MM-DD] "
               "--print-pdf FILE.pdf [FILE.VTX]\n"
               "       vantrel [--program-folder DIR] --tray [FILE.VTX]\n"
               "       vantrel [--program-folder DIR] --remind-now [--date YYYY-MM-DD] "
               "[FILE.VTX]\n"
               "\n"
               "  FILE.VTX              open this profile base for the run (it is not copied)\n"
               "  --no-splash           start without the splash window\n"
               "  --program-folder DIR  use DIR as the program folder (Data, Text, Sound, Help)\n"
               "  --grab FILE           save a picture of the main window and exit; the "
               "extension\n"
               "                        .gif, .bmp, .jpg or .png chooses the format\n"
               "  --print-pdf FILE.pdf  print the main window's page to a PDF file and exit\n"
               "  --profile NAME        with --grab or --print-pdf: select the profile NAME "
               "(letter\n"
               "                        case ignored)\n"
               "  --date YYYY-MM-DD     with --grab or --print-pdf: show that date\n"
               "  --show NAME           with --grab: open the window NAME over the main window "
               "and\n"
               "                        save its picture instead; NAME is one of\n") +
           showableNamesInLines() +
           QStringLiteral(
               "\n"
               "  --partner NAME        with --show compare: compare with the profile NAME\n"
               "  --graph               with --show compare: both profiles' curves in place\n"
               "                        of the compatibility panel\n"
               "  --page NAME.html      with --show HReadings1: the description page to show\n"
               "  --own N, --contact N  with --show TfrmICQ_UserHistory1: the history of own UIN "
               "N\n"
               "                        with the contact N\n"
               "  --uin N               with --show TfrmICQ_UserDetails1: the ICQ user whose\n"
               "                        cache file the window shows; with\n"
               "                        TfrmICQ_YouWereAdded1: the user who added you\n"
               "  --tray                start in the tray: the window hidden, the tray icon "
               "shown\n"
               "  --remind-now          send the reminders of the day (today, or --date) once "
               "and\n"
               "                        exit: 0 when sent or when there was nothing to send, 1 "
               "when\n"
               "                        a base or its favourites cannot be read\n"
               "  -h, --help            print this help and exit\n"
               "  --version             print the version and exit");
}

void SetApplicationNames() {
    // The settings are stored under these names, so this has to be called before the first access
    // to them, which in RunProgram comes no later than SeedFirstStart.
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
}

namespace {

// The options that take a value, each with what it accepts.
constexpr const char* kValueOptions[] = {
    "--program-folder", "--profile", "--date", "--grab",    "--show", "--print-pdf",
    "--partner",        "--page",    "--own",  "--contact", "--uin"};

// The list and the branches of takeValue have to be kept in step: an option listed without a
// branch would be accepted and its value silently dropped.
bool takesValue(const QString& word) {
    for (const char* option : kValueOptions)
        if (word == QLatin1String(option))
            return true;
    return false;
}

// Checks the value of an option of kValueOptions and stores it.
Status takeValue(const QString& word, const QString& v, StartOptions& options) {
    if (word == QLatin1String("--program-folder")) {
        options.programFolder = v;
    } else if (word == QLatin1String("--profile")) {
        options.profile = v;
    } else if (word == QLatin1String("--date")) {
        // An invalid date in StartOptions means that none was given, so a date that cannot be read
        // has to be refused here; passed on, it would quietly leave the date unchanged.
        options.date = Date::fromIso(v);
        // Only the years the window's date steps can reach.
        if (!options.date.isValid() || options.date.year < kFirstNavigableYear ||
            options.date.year > kLastNavigableYear) {
            return Status::failure(QStringLiteral("--date takes a date from %1-01-01 to "
                                                  "%2-12-31 as YYYY-MM-DD")
                                       .arg(kFirstNavigableYear)
                                       .arg(kLastNavigableYear));
        }
    } else if (word == QLatin1String("--grab")) {
        // The extension decides the picture format, so an unusable one is refused now and not
        // after the windows have been built.
        if (!PictureFormatOf(v))
            return Status::failure(
                QStringLiteral("--grab: '%1' does not end in %2").arg(v, PictureExtensions()));
        options.grabFile = v;
    } else if (word == QLatin1String("--show")) {
        // RunScripted uses the result of the same search without a null test and depends on this
        // check.
        if (!FindShowableWindow(v))
            return Status::failure(
                QStringLiteral("--show: no window named '%1' (%2)").arg(v, showableNames()));
        options.show = v;
    } else if (word == QLatin1String("--print-pdf")) {
        options.printPdfFile = v;
    } else if (word == QLatin1String("--partner")) {
        options.partner = v;
    } else if (word == QLatin1String("--page")) {
        options.page = v;
    } else if (word == QLatin1String("--own") || word == QLatin1String("--contact")) {
        // Stored as a number, with 0 standing for an option not given. This works because
        // uinFromText yields no value for 0.
        const auto uin = icq::uinFromText(v);
        if (!uin)
            return Status::failure(
                QStringLiteral("%1: '%2' is not a UIN (1 to 10 digits, not 0)").arg(word, v));
        (word == QLatin1String("--own") ? options.ownUin : options.contactUin) = *uin;
    } else if (word == QLatin1String("--uin")) {
        // Only checked here, and kept as text, since the windows that use it take it as text.
        if (!icq::uinFromText(v))
            return Status::failure(
                QStringLiteral("--uin takes an ICQ number of 1 to 10 digits, not '%1'").arg(v));
        options.uin = v;
    }
    return Status::success();
}

// The options that go only with others.
Status checkCombinations(const StartOptions& options) {
    // The rules are tried from top to bottom and the first one broken gives the message. An empty
    // string, an invalid date or a zero UIN counts as not given.
    if (!options.grabFile.isEmpty() && !options.printPdfFile.isEmpty())
        return Status::failure(QStringLiteral("--grab and --print-pdf go one at a time"));
    // This comes before the rules for --tray and --profile, so a mix with --remind-now is reported
    // as such. The date is left out of the test because it chooses the day of the reminders.
    if (options.remindNow && (options.scripted() || options.tray || !options.profile.isEmpty()))
        return Status::failure(
            QStringLiteral("--remind-now goes alone, with --date and a base at most"));
    if (options.tray && options.scripted())
        return Status::failure(QStringLiteral("--tray and --grab or --print-pdf go one at a time"));
    if (!options.scripted() && !options.profile.isEmpty())
        return Status::failure(QStringLiteral("--profile goes with --grab or --print-pdf"));
    if (!options.scripted() && !options.remindNow && options.date.isValid()) {
        return Status::failure(
            QStringLiteral("--date goes with --grab, --print-pdf or --remind-now"));
    }
    // The test is on the picture file and not on scripted(), so --show together with --print-pdf
    // is refused too: a PDF run prints the main window itself.
    if (options.grabFile.isEmpty() && !options.show.isEmpty()) {
        return Status::failure(QStringLiteral("--show and its window name go with --grab"));
    }
    if (options.show != QLatin1String("compare") && (!options.partner.isEmpty() || options.graph))
        return Status::failure(QStringLiteral("--partner and --graph go with --show compare"));
    if (options.scripted())
        if (!options.page.isEmpty() && options.show != QLatin1String("HReadings1"))
            return Status::failure(QStringLiteral("--page goes with --show HReadings1"));
    const bool history = options.show == QLatin1String("TfrmICQ_UserHistory1");
    if (!history && (options.ownUin || options.contactUin))
        return Status::failure(QStringLiteral("--own and --contact go with --show "
                                              "TfrmICQ_UserHistory1"));
    if (!options.uin.isEmpty() && options.show != QLatin1String("TfrmICQ_UserDetails1") &&
        options.show != QLatin1String("TfrmICQ_YouWereAdded1"))
        return Status::failure(
            QStringLiteral("--uin goes with --show TfrmICQ_UserDetails1 or TfrmICQ_YouWereAdded1"));
    return Status::success();
}

} // namespace

// Reading stops at the first bad word. An option given twice keeps its last value, while a second
// base file is an error.
Result<StartOptions> ParseStartOptions(const QStringList& arguments) {
    StartOptions options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
            options.help = true;
        } else if (word == QLatin1String("--version")) {
            options.version = true;
        } else if (word == QLatin1String("--no-splash")) {
            options.splash = false;
        } else if (word == QLatin1String("--remind-now")) {
            options.remindNow = true;
        } else if (word == QLatin1String("--tray")) {
            options.tray = true;
        } else if (word == QLatin1String("--graph")) {
            options.graph = true;
        } else if (word.startsWith(QLatin1String("--program-folder="))) {
            // Takes everything after the first equals sign, so a folder name may contain more of
            // them: --program-folder=a=b gives a=b. Only this option has the joined form;
            // --grab=x.png, for one, ends as an unknown option.
            options.programFolder = word.section(QLatin1Char('='), 1);
        } else if (takesValue(word)) {
            // The next word is the value whatever it looks like, so --profile -x asks for a
            // profile named -x. Only the end of the line counts as a missing value.
            if (i + 1 >= arguments.size())
                return Status::failure(QStringLiteral("%1 needs a value").arg(word));
            // The increment steps over the value; without it the loop would read the value again
            // as an option or a base file.
            if (Status s = takeValue(word, arguments[++i], options); !s)
                return s;
        } else if (word.startsWith(QLatin1Char('-')) && word != QLatin1String("-")) {
            return Status::failure(QStringLiteral("unknown option '%1'").arg(word));
        } else if (!options.baseFile.isEmpty()) {
            return Status::failure(QStringLiteral("one profile base at a time: '%1' and '%2'")
                                       .arg(options.baseFile, word));
        } else {
            options.baseFile = word;
        }
    }
    // Tested only after the whole line has been read, so the options may come in any order.
    if (Status s = checkCombinations(options); !s)
        return s;
    if (!options.grabFile.isEmpty())
        options.splash = false;
    return options;
}

Status SeedFirstStart() {
    // Either key shows that settings were stored before. Nothing is written then, so the user's
    // own choices survive later starts.
    if (registry::contains(setting::sBaseName) || registry::contains(setting::cDIAGR))
        return Status::success();
    // The values are gathered first and handed to the store in a single call, whose status becomes
    // the result.
    QList<std::pair<QString, QVariant>> seed;
    seed.append({setting::sBaseName, QString::fromLatin1(kSampleBaseName)});
    // Base files carry no mark of their code page: they are read in the one the user's
    // language wrote them in.
    if (!registry::contains(setting::sCodePage))
        seed.append({setting::sCodePage, codePageNameForLocale(QLocale())});
    // Only colours of the Options group that have a reset number are seeded; other settings stay
    // unstored and run on their defaults.
    for (const SettingInfo& info : settingsCatalogue())
        if (info.optionsGroup && info.kind == SettingKind::Colour && info.resetNumber)
            seed.append({QString::fromLatin1(info.name), *info.resetNumber});
    return registry::setValues(seed);
}

// An empty name or an invalid date leaves that part as it is. When the profile is not found, the
// function returns before touching the date, so a failed call changes nothing.
bool SelectProfileAndDate(TMainForm1& window, const QString& profile, const Date& date) {
    if (!profile.isEmpty()) {
        const ProfileId id = window.session().profileList().findId(profile, Qt::CaseInsensitive);
        if (!id.isValid())
            return false;
        window.session().selectProfile(id); // the window follows
    }
    if (date.isValid()) {
        window.setCalendarDate(date); // the window follows
    }
    return true;
}

static void showError(const QString& text) {
    std::fprintf(stderr, "vantrel: %s\n", qPrintable(text));
}

namespace {

// A scripted run: the picture of the window (or of the window named by --show) of the profile
// and date asked for, saved as a picture or printed as a PDF page.
int RunScripted(TMainForm1& window, const StartOptions& options) {
    if (!SelectProfileAndDate(window, options.profile, options.date)) {
        showError(QStringLiteral("no profile named '%1' in the base").arg(options.profile));
        return 1;
    }
    // Checked before a window is opened, since the open functions return only a widget and have no
    // way to report an unknown partner.
    if (!options.partner.isEmpty() &&
        window.session().profileList().find(options.partner, Qt::CaseInsensitive) < 0) {
        showError(QStringLiteral("no profile named '%1' in the base").arg(options.partner));
        return 1;
    }
    // Without --show the main window itself is pictured, as it also is for --print-pdf.
    QWidget* pictured = &window;
    if (!options.show.isEmpty())
        pictured = FindShowableWindow(options.show)->open(window, options);
    // No event loop runs in a scripted run, so the events left by showing windows and changing the
    // selection are handled here, before the picture is taken.
    QCoreApplication::processEvents();
    // The window's own contents: a scripted run does not wait for a window manager's frame.
    const QImage picture = pictured->grab().toImage();
    // The option rules allow only one of the two files, so a run that gets past this block has a
    // picture file to save.
    if (!options.printPdfFile.isEmpty()) {
        const PrintedPicture page{QString::fromUtf8(kProductTitle), picture,
                                  QDateTime::currentDateTime()};
        // A page that could not be made and a file that could not be written both end up in one
        // status, so a single test below reports either.
        const Result<QByteArray> pdf = PrintedPicturePdf(page);
        const Status saved = pdf ? saveWholeFile(options.printPdfFile, *pdf)
                                 : Status::failure(QStringLiteral("Cannot save %1: %2")
                                                       .arg(options.printPdfFile, pdf.message()));
        if (!saved) {
            showError(saved.message());
            return 1;
        }
        return 0;
    }
    if (const Status saved = SavePicture(options.grabFile, picture); !saved) {
        showError(saved.message());
        return 1;
    }
    return 0;
}

} // namespace

int RunProgram(QApplication& app, const StartOptions& options) {
    const ProgramFolder::Choice folder = ProgramFolder::resolve(options.programFolder);
    if (!folder.ok()) {
        showError(folder.error);
        // A scripted run must not wait for somebody to close a message box, so it gets the text on
        // the error stream alone.
        if (!options.scripted())
            askUser(nullptr, QMessageBox::Critical, folder.error, Txt(tx::Error));
        return 1;
    }
    currentSettings().ProgramFolder = folder.folder;
    // Unseeded, the first start runs on the missing-value defaults; the window reports the
    // store's failure at its first write.
    if (Status s = SeedFirstStart(); !s)
        showError(s.message());
    // Made absolute before anything can change the working folder; opened by the first show.
    SetRunBase(options.baseFile);
    // Leaves before the main window and the splash are made: sending the reminders needs neither.
    // The folder, the settings and the run base are ready by this point.
    if (options.remindNow)
        return RunRemindNow(options.date);

    auto window = std::make_unique<TMainForm1>();
    TMiscForm1 holder; // never shown
    std::unique_ptr<TSplash1> splash;
    if (options.splash) {
        splash = std::make_unique<TSplash1>();
        splash->show();
        // Paints at once. The event loop is not running yet, so an ordinary update would wait
        // while the start goes on.
        splash->repaint();
        window->setSplash(splash.get());
    }
    // Does nothing without a splash, so the steps below need no test of their own.
    auto progress = [&](int delay, int from, int to) {
        if (splash)
            splash->SplashProgress(delay, from, to);
    };
    progress(20, 0, 10);
    // The settings in force, as the Options window reads them when it is created.
    ReadOptionsFromStore(currentSettings());
    // Nine runs of ten positions: k = 0 draws 10 to 20 and k = 8 draws 90 to 100. With the runs
    // before and after, this function covers positions 0 to 120 of the bar's 232, in 12 runs of
    // about 20 milliseconds each.
    for (int k = 0; k <= 8; ++k)
        progress(20, 10 * k + 10, 10 * k + 20);
    progress(20, 100, 110);
    progress(20, 110, 120);

    // This has to come before FormShow, which opens the base, so that message boxes raised from
    // there on are already diverted. Each question is answered with Ok.
    if (options.scripted()) {
        // A scripted run has nobody to answer message boxes: errors go to the error stream.
        setMessageAsker([](QWidget*, QMessageBox::Icon, const QString& text, const QString&,
                           QMessageBox::StandardButtons) {
            showError(text);
            return QMessageBox::Ok;
        });
        window->setFadeOnClose(false);
    }
    // In the tray the window stays hidden, unless the desktop has no tray to show instead.
    const bool inTray = options.tray && QSystemTrayIcon::isSystemTrayAvailable();
    if (!inTray)
        window->show();
    // Called for a window hidden in the tray as well, because the start depends on its result and
    // not on the window being visible.
    const bool shown = window->FormShow();
    // The window holds a plain pointer to the splash, so it is taken back before the splash is
    // destroyed.
    window->setSplash(nullptr);
    splash.reset();
    if (!shown) {
        // The event loop will not be entered after a failed start, so events still waiting get
        // their turn here.
        QCoreApplication::processEvents();
        return 1;
    }
    if (!options.scripted()) {
        // Queued, so that quit runs from the event loop after the code that emitted the signal has
        // returned, and not in the middle of it.
        QObject::connect(window.get(), &TMainForm1::programEnded, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        // Lives on the stack for the length of the event loop. The window only borrows the
        // pointer, which is withdrawn after exec returns and before the object goes out of scope.
        TrayReminders reminders(*window);
        window->setTray(&reminders);
        // Passes on whether the window really stayed hidden, not merely whether --tray was given:
        // on a desktop without a tray the value is false and the window has been shown.
        reminders.applyRules(inTray);
        const int code = app.exec();
        window->setTray(nullptr);
        return code;
    }

    return RunScripted(*window, options);
}

} // namespace vantrel
