/*
 * Asks for a first day, a number of days and up to three kinds of day, and hands them over as a
 * CalendarRequest. The constructor builds the controls without their translated texts and ends
 * with ApplyTexts(), which can run again after a change of language. KindClick() keeps OK in step
 * with the check boxes, and btnOkClick() accepts the dialog only once the date field reports no
 * problem. request() reads the controls as they stand, so its date has passed that check only
 * after the dialog was accepted.
 */
#include "ExportCalendar.h"

#include "DateField.h"
#include "Uconstants.h"
#include "UserMessages.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace vantrel {

namespace {
constexpr int kDefaultDays = 365;
} // namespace

// Takes off both spellings of the ending, three single dots or the one ellipsis character U+2026,
// and then a space left in front of them. An empty text ends the loop at once.
QString exportCalendarTitle() {
    QString title = Txt(tx::ExportCalendar);
    while (title.endsWith(u'.') || title.endsWith(QChar(0x2026)))
        title.chop(1);
    return title.trimmed();
}

TfrmExportCalendar1::TfrmExportCalendar1(const Date& firstDay, QWidget* parent)
    : BackgroundDialog(parent) {
    setObjectName(QStringLiteral("frmExportCalendar1"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    lablFrom = new QLabel(this);
    lablFrom->setObjectName(QStringLiteral("lablFrom"));
    dtpFrom = new DateField(this);
    dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    // The last day still has a day after it for the end of its entry.
    dtpFrom->setDateRange(QDate(kFirstAcceptedYear, 1, 1), QDate(kLastAcceptedYear, 12, 30));
    dtpFrom->setDate(firstDay.toQDate());
    lablDays = new QLabel(this);
    lablDays->setObjectName(QStringLiteral("lablDays"));
    seDays = new QSpinBox(this);
    seDays->setObjectName(QStringLiteral("seDays"));
    seDays->setRange(kMinCalendarDays, kMaxCalendarDays);
    seDays->setValue(kDefaultDays);
    ckbCritical = new QCheckBox(this);
    ckbCritical->setObjectName(QStringLiteral("ckbCritical"));
    // Set before toggled is connected, so KindClick() does not run during construction; OK starts
    // enabled, which agrees with one kind being checked.
    ckbCritical->setChecked(true);
    ckbGreen = new QCheckBox(this);
    ckbGreen->setObjectName(QStringLiteral("ckbGreen"));
    ckbRed = new QCheckBox(this);
    ckbRed->setObjectName(QStringLiteral("ckbRed"));
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QCheckBox* box : {ckbCritical, ckbGreen, ckbRed})
        connect(box, &QCheckBox::toggled, this, &TfrmExportCalendar1::KindClick);
    connect(btnOk, &QPushButton::clicked, this, &TfrmExportCalendar1::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* range = new QFormLayout;
    range->addRow(lablFrom, dtpFrom);
    range->addRow(lablDays, seDays);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(ckbCritical);
    layout->addWidget(ckbGreen);
    layout->addWidget(ckbRed);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // Needs every control to exist, so it comes last.
    ApplyTexts();
}

void TfrmExportCalendar1::ApplyTexts() {
    setWindowTitle(exportCalendarTitle());
    lablFrom->setText(Txt(tx::FirstDay));
    lablDays->setText(Txt(tx::NumberOfDays));
    ckbCritical->setText(Txt(tx::CriticalDays));
    ckbGreen->setText(Txt(tx::GreenBands));
    ckbRed->setText(Txt(tx::RedBands));
    btnCancel->setText(Txt(tx::Cancel));
}

void TfrmExportCalendar1::KindClick() {
    btnOk->setEnabled(ckbCritical->isChecked() || ckbGreen->isChecked() || ckbRed->isChecked());
}

void TfrmExportCalendar1::btnOkClick() {
    // The field is finished before it is asked for a problem, and an empty answer means that the
    // date can be taken. Otherwise the dialog stays open with the focus back in the field.
    dtpFrom->finish();
    if (const QString problem = dtpFrom->problem(); !problem.isEmpty()) {
        askUser(this, QMessageBox::Warning, problem, Txt(tx::Warning));
        dtpFrom->setFocus();
        return;
    }
    accept();
}

CalendarRequest TfrmExportCalendar1::request() const {
    CalendarRequest r;
    r.from = Date::fromQDate(dtpFrom->date());
    // Needs no check of its own: the spin box holds the value between kMinCalendarDays and
    // kMaxCalendarDays.
    r.days = seDays->value();
    r.critical = ckbCritical->isChecked();
    r.green = ckbGreen->isChecked();
    r.red = ckbRed->isChecked();
    return r;
}

} // namespace vantrel
