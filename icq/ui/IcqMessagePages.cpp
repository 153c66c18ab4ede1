#include "IcqMessagePages.h"

#include "ContactListModel.h"
#include "IcqFiles.h"
#include "IcqMessagePage.h"
#include "IcqStatusIcon.h"
#include "NotConnected.h"
#include "SoundEffects.h"
#include "TICQClient.h"
#include "Uconstants.h"
#include "UserMessages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vantrel::icq {

namespace {
// Tab texts take "&" as a shortcut mark; a nick is shown as it is.
QString tabCaption(const QString& text) {
    // "Tom & Al" becomes "Tom && Al", which the tab draws with a single "&". The copy is needed
    // because replace changes the string in place.
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
QString timeNow() {
    return QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat);
}
QPushButton* button(const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}
} // namespace

IcqMessagePages::IcqMessagePages(QTabWidget* mainTabs, QWidget* parent)
    : QWidget(parent), m_mainTabs(mainTabs) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pcMessages = new QTabWidget(this);
    pcMessages->setObjectName(QStringLiteral("pcMessages"));
    pcMessages->setDocumentMode(true);
    pcMessages->tabBar()->setExpanding(false);
    pcMessages->setUsesScrollButtons(false);
    layout->addWidget(pcMessages, 1);
    auto* panel = new QHBoxLayout;
    btnSendMessage = button("btnSendMessage", this);
    btnUserInfoFromChat = button("btnUserInfoFromChat", this);
    btnViewHistory = button("btnViewHistory", this);
    btnClosePage = button("btnClosePage", this);
    for (QPushButton* b : {btnSendMessage, btnUserInfoFromChat, btnViewHistory, btnClosePage})
        panel->addWidget(b);
    panel->addStretch(1);
    layout->addLayout(panel);

    connect(btnSendMessage, &QPushButton::clicked, this, &IcqMessagePages::btnSendMessageClick);
    connect(btnClosePage, &QPushButton::clicked, this, &IcqMessagePages::btnClosePageClick);
    connect(btnUserInfoFromChat, &QPushButton::clicked, this, [this] {
        if (IcqMessagePage* p = activePage()) {
            const Contact* c = m_host.contacts ? m_host.contacts->contact(p->uin()) : nullptr;
            emit userDetailsRequested(p->uin(), c ? c->authReq : true);
        }
    });
    connect(btnViewHistory, &QPushButton::clicked, this, [this] {
        if (IcqMessagePage* p = activePage())
            emit historyRequested(p->uin());
    });
    connect(pcMessages, &QTabWidget::currentChanged, this,
            [this](int index) { setHighlighted(index, false); });
    // Without a page the buttons have nothing to act on, and the empty tab bar nothing to say:
    // Tab passes it by.
    auto followPages = [this] {
        for (QPushButton* b : {btnSendMessage, btnUserInfoFromChat, btnViewHistory, btnClosePage})
            b->setEnabled(pcMessages->count() > 0);
        pcMessages->tabBar()->setFocusPolicy(pcMessages->count() > 0 ? Qt::TabFocus : Qt::NoFocus);
    };
    connect(pcMessages, &QTabWidget::currentChanged, this, followPages);
    followPages();
    if (m_mainTabs)
        connect(m_mainTabs, &QTabWidget::currentChanged, this, [this](int index) {
            if (m_mainTabs->widget(index) == parentWidget())
                m_mainTabs->tabBar()->setTabTextColor(index, QColor());
        });
    ApplyTexts();
}

// Call once for each client: a repeated call would connect the signals again, and every message
// would be logged and shown twice.
void IcqMessagePages::setHost(Host host) {
    m_host = std::move(host);
    TICQClient* c = m_host.client;
    if (!c)
        return;
    connect(c, &TICQClient::OnMessageRecv, this, &IcqMessagePages::MessageRecv);
    // Offline messages take the same path as live ones, so they are logged and shown with the time
    // of their arrival here.
    connect(c, &TICQClient::OnOfflineMsgRecv, this,
            [this](const QDateTime&, const QString& message, quint32 uin) {
                MessageRecv(message, uin);
            });
    connect(c, &TICQClient::OnAdvancedMsgAck, this,
            [this](quint32 uin, quint32 id, quint8 acceptType, const QString&) {
                AdvancedMsgAck(uin, id, acceptType);
            });
    connect(c, &TICQClient::OnMessageFailed, this, &IcqMessagePages::MessageFailed);
    connect(c, &TICQClient::OnUserInfoShort, this, &IcqMessagePages::UserInfoShort);
    connect(c, &TICQClient::OnStatusChange, this,
            [this](quint32 uin, quint32 status) { setPageStatus(QString::number(uin), status); });
    connect(c, &TICQClient::OnUserOffline, this,
            [this](quint32 uin) { setPageStatus(QString::number(uin), kStatusWentOffline); });
}

void IcqMessagePages::ApplyTexts() {
    btnSendMessage->setText(Txt(tx::Send));
    btnUserInfoFromChat->setText(Txt(tx::UsersInfo));
    btnViewHistory->setText(Txt(tx::MessagesHistory));
    btnClosePage->setText(Txt(tx::Close));
}

