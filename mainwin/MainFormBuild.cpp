// The main window's controls and their layout, in logical pixels of the 560 x 364 client area.
#include "MainForm.h"

#include "DayColourPanel.h"
#include "DayPanel.h"
#include "DiagramDrag.h"
#include "HexagramView.h"
#include "NavigationBar.h"
#include "ProfileLinkButtons.h"
#include "ProfilePanel.h"

#include "BgrColour.h"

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
    m_drag = new DiagramDrag(m_session, Image1, *m_navigation, PopupCol1, this);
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
    for (int k = 0; k < 4; ++k) {
        DateLabels[k] = label(QStringLiteral("DateLabel%1").arg(k), {}, lower, {0, 1, 60, 14});
    }

    StateFrame1 = panel(QStringLiteral("StateFrame1"), lower, {4, 16, 53, 120});
    StateFrame1->setAutoFillBackground(true);
    StatePanel1 = panel(QStringLiteral("StatePanel1"), StateFrame1, {2, 2, 49, 102});
    StatePanel1->setAutoFillBackground(true);
    ImageBars = new ImageControl(QStringLiteral("ImageBars"), StatePanel1, {1, 1, 47, 100});
    // Compare mode's rating picture between two gradient strips, over the state bars.
    SmileTopIm1 = new ImageControl(QStringLiteral("SmileTopIm1"), StatePanel1, {1, 1, 47, 30});
    Image3 = new ImageControl(QStringLiteral("Image3"), StatePanel1, {4, 31, 40, 40});
    SmileBottomIm1 =
        new ImageControl(QStringLiteral("SmileBottomIm1"), StatePanel1, {1, 71, 47, 30});
    for (QWidget* w : {SmileTopIm1, Image3, SmileBottomIm1})
        w->hide();
    static const char* letters[3] = {"P", "E", "I"};
    static const char* letterNames[3] = {"PLabel1", "ELabel1", "ILabel1"};
    static const uint32_t letterColours[3] = {0x0000FF, 0xFFFF00, 0x00FF00};
    for (int k = 0; k < 3; ++k) {
        auto* l = label(QString::fromLatin1(letterNames[k]), QString::fromLatin1(letters[k]),
                        StateFrame1, {5 + 15 * k, 104, 15, 14});
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: %1").arg(bgrColour(letterColours[k]).name()));
        m_cycleLetters[size_t(k)] = l;
    }

    PanelImage1 = panel(QStringLiteral("PanelImage1"), lower, {60, 16, 402, 102});
    PanelImage1->setFrameShape(QFrame::Box);
    Image1 = new ImageControl(QStringLiteral("Image1"), PanelImage1, {1, 1, 400, 100});
    Image1->setContextMenuPolicy(Qt::PreventContextMenu);
    Select = new QPushButton(PanelImage1);
    Select->setObjectName(QStringLiteral("Select"));
    Select->hide();
    SetHint(Select, QStringLiteral("|Click here to Select Date and View Graph"));
    connect(Select, &QPushButton::clicked, this, &TMainForm1::SelectClick);

    Panel4 = panel(QStringLiteral("Panel4"), lower, {60, 120, 402, 12});
    Panel4->setFrameShape(QFrame::Box);
    Image2 = new ImageControl(QStringLiteral("Image2"), Panel4, {1, 1, 400, 10});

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

} // namespace vantrel
