/*
 * Runs the ICQ window: a search page with criteria and a list of hits, the contact and message
 * pages beside it, and a status bar whose menu changes the own status. Searches go out through the
 * host's client, and its found and not-found signals fill the hits model, reword the status line
 * and play a sound. The status line is kept as a description and not as finished text, so
 * ApplyTexts can word it again in another language. Signing in opens the score file that the hits
 * are scored from. setHost has to come before setDetailsHost, which takes the client, folder and
 * scoring from it.
 */
#include "frmICQsearch1.h"

#include "BgrColour.h"
#include "ConnectionFailureText.h"
#include "ControlColours.h"
#include "CurrentSettings.h"
#include "Gradfill.h"
#include "IcqCodePage.h"
#include "IcqContactsPage.h"
#include "IcqCountryNames.h"
#include "IcqFiles.h"
#include "IcqMessagePages.h"
#include "IcqStatus.h"
#include "IcqStatusBar.h"
#include "IcqTables.h"
#include "IcqUserTexts.h"
#include "ImageControl.h"
#include "Languages.h"
#include "NotConnected.h"
#include "Pictures.h"
#include "SoundEffects.h"
#include "TICQClient.h"
#include "Ucompatibility.h"
#include "Uconstants.h"
#include "UserDetailsWindows.h"
#include "UserMessages.h"
#include "WindowPlacement.h"
#include "frmICQ_UserDetails1.h"
#include "frmICQsearchByUIN1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
namespace vantrel::icq {

namespace {
QLineEdit* lineEdit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}
// With an empty item list, index 0 does not exist and the box stays without a choice; cbCountry
// starts that way.
QComboBox* pickList(const char* name, const QStringList& items, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    c->setCurrentIndex(0);
    return c;
}
// The empty entry means "no choice" and is put in after the sort, so it is at index 0 either way:
// "b", "A" sorted becomes "", "A", "b". Without sorting, the order of the table is kept.
QStringList withEmpty(QStringList names, bool sorted) {
    if (sorted)
        names.sort(Qt::CaseInsensitive);
    names.prepend(QString());
    return names;
}
} // namespace

TfrmICQsearch1::TfrmICQsearch1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmICQsearch1"));
    setWindowTitle(QStringLiteral("VT-ICQ Client"));
    setFixedWidth(577);
    setMinimumHeight(330);
    resize(577, 465);
    // Centred on the desktop until the user moves it (then its kept placement counts).
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
    auto* layout = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(2);
    auto addPage = [this](const char* name, int icon) {
        auto* page = new QWidget(pcMain);
        page->setObjectName(QLatin1String(name));
        pcMain->addTab(page,
                       QIcon(QPixmap::fromImage(Pictures::toolIcon(icon, devicePixelRatioF()))),
                       QString());
        return page;
    };
    // The tabs are added without texts. ApplyTexts names them by index 0, 1 and 2, and
    // showSearchPage goes to index 1, so the order of these three calls has to match.
    tsContacts = addPage("tsContacts", Pictures::IcqContactsPageIcon);
    QWidget* tsSearch = addPage("tsSearch", Pictures::IcqSearchPageIcon);
    tsMessages = addPage("tsMessages", Pictures::IcqMessagesPageIcon);
    buildSearchPage(tsSearch);
    layout->addWidget(pcMain);
    StatusBar1 = new IcqStatusBar(this);
    layout->addWidget(StatusBar1);

    mpUserStatus = new QMenu(this);
    mpUserStatus->setObjectName(QStringLiteral("mpUserStatus"));
    // ApplyTexts names these actions by position, so its list of keys must keep this order. The -1
    // stands for signing off; qint64 leaves room for it beside every 32-bit status value.
    const QList<QPair<const char*, qint64>> items = {
        {"mnOnline1", S_ONLINE},       {"mnFreeforchat1", S_FFC},
        {"mnAway1", S_AWAY},           {"mnNA1", S_NA},
        {"mnOccupied1", S_OCCUPIED},   {"mnDND1", S_DND},
        {"mnInvisible1", S_INVISIBLE}, {"mnOffline1", -1}};
    for (const auto& [name, status] : items) {
        QAction* a = mpUserStatus->addAction(QString());
        a->setObjectName(QLatin1String(name));
        // Image 7 is also what ownStatusImage gives while nobody is signed in, so the menu entry
        // and the status bar show the same picture.
        const int image = status < 0 ? 7 : StatusImageIndex(quint32(status));
        a->setIcon(QIcon(QPixmap::fromImage(Pictures::statusImage(image, devicePixelRatioF()))));
        connect(a, &QAction::triggered, this, [this, status = status] {
            if (status < 0) {
                if (!m_host.client)
                    return;
                m_host.client->Disconnect();
                // Signed off: the bar shows it, rather than the status the account had, and
                // no contact is shown on line any more.
                showStatusText(tx::Offline);
                contactsSignedOff();
            } else {
                ChangeStatus(quint32(status));
            }
        });
    }
    StatusBar1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the status bar's own coordinates, while popup wants screen
    // coordinates.
    connect(StatusBar1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mpUserStatus->popup(StatusBar1->mapToGlobal(p)); });
    buildContactsAndMessages();
    // ApplyTexts dereferences the status bar and the contact and message pages and walks the
    // status menu, so it can run here at the earliest, after everything has been built.
    ApplyTexts();
    showStatusText(tx::Offline);
    connect(&languageEvents(), &LanguageEvents::languageChanged, this, &TfrmICQsearch1::ApplyTexts);
    // The search list, the contact list and the message pages ask for details by UIN.
    connect(this, &TfrmICQsearch1::userDetailsRequested, this,
            [this](const QString& uin, bool authorize) { OpenUserDetails(uin, authorize); });
    KeepPlacement(*this); // under the window's object name in the Placement group
}

