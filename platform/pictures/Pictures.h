#pragma once
// The program's small pictures beside the named ones of VantrelLib: the image holder's bars,
// icons, faces and scale, the main window's tool bar and menu icons, the profile list's sex
// icons, the ICQ status images, the splash picture with its progress bead, the description
// viewer's grip, the ICQ application icons and the language flags.
//
// Every function returns an image drawn at logical size × devicePixelRatio with that ratio set,
// so it shows crisply on ordinary and HiDPI screens; results are cached. An index out of range
// gives a null QImage (never a crash). Safe to call from any thread.

#include <QImage>
#include <QString>

namespace vantrel::Pictures {

// --- Image holder -------------------------------------------------------------------------------

// The shaded state bars, 13 × 50, one for each primary cycle: 0 physical (red), 1 emotional
// (blue), 2 intellectual (green). Every column has one exact colour, the same down the height.
enum class BarCycle { Physical = 0, Emotional = 1, Intellectual = 2 };
QImage stateBar(BarCycle cycle, qreal devicePixelRatio = 1.0);
// The colour of column 0..12 of a state bar (0xRRGGBB), as the bar picture has it.
QRgb stateBarColumn(BarCycle cycle, int column);

// Man and woman icons on black, 40 × 41, bright on dark so that dark pixels blend into a colour.
QImage maleIcon(qreal devicePixelRatio = 1.0);
QImage femaleIcon(qreal devicePixelRatio = 1.0);

// The ten faces of the compatibility summary, 40 × 40: level 1 is the worst match, 10 the best.
QImage face(int level, qreal devicePixelRatio = 1.0);

// The red-to-yellow-to-green scale of the compatibility summary, 100 × 10.
QImage matchScale(qreal devicePixelRatio = 1.0);

// --- Main window --------------------------------------------------------------------------------

// ImageList1 of the main window: 16 × 16 tool bar and menu icons. The tool buttons pick their
// pictures by these indices; 22 is the base list's picture, 18, 11 and 12 the ICQ window's pages
// (contact list, search, messages).
enum ToolIcon {
    AddProfileIcon = 0,       // Add1, New1
    EditProfileIcon = 1,      // btnEditProfile1, EditProfile1
    DeleteProfileIcon = 2,    // Del1, Delete1
    CompareIcon = 3,          // btnCompare1, Compare1
    BiorhythmGraphIcon = 4,   // btnCompGraph1
    SearchProfileIcon = 5,    // SearchProfile1, SearchforProfile1
    IcqIcon = 6,              // btnOpenICQ1
    SaveIcon = 7,             // btnSave1
    PrintIcon = 8,            // btnPrint1, Print1
    OptionsIcon = 9,          // btnPref1, Preferences1
    CalculatorIcon = 10,      // btnCalc1
    IcqSearchPageIcon = 11,   // ICQ window page "Search"
    IcqMessagesPageIcon = 12, // ICQ window page "Messages"
    AboutIcon = 13,           // btnAbout1, About1
    HelpIcon = 14,            // HelpToolButton1, VantrelHelp1
    ExitIcon = 15,            // btnExit1, Exit1
    NextGreenBandIcon = 16,   // NextGreenZone1
    NextRedBandIcon = 17,     // NextRedZone1
    IcqContactsPageIcon = 18, // ICQ window page "Contact List"
    DatabaseManagerIcon = 19, // Database1
    CorrelationsIcon = 20,    // HoroscopeCorrelations1
    HistoryIcon = 21,         // ThisdayinaHistory1
    BaseListIcon = 22,        // the entries of the base manager's list
    HtmlReportIcon = 23,      // GenerateReport1
    PrinterSetupIcon = 24,    // PrinterSetup1
    LanguageIcon = 25,        // Language1
    TodayIcon = 26,           // GoToday
    ToolIconCount = 27
};
QImage toolIcon(int index, qreal devicePixelRatio = 1.0);

// SexImageList of the profile lists, 16 × 16: 0 man, 1 woman.
QImage sexImage(int index, qreal devicePixelRatio = 1.0);

// --- ICQ window ---------------------------------------------------------------------------------

// The nine status images, 16 × 16, by the status image index: 0 online, 1 away, 2 do not
// disturb, 3 free for chat, 4 not available, 5 occupied, 6 invisible, 7 offline, 8 waiting for
// authorisation / status unknown.
enum { StatusImageCount = 9 };
QImage statusImage(int index, qreal devicePixelRatio = 1.0);

// The application icon while signed in (online) or not, square of the given logical size.
QImage applicationIcon(bool online, int size = 32, qreal devicePixelRatio = 1.0);

// --- Start-up and viewer ------------------------------------------------------------------------

// The splash picture, 272 × 143; its progress bar area (16, 117, 237 × 10) is left black.
QImage splash(qreal devicePixelRatio = 1.0);
// The progress slice, 5 × 10: a vertical bead whose left column holds the ten given colours top
// to bottom and whose right column is darker. Drawn pixel for pixel (ratio 1 only) because the
// splash recolours its pixels.
QImage progressBead();

// The description viewer's grip, width × 7.
QImage viewerGrip(int width = 402, qreal devicePixelRatio = 1.0);

// --- Language flags -----------------------------------------------------------------------------

// The flag of a shipped language ("English", "Deutsch", "Русский"), 20 × 13 at ratio 1; a null
// image for any other name.
QImage languageFlag(const QString& language, qreal devicePixelRatio = 1.0);

} // namespace vantrel::Pictures
