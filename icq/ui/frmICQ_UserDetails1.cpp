/*
 * Builds and fills the details window of one ICQ user: four tabs of captions and values, a
 * compatibility score with bars, and buttons to reload the data or add the contact. The show
 * methods read m_info, which btnUpdateClick() replaces whole from the stored file and
 * replyArrived() fills part by part; repliesComplete() writes it back to that file. build() must
 * run before ApplyTexts(), which sets the captions collected in m_captions and runs again at a
 * language change. showMore() leads into showCompatibility(), which scores the user against the
 * current profile and passes the result through storeScore() to the signal scoreStored. A
 * m_uinNumber of 0 marks a window without a UIN, which requests nothing from the network.
 */
#include "frmICQ_UserDetails1.h"

#include "CompatibilityStore.h"
#include "ControlColours.h"
#include "DesktopOpen.h"
#include "IcqCountryNames.h"
#include "IcqFiles.h"
#include "IcqUserScore.h"
#include "IcqUserTexts.h"
#include "ImageControl.h"
#include "Languages.h"
#include "NotConnected.h"
#include "Pictures.h"
#include "ScoreBar.h"
#include "SkyPictures.h"
#include "TICQClient.h"
#include "Uconstants.h"
#include "UserInfoCache.h"
#include "UserInfoFile.h"
#include "UserMessages.h"
#include "Uzodiac.h"
#include "WebAddress.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vantrel::icq {

namespace {

// A score bar reaches 52 pixels left of its zero line (-100) and 50 right of it (+100).
constexpr int kBarZeroX = 52;
// A full bar to the left starts at 52 - 52 = 0 and a full bar to the right ends at 52 + 50 = 102,
// so two pixels stay free at the right edge.
constexpr int kBarRoomWidth = 104;
constexpr int kScoreRowHeight = 14;
// The four score tables below and the arrays scoreCaptions, scoreValues and scoreBars share one
// index: 0 to 5 are the single scores in the order of the values array in showCompatibility(), and
// 6 is the total. A change of order has to be made in all of them together.
const char* const kScoreCaptionNames[7] = {"labPhys",  "labEmot",   "labInt",   "labZodiac",
                                           "labChZod", "labChElem", "labCompat"};
constexpr TextKey kScoreCaptionKeys[7] = {tx::Physical,      tx::Emotional,
                                          tx::Intellectual,  tx::Zodiac,
                                          tx::ChineseZodiac, tx::ChineseZodiacElement,
                                          tx::Compatibility};
const char* const kScoreValueNames[7] = {
    "BioPhPerc1",        "BioEmPerc1",        "BioInPerc1", "Zodiac1ProcLabel1",
    "Zodiac2ProcLabel1", "Zodiac3ProcLabel1", "SumLabel1"};
const char* const kScoreBarNames[7] = {"BioPhImage1",   "BioEmImage1",   "BioInImage1",
                                       "ZodiacImageP1", "ZodiacImageP2", "ZodiacImageP3",
                                       "SummImage1"};

// A value from the network can be of any length: its label shows what fits its width, cut
// with an ellipsis, and the whole text in its tool tip. The whole text is kept in the label's
// "fullText" property.
void elideToWidth(QLabel* label) {
    // The whole text is read from the property and not from text(), which may hold an already
    // shortened form; otherwise a label that grows again could not get its lost letters back.
    const QString whole = label->property("fullText").toString();
    const QString shown = label->fontMetrics().elidedText(whole, Qt::ElideRight, label->width());
    label->setText(shown);
    // An empty tool tip means none, so only a shortened value shows one.
    label->setToolTip(shown == whole ? QString() : whole);
}

// Cuts a value label anew when its width or font changes. It holds no state of its own, as the
// text is in the label's property.
class ElideOnResize : public QObject {
public:
    using QObject::QObject;

protected:
    // The label has its new size or font by the time the event is sent, so width() and
    // fontMetrics() are already the new ones here. The base class returns false, and the label
    // still handles the event itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast relies on this filter being installed on labels only, as valueLabel() does.
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            elideToWidth(static_cast<QLabel*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

// The way to set a label made by valueLabel(). A plain setText() would last only until the next
// resize, when the text is rebuilt from "fullText", and openHomePage() would not see it either.
void setValueText(QLabel* label, const QString& text) {
    // The property has to be set first, because elideToWidth() reads the text from there.
    label->setProperty("fullText", text);
    elideToWidth(label);
}

// Replies and cache files name a country in English; it is shown in the program's language
// (a name the directory does not know is shown as it came).
QString countryText(const QString& englishName) {
    // The name is turned into its code and the code into the name for the language of the default
    // QLocale. Callers keep the English name in m_info, so ApplyTexts() can translate it again
    // after a language change.
    const std::optional<quint16> code = codeOfName(CodeTable::Country, englishName);
    return code ? countryNameIn(*code, QLocale().language()) : englishName;
}

// Every text that comes from the network goes into plain-text labels and edits only.
QLabel* valueLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // By default a QLabel guesses the format, and a nick written as "<b>x</b>" would then be
    // rendered as markup instead of being shown as typed.
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label takes the width its column gives it; a longer value does not widen the window.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // With the Ignored policy the size hint no longer counts, so this minimum is what keeps the
    // value column from collapsing.
    l->setMinimumWidth(80);
    // The filter is a child of the label it watches and is freed with it.
    l->installEventFilter(new ElideOnResize(l));
    return l;
}

// A borderless edit reads like the labels beside it, on the group's background, and can still
// be scrolled and copied from.
QLineEdit* readOnlyEdit(const char* name, QWidget* parent, bool frame) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    e->setFrame(frame);
    if (!frame) {
        // The negative margin cancels those 2 pixels, so the text starts at the same left edge as
        // the labels above and below.
        e->setTextMargins(-2, 0, 0, 0); // the edit keeps 2 pixels of its own on the left
        QPalette p = e->palette();
        // A read-only edit still paints its Base colour; made transparent, it lets the group's
        // background show through.
        p.setColor(QPalette::Base, Qt::transparent);
        e->setPalette(p);
    }
    return e;
}

// Rows of caption and value in a group; the captions' column is as wide as the longest.
void addRows(QGridLayout* grid, const QList<QPair<QLabel*, QWidget*>>& rows) {
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(rows[r].first, r, 0);
        grid->addWidget(rows[r].second, r, 1);
        // An edit's usual height includes padding and would make its row taller than the label
        // rows. The cast gives null for a label, which keeps its own height.
        if (auto* edit = qobject_cast<QLineEdit*>(rows[r].second))
            edit->setFixedHeight(QFontMetrics(edit->font()).height());
    }
    // Spare width goes to the value column, where the elided labels can use it.
    grid->setColumnStretch(1, 1);
    // The empty row after the last one takes the spare height, so the rows stay packed at the top.
    // With 8 rows they are rows 0 to 7, and the stretch is on row 8.
    grid->setRowStretch(int(rows.size()), 1);
}

