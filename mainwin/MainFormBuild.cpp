// The main window's controls and their layout, in logical pixels of the 560 x 364 client area.
#include "MainForm.h"

#include "ImageControl.h"

#include "CompareModeView.h"
#include "DayColourPanel.h"
#include "DayPanel.h"
#include "DesignControls.h"
#include "DiagramPanel.h"
#include "HexagramView.h"
#include "Languages.h"
#include "NavigationBar.h"
#include "ProfileActions.h"
#include "ProfileLinkButtons.h"
#include "ProfilePanel.h"
#include "ReadingPages.h"
#include "SecondaryWindows.h"
#include "Splash.h"
#include "StatusLine.h"
#include "Umoon.h"

#include "CurrentSettings.h"
#include "Gradfill.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>

namespace vantrel {

namespace {

// The central widget stacks three strips without gaps: the tool bar from y 0 to 26, Panel1 from 26
// to 195 and Panel2 from 195 to 347. A change to one height moves the strips below it by itself,
// but the pixel positions inside the panels are written out separately.
constexpr int kClientWidth = 560;
constexpr int kToolBarHeight = 26;
constexpr int kUpperHeight = 169;
constexpr int kLowerHeight = 152;

} // namespace

// Runs once, from the constructor, before followSession() and ApplyTexts(), which use the commands
// and menus made here. The steps depend on each other through member pointers that stay null until
// their own step has run, so their order matters more than it looks.
void TMainForm1::buildWindow() {
    setObjectName(QStringLiteral("MainForm1"));
    // A compact face, as the fixed layout is measured for it.
    QFont face = font();
    // A pixel size, unlike a point size, does not grow with the screen's font resolution, so the
    // text keeps fitting the fixed geometry. Child widgets inherit the face from the window.
    face.setPixelSize(11);
    setFont(face);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    central->setFixedSize(kClientWidth, kToolBarHeight + kUpperHeight + kLowerHeight);
    setCentralWidget(central);

    CoolBar1 = new QWidget(central);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    CoolBar1->setGeometry(0, 0, kClientWidth, kToolBarHeight);
    // The bar is a plain child of CoolBar1 and is not handed to QMainWindow::addToolBar, so the
    // main window's layout does not place it and its geometry is set by hand.
    ToolBar1 = new QToolBar(CoolBar1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 0, kClientWidth, kToolBarHeight);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);

    Panel1 = designFrame(QStringLiteral("Panel1"), central,
                         {0, kToolBarHeight, kClientWidth, kUpperHeight});
    // Must exist before buildUpperPanel(), which passes this lower panel to DayPanel.
    Panel2 = designFrame(QStringLiteral("Panel2"), central,
                         {0, kToolBarHeight + kUpperHeight, kClientWidth, kLowerHeight});
    // The backgrounds first: the views' controls stand over them.
    DiagrImage1 = new ImageControl(QStringLiteral("DiagrImage1"), Panel2, {0, 0, 560, 152});
    buildUpperPanel(Panel1);
    buildLowerPanel(Panel2);

    m_status = new StatusLine(m_session, this);

    // Comes before buildCommands(), which connects actions to m_windows, and after
    // buildLowerPanel(), which makes the navigation bar that the step requests are connected to.
    buildSecondaryWindows();
    buildCommands();
    // Needs the navigation bar from buildLowerPanel() and the pop-up menu that buildCommands()
    // makes through buildMenu(); any earlier, PopupCol1 would still be null.
    m_diagram->followDrag(*m_navigation, PopupCol1);
    buildCompareMode();
    buildDescriptionViewer();
    orderTabAcrossViews();
}

void TMainForm1::buildUpperPanel(QWidget* upper) {
    // Each picture has the rectangle of its group box and is created first, because a later
    // sibling is stacked above an earlier one. Both sides keep a margin of 2 in the 560 wide
    // panel: the right group ends at 399 + 159 = 558.
    LeftImage1 = new ImageControl(QStringLiteral("LeftImage1"), upper, {2, 2, 159, 164});
    GroupBox1 = new QGroupBox(upper);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(2, 2, 159, 164);
    RightImage1 = new ImageControl(QStringLiteral("RightImage1"), upper, {399, 2, 159, 164});
    GroupBox2 = new QGroupBox(upper);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(399, 2, 159, 164);
    m_profile = new ProfilePanel(m_session, upper, GroupBox1, GroupBox2, this);
    // Connected before m_readings exists. HideDescriptionViewer() tests that pointer, so a click
    // that came early would do nothing.
    connect(m_profile, &ProfilePanel::moonCaptionClicked, this, &TMainForm1::HideDescriptionViewer);
    m_day = new DayPanel(m_session, upper, GroupBox1, GroupBox2, Panel2, this);
    connect(m_day, &DayPanel::todayPressed, this, &TMainForm1::HideDescriptionViewer);
    m_hexagram = new HexagramView(GroupBox2, this);
    // The photo and description buttons of both profiles, where the cycle rows are outside
    // compare mode.
    m_links = new ProfileLinkButtons(m_session, GroupBox1, GroupBox2, this);
}

