#include "frmICQsearch1.h"

#include "IcqFiles.h"
#include "IcqStatus.h"
#include "IcqTables.h"
#include "IcqUserTexts.h"
#include "TICQClient.h"
#include "Ucompatibility.h"
#include "Uconstants.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vantrel::icq {

namespace {
QLineEdit* lineEdit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}
QComboBox* pickList(const char* name, const QStringList& items, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    c->setCurrentIndex(0);
    return c;
}
QStringList withEmpty(QStringList names, bool sorted) {
    if (sorted)
        names.sort(Qt::CaseInsensitive);
    names.prepend(QString());
    return names;
}
} // namespace

TfrmICQsearch1::TfrmICQsearch1(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmICQsearch1"));
    setWindowTitle(QStringLiteral("VT-ICQ Client"));
    setFixedWidth(577);
    setMinimumHeight(330);
    resize(577, 465);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    auto* layout = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    for (const char* name : {"tsContacts", "tsSearch", "tsMessages"}) {
        auto* page = new QWidget(pcMain);
        page->setObjectName(QLatin1String(name));
        pcMain->addTab(page, QString());
    }
    buildSearchPage(pcMain->widget(1));
    layout->addWidget(pcMain);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    statusPanel = new QLabel(StatusBar1);
    statusPanel->setTextFormat(Qt::PlainText);
    statusPanel->setMinimumWidth(300);
    StatusBar1->addWidget(statusPanel);
    layout->addWidget(StatusBar1);

    mpUserStatus = new QMenu(this);
    mpUserStatus->setObjectName(QStringLiteral("mpUserStatus"));
    const QList<QPair<const char*, qint64>> items = {
        {"mnOnline1", S_ONLINE},       {"mnFreeforchat1", S_FFC},
        {"mnAway1", S_AWAY},           {"mnNA1", S_NA},
        {"mnOccupied1", S_OCCUPIED},   {"mnDND1", S_DND},
        {"mnInvisible1", S_INVISIBLE}, {"mnOffline1", -1}};
    for (const auto& [name, status] : items) {
        QAction* a = mpUserStatus->addAction(QString());
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, status = status] {
            if (status < 0) {
                if (m_host.client)
                    m_host.client->Disconnect();
            } else {
                ChangeStatus(quint32(status));
            }
        });
    }
    StatusBar1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StatusBar1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mpUserStatus->popup(StatusBar1->mapToGlobal(p)); });
    ApplyTexts();
    setStatusText(Txt(QStringLiteral("Text.Offline")));
}

void TfrmICQsearch1::buildSearchPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* criteria = new QWidget(page);
    auto* form = new QFormLayout(criteria);
    edFirstName = lineEdit("edFirstName", criteria);
    edLastName = lineEdit("edLastName", criteria);
    edNickName = lineEdit("edNickName", criteria);
    edEmail = lineEdit("edEmail", criteria);
    cbAge = pickList("cbAge",
                     {QString(), QStringLiteral("18-22"), QStringLiteral("23-29"),
                      QStringLiteral("30-39"), QStringLiteral("40-49"), QStringLiteral("50-59"),
                      QStringLiteral("60 and above")},
                     criteria);
    cbGender = pickList("cbGender", {QString(), QString(), QString()}, criteria);
    edCityState = lineEdit("edCityState", criteria);
    cbCountry = pickList("cbCountry", withEmpty(codeNames(CodeTable::Country), true), criteria);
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
    for (QWidget* w : std::initializer_list<QWidget*>{edFirstName,
                                                      edLastName,
                                                      edNickName,
                                                      edEmail,
                                                      cbAge,
                                                      cbGender,
                                                      edCityState,
                                                      cbCountry,
                                                      cbLanguage,
                                                      edCompany,
                                                      edDepartment,
                                                      cbOccupation,
                                                      edPosition,
                                                      cbPast,
                                                      edPastKeyword,
                                                      cbOrganization,
                                                      edOrganizationKeyword,
                                                      edKeywords,
                                                      cbOnlineUsersOnly,
                                                      btnSearchWhitePages,
                                                      btnSearchByUIN})
        form->addRow(w);
    layout->addWidget(criteria);
    lvSearchList = new QTreeWidget(page);
    lvSearchList->setObjectName(QStringLiteral("lvSearchList"));
    lvSearchList->setRootIsDecorated(false);
    lvSearchList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvSearchList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvSearchList->setColumnCount(8);
    const int widths[] = {40, 65, 80, 70, 70, 120, 40, 70};
    for (int c = 0; c < 8; ++c)
        lvSearchList->setColumnWidth(c, widths[c]);
    layout->addWidget(lvSearchList);
    connect(btnSearchWhitePages, &QPushButton::clicked, this,
            &TfrmICQsearch1::btnSearchWhitePagesClick);
    connect(btnSearchByUIN, &QPushButton::clicked, this, [this] {
        if (!requireLogin())
            return;
        bool ok = false;
        const QString text =
            QInputDialog::getText(this, Txt(QStringLiteral("Text.SearchbyUIN")),
                                  QStringLiteral("UIN"), QLineEdit::Normal, QString(), &ok);
        if (!ok)
            return;
        if (const auto uin = uinFromText(text.trimmed()))
            searchByUin(*uin);
        else
            error(QStringLiteral("\"%1\" is not a UIN").arg(text),
                  Txt(QStringLiteral("Text.Error")));
    });
}