void TfrmICQsearch1::buildSearchPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The criteria lie over the background picture.
    ICQImage1 = new ImageControl(QStringLiteral("ICQImage1"), page, QRect());
    // The background is a picture painted for one size of the control. The filter catches each
    // resize, and paintCriteriaBackground makes a new one.
    ICQImage1->installEventFilter(this);
    QWidget* criteria = ICQImage1;
    buildCriteriaControls(criteria);
    layOutCriteria(criteria);
    layout->addWidget(ICQImage1);
    buildSearchList(page);
    layout->addWidget(lvSearchList, 1);
    connect(btnSearchWhitePages, &QPushButton::clicked, this,
            &TfrmICQsearch1::btnSearchWhitePagesClick);
    connect(btnSearchByUIN, &QPushButton::clicked, this, &TfrmICQsearch1::btnSearchByUINClick);
}

// The criteria's edits and pick lists, the check box and the two search buttons.
void TfrmICQsearch1::buildCriteriaControls(QWidget* criteria) {
    edFirstName = lineEdit("edFirstName", criteria);
    edLastName = lineEdit("edLastName", criteria);
    edNickName = lineEdit("edNickName", criteria);
    edEmail = lineEdit("edEmail", criteria);
    // The search turns the index of the choice into ages through minAges and maxAges, so an entry
    // added or moved here needs the same change in both tables.
    cbAge = pickList("cbAge",
                     {QString(), QStringLiteral("18-22"), QStringLiteral("23-29"),
                      QStringLiteral("30-39"), QStringLiteral("40-49"), QStringLiteral("50-59"),
                      Txt(tx::AndAbove).arg(60)},
                     criteria);
    // The three blank entries hold the places; ApplyTexts words the second and third. The index
    // itself is sent as the gender, so index 1, shown as female, goes out as 1.
    cbGender = pickList("cbGender", {QString(), QString(), QString()}, criteria);
    edCityState = lineEdit("edCityState", criteria);
    cbCountry = pickList("cbCountry", {}, criteria); // filled in the language by ApplyTexts
    // For language, occupation, past and organization the text on show is also the text sent to
    // the search. These entries must therefore stay as the tables give them; only the country list
    // carries codes behind its names.
    cbLanguage = pickList("cbLanguage", withEmpty(codeNames(CodeTable::Language), true), criteria);
    edCompany = lineEdit("edCompany", criteria);
    edDepartment = lineEdit("edDepartment", criteria);
    cbOccupation =
        pickList("cbOccupation", withEmpty(codeNames(CodeTable::Occupation), false), criteria);
    edPosition = lineEdit("edPosition", criteria);
    cbPast = pickList("cbPast", withEmpty(codeNames(CodeTable::Past), false), criteria);
    edPastKeyword = lineEdit("edPastKeyword", criteria);
    cbOrganization =
        pickList("cbOrganization", withEmpty(codeNames(CodeTable::Organisation), false), criteria);
    edOrganizationKeyword = lineEdit("edOrganizationKeyword", criteria);
    edKeywords = lineEdit("edKeywords", criteria);
    cbOnlineUsersOnly = new QCheckBox(criteria);
    cbOnlineUsersOnly->setObjectName(QStringLiteral("cbOnlineUsersOnly"));
    btnSearchWhitePages = new QPushButton(criteria);
    btnSearchWhitePages->setObjectName(QStringLiteral("btnSearchWhitePages"));
    btnSearchByUIN = new QPushButton(criteria);
    btnSearchByUIN->setObjectName(QStringLiteral("btnSearchByUIN"));
    const QPair<QComboBox*, int> dropDownWidths[] = {{cbCountry, 150},
                                                     {cbLanguage, 100},
                                                     {cbOccupation, 125},
                                                     {cbPast, 125},
                                                     {cbOrganization, 160}};
    // The boxes are laid out narrow, with room for about six characters, so the opened lists get a
    // wider minimum of their own to keep long names readable.
    for (const auto& [combo, width] : dropDownWidths)
        combo->view()->setMinimumWidth(width);
}

