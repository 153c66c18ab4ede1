#include "ProfileActions.h"

#include "AddProfile.h"
#include "BaseChange.h"
#include "BaseCodePages.h"
#include "BaseNameText.h"
#include "BaseSession.h"
#include "Favourites.h"
#include "MessageTexts.h"
#include "ProfileEditing.h"
#include "ProfileLoading.h"
#include "ProfileTable.h"
#include "RunBase.h"
#include "SearchForm.h"
#include "Uconstants.h"
#include "Uregistry.h"
#include "UserMessages.h"

namespace vantrel {

namespace {

void warn(QWidget* parent, TextKey textKey, TextKey captionKey) {
    askUser(parent, QMessageBox::Warning, Txt(textKey), Txt(captionKey));
}

// Tells the user why an add or edit was refused; false when it was not refused.
bool reportRefusal(QWidget* parent, const Status& result, TextKey captionKey) {
    if (result.kind<ProfileEditError>() == ProfileEditError::DuplicateName) {
        warn(parent, tx::SuchNameExists, tx::AddingProfileError);
        return true;
    }
    if (!result.ok()) {
        askUser(parent, QMessageBox::Warning, userText(result), Txt(captionKey));
        return true;
    }
    return false;
}

// One of the supported code pages by its name in any letter case; windows-1252 otherwise.
CodePage codePageNamed(const QString& name) {
    for (const QString& supported : CodePage::windowsCodePages())
        if (name.compare(supported, Qt::CaseInsensitive) == 0)
            if (Result<CodePage> page = CodePage::find(supported))
                return *page;
    return CodePage::defaultCodePage();
}

} // namespace

QString ProfileActions::baseName() const {
    return CurrentBaseName();
}

QString ProfileActions::basePath() const {
    // A stored name that could reach outside the data folder opens nothing (the load fails
    // and says "Cannot open" with the name), and nothing is saved there.
    const Result<QString> name = CheckedBaseName();
    return name ? m_link.dataFolder + *name : QString();
}

void ProfileActions::clearBase() {
    if (m_link.searchForm)
        m_link.searchForm->clearLists();
    // A base made next takes sCodePage (BaseCodePages.h).
    m_link.session->setCodePage(codePageNamed(ReadStringSetting(setting::sCodePage)));
    m_link.session->closeBase();
}

bool ProfileActions::openBase(const QString& name) {
    BaseSession& session = *m_link.session;
    m_open = false;
    // Bases carry no mark of their code page: each is read in the one remembered for it.
    const CodePage codePage = codePageNamed(BaseCodePageName(name));
    session.setCodePage(codePage);
    if (Status s = session.openBase(m_link.dataFolder, name); !s) {
        // A stored name that breaks the rules is explained in the user's language.
        const BaseNameCheck check = checkBaseFileName(name);
        const QString reason = check.fits() ? userText(s) : baseNameRuleText(check);
        emit aboutToAsk();
        askUser(m_link.window, QMessageBox::Critical,
                userText(Phrase(msg::CannotOpenBase, {name})) + u'\n' + reason, Txt(tx::Error));
        return false;
    }
    m_open = true;
    // The base is open for this run either way; the next start may open another.
    if (Status s = WriteStringSetting(setting::sBaseName, name); !s) {
        emit aboutToAsk();
        askUser(m_link.window, QMessageBox::Warning, SettingsNotSavedText(s), Txt(tx::Error));
    }
    // A base opened for the run lies in a folder of its own: its name keys no base of the data
    // folder, so nothing is remembered for it.
    if (!HasRunBase())
        if (const Status s = RememberBaseCodePage(name, codePage.name()); !s)
            askUser(m_link.window, QMessageBox::Warning, SettingsNotSavedText(s), Txt(tx::Error));
    if (session.table().isDamaged())
        offerSalvage(userText(session.table().damagePhrase(name)));
    return true;
}

bool ProfileActions::loadBase(const QString& name) {
    if (!openBase(name))
        return false;
    BaseSession& session = *m_link.session;
    session.selectProfile(session.profileList().idAt(0));
    if (m_link.searchForm)
        m_link.searchForm->activate(false);
    return true;
}

bool ProfileActions::openStoredBase() {
    if (openBase(baseName()))
        return true;
    // The user can always get back in: another base from the Database Manager. A base named
    // on the command line was the user's explicit choice: the run ends instead.
    if (m_link.host && !HasRunBase() &&
        askUser(m_link.window, QMessageBox::Question, userText(Phrase(msg::ChooseAnotherBase)),
                Txt(tx::Error), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        m_link.host->chooseAnotherBase();
        if (m_open)
            return true;
    }
    emit closeRequested();
    return false;
}

bool ProfileActions::loadBase() {
    if (!openStoredBase())
        return false;
    BaseSession& session = *m_link.session;
    if (session.profileRow() < 0)
        session.selectProfile(session.profileList().idAt(0));
    if (m_link.searchForm)
        m_link.searchForm->activate(false);
    return true;
}

void ProfileActions::offerSalvage(const QString& report) {
    BaseSession& session = *m_link.session;
    const QString folder = m_link.dataFolder;
    const QString newName = salvageNameFor(folder, session.baseName());
    // The report says what was lost; the question names the new base.
    const QString question =
        report + QStringLiteral(".\n\n") + Txt(tx::BaseIsReadOnly) + QStringLiteral("\n") + newName;
    emit aboutToAsk();
    if (askUser(m_link.window, QMessageBox::Warning, question, Txt(tx::Warning),
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const Result<SalvageCounts> saved =
        salvageToNewBase(basePath(), session.table().codePage(), folder + newName);
    if (!saved) {
        askUser(m_link.window, QMessageBox::Critical, userText(saved), Txt(tx::Error));
        return;
    }
    // The new base is whole without its favourites file; the missing file reads as none.
    if (Status s = Favourites::createEmpty(folder + FavouritesFileNameOf(newName)); !s)
        askUser(m_link.window, QMessageBox::Warning, userText(s), Txt(tx::Error));
    if (const Status s = RememberBaseCodePage(newName, session.table().codePage().name()); !s)
        askUser(m_link.window, QMessageBox::Warning, SettingsNotSavedText(s), Txt(tx::Error));
    if (!loadBase(newName))
        return;
    if (saved->dropped > 0 || saved->skippedBytes > 0)
        askUser(m_link.window, QMessageBox::Information,
                Txt(tx::SalvageLeftOut)
                    .arg(saved->kept)
                    .arg(newName)
                    .arg(saved->dropped)
                    .arg(saved->skippedBytes),
                Txt(tx::Warning));
}

bool ProfileActions::refuseReadOnly() {
    const ProfileTable& table = m_link.session->table();
    if (!table.isDamaged())
        return false;
    offerSalvage(userText(table.damagePhrase(m_link.session->baseName())));
    return true;
}

ProfileActions::Saved ProfileActions::change(const std::function<Status(ProfileTable&)>& apply,
                                             TextKey refusalCaption) {
    BaseSession& session = *m_link.session;
    const Result<BaseChangeOutcome> saved = changeAndSave(session.table(), basePath(), apply);
    if (!saved) {
        if (saved.kind<ProfileEditError>() != ProfileEditError::None)
            reportRefusal(m_link.window, saved.status(), refusalCaption);
        else
            askUser(m_link.window, QMessageBox::Critical, userText(saved), Txt(tx::Error));
        return Saved::No;
    }
    if (saved->reloaded) {
        session.refillList();
        askUser(m_link.window, QMessageBox::Information,
                session.baseName() + QStringLiteral(": ") + Txt(tx::BaseChangedByAnotherProgram),
                Txt(tx::Warning));
        return Saved::Reloaded;
    }
    return Saved::Yes;
}

bool ProfileActions::addProfile() {
    if (refuseReadOnly())
        return false;
    BaseSession& session = *m_link.session;
    ProfileTable& table = session.table();
    TAddProfile1 dialog(table, m_link.window);
    if (m_link.host)
        dialog.setBackground(m_link.host->profileDialogBackground());
    dialog.prepareForAdding();
    // Refusals are said while the dialog keeps what was typed; the main window stays as it was.
    dialog.setCheck([&table](const ProfileInput& input) { return checkAddProfile(table, input); });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return addProfile(dialog.input());
}

bool ProfileActions::addProfile(const ProfileInput& input) {
    BaseSession& session = *m_link.session;
    ProfileId added; // the new record
    const Saved saved = change(
        [&](ProfileTable& t) {
            const Result<int> position = vantrel::addProfile(t, input);
            added = position ? t.idAt(*position) : ProfileId{};
            return position.status();
        },
        tx::AddingProfileError);
    if (saved == Saved::No)
        return false;
    session.setCurrentDate(input.birth);
    session.selectProfile(added); // the list has taken the new record
    return true;
}

bool ProfileActions::editProfile() {
    if (refuseReadOnly())
        return false;
    BaseSession& session = *m_link.session;
    ProfileTable& table = session.table();
    if (session.profileRow() < 0)
        return false;
    const QString oldName = session.profile().name;
    const int index = findProfile(table, oldName);
    if (index < 0)
        return false;
    const ProfileRecord old = table.at(index);
    TAddProfile1 dialog(table, m_link.window);
    if (m_link.host)
        dialog.setBackground(m_link.host->profileDialogBackground());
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
    ProfileId edited; // the record keeps its identity, and its row until the list is filled
    const Saved saved = change(
        [&](ProfileTable& t) {
            const Result<int> position = vantrel::editProfile(t, oldName, input);
            edited = position ? t.idAt(*position) : ProfileId{};
            return position.status();
        },
        tx::Warning);
    if (saved == Saved::No)
        return false;
    session.setCurrentDate(input.birth);
    session.selectProfile(edited);
    return true;
}

bool ProfileActions::deleteProfile() {
    if (refuseReadOnly())
        return false;
    BaseSession& session = *m_link.session;
    ProfileListModel& list = session.profileList();
    if (list.rowCount() == 1) {
        warn(m_link.window, tx::ListShouldContainAtLeastOneProfile, tx::Warning);
        return false;
    }
    const int position = session.profileRow();
    if (position < 0)
        return false;
    const QString question =
        Txt(tx::DeleteProfile) + u' ' + list.nameAt(position) + QStringLiteral(" ?");
    if (askUser(m_link.window, QMessageBox::Question, question, Txt(tx::Deleting),
                QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    const QString name = session.profile().name;
    const Saved saved =
        change([&](ProfileTable& t) { return vantrel::deleteProfile(t, name); }, tx::Warning);
    if (saved == Saved::No)
        return false;
    session.selectProfile(list.idAt(0)); // the row has left with its record
    return true;
}

} // namespace vantrel