void TfrmICQsearch1::setHost(Host host) {
    m_host = std::move(host);
    TICQClient* c = m_host.client;
    if (!c)
        return;
    connect(c, &TICQClient::OnLogin, this, &TfrmICQsearch1::ICQClient1Login);
    connect(c, &TICQClient::OnConnectionFailed, this, &TfrmICQsearch1::ICQClient1ConnectionFailed);
    connect(c, &TICQClient::OnError, this,
            [this](int, const QString& message) { ICQClient1Error(message); });
    connect(c, &TICQClient::OnUserFound, this, &TfrmICQsearch1::ICQClient1UserFound);
    connect(c, &TICQClient::OnUserNotFound, this, &TfrmICQsearch1::ICQClient1UserNotFound);
}

void TfrmICQsearch1::ApplyTexts() {
    pcMain->setTabText(0, Txt(QStringLiteral("Text.ContactList")));
    pcMain->setTabText(1, Txt(QStringLiteral("Text.Search")));
    pcMain->setTabText(2, Txt(QStringLiteral("Text.Messages")));
    cbGender->setItemText(1, Txt(QStringLiteral("Text.Female")));
    cbGender->setItemText(2, Txt(QStringLiteral("Text.Male")));
    btnSearchWhitePages->setText(Txt(QStringLiteral("Text.Search")));
    btnSearchByUIN->setText(Txt(QStringLiteral("Text.By")) + QStringLiteral(" UIN"));
    cbOnlineUsersOnly->setText(Txt(QStringLiteral("Text.SearchOnlyOnlineUsers")));
    QStringList headers = {Txt(QStringLiteral("Text.CMP")),  QStringLiteral("UIN"),
                           Txt(QStringLiteral("Text.Nick")), Txt(QStringLiteral("Text.First")),
                           Txt(QStringLiteral("Text.Last")), QStringLiteral("E-mail"),
                           Txt(QStringLiteral("Text.Age")),  Txt(QStringLiteral("Text.Authorize"))};
    lvSearchList->setHeaderLabels(headers);
    const char* keys[] = {"Text.Online",   "Text.Freeforchat", "Text.Away",      "Text.NA",
                          "Text.Occupied", "Text.DND",         "Text.Invisible", "Text.Offline"};
    const QList<QAction*> actions = mpUserStatus->actions();
    for (int i = 0; i < actions.size() && i < 8; ++i)
        actions[i]->setText(Txt(QLatin1String(keys[i])));
}

QString TfrmICQsearch1::statusText() const {
    return statusPanel->text();
}

void TfrmICQsearch1::setStatusText(const QString& text) {
    statusPanel->setText(text);
}

void TfrmICQsearch1::error(const QString& text, const QString& caption) {
    if (m_host.showError)
        m_host.showError(text, caption);
    else
        QMessageBox::critical(this, caption, text);
}

bool TfrmICQsearch1::requireLogin() {
    if (m_host.client && m_host.client->LoggedIn())
        return true;
    error(Txt(QStringLiteral("Text.Notconnected")), Txt(QStringLiteral("Text.Error")));
    return false;
}

void TfrmICQsearch1::ChangeStatus(quint32 status) {
    TICQClient* c = m_host.client;
    if (!c)
        return;
    if (c->LoggedIn()) {
        c->SetStatus(status);
        setStatusText(StatusText(c->Status()));
        return;
    }
    if (c->Password().isEmpty() && c->UIN() == 0) {
        error(QStringLiteral("Please set UIN & Password in Options Tab!"),
              QStringLiteral("Error!"));
        return;
    }
    setStatusText(Txt(QStringLiteral("Text.Connecting")));
    c->Login(status);
}

