#pragma once
// The ICQ window's message pages: pcMessages with one IcqMessagePage per contact and the
// buttons Send, User's Info, View History and Close under them. Received and offline messages
// open the sender's page and are logged to the contact's history file; Send (or Enter) sends
// the input through the client, and the acknowledgement logs the text and clears the input or
// says why it was not delivered. A stranger's message asks the server for the sender's nick.

#include "CodePage.h"

#include <QHash>
#include <QWidget>

class QPushButton;
class QTabWidget;

namespace vantrel::icq {

class ContactListModel;
class IcqMessagePage;
class TICQClient;
struct IcqShortInfo;

class IcqMessagePages : public QWidget {
    Q_OBJECT
public:
    struct Host {
        TICQClient* client = nullptr;
        QString programFolder;
        const ContactListModel* contacts = nullptr; // nick and status
    };

    // mainTabs is the window's pcMain, whose page tsMessages holds this.
    IcqMessagePages(QTabWidget* mainTabs, QWidget* parent);
    void setHost(Host host);
    void ApplyTexts();
    void ApplyColours();
    // The own nick (sCQ_Nick) the sent messages are logged and shown under, from now on.
    void setOwnNick(const QString& nick);
    // The code page the histories are written and read in, from now on.
    void setCodePage(CodePage codePage);

    // Shows the contact's page, creating it with the contact's history file, and appends the
    // text when there is one; brings the ICQ window and its Messages page forward.
    IcqMessagePage* OpenMessagePage(const QString& uin, const QString& nick, qint64 status,
                                    const QString& text);
    // The user opens the contact's page (a double click, Send Message): as above, and the page
    // becomes the active one with the input focused, so what is typed next goes to this contact.
    IcqMessagePage* ShowMessagePage(const QString& uin, const QString& nick, qint64 status);
    IcqMessagePage* page(const QString& uin) const;
    IcqMessagePage* activePage() const;
    // Every page of the UIN shows the status's image.
    void setPageStatus(const QString& uin, qint64 status);
    void setAllPagesStatus(qint64 status);

    void btnSendMessageClick(); // sends the active page's input
    // Sends the page's input to the page's UIN; Enter in a page's input sends that page.
    void sendFrom(IcqMessagePage* page);
    void btnClosePageClick();

signals:
    void userDetailsRequested(const QString& uin, bool authorize);
    void historyRequested(const QString& uin);
    // A conversation's page was made (its controls joined the window's focus chain).
    void pageOpened();

private:
    void MessageRecv(const QString& message, quint32 uin);
    void AdvancedMsgAck(quint32 uin, quint32 id, quint8 acceptType);
    void MessageFailed(quint32 uin, quint32 id, const QString& reason);
    void UserInfoShort(const IcqShortInfo& info);
    void setHighlighted(int tab, bool on);
    // After a logged message: the characters its history could not hold, said on the page.
    void tellReplacedCharacters(IcqMessagePage* page);
    void information(const QString& text);
    void error(const QString& text);

    Host m_host;
    CodePage m_codePage = CodePage::defaultCodePage();
    QString m_ownNick;
    QTabWidget* m_mainTabs = nullptr;
    QTabWidget* pcMessages = nullptr;
    QPushButton *btnSendMessage, *btnUserInfoFromChat, *btnViewHistory, *btnClosePage;
};

} // namespace vantrel::icq
