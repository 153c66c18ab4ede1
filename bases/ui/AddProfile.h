#pragma once
// The Add / Edit Profile dialog: birth date, name and sex of one person. Created for each use.
// OK closes it only with a name that the open base can store.

#include "BackgroundDialog.h"
#include "Date.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace vantrel {

class ProfileTable;

class TAddProfile1 : public BackgroundDialog {
    Q_OBJECT
public:
    // table: the open base, whose code page decides which names can be stored.
    TAddProfile1(const ProfileTable& table, QWidget* parent = nullptr);

    // Adding: "New Profile", 1 January 1970, no name, the first sex entry.
    void prepareForAdding();
    // Editing: "Edit Profile" with the profile's values.
    void prepareForEditing(const Date& birth, const QString& name, bool male);

    Date birthDate() const;
    QString name() const;
    bool male() const;

    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const ProfileTable& m_table;
    QDateEdit* DateTimePicker1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QComboBox* cb_Sex1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* btnCancel1 = nullptr;
};

} // namespace vantrel