void IcqMessagePages::ApplyColours() {
    for (int i = 0; i < pcMessages->count(); ++i)
        static_cast<IcqMessagePage*>(pcMessages->widget(i))->ApplyColours();
}

void IcqMessagePages::setCodePage(CodePage codePage) {
    m_codePage = std::move(codePage);
    for (int i = 0; i < pcMessages->count(); ++i)
        static_cast<IcqMessagePage*>(pcMessages->widget(i))->history().setCodePage(m_codePage);
}

void IcqMessagePages::tellReplacedCharacters(IcqMessagePage* page) {
    const HistoryLog& log = page->history().log();
    if (log.replacedCharacters().isEmpty())
        return;
    page->appendLine(
        Txt(tx::HistoryCannotStore)
            .arg(log.codePage().name(), log.replacedCharacters().join(QStringLiteral(" "))));
}

void IcqMessagePages::setOwnNick(const QString& nick) {
    m_ownNick = nick;
}

void IcqMessagePages::information(const QString& text) {
    const QString caption = Txt(tx::Information);
    askUser(window(), QMessageBox::Information, text, caption);
}

void IcqMessagePages::error(const QString& text) {
    askUser(window(), QMessageBox::Critical, text, Txt(tx::Error));
}

// Gives null when the contact has no open page. The cast here and in the other loops relies on
// pcMessages holding nothing but IcqMessagePage widgets, so no other kind of widget may be added
// as a tab.
IcqMessagePage* IcqMessagePages::page(const QString& uin) const {
    for (int i = 0; i < pcMessages->count(); ++i) {
        auto* p = static_cast<IcqMessagePage*>(pcMessages->widget(i));
        if (p->uin() == uin)
            return p;
    }
    return nullptr;
}

// Null when no page is open, so callers must check it.
IcqMessagePage* IcqMessagePages::activePage() const {
    return static_cast<IcqMessagePage*>(pcMessages->currentWidget());
}

// The state is kept twice, as the page's "highlighted" property and as the tab's colour, and both
// change together here.
void IcqMessagePages::setHighlighted(int tab, bool on) {
    if (tab < 0 || tab >= pcMessages->count())
        return;
    pcMessages->widget(tab)->setProperty("highlighted", on);
    pcMessages->tabBar()->setTabTextColor(tab,
                                          on ? palette().color(QPalette::Highlight) : QColor());
}

void IcqMessagePages::setPageStatus(const QString& uin, qint64 status) {
    for (int i = 0; i < pcMessages->count(); ++i)
        if (static_cast<IcqMessagePage*>(pcMessages->widget(i))->uin() == uin)
            pcMessages->setTabIcon(i, statusIcon(quint32(status)));
}

void IcqMessagePages::setAllPagesStatus(qint64 status) {
    for (int i = 0; i < pcMessages->count(); ++i)
        pcMessages->setTabIcon(i, statusIcon(quint32(status)));
}

IcqMessagePage* IcqMessagePages::OpenMessagePage(const QString& uin, const QString& nick,
                                                 qint64 status, const QString& text) {
    IcqMessagePage* p = page(uin);
    if (!p) {
        p = new IcqMessagePage(uin, pcMessages);
        p->history().setCodePage(m_codePage);
        const auto own =
            m_host.client ? uinFromText(QString::number(m_host.client->UIN())) : std::nullopt;
        const auto contact = uinFromText(uin);
        if (own && contact) {
            const Status opened =
                p->history().open(historyFilePath(m_host.programFolder, *own, *contact));
            if (!opened)
                error(userText(opened));
        }
        connect(p, &IcqMessagePage::sendRequested, this, [this, p] { sendFrom(p); });
        pcMessages->addTab(p, statusIcon(quint32(status)), tabCaption(nick.isEmpty() ? uin : nick));
        // A page made now joins the end of the window's focus chain: its texts go before the
        // buttons under the pages, as they stand on the screen.
        QWidget* before = p->inputMemo();
        for (QPushButton* b : {btnSendMessage, btnUserInfoFromChat, btnViewHistory, btnClosePage}) {
            setTabOrder(before, b);
            before = b;
        }
        emit pageOpened();
    }
    if (!text.isEmpty())
        p->appendLine(text);
    if (m_mainTabs && m_mainTabs->currentWidget() != parentWidget())
        m_mainTabs->setCurrentWidget(parentWidget());
    if (pcMessages->currentWidget() != p)
        setHighlighted(pcMessages->indexOf(p), true);
    QWidget* icqWindow = window();
    if (icqWindow->isHidden())
        icqWindow->show();
    QWidget* active = QApplication::activeWindow();
    QWidget* mainWindow = icqWindow->parentWidget() ? icqWindow->parentWidget()->window() : nullptr;
    if (active != icqWindow && (!mainWindow || active != mainWindow))
        QApplication::alert(icqWindow, 1000);
    return p;
}