// A flat, read-only list for fillNameValueList(): names in column 0 and values in column 1, with
// `first` and `second` as the column widths in pixels.
QTreeWidget* twoColumnList(const char* name, int first, int second, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setColumnCount(2);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setColumnWidth(0, first);
    list->setColumnWidth(1, second);
    return list;
}

QPlainTextEdit* readOnlyMemo(const char* name, QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    m->setReadOnly(true);
    return m;
}

// A component's "name=value" line: the text before the first "=" and after it; a line
// without "=" has neither.
QPair<QString, QString> nameValue(const QString& line) {
    // Only the first "=" divides the line, so a value may contain more of them: "a=b=c" gives the
    // name "a" and the value "b=c".
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {};
    return {line.left(eq), line.mid(eq + 1)};
}

// Shows the "name=value" lines as rows in their given order. The old rows go first, so a repeated
// reply replaces the list instead of adding to it.
void fillNameValueList(QTreeWidget* list, const QStringList& lines) {
    list->clear();
    for (const QString& line : lines) {
        const auto [name, value] = nameValue(line);
        // Skips a line without "=", for which both parts are empty, and also "name=" and "=value",
        // where one half is missing.
        if (name.isEmpty() || value.isEmpty())
            continue;
        // Constructing the item with the list as its parent appends it and makes the list its
        // owner.
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, name);
        item->setText(1, value);
    }
}

// Home-page labels: blue, underlined, with a hand cursor; a click opens the address.
class LinkLabelFilter : public QObject {
public:
    // The filter belongs to `parent`. `open` receives the clicked label, so one filter can serve
    // several labels.
    LinkLabelFilter(QObject* parent, std::function<void(const QLabel*)> open)
        : QObject(parent), m_open(std::move(open)) {}

protected:
    // Acts on the release of the left button; other buttons and events pass by. The event still
    // goes on to the label.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_open(static_cast<QLabel*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QLabel*)> m_open;
};

} // namespace

// A captioned group on a page with its rows in a tight grid.
std::pair<QGroupBox*, QGridLayout*> TfrmICQ_UserDetails1::gridGroup(const char* name, QWidget* page,
                                                                    Caption caption) {
    auto* group = new QGroupBox(page);
    group->setObjectName(QLatin1String(name));
    // Callers pass the caption with a null widget, since the group does not exist until here. The
    // title stays empty until ApplyTexts() goes through m_captions.
    caption.widget = group;
    m_captions << caption;
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 4, 4);
    grid->setVerticalSpacing(1);
    return {group, grid};
}

