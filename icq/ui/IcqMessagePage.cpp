#include "IcqMessagePage.h"

#include "ControlColours.h"
#include "HistoryLog.h"
#include "SoundEffects.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vantrel::icq {

static QPlainTextEdit* memo(const char* name, QWidget* parent) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab goes on to the next control; a message never holds a tab character.
    m->setTabChangesFocus(true);
    QFont font = m->font();
    font.setPointSize(10);
    m->setFont(font);
    return m;
}

IcqMessagePage::IcqMessagePage(const QString& uin, QWidget* parent) : QWidget(parent), m_uin(uin) {
    setObjectName(QStringLiteral("msg") + uin);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_historyMemo = memo("memHistory", this);
    m_historyMemo->setReadOnly(true);
    m_inputMemo = memo("memInput", this);
    m_inputMemo->setFixedHeight(70);
    m_inputMemo->installEventFilter(this);
    // At most as much as a history record holds; longer pasted text is cut.
    connect(m_inputMemo, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_inputMemo->toPlainText();
        if (text.size() <= kHistoryMessageCharacters)
            return;
        // setPlainText would emit textChanged again and re-enter this handler. It also moves the
        // cursor to the start, so the cursor is put back at the end. The cut is made at the end of
        // the whole text, even when the paste went into the middle.
        const QSignalBlocker block(m_inputMemo);
        m_inputMemo->setPlainText(text.left(kHistoryMessageCharacters));
        m_inputMemo->moveCursor(QTextCursor::End);
    });
    layout->addWidget(m_historyMemo, 1);
    layout->addWidget(m_inputMemo);
    ApplyColours();
}

void IcqMessagePage::appendLine(const QString& line) {
    // appendPlainText: text from the network is never read as markup.
    m_historyMemo->appendPlainText(line);
    // The maximum is read after the append, because the new line has raised it.
    m_historyMemo->verticalScrollBar()->setValue(m_historyMemo->verticalScrollBar()->maximum());
}

void IcqMessagePage::ApplyColours() {
    paintWithControlColours(m_historyMemo);
    paintWithControlColours(m_inputMemo);
}

// Sees the input's keys before the memo does. Returning false lets the memo handle the key as
// usual; true consumes it, so Enter adds no line break of its own.
bool IcqMessagePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_inputMemo || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        PlaySoundEffect(QStringLiteral("whoosh.wav"));
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PlaySoundEffect(QStringLiteral("right.wav"));
        if (key->modifiers() & Qt::ShiftModifier) {
            // In a full text a new line would push the last character over the limit, and
            // textChanged would cut it off.
            if (m_inputMemo->toPlainText().size() < kHistoryMessageCharacters)
                m_inputMemo->insertPlainText(QStringLiteral("\n"));
        } else {
            emit sendRequested();
        }
        return true;
    default:
        // Keys without text, such as arrows, and control characters stay silent: Tab is 9, while a
        // space is 32 and plays the sound.
        if (!key->text().isEmpty() && key->text().at(0).unicode() >= 30)
            PlaySoundEffect(QStringLiteral("type.wav"));
        return false;
    }
}

} // namespace vantrel::icq
