// Compare mode from the main window: the Compare command and tool button, the graph toggle,
// the views compare mode changes, the return to the single view and the caption.
#include "MainForm.h"

#include "CompareModeView.h"
#include "HexagramView.h"
#include "LanguageRefresh.h"
#include "ProfileLinkButtons.h"
#include "SecondaryWindows.h"
#include <QAction>
#include <QMenu>

namespace vantrel {

// Copies pointers to the panels, commands and windows into the parts, so all of them must exist
// before this runs.
void TMainForm1::buildCompareMode() {
    CompareModeParts parts;
    parts.profile = m_profile;
    parts.day = m_day;
    parts.diagram = m_diagram;
    parts.links = m_links;
    parts.navigation = m_navigation;
    parts.dayColour = m_dayColour;
    parts.partnerGroup = GroupBox2;
    parts.graph = command(Command::CompareGraph);
    parts.hidden = {m_hexagram->panel()};
    parts.actions = {command(Command::AddProfile), command(Command::EditProfile),
                     command(Command::DeleteProfile), command(Command::ThisDayInHistory),
                     command(Command::DatabaseManager)};
    // The menu is found by its object name, not its translated title. Its menuAction stands for
    // the whole menu, so disabling that one action closes all its entries.
    for (const auto& [menu, key] : m_menus)
        if (menu->objectName() == QLatin1String("Search1"))
            parts.actions << menu->menuAction();
    parts.tables = m_windows;
    m_compare = new CompareModeView(m_session, Panel1, Panel2, std::move(parts), this);
    connect(m_compare, &CompareModeView::compared, this, [this] { ShowTitle(2); });
    connect(m_compare, &CompareModeView::bestFitPressed, m_windows,
            &SecondaryWindows::btnBestFitClick);
    // The view connected to this signal in its constructor, and Qt calls slots in connection
    // order. On leaving, the controls are therefore switched back before leaveCompareMode rebuilds
    // the single view.
    connect(&m_session, &BaseSession::compareModeChanged, this, [this](bool on) {
        if (!on)
            leaveCompareMode();
    });
}

void TMainForm1::btnCompare1Click() {
    // The command's checked state is the mode asked for, so it has to be up to date before this is
    // called.
    m_session.setCompareMode(command(Command::Compare)->isChecked());
}

void TMainForm1::Compare1Click() {
    // toggle() flips the check without emitting triggered, so the handler is called directly
    // afterwards.
    command(Command::Compare)->toggle();
    btnCompare1Click();
}

// The single view again, on today.
void TMainForm1::leaveCompareMode() {
    applyModeTexts();
    Combo1Click();
    m_links->showLinks();
}

void TMainForm1::CompareRefresh() {
    m_compare->refresh();
}

void TMainForm1::Combo2Change() {
    HideDescriptionViewer();
    if (m_session.compareMode())
        CompareRefresh();
    // CompareRefresh uses the view's plain refresh, which does not emit compared, so the caption
    // is set here.
    ShowTitle(2);
}

void TMainForm1::btnCompGraph1Click() {
    if (m_session.compareMode())
        m_compare->showGraph();
}

void TMainForm1::ShowTitle(int mode) {
    const QString& first = m_session.profile().name;
    // With no profile name the caption stays as it was, as it does for a mode other than 1 or 2.
    if (first.isEmpty())
        return;
    if (mode == 1)
        setWindowTitle(mainWindowCaption(first));
    else if (mode == 2)
        setWindowTitle(mainWindowCaption(first) + QStringLiteral(" & ") + m_session.partner().name);
}

} // namespace vantrel