// A text that is not a UIN gives the number 0, which the other methods test before they use the
// cache or send a request. The cache is kept by reference and must outlive the window, as the
// destructor still calls it.
TfrmICQ_UserDetails1::TfrmICQ_UserDetails1(const QString& uinText, bool authorization,
                                           UserDetailsHost host, UserInfoCache& cache,
                                           QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_host(std::move(host)),
      m_cache(cache), m_uinText(uinText), m_uinNumber(uinFromText(uinText).value_or(0)),
      m_authorization(authorization) {
    setObjectName(QStringLiteral("frmICQ_UserDetails1"));
    // Closing the window deletes it, so a pointer kept elsewhere has to notice that, as the
    // QPointer list of UserDetailsWindows does.
    setAttribute(Qt::WA_DeleteOnClose);
    // The order matters: ApplyTexts() needs the widgets and m_captions that build() creates, and
    // the size hint below is right only once the texts are in place.
    build();
    ApplyTexts();
    // The window takes the room its texts need in the language in force.
    resize(sizeHint().expandedTo(QSize(436, 336)));
    // With `this` as the receiver the connection ends together with the window.
    connect(&languageEvents(), &LanguageEvents::languageChanged, this,
            &TfrmICQ_UserDetails1::ApplyTexts);
}

// The record is forgotten by UIN and not by window, which fits the rule of at most one window per
// UIN: a second one would lose its record here.
TfrmICQ_UserDetails1::~TfrmICQ_UserDetails1() {
    // Replies that arrive after the window closed are dropped.
    if (m_uinNumber)
        m_cache.forget(m_uinNumber);
}

// Creates the pages first, because the link labels, views and buttons wired further down are
// members that the page builders set.
void TfrmICQ_UserDetails1::build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    pcDetails = new QTabWidget(this);
    pcDetails->setObjectName(QStringLiteral("pcDetails"));
    // The tabs are added without titles. Their order must match the `pages` array in ApplyTexts(),
    // which names them by index.
    pcDetails->addTab(buildGeneralPage(), QString());
    pcDetails->addTab(buildWorkPage(), QString());
    pcDetails->addTab(buildPastPage(), QString());
    pcDetails->addTab(buildAboutPage(), QString());
    layout->addWidget(pcDetails);

    // One filter serves both address labels and tells them apart by the label it is given. The
    // window owns it.
    auto* links = new LinkLabelFilter(this, [this](const QLabel* l) { openHomePage(l); });
    for (QLabel* l : {labHomePage, labWHomePage}) {
        // valueLabel() made the text selectable with the mouse; as a link the label should react
        // to a click and not start a selection.
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline"));
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(links);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{memEmails, AboutMemo, PastsListView,
                                                      AffiliationsListView, InterestsListView})
        paintWithControlColours(w);
    // The two update buttons differ in their source: btnUpdate tries the stored file first and
    // falls back to the network, while btnUpdateFromDB asks the network straight away.
    connect(btnUpdate, &QPushButton::clicked, this, &TfrmICQ_UserDetails1::btnUpdateClick);
    connect(btnUpdateFromDB, &QPushButton::clicked, this,
            &TfrmICQ_UserDetails1::btnUpdateFromDBClick);
    connect(btnAddContact, &QPushButton::clicked, this, &TfrmICQ_UserDetails1::btnAddContactClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
}

// Makes the caption label of one row. With a key it is registered in m_captions and follows the
// language; with a null key the caller sets a fixed text, which a language change leaves alone.
QLabel* TfrmICQ_UserDetails1::rowCaption(const char* name, const TextKey* key, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    if (key)
        m_captions << Caption{l, *key, "", ""};
    return l;
}

// Who the user is: UIN, names, e-mail, age, birth date and gender.
QGroupBox* TfrmICQ_UserDetails1::buildMainGroup(QWidget* page) {
    // The null widget is filled in by gridGroup(). The blanks before and after become part of the
    // title when ApplyTexts() puts it together.
    auto [gbMain, main] = gridGroup("gbMain", page, Caption{nullptr, tx::Main, " ", " "});
    edUIN = readOnlyEdit("edUIN", gbMain, false);
    labNick = valueLabel("labNick", gbMain);
    labFirst = valueLabel("labFirst", gbMain);
    labLast = valueLabel("labLast", gbMain);
    edEmail = readOnlyEdit("edEmail", gbMain, false);
    labAge = valueLabel("labAge", gbMain);
    labBirthDate = valueLabel("labBirthDate", gbMain);
    labGender = valueLabel("labGender", gbMain);
    // "UIN:" and "E-mail:" read the same in all languages here, so both captions are made without
    // a key and get their text directly.
    auto* uinCaption = rowCaption("labUIN", nullptr, gbMain);
    uinCaption->setText(QStringLiteral("UIN:"));
    auto* emailCaption = rowCaption("labEmail", nullptr, gbMain);
    emailCaption->setText(QStringLiteral("E-mail:"));
    const QList<QPair<QLabel*, QWidget*>> mainRows = {
        {uinCaption, edUIN},
        {rowCaption("labNickName", &tx::NickName, gbMain), labNick},
        {rowCaption("labFirstName", &tx::FirstName, gbMain), labFirst},
        {rowCaption("labLastName", &tx::LastName, gbMain), labLast},
        {emailCaption, edEmail},
        {rowCaption("labelAge", &tx::Age, gbMain), labAge},
        {rowCaption("labDateOfBirth", &tx::Dateofbirth, gbMain), labBirthDate},
        {rowCaption("labelGender", &tx::Gender, gbMain), labGender}};
    addRows(main, mainRows);
    return gbMain;
}

// Where the user lives and how to call.
QGroupBox* TfrmICQ_UserDetails1::buildLivingGroup(QWidget* page) {
    // The phone numbers are read-only edits, so a long one can be scrolled; the other values are
    // labels that are cut to their width.
    auto [gbLiving, living] = gridGroup("gbLiving", page, Caption{nullptr, tx::Living, " ", " "});
    labStreet = valueLabel("labStreet", gbLiving);
    labCity = valueLabel("labCity", gbLiving);
    labState = valueLabel("labState", gbLiving);
    labCountry = valueLabel("labCountry", gbLiving);
    labZip = valueLabel("labZip", gbLiving);
    labTimeZone = valueLabel("labTimeZone", gbLiving);
    edPhone = readOnlyEdit("edPhone", gbLiving, false);
    edCelluar = readOnlyEdit("edCelluar", gbLiving, false);
    const QList<QPair<QLabel*, QWidget*>> livingRows = {
        {rowCaption("labStreetCaption", &tx::Street, gbLiving), labStreet},
        {rowCaption("labCityCaption", &tx::City, gbLiving), labCity},
        {rowCaption("labStateCaption", &tx::State, gbLiving), labState},
        {rowCaption("labCountryCaption", &tx::Country, gbLiving), labCountry},
        {rowCaption("labZipCaption", &tx::Zip, gbLiving), labZip},
        {rowCaption("labTimeZoneCaption", &tx::Timezone, gbLiving), labTimeZone},
        {rowCaption("labPhoneCaption", &tx::Phone, gbLiving), edPhone},
        {rowCaption("labCelluarCaption", &tx::Celluar, gbLiving), edCelluar}};
    addRows(living, livingRows);
    return gbLiving;
}

// Does by hand what gridGroup() does for the other groups, since one memo needs a plain vertical
// layout and no grid of rows.
QGroupBox* TfrmICQ_UserDetails1::buildEmailsGroup(QWidget* page) {
    auto* gbEmails = new QGroupBox(page);
    gbEmails->setObjectName(QStringLiteral("gbEmails"));
    m_captions << Caption{gbEmails, tx::Emails, " ", " "};
    auto* emails = new QVBoxLayout(gbEmails);
    emails->setContentsMargins(4, 2, 4, 4);
    memEmails = readOnlyMemo("memEmails", gbEmails);
    emails->addWidget(memEmails);
    return gbEmails;
}

// Add to contact list, Update and Close; "Update from cache" stays hidden.
void TfrmICQ_UserDetails1::buildGeneralButtons(QWidget* page) {
    // The buttons are only created here; buildGeneralPage() places three of them in its layout, so
    // this has to run before that layout is made.
    btnAddContact = new QPushButton(page);
    btnAddContact->setObjectName(QStringLiteral("btnAddContact"));
    m_captions << Caption{btnAddContact, tx::Addtocontactlist, "", ""};
    btnUpdateFromDB = new QPushButton(page);
    btnUpdateFromDB->setObjectName(QStringLiteral("btnUpdateFromDB"));
    m_captions << Caption{btnUpdateFromDB, tx::Update, "", ""};
    btnClose = new QPushButton(page);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // This button has an icon and a tool tip but no text, and is therefore not in m_captions.
    btnClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    btnClose->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    btnClose->setToolTip(QStringLiteral("Exit"));
    // This button stays out of the page's layout and out of m_captions, so its English text does
    // not follow the language.
    btnUpdate = new QPushButton(QStringLiteral("Update from cache"), page);
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    btnUpdate->hide();
}

QWidget* TfrmICQ_UserDetails1::buildGeneralPage() {
    // Created without a parent: addTab() in build() hands the page to the tab widget, which then
    // owns it. The same goes for the other three pages.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsGeneral"));
    QGroupBox* gbMain = buildMainGroup(page);
    QGroupBox* gbLiving = buildLivingGroup(page);
    QGroupBox* gbCompatibility = buildCompatibilityGroup(page);
    QGroupBox* gbEmails = buildEmailsGroup(page);
    buildGeneralButtons(page);

    // Two columns: who the user is and where they live; how they match and how to reach them.
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(gbMain);
    // The stretch of 1 gives the column's spare height to this group; in the right column the
    // e-mail group gets it, so both columns end at the same lower edge.
    left->addWidget(gbLiving, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(btnAddContact);
    buttons->addWidget(btnUpdateFromDB);
    buttons->addWidget(btnClose);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(gbCompatibility);
    right->addWidget(gbEmails, 1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    return page;
}

// Lays out a grid of four columns: caption, value, "%" and bar. Row 0 holds the signs across all
// four, and rows 1 to 7 hold the scores 0 to 6. It creates the empty controls only;
// showCompatibility() fills them.
QGroupBox* TfrmICQ_UserDetails1::buildCompatibilityGroup(QWidget* parent) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(QStringLiteral("gbCompatibility"));
    m_captions << Caption{group, tx::Compatibility, " ", " "};

    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 4, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);

    auto* signs = new QFrame(group);
    signs->setObjectName(QStringLiteral("pnSigns"));
    signs->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); // as its pictures need
    // A child widget does not paint its own background by default; without this the black Window
    // colour set below would not show.
    signs->setAutoFillBackground(true);
    QPalette black = signs->palette();
    black.setColor(QPalette::Window, Qt::black);
    signs->setPalette(black);
    ZodIm1 = new ImageControl(QStringLiteral("ZodIm1"), signs, {});
    ChZodIm1 = new ImageControl(QStringLiteral("ChZodIm1"), signs, {});
    ChEIm1 = new ImageControl(QStringLiteral("ChEIm1"), signs, {});
    // The sign, the animal and the element side by side on the black panel.
    auto* pictures = new QHBoxLayout(signs);
    pictures->setContentsMargins(2, 2, 2, 2);
    pictures->setSpacing(2);
    // With 2 pixels around and between the pictures the panel becomes 2 + 32 + 2 + 64 + 2 + 15 + 2
    // = 119 wide and 2 + 32 + 2 = 36 high.
    const QSize sizes[3] = {{32, 32}, {64, 32}, {15, 32}};
    ImageControl* shown[3] = {ZodIm1, ChZodIm1, ChEIm1};
    for (int k = 0; k < 3; ++k) {
        shown[k]->setFixedSize(sizes[k]);
        pictures->addWidget(shown[k]);
    }
    auto* signNames = new QVBoxLayout;
    signNames->setSpacing(0);
    const char* nameLabels[3] = {"labZodiacName", "labZodiacChName", "labZodiacElName"};
    // Addresses of the members, so the loop can create each label and store it in its own member.
    QLabel** names[3] = {&labZodiacName, &labZodiacChName, &labZodiacElName};
    for (int k = 0; k < 3; ++k) {
        *names[k] = valueLabel(nameLabels[k], group);
        // The dash stands until showSignNames() has signs to name.
        setValueText(*names[k], QStringLiteral("-"));
        signNames->addWidget(*names[k]);
    }
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    top->addWidget(signs);
    top->addLayout(signNames, 1);
    grid->addLayout(top, 0, 0, 1, 4);

    // Read once, for the pixel ratio at the time of building; showCompatibility() passes it to
    // DrawScoreBar() for all seven bars.
    m_scale = Pictures::matchScale(devicePixelRatioF());
    for (int k = 0; k < 7; ++k) {
        const int row = k + 1;
        auto* caption = new QLabel(group);
        caption->setObjectName(QLatin1String(kScoreCaptionNames[k]));
        scoreCaptions[k] = caption;
        m_captions << Caption{caption, kScoreCaptionKeys[k], "", ""};
        grid->addWidget(caption, row, 0);
        scoreValues[k] = new QLabel(group);
        scoreValues[k]->setObjectName(QLatin1String(kScoreValueNames[k]));
        // Room for the widest score, "-100", plus 2 pixels, so the columns do not move when the
        // numbers arrive or change.
        scoreValues[k]->setMinimumWidth(
            scoreValues[k]->fontMetrics().horizontalAdvance(QStringLiteral("-100")) + 2);
        scoreValues[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(scoreValues[k], row, 1);
        grid->addWidget(new QLabel(QStringLiteral("%"), group), row, 2);
        // The bar lies in a room of its own, on the zero line drawn through the room.
        auto* room = new QWidget(group);
        // Each room has the same fixed size, which puts the zero lines of the seven rows exactly
        // below one another.
        room->setFixedSize(kBarRoomWidth, kScoreRowHeight);
        auto* zero = new QFrame(room);
        zero->setObjectName(QStringLiteral("ZeroLine1"));
        zero->setFrameShape(QFrame::VLine);
        // The line is 1 pixel wide at x = 52 - 2 = 50, which leaves pixel 51 free between it and a
        // bar that starts at 52.
        zero->setGeometry(kBarZeroX - 2, 0, 1, kScoreRowHeight);
        zero->setStyleSheet(QStringLiteral("color: gray; background: gray"));
        // The bar starts with no width at the zero position. Its height of 10 from y = 2 leaves 2
        // pixels free above and below in the row of 14.
        scoreBars[k] =
            new ImageControl(QLatin1String(kScoreBarNames[k]), room, {kBarZeroX, 2, 0, 10});
        scoreBars[k]->hide();
        grid->addWidget(room, row, 3);
    }
    grid->setColumnStretch(0, 1);
    // Index 6 is the total, set apart from the six single scores in bold red.
    QFont bold = scoreValues[6]->font();
    bold.setBold(true);
    scoreValues[6]->setFont(bold);
    scoreValues[6]->setStyleSheet(QStringLiteral("color: red"));
    return group;
}

// Builds the work, language and home page groups. labHomePage is created here but filled by
// showMore(), as the private address comes with that reply; the work address comes with
// showWork().
QWidget* TfrmICQ_UserDetails1::buildWorkPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsWork"));
    auto [gbWorkInfo, work] = gridGroup("gbWorkInfo", page, Caption{nullptr, tx::WorkInfo, "", ""});
    // One row of the table below: the member that receives the new label, the label's object name
    // and the key of its caption. A new work field needs a line here and one in showWork().
    struct Row {
        QLabel** label;
        const char* name;
        TextKey key;
    };
    const Row rows[] = {{&labWCity, "labWCity", tx::City},
                        {&labWState, "labWState", tx::State},
                        {&labWPhone, "labWPhone", tx::Phone},
                        {&labWFax, "labWFax", tx::Fax},
                        {&labWAddress, "labWAddress", tx::Address},
                        {&labWZip, "labWZip", tx::Zip},
                        {&labWCountry, "labWCountry", tx::Country},
                        {&labWCompany, "labWCompany", tx::Company},
                        {&labWDepartment, "labWDepartment", tx::Department},
                        {&labWPosition, "labWPosition", tx::Position},
                        {&labWOccupation, "labWOccupation", tx::Occupation}};
    QList<QPair<QLabel*, QWidget*>> workRows;
    // Creates the labels in table order, so the order of the table is the order on the page.
    for (const Row& row : rows) {
        auto* caption = new QLabel(gbWorkInfo);
        m_captions << Caption{caption, row.key, "", ""};
        *row.label = valueLabel(row.name, gbWorkInfo);
        workRows << qMakePair(caption, static_cast<QWidget*>(*row.label));
    }
    addRows(work, workRows);

    auto [gbOther, other] = gridGroup("gbOther", page, Caption{nullptr, tx::Other, "", ""});
    QLabel** languages[3] = {&labLanguage1, &labLanguage2, &labLanguage3};
    const char* languageNames[3] = {"labLanguage1", "labLanguage2", "labLanguage3"};
    const char* numbers[3] = {" 1", " 2", " 3"};
    QList<QPair<QLabel*, QWidget*>> languageRows;
    for (int k = 0; k < 3; ++k) {
        auto* caption = new QLabel(gbOther);
        // The three rows share one key and differ in the text put after it: the third gets the
        // word for language followed by " 3".
        m_captions << Caption{caption, tx::Language, "", numbers[k]};
        *languages[k] = valueLabel(languageNames[k], gbOther);
        languageRows << qMakePair(caption, static_cast<QWidget*>(*languages[k]));
    }
    addRows(other, languageRows);

    auto [gbHomepage, homes] =
        gridGroup("gbHomepage", page, Caption{nullptr, tx::Homepage, "", ""});
    labHomePage = valueLabel("labHomePage", gbHomepage);
    labWHomePage = valueLabel("labWHomePage", gbHomepage);
    // A long address is cut at the group's edge rather than widening the page.
    for (QLabel* link : {labHomePage, labWHomePage})
        link->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* home = new QLabel(gbHomepage);
    m_captions << Caption{home, tx::Home, "", ""};
    auto* workHome = new QLabel(gbHomepage);
    m_captions << Caption{workHome, tx::Work, "", ""};
    addRows(homes, {{home, labHomePage}, {workHome, labWHomePage}});
    // The groups in a layout of the page, in the proportions of their design sizes, so none
    // reaches past the page's edge or squeezes its rows when the font is larger.
    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(gbWorkInfo, 0, 0);
    // This group has 3 rows beside one of 11; aligned to the top it keeps its own height instead
    // of being stretched to match.
    layout->addWidget(gbOther, 0, 1, Qt::AlignTop);
    layout->addWidget(gbHomepage, 1, 0, 1, 2);
    // The columns share the spare width as 250 to 168, so of 418 extra pixels the left one gets
    // 250.
    layout->setColumnStretch(0, 250);
    layout->setColumnStretch(1, 168);
    // Rows 0 and 1 hold the groups; the empty row 2 takes the spare height and keeps them at the
    // top.
    layout->setRowStretch(2, 1);
    return page;
}

