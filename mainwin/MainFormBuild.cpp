// The main window's controls and their layout, in logical pixels of the 560 x 364 client area.
#include "MainForm.h"

#include "DayColourPanel.h"
#include "DayPanel.h"
#include "DiagramDrag.h"
#include "HexagramView.h"
#include "NavigationBar.h"
#include "ProfileLinkButtons.h"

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
}

void TMainForm1::buildUpperPanel(QWidget* upper) {
    buildProfileGroup(upper);
    RightImage1 = new ImageControl(QStringLiteral("RightImage1"), upper, {399, 2, 159, 164});
    GroupBox2 = new QGroupBox(upper);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(399, 2, 159, 164);
    m_day = new DayPanel(m_session, upper, GroupBox1, GroupBox2, Panel2, this);
    connect(m_day, &DayPanel::todayPressed, this, &TMainForm1::HideDescriptionViewer);
    connect(m_day, &DayPanel::cycleNameClicked, this, [this](QLabel* name) { ZodIm1Click(name); });
    buildSignPanels(upper);
    buildDateGroup(upper);
}

// Left: the profile.
void TMainForm1::buildProfileGroup(QWidget* upper) {
    LeftImage1 = new ImageControl(QStringLiteral("LeftImage1"), upper, {2, 2, 159, 164});
    GroupBox1 = new QGroupBox(upper);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(2, 2, 159, 164);
    Combo1 = new QComboBox(GroupBox1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(6, 16, 147, 22);
    Combo1->setMaxVisibleItems(16);
    ProfileDate1 = label(QStringLiteral("ProfileDate1"), {}, GroupBox1, {6, 40, 147, 15});
    MP1 = label(QStringLiteral("MP1"), QStringLiteral("Moon phase:"), GroupBox1, {6, 57, 84, 15});
    MoonIm1 = new ImageControl(QStringLiteral("MoonIm1"), GroupBox1, {93, 56, 60, 60});
    SetHint(MoonIm1, QStringLiteral("|Moon Phase for profile's Birthday"));
    LabelMoon1 = label(QStringLiteral("LabelMoon1"), {}, MoonIm1, {2, 44, 20, 14});
    LabelMoon1->setStyleSheet(QStringLiteral("color: white"));
    ProfAgeLabel0 = label(QStringLiteral("ProfAgeLabel0"), QStringLiteral("Profile's Age:"),
                          GroupBox1, {6, 73, 84, 15});
    InYearsLabel0 = label(QStringLiteral("InYearsLabel0"), QStringLiteral("In years:"), GroupBox1,
                          {6, 87, 50, 15});
    Years1 = label(QStringLiteral("Years1"), {}, GroupBox1, {58, 87, 34, 15});
    InDaysLabel0 = label(QStringLiteral("InDaysLabel0"), QStringLiteral("In days:"), GroupBox1,
                         {6, 101, 50, 15});
    Days1 = label(QStringLiteral("Days1"), {}, GroupBox1, {58, 101, 34, 15});
}

// Centre, under the calendar: the two sign panels.
void TMainForm1::buildSignPanels(QWidget* upper) {
    Panel3 = panel(QStringLiteral("Panel3"), upper, {166, 130, 113, 36});
    ZodIm1 = new ImageControl(QStringLiteral("ZodIm1"), Panel3, {1, 2, 32, 32});
    ChZodIm1 = new ImageControl(QStringLiteral("ChZodIm1"), Panel3, {34, 2, 64, 32});
    ChEIm1 = new ImageControl(QStringLiteral("ChEIm1"), Panel3, {98, 2, 15, 32});
    Panel7 = panel(QStringLiteral("Panel7"), upper, {281, 130, 113, 36});
    ZodIm2 = new ImageControl(QStringLiteral("ZodIm2"), Panel7, {1, 2, 32, 32});
    ChZodIm2 = new ImageControl(QStringLiteral("ChZodIm2"), Panel7, {34, 2, 64, 32});
    ChEIm2 = new ImageControl(QStringLiteral("ChEIm2"), Panel7, {98, 2, 15, 32});
}

// Right: the current date, and the partner's panel of compare mode.
void TMainForm1::buildDateGroup(QWidget* upper) {
    MoonIm2 = new ImageControl(QStringLiteral("MoonIm2"), GroupBox2, {93, 56, 60, 60});
    LabelMoon2 = label(QStringLiteral("LabelMoon2"), {}, MoonIm2, {2, 44, 20, 14});
    LabelMoon2->setStyleSheet(QStringLiteral("color: white"));
    m_hexagram = new HexagramView(GroupBox2, this);
    Combo2 = new QComboBox(GroupBox2);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setGeometry(6, 16, 147, 22);
    Combo2->hide();
    MP2 = label(QStringLiteral("MP2"), QStringLiteral("Moon phase"), GroupBox2, {6, 57, 84, 15});
    MP2->hide();
    // The partner's age, where the first profile's is on the left.
    ProfAgeLabel1 = label(QStringLiteral("ProfAgeLabel1"), QStringLiteral("Profile's Age:"),
                          GroupBox2, {6, 73, 84, 15});
    InYearsLabel1 = label(QStringLiteral("InYearsLabel1"), QStringLiteral("In years:"), GroupBox2,
                          {6, 87, 50, 15});
    Years2 = label(QStringLiteral("Years2"), {}, GroupBox2, {58, 87, 34, 15});
    InDaysLabel1 = label(QStringLiteral("InDaysLabel1"), QStringLiteral("In days:"), GroupBox2,
                         {6, 101, 50, 15});
    Days2 = label(QStringLiteral("Days2"), {}, GroupBox2, {58, 101, 34, 15});
    for (QLabel* l : {ProfAgeLabel1, InYearsLabel1, Years2, InDaysLabel1, Days2})
        l->hide();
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