void TfrmICQsearch1::layOutCriteria(QWidget* criteria) {
    // Four columns, each a caption over its control; "E-mail" keeps its caption in every
    // language.
    const QPair<const TextKey*, QWidget*> cells[] = {
        {&tx::FirstName, edFirstName},
        {&tx::LastName, edLastName},
        {&tx::NickName, edNickName},
        {nullptr, edEmail},
        {&tx::Age, cbAge},
        {&tx::Gender, cbGender},
        {&tx::City, edCityState},
        {&tx::Country, cbCountry},
        {&tx::Language, cbLanguage},
        {&tx::Company, edCompany},
        {&tx::Department, edDepartment},
        {&tx::Position, edPosition},
        {&tx::Occupation, cbOccupation},
        {&tx::PastAffiliation, cbPast},
        {&tx::Keywords, edPastKeyword},
        {&tx::OrganizationType, cbOrganization},
        {&tx::Keywords, edOrganizationKeyword},
        {&tx::SearchByKeyword, edKeywords},
    };
    auto* grid = new QGridLayout(criteria);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    int cell = 0;
    // A cell with a key is remembered in m_criteriaLabels, through which ApplyTexts words its
    // caption after each language change. A null key marks the fixed caption.
    for (const auto& [key, control] : cells) {
        auto* caption = new QLabel(criteria);
        caption->setTextFormat(Qt::PlainText);
        if (key)
            m_criteriaLabels << qMakePair(caption, *key);
        else
            caption->setText(QStringLiteral("E-mail"));
        caption->setBuddy(control);
        // Each column is at least as wide as its longest caption, so the window widens for a
        // language that runs long rather than shrinking its captions.
        control->setMinimumWidth(60);
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(6);
        }
        // Each row of cells takes two grid rows, the caption above its control. Cell 9 (edCompany)
        // gives 9 / 4 = 2 and 9 % 4 = 1: its caption is in grid row 4, its control in row 5, both
        // in column 1.
        grid->addWidget(caption, 2 * (cell / 4), cell % 4);
        grid->addWidget(control, 2 * (cell / 4) + 1, cell % 4);
        // Tab goes cell by cell, as the captions are read.
        if (cell > 0)
            setTabOrder(cells[cell - 1].second, control);
        ++cell;
    }
    // The last row's two free columns: the check box over the buttons. Its text widens them
    // (and the window) as the captions do, in the window's font.
    const int lastRow = 2 * ((cell - 1) / 4) + 1;
    cbOnlineUsersOnly->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid->addWidget(cbOnlineUsersOnly, lastRow - 1, 2, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    buttons->addWidget(btnSearchWhitePages);
    buttons->addWidget(btnSearchByUIN);
    grid->addLayout(buttons, lastRow, 2, 1, 2);
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, 1);
}

