// The main window's controls and their layout, in logical pixels of the 560 x 364 client area.
#include "MainForm.h"

#include "DayColourPanel.h"
#include "DayPanel.h"
#include "DiagramPanel.h"
#include "HexagramView.h"
#include "Languages.h"
#include "NavigationBar.h"
#include "ProfileLinkButtons.h"
#include "ProfilePanel.h"
#include "Umoon.h"

#include "BgrColour.h"
#include "CurrentSettings.h"
#include "Gradfill.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {

constexpr int kClientWidth = 560;
constexpr int kToolBarHeight = 26;
constexpr int kUpperHeight = 169;
constexpr int kLowerHeight = 152;
constexpr int kStatusHeight = 17;

QLabel* label(const QString& name, const QString& text, QWidget* parent, const QRect& r) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(r);
    return l;
}

QFrame* panel(const QString& name, QWidget* parent, const QRect& r) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(r);
    return f;
}

} // namespace

void TMainForm1::buildWindow() {
    setObjectName(QStringLiteral("MainForm1"));
    // A compact face, as the fixed layout is measured for it.
    QFont face = font();
    face.setPixelSize(11);
    setFont(face);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    central->setFixedSize(kClientWidth, kToolBarHeight + kUpperHeight + kLowerHeight);
    setCentralWidget(central);

    CoolBar1 = new QWidget(central);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    CoolBar1->setGeometry(0, 0, kClientWidth, kToolBarHeight);
    ToolBar1 = new QToolBar(CoolBar1);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 0, kClientWidth, kToolBarHeight);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);

    Panel1 =
        panel(QStringLiteral("Panel1"), central, {0, kToolBarHeight, kClientWidth, kUpperHeight});
    Panel2 = panel(QStringLiteral("Panel2"), central,
                   {0, kToolBarHeight + kUpperHeight, kClientWidth, kLowerHeight});
    // The backgrounds first: the views' controls stand over them.
    DiagrImage1 = new ImageControl(QStringLiteral("DiagrImage1"), Panel2, {0, 0, 560, 152});
    buildUpperPanel(Panel1);
    buildLowerPanel(Panel2);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(kStatusHeight + 2);
    StatusPanel0 = new QLabel(bar);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setMinimumWidth(1); // the hints take what the base name leaves
    StatusPanel1 = new QLabel(bar);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel1->setFixedWidth(70);
    StatusPanel1->setAlignment(Qt::AlignCenter);
    bar->addWidget(StatusPanel0, 1);
    bar->addWidget(StatusPanel1);
    setStatusBar(bar);

    buildCommands();
    m_diagram->followDrag(*m_navigation, PopupCol1);
    buildProfileWindows();
    buildCompareMode();
    buildDescriptionViewer();
    orderTabAcrossViews();
}

void TMainForm1::buildUpperPanel(QWidget* upper) {
    LeftImage1 = new ImageControl(QStringLiteral("LeftImage1"), upper, {2, 2, 159, 164});
    GroupBox1 = new QGroupBox(upper);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(2, 2, 159, 164);
    RightImage1 = new ImageControl(QStringLiteral("RightImage1"), upper, {399, 2, 159, 164});
    GroupBox2 = new QGroupBox(upper);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(399, 2, 159, 164);
    m_profile = new ProfilePanel(m_session, upper, GroupBox1, GroupBox2, this);
    connect(m_profile, &ProfilePanel::moonCaptionClicked, this, &TMainForm1::HideDescriptionViewer);
    m_day = new DayPanel(m_session, upper, GroupBox1, GroupBox2, Panel2, this);
    connect(m_day, &DayPanel::todayPressed, this, &TMainForm1::HideDescriptionViewer);
    connect(m_day, &DayPanel::cycleNameClicked, this, [this](QLabel* name) { ZodIm1Click(name); });
    buildDateGroup(upper);
}

