#pragma once
// The message history with one contact: a read-only memo with one line per message of the
// history file, read again every time the window is shown. The ICQ window keeps one per
// own UIN + "_" + contact UIN and only hides it when closed.

#include "HistoryModel.h"

#include <QWidget>

class QPlainTextEdit;

namespace vantrel::icq {

class TfrmICQ_UserHistory1 : public QWidget {
    Q_OBJECT
public:
    TfrmICQ_UserHistory1(const QString& programFolder, quint32 ownUin, quint32 contactUin,
                         QWidget* parent = nullptr);

    const QString& key() const { return m_key; }
    HistoryModel& dxmMemHistory() { return m_history; }
    // The code page the file is read in from the next showing on.
    void setCodePage(CodePage codePage) { m_history.setCodePage(std::move(codePage)); }
    // Reads the file and fills the memo (done by every showing).
    void Reload();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_key, m_path;
    HistoryModel m_history;
    QPlainTextEdit* Memo1 = nullptr;
};

} // namespace vantrel::icq