// Two lists of the same build, one above the other. The arrays below belong together by index, and
// `views` holds the addresses of the members the loop fills. Both lists are filled by
// showBackground().
QWidget* TfrmICQ_UserDetails1::buildPastPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsPast"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 2, 4, 4);
    const char* groups[2] = {"gbPasts", "gbAffiliations"};
    const TextKey keys[2] = {tx::Pasts, tx::Affiliations};
    const char* lists[2] = {"PastsListView", "AffiliationsListView"};
    QTreeWidget** views[2] = {&PastsListView, &AffiliationsListView};
    for (int k = 0; k < 2; ++k) {
        auto* group = new QGroupBox(page);
        group->setObjectName(QLatin1String(groups[k]));
        m_captions << Caption{group, keys[k], "", ""};
        auto* inner = new QVBoxLayout(group);
        inner->setContentsMargins(4, 2, 4, 4);
        *views[k] = twoColumnList(lists[k], 120, 280, group);
        inner->addWidget(*views[k]);
        layout->addWidget(group);
    }
    return page;
}

// The user's own text above the list of interests. They come with separate replies, so showAbout()
// and showInterests() fill them independently.
QWidget* TfrmICQ_UserDetails1::buildAboutPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsAbout"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 2, 4, 4);
    auto* gbAbout = new QGroupBox(page);
    gbAbout->setObjectName(QStringLiteral("gbAbout"));
    m_captions << Caption{gbAbout, tx::AboutUser, "", ""};
    auto* about = new QVBoxLayout(gbAbout);
    about->setContentsMargins(4, 2, 4, 4);
    AboutMemo = readOnlyMemo("AboutMemo", gbAbout);
    about->addWidget(AboutMemo);
    layout->addWidget(gbAbout);
    auto* gbInterests = new QGroupBox(page);
    gbInterests->setObjectName(QStringLiteral("gbInterests"));
    m_captions << Caption{gbInterests, tx::Interests, "", ""};
    auto* interests = new QVBoxLayout(gbInterests);
    interests->setContentsMargins(4, 2, 4, 4);
    InterestsListView = twoColumnList("InterestsListView", 90, 280, gbInterests);
    interests->addWidget(InterestsListView);
    layout->addWidget(gbInterests);
    return page;
}

