#pragma once
// The commands of the main window's menu and tool bar. Each command is one QAction, built from
// one row of the command table (MainFormCommands.cpp): its object name, texts, icon, shortcut
// and handler. A command on both the menu and the tool bar is the same action in both places,
// so it is enabled, checked and translated once.

#include <cstddef>

namespace vantrel {

enum class Command {
    AddProfile,
    EditProfile,
    DeleteProfile,
    SearchProfile,
    Compare,
    CompareGraph,
    HtmlReport,
    Print,
    PrinterSetup,
    Exit,
    NextGreenBand,
    NextRedBand,
    Preferences,
    DatabaseManager,
    HoroscopeCorrelations,
    Help,
    ThisDayInHistory,
    About,
    OpenIcq,
    SaveGraphics,
    Calculator,
    ExportCalendar,
};
inline constexpr std::size_t kCommandCount = std::size_t(Command::ExportCalendar) + 1;

} // namespace vantrel
