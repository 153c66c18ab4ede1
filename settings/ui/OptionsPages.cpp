// The Preferences window's controls, page by page, each named as the values' editors are
// known; their texts are set by ApplyTexts.
#include "Options.h"

#include "CodePage.h"
#include "ColourPanel.h"
#include "DateFormats.h"
#include "ImageControl.h"
#include "Uconstants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// Sets the object name and hands the same pointer back with its own type, so that a control can be
// made, named and stored in its member in one expression. The parent is whatever the caller gave
// to the constructor; nothing is owned here.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The page is made without a parent. Each build function returns it to buildPages, where
// PageControl1->addWidget takes it over; a page that is not added there would have no owner.
QWidget* page(const char* name) {
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

// Fills in the control members, which are null until this has run, so texts, connections and the
// draft can reach the controls only afterwards. The members are plain pointers: Qt's parent chain,
// which ends at this dialog, owns the widgets and deletes them with it.
void TOptionsForm1::buildPages() {
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    TreeView1 = named(new QTreeWidget(this), "TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(false);
    TreeView1->setFixedWidth(130);
    // One empty entry for each page added to PageControl1 below. Entries and pages correspond by
    // position alone (entry 3 is the calendar, as is page 3), so a new page needs a new entry here
    // and the same place in both orders.
    for (int k = 0; k < 7; ++k)
        new QTreeWidgetItem(TreeView1);
    PageControl1 = named(new QStackedWidget(this), "PageControl1");
    // A braced list is evaluated from left to right, so the pages are built as well as added in
    // this order.
    for (QWidget* w : {buildColoursPage(), buildMoonPage(), buildDiagramPage(), buildCalendarPage(),
                       buildIcqPage(), buildSoundPage(), buildRemindersPage()})
        PageControl1->addWidget(w);
    body->addWidget(TreeView1);
    body->addWidget(PageControl1, 1);
    outer->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    btnReset1 = named(new QPushButton(this), "btnReset1");
    OkBtn1 = named(new QPushButton(QStringLiteral("OK"), this), "OkBtn1");
    btnCancel1 = named(new QPushButton(this), "btnCancel1");
    // Enter presses OK, unless another push button has the focus.
    OkBtn1->setDefault(true);
    buttons->addWidget(btnReset1);
    // The stretch takes the spare width, which leaves Reset alone on the left and OK and Cancel
    // together on the right.
    buttons->addStretch(1);
    buttons->addWidget(OkBtn1);
    buttons->addWidget(btnCancel1);
    outer->addLayout(buttons);
}

QWidget* TOptionsForm1::buildColoursPage() {
    QWidget* p = page("TabSheet1Colors");
    auto* grid = new QGridLayout(p);
    const QSize panel(48, 20);
    DIAGBK1 = new ColourPanel("DIAGBK1", p, panel);
    DIAGGRID1 = new ColourPanel("DIAGGRID1", p, panel);
    CALNDBK1 = new ColourPanel("CALNDBK1", p, panel);
    CALNDTXT1 = new ColourPanel("CALNDTXT1", p, panel);
    BIOBK1 = new ColourPanel("BIOBK1", p, panel);
    BIOBK2 = new ColourPanel("BIOBK2", p, panel);
    // Row r pairs this panel with colourLabels[r], so the order here also decides which caption
    // belongs to which colour. The fifth label, colourLabels[4], is not part of the loop; it
    // stands above the two background colours.
    ColourPanel* rows[4] = {DIAGBK1, DIAGGRID1, CALNDBK1, CALNDTXT1};
    for (int r = 0; r < 4; ++r) {
        colourLabels[r] = new QLabel(p);
        colourLabels[r]->setWordWrap(true);
        grid->addWidget(colourLabels[r], r, 0, 1, 3);
        grid->addWidget(rows[r], r, 3);
    }
    edPreviewText = named(new QLineEdit(Txt(tx::Preview), p), "edPreviewText");
    // Read-only still allows the focus and selecting text, which is why the field has a place in
    // the tab order below.
    edPreviewText->setReadOnly(true);
    grid->addWidget(edPreviewText, 4, 0, 1, 4);
    colourLabels[4] = new QLabel(p);
    colourLabels[4]->setWordWrap(true);
    grid->addWidget(colourLabels[4], 5, 0, 1, 4);
    SpeedButton1 = named(new QToolButton(p), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("<->"));
    grid->addWidget(BIOBK1, 6, 0);
    grid->addWidget(SpeedButton1, 6, 1);
    grid->addWidget(BIOBK2, 6, 2);
    Image1 = new ImageControl(QStringLiteral("Image1"), p, {});
    Image1->setFixedSize(120, 60);
    grid->addWidget(Image1, 5, 3, 3, 1, Qt::AlignRight);
    grid->setRowStretch(7, 1);
    // Down the rows: the four colours, the preview, then the two background colours with the
    // swap button between them.
    setTabOrder(CALNDTXT1, edPreviewText);
    // Each call puts its second widget directly after its first, so the calls build the chain link
    // by link and must stay in this order. Without them Tab would follow the order of creation and
    // visit BIOBK1 and BIOBK2 before the preview and the swap button.
    setTabOrder(edPreviewText, BIOBK1);
    setTabOrder(BIOBK1, SpeedButton1);
    setTabOrder(SpeedButton1, BIOBK2);
    return p;
}

QWidget* TOptionsForm1::buildMoonPage() {
    QWidget* p = page("TabSheet2Moon");
    auto* box = new QVBoxLayout(p);
    HemisphereBox1 = named(new QGroupBox(p), "HemisphereBox1");
    auto* radios = new QVBoxLayout(HemisphereBox1);
    // Both buttons have HemisphereBox1 as parent, and that alone makes them exclude each other; no
    // button group is needed.
    NorthernRadio1 = named(new QRadioButton(HemisphereBox1), "NorthernRadio1");
    SouthernRadio1 = named(new QRadioButton(HemisphereBox1), "SouthernRadio1");
    radios->addWidget(NorthernRadio1);
    radios->addWidget(SouthernRadio1);
    cbLunarHorosc1 = named(new QCheckBox(p), "cbLunarHorosc1");
    box->addWidget(HemisphereBox1);
    box->addWidget(cbLunarHorosc1);
    box->addStretch(1);
    return p;
}

QWidget* TOptionsForm1::buildDiagramPage() {
    QWidget* p = page("TabSheet3Diagram");
    auto* grid = new QGridLayout(p);
    SpeedLabel1 = named(new QLabel(p), "SpeedLabel1");
    TrackBar1 = named(new QSlider(Qt::Horizontal, p), "TrackBar1");
    // The values are negative so that they rise to the right: -1000 is the end above SlowLabel1
    // and 0 the end above FastLabel1. A slider starts with the range 0 to 99 and clamps what it is
    // given, so the range must be set before any negative value is.
    TrackBar1->setRange(-1000, 0);
    TrackBar1->setSingleStep(10);
    TrackBar1->setPageStep(50);
    // A tick every 50 divides the 1000 steps into 20 parts, and one page step moves exactly one
    // tick.
    TrackBar1->setTickInterval(50);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    SlowLabel1 = named(new QLabel(p), "SlowLabel1");
    LabelDelay1 = named(new QLabel(p), "LabelDelay1");
    LabelDelay1->setAlignment(Qt::AlignCenter);
    FastLabel1 = named(new QLabel(p), "FastLabel1");
    FastLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AwerChk1 = named(new QCheckBox(p), "AwerChk1");
    ckbCriticalDays1 = named(new QCheckBox(p), "ckbCriticalDays1");
    ckbIChing1 = named(new QCheckBox(p), "ckbIChing1");
    grid->addWidget(SpeedLabel1, 0, 0, 1, 3);
    grid->addWidget(TrackBar1, 1, 0, 1, 3);
    grid->addWidget(SlowLabel1, 2, 0);
    grid->addWidget(LabelDelay1, 2, 1);
    grid->addWidget(FastLabel1, 2, 2);
    grid->addWidget(AwerChk1, 3, 0, 1, 3);
    grid->addWidget(ckbCriticalDays1, 4, 0, 1, 3);
    grid->addWidget(ckbIChing1, 5, 0, 1, 3);
    grid->setRowStretch(6, 1);
    return p;
}

QWidget* TOptionsForm1::buildCalendarPage() {
    QWidget* p = page("TabSheet4Calendar");
    auto* grid = new QGridLayout(p);
    // The loop variable is a reference to the pointer, so the new labels land in the member array
    // and not in a copy.
    for (QLabel*& l : calendarLabels)
        l = new QLabel(p);
    DateFormatCombo1 = named(new QComboBox(p), "DateFormatCombo1");
    DateFormatCombo1->addItems(LongDatePictures());
    CurrentDate1 = named(new QLabel(p), "CurrentDate1");
    ShortDateFormatCombo1 = named(new QComboBox(p), "ShortDateFormatCombo1");
    ShortDateFormatCombo1->addItems(ShortDatePictures());
    ShortDateLabel1 = named(new QLabel(p), "ShortDateLabel1");
    // The locale's full names of a Monday and a Sunday.
    StartWeekCombo1 = named(new QComboBox(p), "StartWeekCombo1");
    // Item 0 is Monday and item 1 Sunday. Only the weekday of these two dates matters; the rest of
    // the date is never shown.
    StartWeekCombo1->addItem(QLocale().toString(QDate(2001, 9, 3), QStringLiteral("dddd")));
    StartWeekCombo1->addItem(QLocale().toString(QDate(2001, 9, 9), QStringLiteral("dddd")));
    CodePageCombo1 = named(new QComboBox(p), "CodePageCombo1");
    CodePageCombo1->addItems(CodePage::windowsCodePages());
    grid->addWidget(calendarLabels[0], 0, 0, 1, 2);
    grid->addWidget(DateFormatCombo1, 1, 0);
    grid->addWidget(CurrentDate1, 1, 1);
    grid->addWidget(calendarLabels[1], 2, 0, 1, 2);
    grid->addWidget(ShortDateFormatCombo1, 3, 0);
    grid->addWidget(ShortDateLabel1, 3, 1);
    grid->addWidget(calendarLabels[2], 4, 0, 1, 2);
    grid->addWidget(StartWeekCombo1, 5, 0);
    grid->addWidget(calendarLabels[3], 6, 0, 1, 2);
    grid->addWidget(CodePageCombo1, 7, 0);
    // The spare width goes to the column of the date samples, while the combo boxes keep to the
    // left.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(8, 1);
    return p;
}

QWidget* TOptionsForm1::buildIcqPage() {
    QWidget* p = page("TabSheet5ICQ");
    auto* box = new QVBoxLayout(p);
    // All ten labels start as children of the page and move into their group boxes below. They
    // must exist before the naming loop, which uses every one of them.
    for (QLabel*& l : icqLabels)
        l = new QLabel(p);
    // The order is that of icqLabels: 0 to 4 belong to gbGeneral, 5 to 9 to gbProxy. generalFields
    // and proxyFields below follow the same order, and nothing but the position ties a caption to
    // its field.
    const char* labelNames[10] = {"lbUIN",       "lbNick",      "lbPort",      "lbServer",
                                  "lbPassword",  "lbProxyType", "lbProxyHost", "lbProxyPort",
                                  "lbProxyUser", "lbProxyPass"};
    for (int k = 0; k < 10; ++k)
        icqLabels[k]->setObjectName(QString::fromLatin1(labelNames[k]));

    gbGeneral = named(new QGroupBox(p), "gbGeneral");
    auto* general = new QGridLayout(gbGeneral);
    ed_UIN = lineEdit("ed_UIN");
    ed_Nick = lineEdit("ed_Nick");
    ed_Port = lineEdit("ed_Port");
    ed_Server = lineEdit("ed_Server");
    ed_Password = lineEdit("ed_Password");
    // Only the display is masked; text() still returns the characters as typed.
    ed_Password->setEchoMode(QLineEdit::Password);
    QLineEdit* generalFields[5] = {ed_UIN, ed_Nick, ed_Port, ed_Server, ed_Password};
    for (int k = 0; k < 5; ++k) {
        generalFields[k]->setParent(gbGeneral);
        icqLabels[k]->setParent(gbGeneral);
        // Three lines to a column, each entry taking a label cell and a field cell. For k = 2
        // (port) that is row 2, columns 0 and 1; for k = 3 (server) row 0, columns 2 and 3; for k
        // = 4 (password) row 1, columns 2 and 3.
        general->addWidget(icqLabels[k], k % 3, (k / 3) * 2);
        general->addWidget(generalFields[k], k % 3, (k / 3) * 2 + 1);
    }
    // Tab reads the two columns line by line.
    QWidget::setTabOrder(ed_UIN, ed_Server);
    // setTabOrder works only between widgets of one window, so these calls come after the fields
    // have been moved into gbGeneral.
    QWidget::setTabOrder(ed_Server, ed_Nick);
    QWidget::setTabOrder(ed_Nick, ed_Password);
    QWidget::setTabOrder(ed_Password, ed_Port);

    gbProxy = named(new QGroupBox(p), "gbProxy");
    auto* proxy = new QGridLayout(gbProxy);
    cb_ProxyType = named(new QComboBox(gbProxy), "cb_ProxyType");
    cb_ProxyType->addItems(
        {QStringLiteral("NONE"), QStringLiteral("SOCKS4"), QStringLiteral("SOCKS5")});
    cb_ProxyAuth = named(new QCheckBox(gbProxy), "cb_ProxyAuth");
    cb_ProxyResolve = named(new QCheckBox(gbProxy), "cb_ProxyResolve");
    ed_ProxyHost = lineEdit("ed_ProxyHost");
    ed_ProxyPort = lineEdit("ed_ProxyPort");
    ed_ProxyUser = lineEdit("ed_ProxyUser");
    ed_ProxyPass = lineEdit("ed_ProxyPass");
    ed_ProxyPass->setEchoMode(QLineEdit::Password);
    // An array of QWidget*, since the first entry is a combo box and the others are line edits.
    QWidget* proxyFields[5] = {cb_ProxyType, ed_ProxyHost, ed_ProxyPort, ed_ProxyUser,
                               ed_ProxyPass};
    for (int k = 0; k < 5; ++k) {
        proxyFields[k]->setParent(gbProxy);
        icqLabels[5 + k]->setParent(gbProxy);
        // The proxy captions start at index 5: k = 2 takes icqLabels[7], lbProxyPort, for
        // ed_ProxyPort. Here every pair has a line of its own, and column 2 is left for the two
        // check boxes.
        proxy->addWidget(icqLabels[5 + k], k, 0);
        proxy->addWidget(proxyFields[k], k, 1);
    }
    proxy->addWidget(cb_ProxyAuth, 0, 2);
    proxy->addWidget(cb_ProxyResolve, 1, 2);
    box->addWidget(gbGeneral);
    box->addWidget(gbProxy);
    box->addStretch(1);
    return p;
}

QWidget* TOptionsForm1::buildSoundPage() {
    QWidget* p = page("TabSheet6SoundEffects");
    auto* box = new QVBoxLayout(p);
    ckbSoundEffects = named(new QCheckBox(p), "ckbSoundEffects");
    box->addWidget(ckbSoundEffects);
    box->addStretch(1);
    return p;
}

QWidget* TOptionsForm1::buildRemindersPage() {
    QWidget* p = page("TabSheet7Reminders");
    auto* grid = new QGridLayout(p);
    ckbReminders = named(new QCheckBox(p), "ckbReminders");
    // These two exclude each other because both are direct children of the page. Another radio
    // button placed directly on this page would join their group.
    rbRemindOpenBase = named(new QRadioButton(p), "rbRemindOpenBase");
    rbRemindEveryBase = named(new QRadioButton(p), "rbRemindEveryBase");
    gbRemindKinds = named(new QGroupBox(p), "gbRemindKinds");
    auto* kinds = new QVBoxLayout(gbRemindKinds);
    // Check boxes, so the kinds can be chosen in any combination; their common parent
    // gbRemindKinds lets them be enabled or disabled together.
    ckbRemindCritical = named(new QCheckBox(gbRemindKinds), "ckbRemindCritical");
    ckbRemindGreen = named(new QCheckBox(gbRemindKinds), "ckbRemindGreen");
    ckbRemindRed = named(new QCheckBox(gbRemindKinds), "ckbRemindRed");
    for (QCheckBox* box : {ckbRemindCritical, ckbRemindGreen, ckbRemindRed})
        kinds->addWidget(box);
    DaysAheadLabel1 = named(new QLabel(p), "DaysAheadLabel1");
    DaysAheadSpin1 = named(new QSpinBox(p), "DaysAheadSpin1");
    // Both ends are included, so 0 is a valid choice. The spin box clamps values set from code to
    // this range as well as typed ones.
    DaysAheadSpin1->setRange(0, kMaxDaysAhead);
    RemindTimeLabel1 = named(new QLabel(p), "RemindTimeLabel1");
    RemindTimeEdit1 = named(new QTimeEdit(p), "RemindTimeEdit1");
    // Hours run from 00 to 23, and there is no section for seconds to edit.
    RemindTimeEdit1->setDisplayFormat(QStringLiteral("HH:mm"));
    OnCloseLabel1 = named(new QLabel(p), "OnCloseLabel1");
    OnCloseCombo1 = named(new QComboBox(p), "OnCloseCombo1");
    // The three entries exist from the start, with empty texts, so that an index can be selected
    // and a text set by index later; setting the text of an entry that is not there does nothing.
    for (int k = 0; k < 3; ++k)
        OnCloseCombo1->addItem(QString());
    ckbAutostart = named(new QCheckBox(p), "ckbAutostart");
    grid->addWidget(ckbReminders, 0, 0, 1, 2);
    grid->addWidget(rbRemindOpenBase, 1, 0, 1, 2);
    grid->addWidget(rbRemindEveryBase, 2, 0, 1, 2);
    grid->addWidget(gbRemindKinds, 3, 0, 1, 2);
    grid->addWidget(DaysAheadLabel1, 4, 0);
    grid->addWidget(DaysAheadSpin1, 4, 1, Qt::AlignLeft);
    grid->addWidget(RemindTimeLabel1, 5, 0);
    grid->addWidget(RemindTimeEdit1, 5, 1, Qt::AlignLeft);
    grid->addWidget(OnCloseLabel1, 6, 0);
    grid->addWidget(OnCloseCombo1, 6, 1);
    grid->addWidget(ckbAutostart, 7, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // Row 8 is empty and takes the spare height, so the rows above stay together at the top.
    grid->setRowStretch(8, 1);
    return p;
}

} // namespace vantrel