void TMainForm1::buildLowerPanel(QWidget* lower) {
    m_diagram = new DiagramPanel(m_session, lower, this);
    connect(m_diagram, &DiagramPanel::selectPressed, this, &TMainForm1::SelectClick);
    // The diagram is the source of the shown day: one signal redraws the hexagram, renames it for
    // screen readers and repaints the day's colour. The lambda reads the members when the signal
    // arrives, so m_dayColour may be created further down, but no day may be shown before that.
    connect(m_diagram, &DiagramPanel::dayShown, this, [this](int32_t t, int ratio) {
        m_hexagram->draw(t, ratio);
        m_hexagram->image()->setAccessibleName(
            Txt(tx::HexagramNumber).arg(HexagramNumber(HexagramOf(t))));
        m_dayColour->paint(t);
    });
    // Navigation: backward on the left, forward on the right.
    m_navigation = new NavigationBar(m_session, lower, this);
    connect(m_navigation, &NavigationBar::stepCommand, this, &TMainForm1::HideDescriptionViewer);
    m_dayColour = new DayColourPanel(lower, this);
    connect(m_dayColour, &DayColourPanel::clicked, this, &TMainForm1::ColorPanel1Click);
}

// The windows the main window opens, and what they ask of it.
void TMainForm1::buildSecondaryWindows() {
    m_windows = new SecondaryWindows(m_session, *this);
    connect(m_windows, &SecondaryWindows::readingsToClose, this,
            &TMainForm1::HideDescriptionViewer);
    connect(m_windows, &SecondaryWindows::stepBackRequested, m_navigation,
            &NavigationBar::RRRsbtnClick);
    connect(m_windows, &SecondaryWindows::stepForwardRequested, m_navigation,
            &NavigationBar::FFFsbtnClick);
    ProfileActions& actions = m_windows->profileActions();
    connect(&actions, &ProfileActions::closeRequested, this, [this] {
        // Cleared before close(), because closeEvent() reads the flag during that call.
        m_fadeOnClose = false; // nothing has been drawn yet
        close();
    });
    // The splash is looked up when the signal arrives, since setSplash() can only be called after
    // this constructor has finished. Hiding it keeps it from standing over the question.
    connect(&actions, &ProfileActions::aboutToAsk, this, [this] {
        if (m_splash)
            m_splash->hide();
    });
}

// The description pages of the readings over the diagram.
void TMainForm1::buildDescriptionViewer() {
    // The pages lie over the diagram's frame and follow pictures of other views, so the profile,
    // day, diagram and hexagram views must all exist by now.
    m_readings = new ReadingPages(m_session, m_diagram->frame(), this);
    QList<ImageControl*> pictures;
    for (ImageControl* picture : m_profile->readingPictures())
        pictures << picture;
    pictures << m_hexagram->image();
    const auto moons = m_profile->moons();
    m_readings->follow(pictures, {moons.begin(), moons.end()});
    connect(m_day, &DayPanel::cycleNameClicked, m_readings,
            [this](QLabel* name) { m_readings->clicked(name, true); });
    // command() returns null until buildCommands() has run, which is why the viewer is built after
    // the commands.
    connect(command(Command::Print), &QAction::triggered, m_readings, &ReadingPages::hide);
}

// The gradients behind the groups and the diagram, and the sign panels' colour.
void TMainForm1::paintBackgrounds() {
    const CurrentSettings& s = currentSettings();
    const qreal ratio = devicePixelRatioF();
    // The image is made in device pixels and then marked with the ratio, so it fills the control
    // exactly and stays sharp. At ratio 2, LeftImage1 of 159 x 164 gets an image of 318 x 328. The
    // ratio is read on each call, so a move to another screen needs a new call, which
    // refreshRatio() makes.
    auto gradient = [&](ImageControl* control, bool single) {
        QImage image(control->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        GradientFill(image, uint32_t(s.cBIOBK1), uint32_t(s.cBIOBK2), single, false, true);
        control->setImage(image);
    };
    gradient(LeftImage1, false);
    gradient(RightImage1, false);
    gradient(DiagrImage1, true);
    m_compare->paintBackgrounds();
    // The sign panels take the second base colour.
    for (QWidget* w : m_profile->signPanels()) {
        // A copy is changed, so the panel's other palette colours stay. Without the automatic fill
        // a child widget would not paint its Window colour, and the gradient behind it would show
        // through.
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, bgrColour(uint32_t(s.cBIOBK2)));
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
}

} // namespace vantrel
