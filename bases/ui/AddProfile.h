#pragma once
// The Add / Edit Profile dialog: birth date, name and sex of one person. Created for each use.
// OK closes it only with input the open base takes; a refusal is said while the dialog stays
// open with everything typed. Editing that changes nothing gives back exactly what was given.

#include "BackgroundDialog.h"
#include "Date.h"
#include "ProfileEditing.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace vantrel {

class DateField;
class ProfileTable;

class TAddProfile1 : public BackgroundDialog {
    Q_OBJECT
public:
    // The rules the input must pass before OK closes the dialog (duplicate names, ...).
    using Check = std::function<Status(const ProfileInput&)>;

    // table: the open base, whose code page decides which names can be stored.
    TAddProfile1(const ProfileTable& table, QWidget* parent = nullptr);

    void setCheck(Check check) { m_check = std::move(check); }

    // Adding: "New Profile", 1 January 1970, no name, the first sex entry.
    void prepareForAdding();
    // Editing: "Edit Profile" with the profile's values. A date the field cannot show (no such
    // day, a year past 9999) is shown at the nearest date and given back unchanged unless the
    // user changes it.
    void prepareForEditing(const Date& birth, const QString& name, bool male);

    Date birthDate() const;
    QString name() const;
    bool male() const;
    ProfileInput input() const { return {name(), birthDate(), male()}; }
    // Whether the input differs from what prepareForEditing gave.
    bool changed() const;

    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool refuse(const QString& text, const QString& caption, QWidget* focus);

    const ProfileTable& m_table;
    Check m_check;
    ProfileInput m_given;
    QDate m_shownBirth; // what the date field showed for m_given.birth
    DateField* DateTimePicker1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QComboBox* cb_Sex1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* btnCancel1 = nullptr;
};

} // namespace vantrel