// Sets all texts that depend on the language, once from the constructor and again at a language
// change. After the captions it renews those values that are words of the program; values that
// came as the user's own text stay as they are.
void TfrmICQ_UserDetails1::ApplyTexts() {
    for (const Caption& c : m_captions) {
        const QString text = QLatin1String(c.before) + Txt(c.key) + QLatin1String(c.after);
        // The kind of widget decides which setter takes the text. A widget of another kind
        // registered in m_captions would be passed over silently.
        if (auto* label = qobject_cast<QLabel*>(c.widget))
            label->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(c.widget))
            group->setTitle(text);
        else if (auto* button = qobject_cast<QPushButton*>(c.widget))
            button->setText(text);
    }
    // What the user wrote about themselves: not the program's About, which some languages word
    // differently.
    const TextKey pages[4] = {tx::General, tx::Work, tx::Past, tx::AboutUser};
    // The index is the tab's position, so `pages` must keep the order of the addTab() calls in
    // build().
    for (int k = 0; k < 4; ++k)
        pcDetails->setTabText(k, Txt(pages[k]));
    showCaption();
    // m_genderShown is the last gender shown, 1 for female and 2 for male. With another value the
    // label is left as it is.
    if (m_genderShown == 1)
        setValueText(labGender, Txt(tx::Female));
    else if (m_genderShown == 2)
        setValueText(labGender, Txt(tx::Male));
    // Only the "not given" text is a word to translate here; an age that was worked out keeps the
    // text it has.
    if (m_ageNotGiven)
        setValueText(labAge, Txt(tx::NA));
    // m_info keeps the country as the English name it came with, so the translation starts from
    // that and not from the label's former language. Before the first reply the name is empty.
    setValueText(labCountry, countryText(m_info.general.Country));
    setValueText(labWCountry, countryText(m_info.work.WCountry));
    showSignNames();
    RefreshSignHints(this);
}

