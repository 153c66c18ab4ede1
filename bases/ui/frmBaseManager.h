#pragma once
// The Database Manager: lists the bases of the data folder and loads, creates or deletes one.
// sBaseName changes only here, and so does the code page remembered for each base.

#include "BackgroundDialog.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vantrel {

class ProfileActions;
class TfrmNewBase1;

class TfrmBaseManager1 : public BackgroundDialog {
    Q_OBJECT
public:
    TfrmBaseManager1(ProfileActions& actions, TfrmNewBase1& newBase, QWidget* parent = nullptr);

    void FormShow();
    void btnLoadClick();
    void btnDeleteClick();
    void btnNewClick();
    void ApplyTexts();
    // The selected base's code page is shown; a change is remembered for it (and the open
    // base is read again).
    void cbCodePageChange();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList listedNames() const;
    QString selectedName() const;
    void showSelectedCodePage();
    void setBaseName(const QString& name);

    ProfileActions& m_actions;
    TfrmNewBase1& m_newBase;
    QListWidget* BasesListBox1 = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnLoad = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnExit = nullptr;
    QLabel* lablCodePage = nullptr;
    QComboBox* cbCodePage = nullptr;
};

} // namespace vantrel