// The list of the hits: a view over the hits model, sorted by a click on a column's caption,
// with the details of the chosen hit in its menu and on a double click.
void TfrmICQsearch1::buildSearchList(QWidget* page) {
    lvSearchList = new QTreeView(page);
    lvSearchList->setObjectName(QStringLiteral("lvSearchList"));
    // The model gets its pictures through this callback, so they are made for the pixel ratio the
    // window has at the moment of the call.
    m_hits.setStatusDecoration([this](int image) {
        return QIcon(QPixmap::fromImage(Pictures::statusImage(image, devicePixelRatioF())));
    });
    // The model has to be set before the widths: without it the header has no sections, and
    // setting a column's width would have no effect.
    lvSearchList->setModel(&m_hits);
    lvSearchList->setRootIsDecorated(false);
    lvSearchList->setUniformRowHeights(true);
    lvSearchList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvSearchList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One width for each column, in the order of the captions in ApplyTexts. A further column of
    // the model needs an entry in both places, since the loop runs to ColumnCount.
    const int widths[] = {40, 65, 80, 70, 70, 120, 40, 70};
    for (int c = 0; c < FoundUsersModel::ColumnCount; ++c)
        lvSearchList->setColumnWidth(c, widths[c]);
    fitScoreColumn();
    // A width the user gives the score column is kept from then on.
    connect(lvSearchList->header(), &QHeaderView::sectionResized, this, [this](int column) {
        // fitScoreColumn resizes column 0 as well. Its flag is up during that call, which keeps
        // the program's own fitting from being taken for the user's choice.
        if (column == 0 && !m_fittingScoreColumn)
            m_scoreColumnSetByUser = true;
    });
    // The header reports clicks only when its sections are clickable. The view's own sorting is
    // not switched on; lvColumnClick sorts the model instead.
    lvSearchList->header()->setSectionsClickable(true);
    lvSearchList->header()->setSortIndicatorShown(false);
    connect(lvSearchList->header(), &QHeaderView::sectionClicked, this,
            &TfrmICQsearch1::lvColumnClick);
    mnUsersInfo1 = new QAction(lvSearchList);
    mnUsersInfo1->setObjectName(QStringLiteral("mnUsersInfo1"));
    lvSearchList->addAction(mnUsersInfo1);
    lvSearchList->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(mnUsersInfo1, &QAction::triggered, this, &TfrmICQsearch1::mnUsersInfo1Click);
    connect(lvSearchList, &QTreeView::doubleClicked, this, &TfrmICQsearch1::mnUsersInfo1Click);
}

// Clears the old hits and announces the search before the dialog opens. The search itself starts
// from uinAccepted, through searchByUin, and not from the result of exec, which serves to tell
// whether the dialog was cancelled.
void TfrmICQsearch1::btnSearchByUINClick() {
    if (!requireLogin())
        return;
    m_hits.clear();
    showStatusText(tx::Searching);
    // The program keeps handling events while the dialog is open, so the connection can end
    // meanwhile; searchByUin checks the login again for that reason.
    TfrmICQsearchByUIN1 dialog(this);
    connect(&dialog, &TfrmICQsearchByUIN1::uinAccepted, this, &TfrmICQsearch1::searchByUin);
    dialog.centreOver(parentWidget() ? parentWidget()->window() : this);
    // Cancelled: nothing is being searched for.
    if (dialog.exec() != QDialog::Accepted)
        showOwnStatus();
}

// Gives 0 when no row is chosen. A current index alone is not enough, because it can remain after
// the selection has been cleared; the row must be selected too.
quint32 TfrmICQsearch1::chosenUin() const {
    const QModelIndex current = lvSearchList->currentIndex();
    if (!current.isValid() || !lvSearchList->selectionModel()->isRowSelected(current.row()))
        return 0;
    return m_hits.uinAt(current.row());
}

void TfrmICQsearch1::mnUsersInfo1Click() {
    const IcqFoundUser* user = m_hits.hit(chosenUin());
    if (!user)
        return;
    // A user who lets anybody add him needs no authorization.
    emit userDetailsRequested(QString::number(user->UIN), user->Authorize);
}

void TfrmICQsearch1::lvColumnClick(int column) {
    m_sortColumn = column;
    m_hits.sort(column);
}

void TfrmICQsearch1::showSearchPage() {
    pcMain->setCurrentIndex(1);
}

// Takes over the host and connects the client's signals. Without a client the pages still get
// their host, but nothing is connected. Call it once per client: a second call with the same one
// would add the connections again, and each signal would run its slot twice.
void TfrmICQsearch1::setHost(Host host) {
    m_host = std::move(host);
    hostContactsAndMessages();
    TICQClient* c = m_host.client;
    if (!c)
        return;
    connect(c, &TICQClient::OnLogin, this, &TfrmICQsearch1::ICQClient1Login);
    connect(c, &TICQClient::OnConnectionFailed, this, &TfrmICQsearch1::ICQClient1ConnectionFailed);
    connect(c, &TICQClient::OnError, this,
            [this](int type, const QString& message) { ICQClient1Error(type, message); });
    connect(c, &TICQClient::OnUserFound, this, &TfrmICQsearch1::ICQClient1UserFound);
    connect(c, &TICQClient::OnUserNotFound, this, &TfrmICQsearch1::ICQClient1UserNotFound);
}