// Until general data is shown the title says that the window is loading; afterwards it names the
// user's nick and the profile compared with. Both parts come from members, so ApplyTexts() can
// build it again in another language.
void TfrmICQ_UserDetails1::showCaption() {
    if (!m_generalShown) {
        setWindowTitle(Txt(tx::Loading) + QStringLiteral("..."));
        return;
    }
    setWindowTitle(Txt(tx::Infoabout) + QLatin1Char(' ') + m_info.general.NickName +
                   QStringLiteral(" (") + Txt(tx::andcompatibilitywith) + QLatin1Char(' ') +
                   m_captionProfile + QLatin1Char(')'));
}

void TfrmICQ_UserDetails1::error(const QString& text, const QString& caption) {
    askUser(this, QMessageBox::Critical, text, caption);
}

// Loads from the stored file when there is one. Without a UIN, without a file, or when the file
// cannot be read, it goes on to btnUpdateFromDBClick(), so the method ends either with all pages
// filled or with a network attempt.
void TfrmICQ_UserDetails1::btnUpdateClick() {
    const QString path = userInfoFilePath(m_host.programFolder, m_uinNumber);
    if (m_uinNumber && QFileInfo::exists(path)) {
        const Result<IcqUserInfo> cached = loadUserInfoFile(path, m_host.codePage);
        if (cached) {
            // Reading the file leaves the count of replies as it was.
            const int replies = m_info.replies;
            // The file replaces all of m_info, unlike a network reply, which replaces its own
            // part. That is why all seven show methods follow.
            m_info = *cached;
            m_info.replies = replies;
            showGeneral();
            showAbout();
            showBackground();
            showInterests();
            // More than display: it scores the user again and writes the result to the
            // compatibility store, so reading the file can also emit scoreStored.
            showMore();
            showEmails();
            showWork();
            return;
        }
        // A file that cannot be read is reported, and the network asked instead.
        error(userText(cached), Txt(tx::Error));
    }
    btnUpdateFromDBClick();
}

// Asks the network for the user's data. The login is checked before the UIN, so when not connected
// the message appears even in a window without a UIN. What the window shows stays until the
// replies replace it.
void TfrmICQ_UserDetails1::btnUpdateFromDBClick() {
    if (!m_host.client || !m_host.client->LoggedIn()) {
        error(notConnectedText(), Txt(tx::Error));
        return;
    }
    if (!m_uinNumber)
        return;
    // Counting starts anew with the request; replyArrived() then takes the number over from the
    // cache record.
    m_info.replies = 0;
    m_cache.request(m_uinNumber);
}

