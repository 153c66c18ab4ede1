#include "ProfileActions.h"

#include "AddProfile.h"
#include "BaseMessages.h"
#include "NameCollator.h"
#include "Pictures.h"
#include "ProfileEditing.h"
#include "ProfileLoading.h"
#include "ProfileTable.h"
#include "SearchForm.h"
#include "Uconstants.h"
#include "Uregistry.h"

#include <QComboBox>
#include <QIcon>

namespace vantrel {

namespace {

QIcon sexIcon(bool male, qreal ratio) {
    return QIcon(QPixmap::fromImage(Pictures::sexImage(male ? 0 : 1, ratio)));
}

void warn(QWidget* parent, const QString& textKey, const QString& captionKey) {
    askUser(parent, QMessageBox::Warning, Txt(textKey), Txt(captionKey));
}

// Tells the user why an add or edit was refused; false when it was not refused.
bool reportRefusal(QWidget* parent, const Status& result, const QString& captionKey) {
    if (result.kind<ProfileEditError>() == ProfileEditError::DuplicateName) {
        warn(parent, QStringLiteral("Text.SuchNameExists"),
             QStringLiteral("Text.AddingProfileError"));
        return true;
    }
    if (!result.ok()) {
        askUser(parent, QMessageBox::Warning, result.message(), Txt(captionKey));
        return true;
    }
    return false;
}

} // namespace

QString ProfileActions::baseName() const {
    return CurrentBaseName();
}

QString ProfileActions::basePath() const {
    return m_link.dataFolder() + baseName();
}

void ProfileActions::markStale() {
    if (m_link.searchListStale)
        *m_link.searchListStale = true;
}

void ProfileActions::clearBase() {
    m_link.combo1->clear();
    if (m_link.combo2)
        m_link.combo2->clear();
    if (m_link.searchForm)
        m_link.searchForm->clearLists();
    m_link.table->clear();
}

bool ProfileActions::loadBase() {
    const QString name = baseName();
    m_link.showBaseName(name);
    if (Status s = m_link.table->load(basePath()); !s) {
        askUser(m_link.window, QMessageBox::Critical, QStringLiteral("Cannot open ") + name,
                QStringLiteral("Error"));
        if (m_link.closeWindow)
            m_link.closeWindow();
        return false;
    }
    m_link.fillProfileList();
    if (m_link.combo1->count() > 0)
        m_link.combo1->setCurrentIndex(0);
    markStale();
    if (m_link.searchForm)
        m_link.searchForm->activate(false);
    if (m_link.selectionAction && m_link.combo1->count() > 0)
        m_link.selectionAction();
    return true;
}

bool ProfileActions::saveOrRestore(const std::function<void()>& restore) {
    const Status s = m_link.table->save(basePath());
    if (s)
        return true;
    restore();
    askUser(m_link.window, QMessageBox::Critical, s.message(), QStringLiteral("Error"));
    return false;
}

void ProfileActions::insertSorted(const QString& name, bool male) {
    // The list takes the name at its sorted place, as a sorted list box does.
    const auto collator = NameCollator::forUserLocale();
    const QByteArray key = collator->sortKey(name);
    int at = 0;
    while (at < m_link.combo1->count() && collator->sortKey(m_link.combo1->itemText(at)) <= key)
        ++at;
    m_link.combo1->insertItem(at, sexIcon(male, m_link.combo1->devicePixelRatioF()), name);
    m_link.combo1->setCurrentIndex(at);
}

bool ProfileActions::addProfile() {
    TAddProfile1 dialog(*m_link.table, m_link.window);
    if (m_link.dialogBackground)
        dialog.setBackground(m_link.dialogBackground());
    dialog.prepareForAdding();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const ProfileInput input{dialog.name(), dialog.birthDate(), dialog.male()};
    if (m_link.setCalendarDate)
        m_link.setCalendarDate(input.birth);
    const Result<int> added = vantrel::addProfile(*m_link.table, input);
    if (reportRefusal(m_link.window, added.status(), QStringLiteral("Text.AddingProfileError")))
        return false;
    ProfileTable& table = *m_link.table;
    if (!saveOrRestore([&] { table.remove(findProfile(table, input.name)); }))
        return false;
    LoadProfileByName(*m_link.profile, table, input.name);
    m_link.combo1->blockSignals(true);
    insertSorted(input.name, input.male);
    m_link.combo1->blockSignals(false);
    markStale();
    if (m_link.profileChanged)
        m_link.profileChanged();
    return true;
}

bool ProfileActions::editProfile() {
    const int position = m_link.combo1->currentIndex();
    if (position < 0)
        return false;
    const QString oldName = m_link.profile->name;
    const int index = findProfile(*m_link.table, oldName);
    if (index < 0)
        return false;
    const ProfileRecord old = m_link.table->at(index);
    TAddProfile1 dialog(*m_link.table, m_link.window);
    if (m_link.dialogBackground)
        dialog.setBackground(m_link.dialogBackground());
    dialog.prepareForEditing(
        Date{old.day.value_or(1), old.month.value_or(1), old.year.value_or(1970)}, old.firstLast,
        old.male.value_or(false));
    if (dialog.exec() == QDialog::Rejected)
        return false;
    const ProfileInput input{dialog.name(), dialog.birthDate(), dialog.male()};
    if (m_link.setCalendarDate)
        m_link.setCalendarDate(input.birth);
    // Another profile with the new name blocks the change; a profile may change the letter
    // case of its own name.
    const Result<int> edited = vantrel::editProfile(*m_link.table, oldName, input);
    if (reportRefusal(m_link.window, edited.status(), QStringLiteral("Text.Warning")))
        return false;
    ProfileTable& table = *m_link.table;
    if (!saveOrRestore([&] { table.edit(findProfile(table, input.name), old); }))
        return false;
    LoadProfileByName(*m_link.profile, table, input.name);
    // The entry keeps its place until the list is next filled.
    m_link.combo1->blockSignals(true);
    m_link.combo1->setItemText(position, input.name);
    m_link.combo1->setItemIcon(position, sexIcon(input.male, m_link.combo1->devicePixelRatioF()));
    m_link.combo1->setCurrentIndex(position);
    m_link.combo1->blockSignals(false);
    markStale();
    if (m_link.profileChanged)
        m_link.profileChanged();
    return true;
}

bool ProfileActions::deleteProfile() {
    QComboBox* list = m_link.combo1;
    if (list->count() == 1) {
        warn(m_link.window, QStringLiteral("Text.ListShouldContainAtLeastOneProfile"),
             QStringLiteral("Text.Warning"));
        return false;
    }
    if (list->currentIndex() < 0)
        return false;
    const QString question = Txt(QStringLiteral("Text.DeleteProfile")) + u' ' +
                             list->currentText() + QStringLiteral(" ?");
    if (askUser(m_link.window, QMessageBox::Question, question,
                Txt(QStringLiteral("Text.Deleting")),
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    ProfileTable& table = *m_link.table;
    const QString name = m_link.profile->name;
    const int index = findProfile(table, name);
    if (index < 0)
        return false;
    const ProfileRecord old = table.at(index);
    const Status deleted = vantrel::deleteProfile(table, name);
    if (!deleted.ok()) {
        askUser(m_link.window, QMessageBox::Warning, deleted.message(),
                Txt(QStringLiteral("Text.Warning")));
        return false;
    }
    if (!saveOrRestore([&] { table.append(old); }))
        return false;
    list->blockSignals(true);
    list->removeItem(list->currentIndex());
    list->setCurrentIndex(0);
    list->blockSignals(false);
    markStale();
    if (m_link.selectionAction)
        m_link.selectionAction();
    return true;
}

} // namespace vantrel
