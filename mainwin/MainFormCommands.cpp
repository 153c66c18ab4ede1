// The command table of the main window and the menu, tool bar and pop-up menu built from it.
// A command's texts, icon, shortcut and handler are written down once, here; the menu and the
// tool bar only say where each command stands.
#include "MainForm.h"

#include "ImageControl.h"
#include "LanguageRefresh.h"
#include "Pictures.h"
#include "SecondaryWindows.h"
#include "Uconstants.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <optional>

namespace vantrel {

namespace {

// Who runs a command: the main window itself, or the window it opens.
struct Handler {
    // The constructors are implicit so that a table row can name a member function, or nullptr,
    // directly. The class of the member function picks the overload, so at most one of the two
    // pointers is set, and nullptr leaves both empty.
    constexpr Handler(std::nullptr_t) {}
    constexpr Handler(void (TMainForm1::*own)()) : own(own) {}
    constexpr Handler(void (SecondaryWindows::*opens)()) : opens(opens) {}
    // buildCommands() enables an action by this test, so a row without a handler shows a greyed
    // command instead of one that does nothing when chosen.
    explicit operator bool() const { return own || opens; }
    void (TMainForm1::*own)() = nullptr;
    void (SecondaryWindows::*opens)() = nullptr;
};

// The rows are filled in by position, so a new field or a changed order here means changing every
// row. Text keys are held as pointers and looked up only when texts are applied, which lets one
// table serve every language.
struct CommandRow {
    // The index into m_commands, so the order of the rows is free. Each command needs exactly one
    // row: the static_assert compares only the counts, and a command listed twice in place of
    // another would leave the other's action null.
    Command command;
    const char* action;     // object name of the action (the menu item)
    // A row that names a button must also stand in kToolBar, because buildToolBar() looks up that
    // button and uses it without a null test.
    const char* button;     // object name of its tool button; null: not on the tool bar
    const TextKey* textKey; // the menu text's key; null: the caption stays
    const char* caption;    // the menu text before the interface texts apply
    const TextKey* hintKey; // the tool button hint's key; null: the hint stays
    // Written as "tooltip|status text": "Search|Search for Profile by Name" gives the tooltip
    // "Search" and the longer part in the status line.
    const char* hint;       // the tool button hint before the interface texts apply
    int icon;               // Pictures::ToolIcon
    // Must not be a null pointer, as buildCommands() reads its first character to see whether it
    // is empty.
    const char* shortcut;   // empty: none
    Handler handler;        // null: a window of later work, present and disabled
    // Qt flips the check mark itself when the user triggers such an action. For Compare the
    // session also sets it, through setChecked, which does not emit triggered and so does not run
    // the handler again.
    bool checkable;
};

// clang-format off
const CommandRow kCommands[] = {
    {Command::AddProfile, "New1", "Add1", &tx::AddProfile, "Add Profile",
     &tx::AddProfile, "Add Profile|Add Profile", Pictures::AddProfileIcon, "Ctrl+Alt+N",
     &SecondaryWindows::Add1Click, false},
    {Command::EditProfile, "EditProfile1", "btnEditProfile1", &tx::EditProfile, "Edit Profile",
     &tx::EditProfile, "Edit Profile", Pictures::EditProfileIcon, "Ctrl+Alt+E",
     &SecondaryWindows::btnEditProfile1Click, false},
    {Command::DeleteProfile, "Delete1", "Del1", &tx::DeleteProfile, "Delete Profile",
     &tx::DeleteProfile, "Delete Profile|Delete Profile", Pictures::DeleteProfileIcon,
     "Ctrl+Alt+D", &SecondaryWindows::Del1Click, false},
    {Command::SearchProfile, "SearchforProfile1", "SearchProfile1", &tx::SearchForProfile,
     "Search for Profile", &tx::SearchForProfile, "Search|Search for Profile by Name",
     Pictures::SearchProfileIcon, "Ctrl+Alt+S", &SecondaryWindows::SearchforProfile1Click, false},
    {Command::Compare, "Compare1", "btnCompare1", &tx::Compare, "Compare", &tx::Compare,
     "Compatibility Mode|Profiles Compatibility Mode", Pictures::CompareIcon, "Ctrl+Alt+C",
     &TMainForm1::btnCompare1Click, true},
    {Command::CompareGraph, "btnCompGraph1Action", "btnCompGraph1", nullptr, "Biorhythms Graph",
     &tx::BiorhythmsGraph, "Biorhythms Graph", Pictures::BiorhythmGraphIcon, "Ctrl+Alt+B",
     &TMainForm1::btnCompGraph1Click, true},
    {Command::HtmlReport, "GenerateReport1", nullptr, &tx::GenerateHTMLReport,
     "Generate HTML Report", nullptr, "", Pictures::HtmlReportIcon, "",
     &SecondaryWindows::GenerateReport1Click, false},
    {Command::Print, "Print1", "btnPrint1", &tx::Print, "Print...", &tx::Print, "Print|Print",
     Pictures::PrintIcon, "Ctrl+Alt+P", &SecondaryWindows::Print1Click, false},
    {Command::PrinterSetup, "PrinterSetup1", nullptr, &tx::PrinterSetup, "Printer Setup...",
     nullptr, "", Pictures::PrinterSetupIcon, "", &SecondaryWindows::PrinterSetup1Click, false},
    {Command::Exit, "Exit1", "btnExit1", &tx::Exit, "Exit", &tx::Exit, "Exit|Exit",
     Pictures::ExitIcon, "Ctrl+Alt+X", &TMainForm1::Exit1Click, false},
    {Command::NextGreenBand, "NextGreenZone1", nullptr, &tx::NextGreenBand, "Next Green Band",
     nullptr, "", Pictures::NextGreenBandIcon, "Ctrl+Alt+G", &TMainForm1::NextGreenZone1Click,
     false},
    {Command::NextRedBand, "NextRedZone1", nullptr, &tx::NextRedBand, "Next Red Band", nullptr,
     "", Pictures::NextRedBandIcon, "Ctrl+Alt+R", &TMainForm1::NextRedZone1Click, false},
    {Command::Preferences, "Preferences1", "btnPref1", &tx::Preferences, "Preferences",
     &tx::Preferences, "Options|Options", Pictures::OptionsIcon, "Ctrl+F9",
     &SecondaryWindows::Preferences1Click, false},
    {Command::DatabaseManager, "Database1", nullptr, &tx::DatabaseManager, "Database Manager",
     nullptr, "", Pictures::DatabaseManagerIcon, "Ctrl+F10", &SecondaryWindows::Database1Click, false},
    {Command::HoroscopeCorrelations, "HoroscopeCorrelations1", nullptr,
     &tx::HoroscopeCorrelations, "Horoscope Correlations", nullptr, "",
     Pictures::CorrelationsIcon, "Ctrl+F3", &SecondaryWindows::HoroscopeCorrelations1Click, false},
    {Command::Help, "VantrelHelp1", "HelpToolButton1", &tx::VantrelHelp, "Vantrel Help",
     &tx::Help, "Help|Help", Pictures::HelpIcon, "F1", &TMainForm1::HelpToolButton1Click,
     false},
    {Command::ThisDayInHistory, "ThisdayinaHistory1", nullptr, &tx::ThisDayInHistory,
     "This day in a History...", nullptr, "", Pictures::HistoryIcon, "Ctrl+Alt+H",
     &SecondaryWindows::ThisdayinaHistory1Click, false},
    {Command::About, "About1", "btnAbout1", &tx::About, "About...", &tx::About, "About|About",
     Pictures::AboutIcon, "Ctrl+F1", &SecondaryWindows::About1Click, false},
    {Command::OpenIcq, "btnOpenICQ1Action", "btnOpenICQ1", nullptr, "ICQ", nullptr, "ICQ",
     Pictures::IcqIcon, "Ctrl+Alt+I", &SecondaryWindows::btnOpenICQ1Click, false},
    {Command::SaveGraphics, "btnSave1Action", "btnSave1", nullptr, "Save Current Graphics",
     &tx::SaveGraphics, "Save|Save Current Graphics", Pictures::SaveIcon, "Ctrl+S", &SecondaryWindows::btnSave1Click, false},
    {Command::Calculator, "btnCalc1Action", "btnCalc1", nullptr, "Calculator", &tx::Calculator,
     "Calculator", Pictures::CalculatorIcon, "", &SecondaryWindows::btnCalc1Click, false},
    {Command::ExportCalendar, "ExportCalendar1", nullptr, &tx::ExportCalendar,
     "Export Calendar...", nullptr, "", Pictures::TodayIcon, "", &SecondaryWindows::ExportCalendar1Click,
     false},
};
// clang-format on
static_assert(std::size(kCommands) == kCommandCount);

// Where the commands stand; Separator draws a line.
constexpr auto Separator = std::optional<Command>();
using Layout = std::initializer_list<std::optional<Command>>;

// Every command stands in a menu, so that the keyboard reaches all of them (tool buttons take
// no focus).
const Layout kProfileMenu = {Command::AddProfile,
                             Command::EditProfile,
                             Command::DeleteProfile,
                             Separator,
                             Command::SearchProfile,
                             Command::Compare,
                             Command::CompareGraph,
                             Separator,
                             Command::HtmlReport,
                             Command::ExportCalendar,
                             Separator,
                             Command::SaveGraphics,
                             Command::Print,
                             Command::PrinterSetup,
                             Separator,
                             Command::Exit};
const Layout kSearchMenu = {Command::NextGreenBand, Command::NextRedBand};
// The separator at the end stands before the Language submenu, which buildMenu() appends after
// these commands.
const Layout kOptionsMenu = {Command::Preferences,
                             Command::DatabaseManager,
                             Command::HoroscopeCorrelations,
                             Separator,
                             Command::Calculator,
                             Command::OpenIcq,
                             Separator};
const Layout kHelpMenu = {Command::Help, Separator, Command::ThisDayInHistory, Separator,
                          Command::About};
// Holds the same commands as the rows with a button name, in its own order. CompareGraph keeps its
// place here although it is hidden outside compare mode.
const Layout kToolBar = {Command::AddProfile,
                         Command::EditProfile,
                         Command::DeleteProfile,
                         Separator,
                         Command::Compare,
                         Command::CompareGraph,
                         Command::SearchProfile,
                         Separator,
                         Command::OpenIcq,
                         Separator,
                         Command::SaveGraphics,
                         Command::Print,
                         Command::Preferences,
                         Command::Calculator,
                         Separator,
                         Command::About,
                         Command::Help,
                         Separator,
                         Command::Exit};
// The same two actions as in the Search menu, so their texts and state need no second update.
const Layout kDiagramPopup = {Command::NextGreenBand, Command::NextRedBand};

// Offers the icon at both densities so that Qt can choose the one that suits the screen. A picture
// that comes back null is skipped; if both are null, the icon is empty and the action still works
// by its text.
QIcon iconOf(int index) {
    QIcon icon;
    for (qreal ratio : {1.0, 2.0}) {
        const QImage image = Pictures::toolIcon(index, ratio);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// A hint on an action: the tool button shows the part before "|" as its tooltip and the
// status line the part after it (see SetHint).
void setActionHint(QAction* action, const QString& hint) {
    // Qt sends the status tip to the window as a StatusTip event when the pointer is over the
    // command, and TMainForm1::event() passes it on to the status line.
    action->setToolTip(HintTooltip(hint));
    action->setStatusTip(HintStatus(hint));
}

// Adds existing actions to a menu or tool bar without taking ownership: they stay children of the
// window, which is why one action can stand in several places. The array must already be complete,
// since an entry is used without a test.
void place(QWidget* target, const Layout& layout, const std::array<QAction*, kCommandCount>& all) {
    for (const std::optional<Command>& entry : layout) {
        if (!entry) {
            // QWidget has no addSeparator, so the real type is asked for. For a target that is
            // neither a menu nor a tool bar the separator is left out.
            if (auto* menu = qobject_cast<QMenu*>(target))
                menu->addSeparator();
            else if (auto* bar = qobject_cast<QToolBar*>(target))
                bar->addSeparator();
            continue;
        }
        // QWidget::addAction is enough here: the target is told of the new action by an event, and
        // a menu answers with an item, a tool bar with a button.
        target->addAction(all[std::size_t(*entry)]);
    }
}

} // namespace

// Makes every action first and only then the menus and the tool bar, which look the actions up in
// m_commands. m_windows must already exist, as it receives the commands that open other windows.
void TMainForm1::buildCommands() {
    for (const CommandRow& row : kCommands) {
        auto* a = new QAction(QString::fromLatin1(row.caption), this);
        a->setObjectName(QString::fromLatin1(row.action));
        a->setIcon(iconOf(row.icon));
        if (*row.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        a->setCheckable(row.checkable);
        // The table decides only the starting state; the action can be switched later, and every
        // place that shows it follows.
        a->setEnabled(bool(row.handler));
        // Rows without a button have an empty hint. Leaving the tooltip unset lets Qt fall back to
        // the action's text.
        if (row.button)
            setActionHint(a, QString::fromLatin1(row.hint));
        // The receiver goes with the kind of handler: the window for its own methods, m_windows
        // for the others. A row with neither is left unconnected.
        if (row.handler.own)
            connect(a, &QAction::triggered, this, row.handler.own);
        else if (row.handler.opens)
            connect(a, &QAction::triggered, m_windows, row.handler.opens);
        // Stored by enum value and not by row number: Compare is the fifth enumerator, so its
        // action is at index 4, where command() looks for it.
        m_commands[std::size_t(row.command)] = a;
    }
    buildMenu();
    buildToolBar();
}

void TMainForm1::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // A local row for one top-level menu. The layout is a reference to one of the lists above,
    // which live as long as the program, so nothing is copied.
    struct MenuRow {
        const char* name;
        const char* caption;
        const TextKey* textKey;
        const Layout& layout;
        bool languages; // the Language submenu closes it
    };
    // The "&" captions give Alt keys until applyCommandTexts() sets the titles from the text keys.
    // m_menus has four places, so a fifth row here needs a larger array in the header.
    const MenuRow menus[] = {
        {"File1", "&Profile", &tx::Profile, kProfileMenu, false},
        {"Search1", "&Search", &tx::Search, kSearchMenu, false},
        {"Options1", "&Options", &tx::Options, kOptionsMenu, true},
        {"Help1", "&Help", &tx::Help, kHelpMenu, false},
    };
    for (std::size_t k = 0; k < std::size(menus); ++k) {
        QMenu* menu = bar->addMenu(QString::fromLatin1(menus[k].caption));
        menu->setObjectName(QString::fromLatin1(menus[k].name));
        menu->menuAction()->setObjectName(QString::fromLatin1(menus[k].name));
        place(menu, menus[k].layout, m_commands);
        // Kept with its key so that applyCommandTexts() can set the title again in another
        // language.
        m_menus[k] = {menu, menus[k].textKey};
        // One row must have this flag, because applyCommandTexts() uses Language1 without a null
        // test.
        if (menus[k].languages) {
            Language1 = menu->addMenu(iconOf(Pictures::LanguageIcon), QStringLiteral("Language"));
            Language1->setObjectName(QStringLiteral("Language1"));
        }
    }

    // The diagram's pop-up menu.
    PopupCol1 = new QMenu(this);
    PopupCol1->setObjectName(QStringLiteral("PopupCol1"));
    // Filled from the same actions, so it can only be built once buildCommands() has made them.
    place(PopupCol1, kDiagramPopup, m_commands);
}

// The tool buttons are not created here by hand: QToolBar makes one for each action that place()
// adds, and the loop then finds and adjusts it.
void TMainForm1::buildToolBar() {
    place(ToolBar1, kToolBar, m_commands);
    // The buttons the tool bar made for the actions carry the buttons' names.
    for (const CommandRow& row : kCommands) {
        if (!row.button)
            continue;
        QAction* a = command(row.command);
        // widgetForAction() returns null for an action that is not on the bar, so the table's
        // button names and kToolBar have to agree.
        auto* button = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(a));
        button->setObjectName(QString::fromLatin1(row.button));
        button->setAutoRaise(true);
        // A height of 22 fits inside the bar's 26. The size is fixed so that neither the style nor
        // a longer text changes the row.
        button->setFixedSize(25, 22);
        button->setFocusPolicy(Qt::NoFocus);
    }
    // Hiding the action, not the button, takes the command out of the Profile menu as well as the
    // tool bar.
    command(Command::CompareGraph)->setVisible(false); // shown in compare mode only
    btnCompare1 = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(command(Command::Compare)));
    btnCompGraph1 =
        qobject_cast<QToolButton*>(ToolBar1->widgetForAction(command(Command::CompareGraph)));
}

// May run any number of times: it looks up every text again by its key and replaces what was
// there, so a change of language needs no rebuilding of menus or buttons.
void TMainForm1::applyCommandTexts() {
    QStringList titles;
    for (const auto& [menu, textKey] : m_menus)
        titles << Txt(*textKey);
    // The titles are handed over together, not one by one, so that keys can be given with the
    // whole menu bar in view. The result must keep the order and length of m_menus, as the next
    // loop pairs them by index.
    titles = withMenuKeys(titles);
    for (std::size_t k = 0; k < m_menus.size(); ++k)
        m_menus[k].first->setTitle(titles[qsizetype(k)]);
    // The submenu is not in m_menus, so its title is set separately.
    Language1->setTitle(Txt(tx::Language));
    // Three cases for the menu text. A row with a text key uses it; CompareGraph, SaveGraphics and
    // Calculator have only a hint key and take the hint's tooltip part; OpenIcq has neither and
    // keeps its caption and hint from the table.
    for (const CommandRow& row : kCommands) {
        QAction* a = command(row.command);
        if (row.textKey)
            a->setText(Txt(*row.textKey));
        else if (row.hintKey) // no menu text of its own: its hint's tooltip
            a->setText(HintTooltip(Txt(*row.hintKey)));
        if (row.hintKey)
            setActionHint(a, Txt(*row.hintKey));
    }
    // Comes last, because the loop above replaces the items' texts and would wipe out keys given
    // to them earlier.
    for (const auto& [menu, textKey] : m_menus)
        giveMenuKeys(menu);
}

} // namespace vantrel