IcqMessagePage* IcqMessagePages::ShowMessagePage(const QString& uin, const QString& nick,
                                                 qint64 status) {
    IcqMessagePage* p = OpenMessagePage(uin, nick, status, QString());
    pcMessages->setCurrentWidget(p);
    p->inputMemo()->setFocus();
    return p;
}

void IcqMessagePages::MessageRecv(const QString& message, quint32 uin) {
    const QString sender = QString::number(uin);
    QString nick = sender;
    qint64 status = kStatusNotReceived;
    if (const Contact* c = m_host.contacts ? m_host.contacts->contact(sender) : nullptr) {
        nick = c->nick.isEmpty() ? sender : c->nick;
        status = m_host.contacts->statusOf(sender);
    } else if (m_host.client) {
        m_host.client->RequestInfoShort(uin);
    }
    IcqMessagePage* p = OpenMessagePage(sender, nick, status, QString());
    // The history keeps the first 450 characters; they are cut before they are scrambled.
    const Status logged = p->history().append(
        {QDateTime::currentDateTime(), sender, nick, message.left(kHistoryMessageCharacters)});
    if (!logged) {
        error(userText(logged));
        return;
    }
    OpenMessagePage(sender, nick, status,
                    nick + QStringLiteral(" (") + timeNow() + QStringLiteral("): ") + message);
    tellReplacedCharacters(p);
    PlaySoundEffect(QStringLiteral("msgin.wav"));
}

void IcqMessagePages::btnSendMessageClick() {
    sendFrom(activePage());
}

void IcqMessagePages::sendFrom(IcqMessagePage* p) {
    if (!p)
        return;
    const QString text = p->inputMemo()->toPlainText();
    if (text.trimmed().isEmpty())
        return;
    TICQClient* c = m_host.client;
    if (!c || !c->LoggedIn()) {
        error(notConnectedText());
        return;
    }
    // The text stays in the input until its acknowledgement; sending it again meanwhile
    // would send it twice.
    for (const QString& waiting : std::as_const(p->pendingTexts()))
        if (waiting == text)
            return;
    const auto uin = uinFromText(p->uin());
    if (!uin)
        return;
    if (const quint32 id = c->SendMessageAdvanced(*uin, text))
        p->pendingTexts().insert(id, text);
}

void IcqMessagePages::AdvancedMsgAck(quint32 uin, quint32 id, quint8 acceptType) {
    IcqMessagePage* p = page(QString::number(uin));
    if (!p)
        return;
    // The text that was sent with this id; the input's text when the id is not ours.
    QString text = p->pendingTexts().take(id);
    if (text.isEmpty())
        text = p->inputMemo()->toPlainText();
    switch (acceptType) {
    case ACC_NORMAL:
    case ACC_AWAY:
    case ACC_NA: {
        if (text.isEmpty())
            return;
        const QString own = m_host.client ? QString::number(m_host.client->UIN()) : QString();
        const Status logged = p->history().append(
            {QDateTime::currentDateTime(), own, m_ownNick, text.left(kHistoryMessageCharacters)});
        if (!logged) {
            error(userText(logged));
            return;
        }
        p->appendLine(m_ownNick + QStringLiteral(" (") + timeNow() + QStringLiteral("): ") + text);
        tellReplacedCharacters(p);
        if (p->inputMemo()->toPlainText() == text)
            p->inputMemo()->clear();
        PlaySoundEffect(QStringLiteral("msgsent.wav"));
        return;
    }
    case ACC_NO_OCCUPIED:
        information(Txt(tx::Messageisnotdelivered) + QLatin1Char('\n') + Txt(tx::Occupiedstatus));
        return;
    case ACC_NO_DND:
        information(Txt(tx::Messageisnotdelivered) + QLatin1Char('\n') + Txt(tx::DNDstatus));
        return;
    case ACC_CONTACTLST:
        return;
    default:
        information(Txt(tx::Messageisnotdelivered));
        return;
    }
}

// Removing the id lets the user send the same text again; while it is pending, btnSendMessageClick
// refuses it.
void IcqMessagePages::MessageFailed(quint32 uin, quint32 id, const QString&) {
    // The client has said why (its error message); the text stays in the input.
    if (IcqMessagePage* p = page(QString::number(uin)))
        p->pendingTexts().remove(id);
}

// Changes only the caption of an open page; a UIN without a page is ignored.
void IcqMessagePages::UserInfoShort(const IcqShortInfo& info) {
    // A user without a nick keeps the UIN as the caption rather than an empty tab.
    if (info.NickName.isEmpty())
        return;
    for (int i = 0; i < pcMessages->count(); ++i)
        if (static_cast<IcqMessagePage*>(pcMessages->widget(i))->uin() == QString::number(info.UIN))
            pcMessages->setTabText(i, tabCaption(info.NickName));
}

// Deleting the widget also removes its tab, and deleting null does nothing. The pending texts go
// with the page, and acknowledgements that arrive afterwards find no page and are ignored.
void IcqMessagePages::btnClosePageClick() {
    // Its history is on disk already.
    delete activePage();
}

} // namespace vantrel::icq