// Takes over one part of the user's data from the cache record and shows it. It works in two
// steps, first copying the part and the reply count into m_info and then showing, because the show
// methods read m_info and not the record. A new part needs a case in both switches.
void TfrmICQ_UserDetails1::replyArrived(quint8 part) {
    // Without a record for this UIN there is nothing to copy, and the window stays unchanged.
    const auto record = m_cache.record(m_uinNumber);
    if (!record)
        return;
    // Each reply replaces its own fields only; what other replies brought stays.
    switch (part) {
    case INFO_GENERAL:
        m_info.general = record->general;
        m_info.uin = m_uinNumber;
        break;
    case INFO_MORE:
        m_info.more = record->more;
        m_info.uin = m_uinNumber;
        break;
    case INFO_WORK:
        m_info.work = record->work;
        break;
    case INFO_ABOUT:
        m_info.about = record->about;
        break;
    case INFO_INTERESTS:
        m_info.interests = record->interests;
        break;
    case INFO_EMAILS:
        m_info.emails = record->emails;
        break;
    case INFO_BACKGROUND:
        m_info.pasts = record->pasts;
        m_info.affiliations = record->affiliations;
        break;
    // An unknown part leaves before the count below is taken over, so it changes nothing in
    // m_info.
    default:
        return;
    }
    m_info.replies = record->replies;
    switch (part) {
    case INFO_GENERAL:
        showGeneral();
        break;
    case INFO_MORE:
        showMore();
        break;
    case INFO_WORK:
        showWork();
        break;
    case INFO_ABOUT:
        showAbout();
        break;
    case INFO_INTERESTS:
        showInterests();
        break;
    case INFO_EMAILS:
        showEmails();
        break;
    case INFO_BACKGROUND:
        showBackground();
        break;
    }
}

// Writes the merged m_info to the path btnUpdateClick() reads. Fields that this round of replies
// did not bring are saved as they were in m_info. A failure is reported, and the window keeps its
// data.
void TfrmICQ_UserDetails1::repliesComplete() {
    const QString path = userInfoFilePath(m_host.programFolder, m_uinNumber);
    if (const Status saved = saveUserInfoFile(path, m_info, m_host.codePage); !saved)
        error(userText(saved), Txt(tx::Error));
}

void TfrmICQ_UserDetails1::userNotFound() {
    error(Txt(tx::Usernotfound) + QStringLiteral(": ") + m_uinText, Txt(tx::Error));
}

// Shows the fields of the general reply or file part. Age, birth date, gender and home page are
// not among them; those come through showMore().
void TfrmICQ_UserDetails1::showGeneral() {
    const IcqGeneralInfo& g = m_info.general;
    // Must be set before showCaption(), which otherwise would still show the loading title.
    m_generalShown = true;
    // The profile's name is remembered here, so a profile chosen later does not change the title
    // until general data is shown again. Without a scoring context the name is empty.
    m_captionProfile = m_host.scoring ? m_host.scoring->currentProfile().name : QString();
    showCaption();
    // The UIN shown is the text the window was opened with, not one taken from the reply.
    edUIN->setText(m_uinText);
    setValueText(labNick, g.NickName);
    setValueText(labFirst, g.FirstName);
    setValueText(labLast, g.LastName);
    edEmail->setText(g.Email);
    setValueText(labStreet, g.Street);
    setValueText(labCity, g.City);
    setValueText(labState, g.State);
    setValueText(labCountry, countryText(g.Country));
    setValueText(labZip, g.Zip);
    edPhone->setText(g.Phone);
    edCelluar->setText(g.Cellular);
    setValueText(labTimeZone, timeZoneText(g.TimeZone));
    // setText() leaves the cursor at the end, so a long value would show its tail; position 0
    // brings its beginning into view.
    for (QLineEdit* e : {edUIN, edEmail, edPhone, edCelluar})
        e->setCursorPosition(0);
}

void TfrmICQ_UserDetails1::showAbout() {
    AboutMemo->setPlainText(m_info.about);
}

void TfrmICQ_UserDetails1::showBackground() {
    fillNameValueList(PastsListView, m_info.pasts);
    fillNameValueList(AffiliationsListView, m_info.affiliations);
}

void TfrmICQ_UserDetails1::showInterests() {
    fillNameValueList(InterestsListView, m_info.interests);
}

// Besides the home page and languages this starts the scoring, since the birth date comes with the
// same data.
void TfrmICQ_UserDetails1::showMore() {
    showCompatibility();
    const IcqMoreInfo& m = m_info.more;
    setValueText(labHomePage, m.HomePage);
    setValueText(labLanguage1, m.Lang1);
    setValueText(labLanguage2, m.Lang2);
    setValueText(labLanguage3, m.Lang3);
    // With another value no gender is shown anew: the label and m_genderShown both keep what they
    // had.
    if (m.Gender == 1 || m.Gender == 2) {
        m_genderShown = m.Gender;
        setValueText(labGender, Txt(m.Gender == 1 ? tx::Female : tx::Male));
    }
}

void TfrmICQ_UserDetails1::showEmails() {
    memEmails->setPlainText(m_info.emails.join(QLatin1Char('\n')));
}

void TfrmICQ_UserDetails1::showWork() {
    const IcqWorkInfo& w = m_info.work;
    setValueText(labWCity, w.WCity);
    setValueText(labWState, w.WState);
    setValueText(labWPhone, w.WPhone);
    setValueText(labWFax, w.WFax);
    setValueText(labWAddress, w.FAddress);
    setValueText(labWZip, w.WZip);
    setValueText(labWCountry, countryText(w.WCountry));
    setValueText(labWCompany, w.WCompany);
    setValueText(labWDepartment, w.WDepartment);
    setValueText(labWPosition, w.WPosition);
    setValueText(labWOccupation, w.WOccupation);
    setValueText(labWHomePage, w.WHomePage);
}