void TfrmICQsearch1::ICQClient1Login() {
    TICQClient* c = m_host.client;
    const QString nick = m_host.ownNick ? m_host.ownNick() : QString();
    setWindowTitle(QStringLiteral("VT-ICQ Client   %1 (%2)").arg(nick).arg(c->UIN()));
    setStatusText(StatusText(c->Status()));
    const Status opened = m_scores.open(compatibilityFilePath(m_host.programFolder, c->UIN()));
    if (!opened)
        error(opened.message(), Txt(QStringLiteral("Text.Error")));
}

void TfrmICQsearch1::ICQClient1ConnectionFailed() {
    setStatusText(Txt(QStringLiteral("Text.Connectionfailed")));
}

void TfrmICQsearch1::ICQClient1Error(const QString& message) {
    error(message, Txt(QStringLiteral("Text.Error")));
}

void TfrmICQsearch1::btnSearchWhitePagesClick() {
    if (!requireLogin())
        return;
    lvSearchList->clear();
    setStatusText(Txt(QStringLiteral("Text.Searching")));
    static const quint16 minAges[] = {0, 18, 23, 30, 40, 50, 60};
    static const quint16 maxAges[] = {0, 22, 29, 39, 49, 59, 69};
    const int age = qBound(0, cbAge->currentIndex(), 6);
    m_host.client->SearchWhitePages(
        edFirstName->text(), edLastName->text(), edNickName->text(), edEmail->text(), minAges[age],
        maxAges[age], quint8(qBound(0, cbGender->currentIndex(), 2)), cbLanguage->currentText(),
        edCityState->text(), cbCountry->currentText(), edCompany->text(), edDepartment->text(),
        edPosition->text(), cbOccupation->currentText(), cbOrganization->currentText(),
        edOrganizationKeyword->text(), cbPast->currentText(), edPastKeyword->text(),
        edKeywords->text(), cbOnlineUsersOnly->isChecked());
}

void TfrmICQsearch1::searchByUin(quint32 uin) {
    if (!requireLogin())
        return;
    lvSearchList->clear();
    setStatusText(Txt(QStringLiteral("Text.Searching")));
    m_host.client->SearchByUIN(uin);
}

void TfrmICQsearch1::ICQClient1UserFound(const IcqFoundUser& user, bool searchComplete) {
    // Every text from the network is shown as plain text: tree items never interpret markup.
    auto* item = new QTreeWidgetItem(lvSearchList);
    item->setData(0, Qt::UserRole, user.Status == 1 ? 0 : 7); // the status image
    const QString uin = QString::number(user.UIN);
    item->setText(1, uin);
    item->setText(2, user.Nick);
    item->setText(3, user.FirstName);
    item->setText(4, user.LastName);
    item->setText(5, user.Email);
    item->setText(6, foundUserAgeText(user.Gender, user.Age, Txt(QStringLiteral("Text.Female")),
                                      Txt(QStringLiteral("Text.Male"))));
    item->setText(7, user.Authorize ? QStringLiteral("Authorize") : QStringLiteral("Always"));
    const QString profile = m_host.currentProfileName ? m_host.currentProfileName() : QString();
    if (const auto cmp = m_scores.score(profile, uin))
        for (int i = 0; i < lvSearchList->topLevelItemCount(); ++i)
            if (lvSearchList->topLevelItem(i)->text(1) == uin)
                lvSearchList->topLevelItem(i)->setText(0, ScoreText(*cmp));
    const QString count = QString::number(lvSearchList->topLevelItemCount());
    const QString found = Txt(QStringLiteral("Text.usersfound"));
    setStatusText(searchComplete ? Txt(QStringLiteral("Text.Searchcomplete")) + QLatin1Char(' ') +
                                       count + QLatin1Char(' ') + found
                                 : Txt(QStringLiteral("Text.Searching")) + QLatin1Char(' ') +
                                       count + QLatin1Char(' ') + found);
}

void TfrmICQsearch1::ICQClient1UserNotFound() {
    setStatusText(Txt(QStringLiteral("Text.Usernotfound")));
}

void TfrmICQsearch1::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

} // namespace vantrel::icq
