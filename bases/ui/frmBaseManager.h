#pragma once
// The Database Manager: lists the bases of the data folder and loads, creates or deletes one.
// sBaseName changes only here.

#include "BackgroundDialog.h"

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

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList listedNames() const;
    void setBaseName(const QString& name);

    ProfileActions& m_actions;
    TfrmNewBase1& m_newBase;
    QListWidget* BasesListBox1 = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnLoad = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnExit = nullptr;
};

} // namespace vantrel