// Works out the age, scores and signs from the birth date and stores the total. It can end in
// three ways: a requirement is missing, the date cannot be scored, or all is drawn. m_cmp holds
// the total afterwards, or 0 if there is none, and btnAddContactClick() passes it on too.
void TfrmICQ_UserDetails1::showCompatibility() {
    const IcqScoringContext* scoring = m_host.scoring;
    // Without a scoring context the profile is empty, so its missing name leads into the early
    // exit below just as an unselected profile does.
    const Profile current = scoring ? scoring->currentProfile() : Profile();
    const CorrelationTables* tables = scoring ? scoring->tables() : nullptr;
    const IcqMoreInfo& more = m_info.more;
    // One non-zero field is enough: day 0, month 0 and year 1980 count as given, and
    // scoreIcqUser() then decides whether that is a date.
    const bool birthGiven = more.BirthDay != 0 || more.BirthMonth != 0 || more.BirthYear != 0;
    // Reset first, so the paths without a score store 0 and not the total of an earlier run.
    m_cmp = 0;
    if (!birthGiven || !tables || current.name.isEmpty()) {
        // A date that was given but cannot be scored for want of tables or a profile does not
        // count as missing, so "not available" is not shown for it here.
        m_ageNotGiven = !birthGiven;
        if (!birthGiven)
            setValueText(labAge, Txt(tx::NA));
        // With no profile selected there is nobody to score the user against, and while the
        // tables are not read there is no score at all: the stored one stays as it was.
        if (!current.name.isEmpty() && tables)
            storeScore(current.name);
        return;
    }
    // Past the check above `scoring` is not null, because `tables` can only have come from it.
    const Date start = scoring->startDate();
    const IcqUserScore score = scoreIcqUser(current, more, start, *tables);
    if (!score.scored) {
        // A birth date that is no date, or lies outside the years the tables cover.
        m_ageNotGiven = true;
        setValueText(labAge, Txt(tx::NA));
        error(score.problem, Txt(tx::Error));
        // m_cmp is still 0 here, so a total stored earlier for this user is replaced by 0.
        storeScore(current.name);
        return;
    }
    m_ageNotGiven = false;
    setValueText(labAge, score.ageText);
    const CompatibilityScores& s = score.scores;
    // The order must be that of the score tables at the top, as the index picks the row.
    const int32_t values[6] = {s.physical, s.emotional, s.intellectual,
                               s.zodiac,   s.chinese,   s.element};
    for (int k = 0; k < 6; ++k) {
        scoreValues[k]->setText(ScoreText(values[k]));
        DrawScoreBar(scoreBars[k], values[k], kBarZeroX, m_scale);
    }
    // The total comes ready from scoreIcqUser() and goes to row 6. It has to be in m_cmp before
    // storeScore(), which takes it from there.
    m_cmp = score.cmp;
    scoreValues[6]->setText(ScoreText(m_cmp));
    DrawScoreBar(scoreBars[6], m_cmp, kBarZeroX, m_scale);
    ShowSigns(score.birth, ZodIm1, ChZodIm1, ChEIm1);
    // The signs are kept as numbers, so ApplyTexts() can name them in another language without
    // scoring again.
    if (const auto signs = SignsOf(score.birth)) {
        m_signs[0] = signs->zodiac;
        m_signs[1] = signs->animal;
        m_signs[2] = signs->element;
    }
    showSignNames();
    setValueText(labBirthDate, scoring->formatDate(score.birth));
    // Comes last, so the window is complete before a failure to store is reported.
    storeScore(current.name);
}

// Names the three signs in the current language. A zero in m_signs[0] means that no signs are
// known yet, and the labels keep their dashes.
void TfrmICQ_UserDetails1::showSignNames() {
    if (!m_signs[0])
        return;
    setValueText(labZodiacName, Txt(ZodiacTextKey(m_signs[0])));
    setValueText(labZodiacChName, Txt(AnimalTextKey(m_signs[1])));
    setValueText(labZodiacElName, Txt(ElementTextKey(m_signs[2])));
}

// Stores m_cmp for the pair of profile and UIN and announces it with scoreStored. Without a store,
// without an own UIN, or after a failure to open or write, no signal is sent.
void TfrmICQ_UserDetails1::storeScore(const QString& profileName) {
    CompatibilityStore* scores = m_host.scores;
    if (!scores)
        return;
    // The store is opened at login; before any login it is opened here, so that the file's
    // other scores are kept. Without an own UIN there is no account to store for.
    if (scores->path().isEmpty()) {
        // The client's own UIN picks the file, as scores are kept per account. A missing client
        // counts as UIN 0.
        const quint32 own = m_host.client ? m_host.client->UIN() : 0;
        if (!own)
            return;
        if (const Status opened = scores->open(compatibilityFilePath(m_host.programFolder, own));
            !opened) {
            error(userText(opened), Txt(tx::Error));
            return;
        }
    }
    // The list shows only a score the file holds.
    if (const Status stored = scores->setScore(profileName, m_uinText, m_cmp); !stored) {
        error(userText(stored), Txt(tx::Error));
        return;
    }
    emit scoreStored(m_uinText, m_cmp);
}

// Hands the user to the contact list as a signal and changes nothing in this window. Only login
// and UIN are checked, so before the replies arrive the names and the e-mail are empty.
void TfrmICQ_UserDetails1::btnAddContactClick() {
    if (!m_host.client || !m_host.client->LoggedIn()) {
        error(notConnectedText(), Txt(tx::Error));
        return;
    }
    if (!m_uinNumber)
        return;
    // The contact list decides whether the user is a contact already (then nothing is
    // written) and reports its own failures.
    Contact contact;
    contact.uin = m_uinText;
    contact.nick = m_info.general.NickName;
    contact.first = m_info.general.FirstName;
    contact.last = m_info.general.LastName;
    contact.email = m_info.general.Email;
    // The total of the last scoring, or 0 when the user could not be scored.
    contact.cmp = m_cmp;
    contact.authReq = m_authorization;
    emit contactAdditionRequested(contact);
}

// Opens the address of the clicked label. It is read from "fullText", because the visible text may
// be cut with an ellipsis and would lead elsewhere.
void TfrmICQ_UserDetails1::openHomePage(const QLabel* label) {
    // Gives nothing for a text that is no web address, such as the empty label before the data
    // arrives; the click then does nothing.
    const auto url = webAddressOf(label->property("fullText").toString());
    if (!url)
        return;
    // A handler set by the host takes precedence; without one the link is opened through
    // openWebLinkFor() with this window as its parent.
    if (m_host.openUrl)
        m_host.openUrl(*url);
    else
        openWebLinkFor(this, *url);
}

} // namespace vantrel::icq
