#include "ProfileActions.h"

#include "AddProfile.h"
#include "UserMessages.h"
#include "BaseSession.h"
#include "ProfileEditing.h"
#include "ProfileLoading.h"
#include "ProfileTable.h"
#include "SearchForm.h"
#include "Uconstants.h"
#include "Uregistry.h"

namespace vantrel {

namespace {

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
    // A stored name that could reach outside the data folder opens nothing (the load fails
    // and says "Cannot open" with the name), and nothing is saved there.
    const Result<QString> name = CheckedBaseName();
    return name ? m_link.dataFolder() + *name : QString();
}

void ProfileActions::clearBase() {
    if (m_link.searchForm)
        m_link.searchForm->clearLists();
    m_link.session->closeBase();
}

bool ProfileActions::openBase() {
    const QString name = baseName();
    if (Status s = m_link.session->openBase(m_link.dataFolder(), name); !s) {
        askUser(m_link.window, QMessageBox::Critical, QStringLiteral("Cannot open ") + name,
                QStringLiteral("Error"));
        if (m_link.closeWindow)
            m_link.closeWindow();
        return false;
    }
    return true;
}

bool ProfileActions::loadBase() {
    if (!openBase())
        return false;
    BaseSession& session = *m_link.session;
    session.selectProfileAt(0);
    if (m_link.searchForm)
        m_link.searchForm->activate(false);
    if (m_link.selectionAction && session.profileList().rowCount() > 0)
        m_link.selectionAction();
    return true;
}

bool ProfileActions::saveOrRestore(const std::function<void()>& restore) {
    const Status s = m_link.session->table().save(basePath());
    if (s)
        return true;
    restore();
    askUser(m_link.window, QMessageBox::Critical, s.message(), QStringLiteral("Error"));
    return false;
}

bool ProfileActions::addProfile() {
    BaseSession& session = *m_link.session;
    ProfileTable& table = session.table();
    TAddProfile1 dialog(table, m_link.window);
    if (m_link.dialogBackground)
        dialog.setBackground(m_link.dialogBackground());
    dialog.prepareForAdding();
    // Refusals are said while the dialog keeps what was typed; the main window stays as it was.
    dialog.setCheck([&table](const ProfileInput& input) { return checkAddProfile(table, input); });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const ProfileInput input = dialog.input();
    const Result<int> added = vantrel::addProfile(table, input);
    if (reportRefusal(m_link.window, added.status(), QStringLiteral("Text.AddingProfileError")))
        return false;
    if (!saveOrRestore([&] { table.remove(findProfile(table, input.name)); }))
        return false;
    session.setCurrentDate(input.birth);
    session.selectProfileAt(session.profileList().insertSorted(input.name, input.male));
    if (m_link.profileChanged)
        m_link.profileChanged();
    return true;
}

bool ProfileActions::editProfile() {
    BaseSession& session = *m_link.session;
    ProfileTable& table = session.table();
    const int position = session.profileRow();
    if (position < 0)
        return false;
    const QString oldName = session.profile().name;
    const int index = findProfile(table, oldName);
    if (index < 0)
        return false;
    const ProfileRecord old = table.at(index);
    TAddProfile1 dialog(table, m_link.window);
    if (m_link.dialogBackground)
        dialog.setBackground(m_link.dialogBackground());
    dialog.prepareForEditing(
        Date{old.day.value_or(1), old.month.value_or(1), old.year.value_or(1970)}, old.firstLast,
        old.male.value_or(false));
    // Another profile with the new name blocks the change; a profile may change the letter
    // case of its own name.
    dialog.setCheck([&table, oldName](const ProfileInput& input) {
        return checkEditProfile(table, oldName, input);
    });
    // OK without a change leaves the record exactly as it is stored.
    if (dialog.exec() == QDialog::Rejected || !dialog.changed())
        return false;
    const ProfileInput input = dialog.input();
    const Result<int> edited = vantrel::editProfile(table, oldName, input);
    if (reportRefusal(m_link.window, edited.status(), QStringLiteral("Text.Warning")))
        return false;
    if (!saveOrRestore([&] { table.edit(findProfile(table, input.name), old); }))
        return false;
    session.setCurrentDate(input.birth);
    // The entry keeps its place until the list is next filled.
    session.profileList().setEntry(position, input.name, input.male);
    session.selectProfileAt(position);
    if (m_link.profileChanged)
        m_link.profileChanged();
    return true;
}

bool ProfileActions::deleteProfile() {
    BaseSession& session = *m_link.session;
    ProfileListModel& list = session.profileList();
    if (list.rowCount() == 1) {
        warn(m_link.window, QStringLiteral("Text.ListShouldContainAtLeastOneProfile"),
             QStringLiteral("Text.Warning"));
        return false;
    }
    const int position = session.profileRow();
    if (position < 0)
        return false;
    const QString question = Txt(QStringLiteral("Text.DeleteProfile")) + u' ' +
                             list.nameAt(position) + QStringLiteral(" ?");
    if (askUser(m_link.window, QMessageBox::Question, question,
                Txt(QStringLiteral("Text.Deleting")),
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    ProfileTable& table = session.table();
    const QString name = session.profile().name;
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
    list.removeEntry(position);
    session.selectProfileAt(0);
    if (m_link.selectionAction)
        m_link.selectionAction();
    return true;
}

} // namespace vantrel
