#pragma once
// The Export Calendar dialog: the range of days (first day and number of days) and the kinds
// of day to carry into a calendar file for the selected profile. OK stays disabled while no
// kind is checked, and refuses a first day that is no date.

#include "BackgroundDialog.h"
#include "CalendarDays.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vantrel {

class DateField;

class TfrmExportCalendar1 : public BackgroundDialog {
    Q_OBJECT
public:
    explicit TfrmExportCalendar1(const Date& firstDay, QWidget* parent = nullptr);
    // The range and kinds as chosen; the caller adds whose days they are.
    CalendarRequest request() const;
    void ApplyTexts();
    void KindClick();
    // OK: a first day that is no date in the range is refused with the reason.
    void btnOkClick();

private:
    QLabel* lablFrom = nullptr;
    DateField* dtpFrom = nullptr;
    QLabel* lablDays = nullptr;
    QSpinBox* seDays = nullptr;
    QCheckBox* ckbCritical = nullptr;
    QCheckBox* ckbGreen = nullptr;
    QCheckBox* ckbRed = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

// The window title from the menu text: without its trailing dots.
QString exportCalendarTitle();

} // namespace vantrel