// The countries in the program's language, in its alphabetical order, each item holding its
// code: the search sends the code's English name whatever the language.
void TfrmICQsearch1::fillCountries() {
    const QLocale::Language language = QLocale().language();
    // Read before the list is cleared, so the choice survives a change of language: the same code
    // is looked up again in the new order. On the first fill the list is empty, and the result is
    // 0.
    const quint16 selected = selectedCountry();
    QList<QPair<QString, quint16>> countries;
    for (const CodeName& entry : codeTable(CodeTable::Country))
        countries.append({countryNameIn(entry.code, language), entry.code});
    // Compares by the rules of the locale. A plain comparison of character codes would put names
    // beginning with an accented letter behind Z.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(countries.begin(), countries.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    // Clearing and refilling move the current index several times; the blocker keeps these steps
    // from being signalled as choices of the user.
    const QSignalBlocker quiet(cbCountry);
    cbCountry->clear();
    cbCountry->addItem(QString(), 0);
    for (const auto& [name, code] : countries)
        cbCountry->addItem(name, code);
    // findData gives -1 for a code that is not in the list; max turns this into index 0, the empty
    // entry.
    cbCountry->setCurrentIndex(std::max(0, cbCountry->findData(selected)));
}

// The empty entry holds 0, and a box without any entry has no data, which also converts to 0. So 0
// means "no country" in both cases.
quint16 TfrmICQsearch1::selectedCountry() const {
    return quint16(cbCountry->currentData().toUInt());
}

void TfrmICQsearch1::ApplyTexts() {
    pcMain->setTabText(0, Txt(tx::ContactList));
    pcMain->setTabText(1, Txt(tx::Search));
    pcMain->setTabText(2, Txt(tx::Messages));
    cbGender->setItemText(1, Txt(tx::Female));
    cbGender->setItemText(2, Txt(tx::Male));
    btnSearchWhitePages->setText(Txt(tx::Search));
    btnSearchByUIN->setText(Txt(tx::By) + QStringLiteral(" UIN"));
    cbOnlineUsersOnly->setText(Txt(tx::SearchOnlyOnlineUsers));
    for (const auto& [label, key] : m_criteriaLabels)
        label->setText(Txt(key));
    mnUsersInfo1->setText(Txt(tx::UsersInfo));
    StatusBar1->setAccessibleName(Txt(tx::OwnStatusMenu));
    fillCountries();
    // The window keeps its width unless a language's captions need more.
    if (QLayout* own = layout()) {
        // The layout must first take in the new captions, or the minimum read next would belong to
        // the old language. A minimum of 500 leaves the width at 577 and one of 640 widens it to
        // 640; a later, shorter language brings it back to 577.
        own->activate();
        setFixedWidth(qMax(577, own->minimumSize().width()));
    }
    QStringList headers = {Txt(tx::CMP),   QStringLiteral("UIN"), Txt(tx::Nick),
                           Txt(tx::First), Txt(tx::Last),         QStringLiteral("E-mail"),
                           Txt(tx::Age),   Txt(tx::Authorize)};
    m_hits.setHeaderTexts(headers);
    m_hits.setGenderWords(Txt(tx::Female), Txt(tx::Male));
    // Each column at least as wide as its caption in the language (the score column fits below).
    QHeaderView* header = lvSearchList->header();
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin) + 6;
    // Columns grow here but do not shrink, so a wider setting of the user stays. With a header
    // margin of 4, margin is 14: a caption 58 pixels wide turns a column of 70 into 72 and leaves
    // one of 80 alone.
    for (int c = 1; c < headers.size(); ++c)
        header->resizeSection(
            c, std::max(header->sectionSize(c),
                        header->fontMetrics().horizontalAdvance(headers[c]) + margin));
    fitScoreColumn();
    // Matched to the menu's actions by position, in the order in which the constructor added them.
    const TextKey keys[] = {tx::Online,   tx::Freeforchat, tx::Away,      tx::NA,
                            tx::Occupied, tx::DND,         tx::Invisible, tx::Offline};
    const QList<QAction*> actions = mpUserStatus->actions();
    for (int i = 0; i < actions.size() && i < 8; ++i)
        actions[i]->setText(Txt(keys[i]));
    m_contacts->ApplyTexts();
    m_messages->ApplyTexts();
    // Worded from m_statusLine, so a running search or a count of hits is shown in the new
    // language and not lost.
    StatusBar1->setStatusText(statusLineText());
}

void TfrmICQsearch1::setCodePage(CodePage codePage) {
    // The parameter is empty-handed after the move, so the client and the message pages are given
    // the member.
    m_codePage = std::move(codePage);
    if (m_host.client)
        m_host.client->setCodePage(m_codePage.name());
    m_messages->setCodePage(m_codePage);
}

void TfrmICQsearch1::setOwnNick(const QString& nick) {
    m_ownNick = nick;
    m_messages->setOwnNick(nick);
}

