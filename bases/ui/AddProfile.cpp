#include "AddProfile.h"

#include "ControlColours.h"
#include "DateField.h"
#include "FocusRing.h"
#include "Pictures.h"
#include "ProfileTable.h"
#include "SkyPictures.h"
#include "Uconstants.h"
#include "UserMessages.h"
#include "Uzodiac.h"
#include "WindowPlacement.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace vantrel {

namespace {

// The date the field shows for a stored one it cannot show as it is.
QDate nearestDate(const Date& date) {
    // Year and month are clamped first so that QDate(year, month, 1) is valid and gives a usable
    // upper limit for the day. A stored 31 February 1990 becomes 28 February 1990, and month 13
    // becomes December.
    const int year = std::clamp(date.year, DateSections::kFirstYear, DateSections::kLastYear);
    const int month = std::clamp(date.month, 1, 12);
    const int day = std::clamp(date.day, 1, QDate(year, month, 1).daysInMonth());
    return QDate(year, month, day);
}

} // namespace

TAddProfile1::TAddProfile1(const ProfileTable& table, QWidget* parent)
    : BackgroundDialog(parent), m_table(table) {
    setObjectName(QStringLiteral("AddProfile1"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* dateLabel = new QLabel(Txt(tx::BirthDate), this);
    dateLabel->setObjectName(QStringLiteral("BirthDateLabel1"));
    DateTimePicker1 = new DateField(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    dateLabel->setBuddy(DateTimePicker1);

    auto* nameLabel = new QLabel(Txt(tx::Name), this);
    nameLabel->setObjectName(QStringLiteral("NameLabel1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The list and the base keep the same text: the name field of a base holds 40 characters.
    Edit1->setMaxLength(ProfileTable::kNameCharacters);
    Edit1->setMinimumWidth(220);
    nameLabel->setBuddy(Edit1);

    // The word is also a group title elsewhere; beside the other captions here it takes their
    // colon.
    QString gender = Txt(tx::Gender).trimmed();
    if (!gender.endsWith(QLatin1Char(':')))
        gender += QLatin1Char(':');
    auto* sexLabel = new QLabel(gender, this);
    sexLabel->setObjectName(QStringLiteral("GenderLabel1"));
    cb_Sex1 = new QComboBox(this);
    cb_Sex1->setObjectName(QStringLiteral("cb_Sex1"));
    cb_Sex1->setAccessibleName(Txt(tx::Gender)); // it shows pictures, no word
    cb_Sex1->setIconSize(QSize(16, 16));
    const qreal ratio = devicePixelRatioF();
    cb_Sex1->addItem(QIcon(QPixmap::fromImage(Pictures::sexImage(0, ratio))), Txt(tx::Male));
    cb_Sex1->addItem(QIcon(QPixmap::fromImage(Pictures::sexImage(1, ratio))), Txt(tx::Female));

    for (QWidget* w : {static_cast<QWidget*>(DateTimePicker1),
                       static_cast<QWidget*>(DateTimePicker1->calendarWidget()),
                       static_cast<QWidget*>(Edit1), static_cast<QWidget*>(cb_Sex1)})
        paintWithControlColours(w);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    btnCancel1 = new QPushButton(Txt(tx::Cancel), this);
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
    // Tab follows the rows as they stand; the focus still starts in the name (showEvent), which
    // most people type before the date.
    setTabOrder(DateTimePicker1, Edit1);
    setTabOrder(Edit1, cb_Sex1);
    setTabOrder(cb_Sex1, BitBtn1);
    setTabOrder(BitBtn1, btnCancel1);
    new FocusRing(this, {BitBtn1, btnCancel1, cb_Sex1});
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
    KeepPlacement(*this);
    prepareForAdding();
}

void TAddProfile1::prepareForAdding() {
    setWindowTitle(Txt(tx::NewProfile));
    m_given = {QString(), Date{1, 1, 1970}, true};
    m_shownBirth = QDate(1970, 1, 1);
    DateTimePicker1->setDate(m_shownBirth);
    Edit1->clear();
    cb_Sex1->setCurrentIndex(0);
}

void TAddProfile1::prepareForEditing(const Date& birth, const QString& name, bool male) {
    setWindowTitle(Txt(tx::EditProfile));
    m_given = {name, birth, male};
    m_shownBirth = nearestDate(birth);
    DateTimePicker1->setDate(m_shownBirth);
    Edit1->setText(name);
    cb_Sex1->setCurrentIndex(male ? 0 : 1);
}

Date TAddProfile1::birthDate() const {
    // The date as it was given while the field still shows it: a stored date the field cannot
    // show stays as it is.
    if (DateTimePicker1->date() == m_shownBirth)
        return m_given.birth;
    return Date::fromQDate(DateTimePicker1->date());
}

QString TAddProfile1::name() const {
    return Edit1->text();
}

bool TAddProfile1::male() const {
    return cb_Sex1->currentIndex() == 0;
}

// The date is compared through birthDate(), so showing a nearest date does not count as a change.
// After prepareForAdding the comparison is with the blank defaults.
bool TAddProfile1::changed() const {
    return name() != m_given.name || male() != m_given.male || birthDate() != m_given.birth;
}

// Shows the message, then puts the focus on the field to correct. A refused name is selected whole
// so that typing replaces it. The result is always false.
bool TAddProfile1::refuse(const QString& text, const QString& caption, QWidget* focus) {
    askUser(this, QMessageBox::Warning, text, caption);
    focus->setFocus();
    if (focus == Edit1)
        Edit1->selectAll();
    return false;
}

void TAddProfile1::BitBtn1Click() {
    const QString warning = Txt(tx::Warning);
    if (Edit1->text().isEmpty()) {
        refuse(Txt(tx::PleaseEnterTheProfilesName), warning, Edit1);
        return;
    }
    DateTimePicker1->finish();
    if (const QString problem = DateTimePicker1->problem(); !problem.isEmpty()) {
        refuse(problem, warning, DateTimePicker1);
        return;
    }
    // A name the base's code page cannot hold would be stored wrongly: say which characters.
    const CodePage& codePage = m_table.codePage();
    if (const QStringList unstorable = codePage.unstorableCharacters(Edit1->text());
        !unstorable.isEmpty()) {
        refuse(Txt(tx::NameOutsideCodePage) +
                   QStringLiteral(" (%1): \"%2\"")
                       .arg(codePage.name(), unstorable.join(QLatin1String("\", \""))),
               warning, Edit1);
        return;
    }
    if (const Phrase problem = m_table.nameProblem(Edit1->text()); !problem.isEmpty()) {
        refuse(userText(problem), warning, Edit1);
        return;
    }
    // Such a birth is kept, but nothing of the signs or compatibility can be shown for it; a
    // stored date left as it was is not asked about again.
    if (const Date birth = birthDate();
        birth != m_given.birth && !SignsOf(birth) &&
        askUser(this, QMessageBox::Warning, SignYearsMessage(birth) + u'\n' + Txt(tx::SaveAnyway),
                warning, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        DateTimePicker1->setFocus();
        return;
    }
    if (m_check) {
        const Status result = m_check(input());
        if (result.kind<ProfileEditError>() == ProfileEditError::DuplicateName) {
            refuse(Txt(tx::SuchNameExists), Txt(tx::AddingProfileError), Edit1);
            return;
        }
        if (!result.ok()) {
            refuse(userText(result), warning, Edit1);
            return;
        }
    }
    accept();
}

void TAddProfile1::showEvent(QShowEvent* event) {
    BackgroundDialog::showEvent(event);
    // Done at each showing, so a dialog shown again also starts at the name.
    Edit1->setFocus();
}

} // namespace vantrel
