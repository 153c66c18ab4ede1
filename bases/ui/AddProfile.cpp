#include "AddProfile.h"

#include "BaseMessages.h"
#include "ControlColours.h"
#include "Pictures.h"
#include "ProfileTable.h"
#include "Uconstants.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace vantrel {

TAddProfile1::TAddProfile1(const ProfileTable& table, QWidget* parent)
    : BackgroundDialog(parent), m_table(table) {
    setObjectName(QStringLiteral("AddProfile1"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* dateLabel = new QLabel(Txt(QStringLiteral("Text.BirthDate")), this);
    dateLabel->setObjectName(QStringLiteral("BirthDateLabel1"));
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    DateTimePicker1->setMinimumDate(QDate(1, 1, 1));
    DateTimePicker1->setMinimumWidth(220);

    auto* nameLabel = new QLabel(Txt(QStringLiteral("Text.Name")), this);
    nameLabel->setObjectName(QStringLiteral("NameLabel1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The list and the base keep the same text: the name field of a base holds 40 characters.
    Edit1->setMaxLength(ProfileTable::kNameCharacters);

    auto* sexLabel = new QLabel(Txt(QStringLiteral("Text.Gender")), this);
    sexLabel->setObjectName(QStringLiteral("GenderLabel1"));
    cb_Sex1 = new QComboBox(this);
    cb_Sex1->setObjectName(QStringLiteral("cb_Sex1"));
    cb_Sex1->setIconSize(QSize(16, 16));
    const qreal ratio = devicePixelRatioF();
    cb_Sex1->addItem(QIcon(QPixmap::fromImage(Pictures::sexImage(0, ratio))),
                     Txt(QStringLiteral("Text.Male")));
    cb_Sex1->addItem(QIcon(QPixmap::fromImage(Pictures::sexImage(1, ratio))),
                     Txt(QStringLiteral("Text.Female")));

    for (QWidget* w : {static_cast<QWidget*>(DateTimePicker1),
                       static_cast<QWidget*>(DateTimePicker1->calendarWidget()),
                       static_cast<QWidget*>(Edit1), static_cast<QWidget*>(cb_Sex1)})
        paintWithControlColours(w);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    btnCancel1 = new QPushButton(Txt(QStringLiteral("Text.Cancel")), this);
    btnCancel1->setObjectName(QStringLiteral("btnCancel1"));
    connect(BitBtn1, &QPushButton::clicked, this, &TAddProfile1::BitBtn1Click);
    connect(btnCancel1, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(dateLabel, 0, 0);
    grid->addWidget(DateTimePicker1, 0, 1);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(Edit1, 1, 1);
    grid->addWidget(sexLabel, 2, 0);
    grid->addWidget(cb_Sex1, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(btnCancel1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
    prepareForAdding();
}

void TAddProfile1::prepareForAdding() {
    setWindowTitle(Txt(QStringLiteral("Text.NewProfile")));
    DateTimePicker1->setDate(QDate(1970, 1, 1));
    Edit1->clear();
    cb_Sex1->setCurrentIndex(0);
}

void TAddProfile1::prepareForEditing(const Date& birth, const QString& name, bool male) {
    setWindowTitle(Txt(QStringLiteral("Text.EditProfile")));
    const QDate date(birth.year, birth.month, birth.day);
    DateTimePicker1->setDate(date.isValid() ? date : QDate(1970, 1, 1));
    Edit1->setText(name);
    cb_Sex1->setCurrentIndex(male ? 0 : 1);
}

Date TAddProfile1::birthDate() const {
    const QDate d = DateTimePicker1->date();
    return {d.day(), d.month(), d.year()};
}

QString TAddProfile1::name() const {
    return Edit1->text();
}

bool TAddProfile1::male() const {
    return cb_Sex1->currentIndex() == 0;
}

void TAddProfile1::BitBtn1Click() {
    if (Edit1->text().isEmpty()) {
        askUser(this, QMessageBox::Warning, Txt(QStringLiteral("Text.PleaseEnterTheProfilesName")),
                Txt(QStringLiteral("Text.Warning")));
        return;
    }
    // A name the base's code page cannot hold would be stored wrongly: say which characters.
    if (const QString problem = m_table.nameProblem(Edit1->text()); !problem.isEmpty()) {
        askUser(this, QMessageBox::Warning, problem, Txt(QStringLiteral("Text.Warning")));
        return;
    }
    accept();
}

void TAddProfile1::showEvent(QShowEvent* event) {
    BackgroundDialog::showEvent(event);
    DateTimePicker1->setFocus();
}

} // namespace vantrel