// Brings the client, the colours and the other pages into line with the current settings. The UIN
// and password handed to the client here are what ChangeStatus looks at before signing in. Without
// a client the settings for it are skipped and the painting is still done.
void TfrmICQsearch1::ApplyOptions() {
    const CurrentSettings& s = currentSettings();
    // These two go through the setters because those also pass the values on: the code page to the
    // client and the message pages, the nick to the message pages.
    setCodePage(icqCodePage());
    setOwnNick(s.sCQ_Nick);
    if (TICQClient* c = m_host.client) {
        c->setUIN(quint32(s.nCQ_UIN));
        // The client keeps the passwords guarded too.
        c->setPassword(s.sCQ_Pass);
        c->setICQServer(s.sCQ_Server);
        c->setICQPort(quint16(s.nCQ_Port));
        c->setProxyType(s.nCQ_P_Type); // a type it does not know leaves the one it has
        c->setProxyHost(s.sCQ_P_Host);
        c->setProxyPort(quint16(s.nCQ_P_Port));
        c->setProxyUserID(s.sCQ_P_User);
        c->setProxyPass(s.sCQ_P_Pass);
        c->setProxyAuth(s.bCQ_P_Auth);
        c->setProxyResolve(s.bCQ_P_Resolve);
    }
    paintCriteriaBackground();
    const QList<QWidget*> controls = {
        lvSearchList, edFirstName, edLastName, edNickName,    edEmail,        cbAge,
        cbGender,     edCityState, cbCountry,  cbLanguage,    edCompany,      edDepartment,
        cbOccupation, edPosition,  cbPast,     edPastKeyword, cbOrganization, edOrganizationKeyword,
        edKeywords};
    for (QWidget* control : controls)
        paintWithControlColours(control);
    // A pick-only list shows its choice on the button face.
    for (QComboBox* combo :
         {cbAge, cbGender, cbCountry, cbLanguage, cbOccupation, cbPast, cbOrganization}) {
        // Works on a copy of the box's present palette, so the two button roles change and its
        // other roles stay as they are.
        QPalette palette = combo->palette();
        palette.setColor(QPalette::Button, bgrColour(uint32_t(s.cCND)));
        palette.setColor(QPalette::ButtonText, bgrColour(uint32_t(s.cCNDTXT)));
        combo->setPalette(palette);
    }
    applyContactsAndMessagesOptions();
}

void TfrmICQsearch1::fitScoreColumn() {
    // The score is the list's reason to be: its column holds the status image and "-100" beside
    // it in the list's font (at least the 40 pixels of the design), until the user sets a width.
    if (m_scoreColumnSetByUser)
        return;
    // Asks the style how much room such a cell needs, so paddings and icon spacing of the running
    // style are counted. The option describes a cell with both text and picture, in the list's own
    // font.
    QStyleOptionViewItem option;
    option.initFrom(lvSearchList);
    option.font = lvSearchList->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    option.text = QStringLiteral("-100");
    const int icon =
        lvSearchList->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, lvSearchList);
    option.decorationSize = QSize(icon, icon);
    option.icon = QIcon(QPixmap(icon, icon));
    const QSize needed = lvSearchList->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option,
                                                                 QSize(), lvSearchList);
    m_fittingScoreColumn = true;
    // A needed width of 52 gives 56, while one of 30 gives the minimum of 40.
    lvSearchList->setColumnWidth(0, qMax(40, needed.width() + 4));
    m_fittingScoreColumn = false;
}

void TfrmICQsearch1::paintCriteriaBackground() {
    const QSize size = ICQImage1->size();
    // Before the first layout the control may have no area, and there is nothing to paint; the
    // resize that follows comes back here.
    if (size.isEmpty())
        return;
    const CurrentSettings& s = currentSettings();
    const qreal ratio = devicePixelRatioF();
    // Made in device pixels so the gradient stays sharp on scaled screens: 560 by 200 at a ratio
    // of 1.5 gives 840 by 300 pixels, and the ratio set next lets them be shown as 560 by 200
    // again.
    QImage picture(size * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // In rows, without the colour swap.
    GradientFill(picture, uint32_t(s.cBIOBK1), uint32_t(s.cBIOBK2), false, false, true);
    ICQImage1->setImage(picture);
}

// The resize is observed and not consumed: the event goes on to the base class, so the control
// still handles it itself.
bool TfrmICQsearch1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ICQImage1 && event->type() == QEvent::Resize)
        paintCriteriaBackground();
    return QWidget::eventFilter(watched, event);
}

bool TfrmICQsearch1::event(QEvent* event) {
    // A hidden window can still be handed an activation (when another window shows after this
    // one was closed); only the window the user sees counts.
    if (event->type() == QEvent::WindowActivate && isVisible())
        emit activated();
    return QWidget::event(event);
}