// Right: the current date, and the partner's panel of compare mode.
void TMainForm1::buildDateGroup(QWidget* upper) {
    m_hexagram = new HexagramView(GroupBox2, this);
    // The photo and description buttons of both profiles, where the cycle rows are outside
    // compare mode.
    m_links = new ProfileLinkButtons(m_session, GroupBox1, GroupBox2, this);

    // In the calendar's place in compare mode; the sign panels stay visible below it.
    CompareBox1 = new QGroupBox(QStringLiteral(" Biorhythms Compatibility "), upper);
    CompareBox1->setObjectName(QStringLiteral("CompareBox1"));
    CompareBox1->setGeometry(166, 2, 228, 126);
    CompareBox1->hide();
}

void TMainForm1::buildLowerPanel(QWidget* lower) {
    m_diagram = new DiagramPanel(m_session, lower, this);
    connect(m_diagram, &DiagramPanel::selectPressed, this, &TMainForm1::SelectClick);
    connect(m_diagram, &DiagramPanel::dayShown, this, [this](int32_t t, int ratio) {
        m_hexagram->draw(t, ratio);
        m_hexagram->image()->setAccessibleName(
            Txt(tx::HexagramNumber).arg(HexagramNumber(HexagramOf(t))));
        m_dayColour->paint(t);
    });
    // Compare mode's rating picture between two gradient strips, over the state bars.
    QWidget* bars = m_diagram->statePanel();
    SmileTopIm1 = new ImageControl(QStringLiteral("SmileTopIm1"), bars, {1, 1, 47, 30});
    Image3 = new ImageControl(QStringLiteral("Image3"), bars, {4, 31, 40, 40});
    SmileBottomIm1 = new ImageControl(QStringLiteral("SmileBottomIm1"), bars, {1, 71, 47, 30});
    for (QWidget* w : {SmileTopIm1, Image3, SmileBottomIm1})
        w->hide();

    // Navigation: backward on the left, forward on the right.
    m_navigation = new NavigationBar(m_session, lower, this);
    connect(m_navigation, &NavigationBar::stepCommand, this, &TMainForm1::HideDescriptionViewer);
    buildColourPanel(lower);
}

// The colour of the day, and compare mode's extended panel over the diagram.
void TMainForm1::buildColourPanel(QWidget* lower) {
    m_dayColour = new DayColourPanel(lower, this);
    connect(m_dayColour, &DayColourPanel::clicked, this, &TMainForm1::ColorPanel1Click);

    // Compare mode: the extended panel over the diagram and the strip, its heading where the
    // date labels are, and the best-fit search beside the heading.
    CompatPanel1 = new QWidget(lower);
    CompatPanel1->setObjectName(QStringLiteral("CompatPanel1"));
    CompatPanel1->setGeometry(60, 16, 402, 117);
    CompatPanel1->hide();
    ExtBioLabel1 = label(QStringLiteral("ExtBioLabel1"), {}, lower, {62, 1, 300, 14});
    QFont heading = ExtBioLabel1->font();
    heading.setBold(true);
    ExtBioLabel1->setFont(heading);
    ExtBioLabel1->hide();
    btnBestFit = new QPushButton(lower);
    btnBestFit->setObjectName(QStringLiteral("btnBestFit"));
    btnBestFit->setGeometry(466, 134, 90, 17);
    btnBestFit->hide();
    connect(btnBestFit, &QPushButton::clicked, this, &TMainForm1::btnBestFitClick);
}

// The gradients behind the groups and the diagram, and the sign panels' colour.
void TMainForm1::paintBackgrounds() {
    const CurrentSettings& s = currentSettings();
    const qreal ratio = devicePixelRatioF();
    auto gradient = [&](ImageControl* control, bool single) {
        QImage image(control->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        GradientFill(image, uint32_t(s.cBIOBK1), uint32_t(s.cBIOBK2), single, false, true);
        control->setImage(image);
    };
    gradient(LeftImage1, false);
    gradient(RightImage1, false);
    gradient(DiagrImage1, true);
    paintCompareBackgrounds();
    // The sign panels take the second base colour.
    for (QWidget* w : m_profile->signPanels()) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, bgrColour(uint32_t(s.cBIOBK2)));
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
}

} // namespace vantrel
