/*
 * Shows a contact's message history in a memo that is rebuilt as a whole. The constructor stores
 * the path and builds the widgets but reads nothing; showing the window runs Reload, which reads
 * the file, joins the lines into one text and scrolls to the end. A language change retitles the
 * window without another read, and activation repaints the memo in the control colours.
 */
#include "frmICQ_UserHistory1.h"

#include "ControlColours.h"
#include "IcqFiles.h"
#include "Languages.h"
#include "Uconstants.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vantrel::icq {

TfrmICQ_UserHistory1::TfrmICQ_UserHistory1(const QString& programFolder, quint32 ownUin,
                                           quint32 contactUin, QWidget* parent)
    : QWidget(parent, Qt::Window), m_key(QStringLiteral("%1_%2").arg(ownUin).arg(contactUin)),
      m_path(historyFilePath(programFolder, ownUin, contactUin)) {
    setObjectName(QStringLiteral("frmICQ_UserHistory1"));
    resize(530, 227);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(Memo1);
    connect(&languageEvents(), &LanguageEvents::languageChanged, this,
            [this] { setWindowTitle(Txt(tx::MessagesHistory)); });
}

void TfrmICQ_UserHistory1::Reload() {
    setWindowTitle(Txt(tx::MessagesHistory));
    const Status read = m_history.read(m_path);
    // Plain text only: the messages came from the network.
    QStringList lines = m_history.lines();
    // A failed read appends its message below whatever lines the model holds, so the user sees the
    // failure in the memo and no message box opens during showing.
    if (!read)
        lines << userText(read);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    // New plain text leaves the view at the top; the jump to the maximum brings the last lines
    // into sight.
    Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->maximum());
}

void TfrmICQ_UserHistory1::showEvent(QShowEvent* event) {
    Reload();
    QWidget::showEvent(event);
}

void TfrmICQ_UserHistory1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        paintWithControlColours(Memo1);
    QWidget::changeEvent(event);
}

} // namespace vantrel::icq