QString TfrmICQsearch1::statusText() const {
    return StatusBar1->statusText();
}

// Words m_statusLine in one of three forms: the client's own status (0 without a client), a plain
// text when found is negative, or the text with a count. A found of 3 puts "3" between the two
// wordings; a found of 0 still counts as a number and is shown.
QString TfrmICQsearch1::statusLineText() const {
    if (m_statusLine.ownStatus) {
        const TICQClient* c = m_host.client;
        return StatusText(c ? c->Status() : 0);
    }
    if (m_statusLine.found < 0)
        return Txt(m_statusLine.key);
    return Txt(m_statusLine.key) + QLatin1Char(' ') + QString::number(m_statusLine.found) +
           QLatin1Char(' ') + Txt(tx::usersfound);
}

void TfrmICQsearch1::showStatus(StatusLine line) {
    // Stored first, because statusLineText reads the member and not the parameter.
    m_statusLine = line;
    StatusBar1->setStatusText(statusLineText());
    showStatusImage();
}

void TfrmICQsearch1::showStatusImage() {
    StatusBar1->setStatusImage(ownStatusImage());
}

void TfrmICQsearch1::showStatusText(TextKey key) {
    showStatus({key, false, -1});
}

void TfrmICQsearch1::showOwnStatus() {
    // With ownStatus true the key is not read; the client's status at the time of wording decides.
    showStatus({tx::Offline, true, -1});
}

// The status counts only after the login. Until then the offline picture stays, even while the
// text already says that a connection is being made.
int TfrmICQsearch1::ownStatusImage() const {
    const TICQClient* c = m_host.client;
    return c && c->LoggedIn() ? StatusImageIndex(c->Status()) : 7;
}

