#pragma once
// One contact's message page: the history memo (what was said while the page was open), the
// input memo (at most 450 characters; Enter sends, Shift+Enter starts a new line, keys play
// the typing sounds) and the contact's history behind them. The texts sent and waiting for
// their acknowledgement are kept by message id, so the one that was sent is the one logged.

#include "HistoryModel.h"

#include <QHash>
#include <QWidget>

class QPlainTextEdit;

namespace vantrel::icq {

class IcqMessagePage : public QWidget {
    Q_OBJECT
public:
    IcqMessagePage(const QString& uin, QWidget* parent = nullptr);

    const QString& uin() const { return m_uin; }
    QPlainTextEdit* historyMemo() const { return m_historyMemo; }
    QPlainTextEdit* inputMemo() const { return m_inputMemo; }
    HistoryModel& history() { return m_history; }

    void appendLine(const QString& line); // and scrolls to the bottom
    void ApplyColours();

    QHash<quint32, QString>& pendingTexts() { return m_pending; }

signals:
    void sendRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_uin;
    HistoryModel m_history;
    QPlainTextEdit* m_historyMemo = nullptr;
    QPlainTextEdit* m_inputMemo = nullptr;
    QHash<quint32, QString> m_pending;
};

} // namespace vantrel::icq