void TfrmICQsearch1::setApplicationIcon(const char* fileName) {
    // A missing or unreadable icon file leaves the icon the program has.
    const QString path = QDir(m_host.programFolder).filePath(QLatin1String(fileName));
    // A QIcon made from a file name does not show that the file is missing, since it may be
    // non-null all the same. The reader opens the file and so finds out beforehand.
    QImageReader reader(path);
    if (!reader.canRead())
        return;
    const QIcon icon(path);
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

void TfrmICQsearch1::error(const QString& text) {
    askUser(this, QMessageBox::Critical, text, Txt(tx::Error));
}

// Shows the message itself when nobody is signed in, so callers simply return on false. On true
// the client is known to exist, and callers use it without a further check.
bool TfrmICQsearch1::requireLogin() {
    if (m_host.client && m_host.client->LoggedIn())
        return true;
    error(notConnectedText());
    return false;
}

// Signed in, the new status is set at once; otherwise it is handed to Login, and the connection
// starts with it. ICQClient1Login or ICQClient1ConnectionFailed then replaces the "connecting"
// text.
void TfrmICQsearch1::ChangeStatus(quint32 status) {
    TICQClient* c = m_host.client;
    if (!c)
        return;
    if (c->LoggedIn()) {
        c->SetStatus(status);
        showOwnStatus();
        return;
    }
    if (!c->hasPassword() && c->UIN() == 0) {
        error(Txt(tx::SetUinAndPassword));
        return;
    }
    // Shown before the call, so an outcome reported while Login is still running is not
    // overwritten.
    showStatusText(tx::Connecting);
    c->Login(status);
}

// Runs from the client's own signal, connected in setHost only for a client that exists, which is
// why the pointer is used unchecked.
void TfrmICQsearch1::ICQClient1Login() {
    TICQClient* c = m_host.client;
    setApplicationIcon("vt_online.ico");
    setWindowTitle(QStringLiteral("VT-ICQ Client   %1 (%2)").arg(m_ownNick).arg(c->UIN()));
    showOwnStatus();
    m_contacts->LoadContactList();
    // The path depends on the UIN, so the file can be opened no earlier than the sign-in of the
    // account. A failure is reported, but the window remains usable.
    const Status opened = m_scores.open(compatibilityFilePath(m_host.programFolder, c->UIN()));
    if (!opened)
        error(userText(opened));
}

void TfrmICQsearch1::ICQClient1ConnectionFailed() {
    setApplicationIcon("vt_offline.ico");
    showStatusText(tx::Connectionfailed);
    contactsConnectionFailed();
}

void TfrmICQsearch1::ICQClient1Error(int type, const QString& message) {
    // A failed connection names the server or proxy and the port, where they are set and why
    // it failed, in the user's language.
    const bool connection = type == ERR_SOCKET || type == ERR_CONNTIMEOUT || type == ERR_PROXY;
    const TICQClient* c = m_host.client;
    // The detailed text needs a reason recorded by the client. A connection error without one,
    // like any other kind of error, shows the message that came with the signal.
    if (connection && c && c->connectionFailure().reason != ConnectionFailure::Reason::None)
        error(ConnectionFailureText(c->connectionFailure()));
    else
        error(message);
    // Just the picture is refreshed; the text of the status line stays with whatever was shown
    // last.
    showStatusImage();
}

void TfrmICQsearch1::btnSearchWhitePagesClick() {
    if (!requireLogin())
        return;
    m_hits.clear();
    showStatusText(tx::Searching);
    // The position in cbAge picks one entry from each table: index 2, "23-29", gives 23 and 29,
    // and the empty choice at index 0 gives 0 and 0.
    static const quint16 minAges[] = {0, 18, 23, 30, 40, 50, 60};
    static const quint16 maxAges[] = {0, 22, 29, 39, 49, 59, 69};
    // A box without a choice reports -1, which becomes 0 here and so counts as no age given.
    const int age = qBound(0, cbAge->currentIndex(), 6);
    m_host.client->SearchWhitePages(
        edFirstName->text(), edLastName->text(), edNickName->text(), edEmail->text(), minAges[age],
        maxAges[age], quint8(qBound(0, cbGender->currentIndex(), 2)), cbLanguage->currentText(),
        edCityState->text(), nameOfCode(CodeTable::Country, selectedCountry()), edCompany->text(),
        edDepartment->text(), edPosition->text(), cbOccupation->currentText(),
        cbOrganization->currentText(), edOrganizationKeyword->text(), cbPast->currentText(),
        edPastKeyword->text(), edKeywords->text(), cbOnlineUsersOnly->isChecked());
}

void TfrmICQsearch1::searchByUin(quint32 uin) {
    if (!requireLogin())
        return;
    m_hits.clear();
    showStatusText(tx::Searching);
    m_host.client->SearchByUIN(uin);
}

void TfrmICQsearch1::ICQClient1UserFound(const IcqFoundUser& user, bool searchComplete) {
    // Scores belong to a profile. Without a scoring host the name is empty, and the score is
    // looked up under that empty name.
    const QString profile = m_host.scoring ? m_host.scoring->currentProfile().name : QString();
    m_hits.addHit(user, m_scores.score(profile, QString::number(user.UIN)));
    // The row count is read after addHit, so it reflects the hit just handled. The last hit
    // carries searchComplete, which changes the wording and plays the sound once per search.
    showStatus({searchComplete ? tx::Searchcomplete : tx::Searching, false, m_hits.rowCount()});
    if (searchComplete)
        PlaySoundEffect(QStringLiteral("found.wav"));
}

void TfrmICQsearch1::ICQClient1UserNotFound() {
    showStatusText(tx::Usernotfound);
    PlaySoundEffect(QStringLiteral("notfound.wav"));
}

// Replaces the manager of the details windows; deleting the old one also ends its connections, and
// on the first call the pointer may be null. Client, folder, scores and scoring are overwritten
// with this window's own, whatever the caller filled in.
void TfrmICQsearch1::setDetailsHost(UserDetailsHost host) {
    delete m_details;
    host.client = m_host.client;
    host.programFolder = m_host.programFolder;
    // The details windows work on the same score store that the hits are scored from. It is a
    // member here, so the manager must not outlive this window.
    host.scores = &m_scores;
    host.scoring = m_host.scoring;
    m_details = new UserDetailsWindows(std::move(host), this);
    connect(m_details, &UserDetailsWindows::scoreStored, this,
            &TfrmICQsearch1::showScoreInSearchList);
    // The contact list reports its own failures.
    connect(m_details, &UserDetailsWindows::contactAdditionRequested, this,
            [this](const Contact& contact) { (void)AddContactRecord(contact); });
}

TfrmICQ_UserDetails1* TfrmICQsearch1::OpenUserDetails(const QString& uinText, bool authorization) {
    // Null until setDetailsHost has been called; callers have to allow for that.
    return m_details ? m_details->OpenUserDetails(uinText, authorization) : nullptr;
}

void TfrmICQsearch1::showScoreInSearchList(const QString& uin, int cmp) {
    // A text that is no valid UIN gives no number, and the list stays as it is.
    if (const auto number = uinFromText(uin))
        m_hits.setScore(*number, cmp);
}

// Closing just hides the window. The object lives on with its hits and its connections to the
// client, so sign-in, replies and status changes are still handled while it is out of sight.
void TfrmICQsearch1::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

} // namespace vantrel::icq
