// The profile dialog, the profile actions and the Database Manager, driven through the object
// names of their controls over a temporary program folder.
#include "BasesUiFixture.h"

#include "AddProfile.h"
#include "Favourites.h"
#include "frmBaseManager.h"
#include "frmNewBase.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Fills the profile dialog and presses OK (or Cancel when name is null).
void answerProfileDialog(const QString& name, QDate birth = QDate(1990, 5, 17)) {
    // Must be called before the action that opens the dialog, because that action does not return
    // until the dialog is closed. The lambda runs after this helper has returned, so it captures
    // name and birth by value. Only a null QString means Cancel: an empty but non-null string is
    // typed in and OK is pressed.
    onModal(QStringLiteral("AddProfile1"), [name, birth](QDialog* d) {
        if (name.isNull()) {
            child<QPushButton>(d, "btnCancel1")->click();
            return;
        }
        child<QDateEdit>(d, "DateTimePicker1")->setDate(birth);
        child<QLineEdit>(d, "Edit1")->setText(name);
        child<QPushButton>(d, "BitBtn1")->click();
    });
}

// Like answerProfileDialog, this is set up before the click that opens the dialog. A name that is
// accepted leads on to the profile dialog, so such a test prepares both answers first.
void answerNewBase(const QString& name) {
    onModal(QStringLiteral("frmNewBase1"), [name](QDialog* d) {
        child<QLineEdit>(d, "Edit1")->setText(name);
        child<QPushButton>(d, "btnOk")->click();
    });
}

// Loads the file into a fresh table, so the tests compare what is on disk and not what the fixture
// holds in memory. A failed load gives a marker entry, which keeps an unreadable file from passing
// as an empty one.
QStringList namesIn(const QString& path) {
    ProfileTable t;
    if (!t.load(path).ok())
        return {QStringLiteral("<unreadable>")};
    QStringList names;
    for (int i = 0; i < t.count(); ++i)
        names << t.nameAt(i);
    return names;
}

QStringList listed(QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

} // namespace

// Tests that need a base build their own BaseFixture on the stack, so each starts with a new
// temporary folder, an empty message list and the default answer Yes.
class TestBaseWindows : public QObject {
    Q_OBJECT
private slots:
    void addingAnnaBesideAnnaIsRefused() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Family.VTX", {"Anna", "Vuve"});
        f.open("Family.VTX");
        answerProfileDialog("anna");
        // The typed "anna" differs from the stored "Anna" only in letter case and still counts as
        // the same name. The refusal gives exactly one message and leaves both the file and the
        // combo box with two names.
        QVERIFY(!f.actions->addProfile());
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0].text,
                 QStringLiteral("Such Name already exists, choose another one please"));
        QCOMPARE(f.messages[0].caption, QStringLiteral("Adding Profile error"));
        QCOMPARE(namesIn(f.data() + "Family.VTX"), (QStringList{"Anna", "Vuve"}));
        QCOMPARE(f.combo1->count(), 2);

        // A new name is saved at once and takes its sorted place in the list.
        answerProfileDialog("Bea");
        QVERIFY(f.actions->addProfile());
        QCOMPARE(namesIn(f.data() + "Family.VTX"), (QStringList{"Anna", "Bea", "Vuve"}));
        QCOMPARE(f.combo1->itemText(1), QStringLiteral("Bea"));
        // Bea sorts between Anna and Vuve, so the new entry is at index 1. It is also selected and
        // loaded, with the helper's default birth date of 17 May 1990; Date takes the day first.
        QCOMPARE(f.combo1->currentIndex(), 1);
        QCOMPARE(f.profile.name, QStringLiteral("Bea"));
        QCOMPARE(f.profile.birth(), (Date{17, 5, 1990}));
        QVERIFY(f.searchListStale());
    }

    void editingAllowsOwnCaseButNotAnotherName() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Family.VTX", {"Anna", "Vuve"});
        f.open("Family.VTX");
        f.select("Anna");
        answerProfileDialog("vuve");
        // "vuve" matches another row when letter case is ignored, so the edit is refused. "ANNA"
        // below matches only the row being edited, which does not count as a duplicate.
        QVERIFY(!f.actions->editProfile());
        QCOMPARE(f.messages.value(0).text,
                 QStringLiteral("Such Name already exists, choose another one please"));
        answerProfileDialog("ANNA");
        QVERIFY(f.actions->editProfile());
        QCOMPARE(namesIn(f.data() + "Family.VTX"), (QStringList{"ANNA", "Vuve"}));
        // A rename keeps the entry's place until the list is filled again.
        answerProfileDialog("Zora");
        QVERIFY(f.actions->editProfile());
        QCOMPARE(f.combo1->itemText(0), QStringLiteral("Zora"));
        // The combo box still shows Zora at index 0, where Anna was, while the saved file reads
        // back in sorted order with Zora last. A row number in the list is therefore not a
        // position in the file after a rename.
        QCOMPARE(namesIn(f.data() + "Family.VTX"), (QStringList{"Vuve", "Zora"}));
    }

    void profileDialogRules() {
        ProfileTable table;
        // The table is empty, so no refusal in this test can come from a duplicate name.
        TAddProfile1 dialog(table);
        QList<Message> messages;
        setMessageAsker([&](QWidget*, QMessageBox::Icon icon, const QString& text,
                            const QString& caption, QMessageBox::StandardButtons) {
            messages << Message{icon, text, caption};
            return QMessageBox::Ok;
        });
        // Shown without a modal loop, so each click returns here and the test can check whether
        // the dialog is still open.
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New Profile"));
        QCOMPARE(child<QDateEdit>(&dialog, "DateTimePicker1")->date(), QDate(1970, 1, 1));
        auto* name = child<QLineEdit>(&dialog, "Edit1");
        QCOMPARE(name->maxLength(), 40);
        child<QPushButton>(&dialog, "BitBtn1")->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(messages.value(0).text, QStringLiteral("Please enter the Profile's Name"));
        QCOMPARE(messages.value(0).icon, QMessageBox::Warning);
        // windows-1252 has no Cyrillic: refused with the characters named, dialog stays.
        name->setText(QStringLiteral("Жанна"));
        child<QPushButton>(&dialog, "BitBtn1")->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[1].text.contains(QStringLiteral("Ж")), qPrintable(messages[1].text));
        name->setText(QStringLiteral("Zoë"));
        // The letter ë exists in windows-1252, so this name passes where the Cyrillic one did not,
        // and the dialog closes as accepted.
        child<QPushButton>(&dialog, "BitBtn1")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The asker refers to the local messages list, so it has to be removed before this
        // function returns.
        setMessageAsker({});
    }

    void deletingTheLastProfileIsRefused() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Family.VTX", {"Anna", "Bob"});
        f.open("Family.VTX");
        f.select("Bob");
        f.answer = QMessageBox::No;
        QVERIFY(!f.actions->deleteProfile());
        // value(0) gives an empty Message when the list is empty, so a missing message box fails
        // the comparison instead of reading past the end.
        QCOMPARE(f.messages.value(0).text, QStringLiteral("Delete Profile Bob ?"));
        QCOMPARE(f.messages.value(0).caption, QStringLiteral("Deleting"));
        QCOMPARE(f.combo1->count(), 2);
        f.answer = QMessageBox::Yes;
        QVERIFY(f.actions->deleteProfile());
        QCOMPARE(namesIn(f.data() + "Family.VTX"), QStringList{"Anna"});
        QCOMPARE(f.combo1->count(), 1);
        QCOMPARE(f.profile.name, QStringLiteral("Anna"));
        f.messages.clear();
        // The answer is still Yes, so the refusal comes from the one-profile minimum and not from
        // the reply. The messages were cleared first, which makes entry 0 the refusal itself.
        QVERIFY(!f.actions->deleteProfile());
        QCOMPARE(f.messages.value(0).text,
                 QStringLiteral("List should contain at least one Profile"));
        QCOMPARE(namesIn(f.data() + "Family.VTX"), QStringList{"Anna"});
    }

    void managerListsSelectsAndLoads() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Family.VTX", {"Anna"});
        f.writeBase("work.VTX", {"Carl", "Dora"});
        f.open("Family.VTX");
        // The stored name in another letter case still selects its entry.
        WriteStringSetting("sBaseName", "FAMILY.vtx");
        // Declared before the manager that is built with it, so it is destroyed after the manager.
        TfrmNewBase1 newBase;
        TfrmBaseManager1 manager(*f.actions, newBase);
        manager.show();
        auto* list = child<QListWidget>(&manager, "BasesListBox1");
        QCOMPARE(listed(list), (QStringList{"Family.VTX", "work.VTX"}));
        QCOMPARE(list->currentRow(), 0);
        list->setCurrentRow(1);
        child<QPushButton>(&manager, "btnLoad")->click();
        // Loading stores the name as the list spells it and refills the shared table and combo
        // box: two entries now, with the first one, Carl, as the loaded profile.
        QCOMPARE(CurrentBaseName(), QStringLiteral("work.VTX"));
        QCOMPARE(f.status->text(), QStringLiteral("work.VTX"));
        QCOMPARE(f.combo1->count(), 2);
        QCOMPARE(f.profile.name, QStringLiteral("Carl"));
    }

    void deletingBasesDownToTheLast() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Family.VTX", {"Anna"});
        f.writeBase("Work.VTX", {"Carl"});
        // Gives the base a favourites file, so that the test can see it removed together with the
        // base.
        QVERIFY(Favourites::createEmpty(f.data() + "Work.fav").ok());
        f.open("Family.VTX");
        TfrmNewBase1 newBase;
        TfrmBaseManager1 manager(*f.actions, newBase);
        manager.show();
        auto* list = child<QListWidget>(&manager, "BasesListBox1");
        list->setCurrentRow(1);
        child<QPushButton>(&manager, "btnDelete")->click();
        QCOMPARE(f.messages.value(0).text, QStringLiteral("Delete Work.VTX ?"));
        QVERIFY(!QFile::exists(f.data() + "Work.VTX"));
        QVERIFY(!QFile::exists(f.data() + "Work.fav"));
        QCOMPARE(listed(list), QStringList{"Family.VTX"});
        // Row 1 was deleted while Family.VTX was the loaded base, so the stored base name does not
        // change and the manager stays open.
        QCOMPARE(CurrentBaseName(), QStringLiteral("Family.VTX"));
        QVERIFY(manager.isVisible());
        f.messages.clear();
        child<QPushButton>(&manager, "btnDelete")->click();
        // A single message means the warning comes without a delete question before it.
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0].text, QStringLiteral("Cannot delete the last Database"));
        QCOMPARE(f.messages[0].caption, QStringLiteral("Warning"));
        QVERIFY(QFile::exists(f.data() + "Family.VTX"));
    }

    // Qt Test calls this first and then runs newBaseRules once for each row. The messages are
    // compared whole, so each row also fixes which rule answers: "../Outside" is refused for its
    // slash, not for its dots.
    void newBaseRules_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("exists in another case")
            << "FAMILY"
            << "Such Name already exists, choose another one please";
        QTest::newRow("parent folder") << "../Outside"
                                       << "A base name cannot contain \"/\"";
        QTest::newRow("backslash") << "..\\Outside"
                                   << "A base name cannot contain \"\\\"";
        QTest::newRow("colon") << "C:x"
                               << "A base name cannot contain \":\"";
        QTest::newRow("tab") << "a\tb"
                             << "A base name cannot contain control characters";
        QTest::newRow("device") << "CON"
                                << "\"CON\" is reserved by the system and cannot name a base";
    }
    void newBaseRules() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("family.VTX", {"Anna"});
        f.open("family.VTX");
        TfrmNewBase1 newBase;
        TfrmBaseManager1 manager(*f.actions, newBase);
        manager.show();
        answerNewBase(typed);
        child<QPushButton>(&manager, "btnNew")->click();
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0].text, message);
        QCOMPARE(f.messages[0].caption, QStringLiteral("Warning"));
        QCOMPARE(QDir(f.data()).entryList(QDir::Files), QStringList{"family.VTX"});
        // "../Outside" taken from the data folder would end up here, one level higher. The data
        // folder itself is not listed, because the filter takes files only.
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(CurrentBaseName(), QStringLiteral("family.VTX"));
        QCOMPARE(f.combo1->count(), 1);
    }

    void newBaseCancelledLeavesNoFiles() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Work.VTX", {"Carl", "Dora"});
        f.open("Work.VTX");
        TfrmNewBase1 newBase;
        TfrmBaseManager1 manager(*f.actions, newBase);
        manager.show();
        answerNewBase("Family");
        // The null string makes the helper press Cancel, after the base name has already been
        // accepted. The new base must then leave no .VTX or .fav file behind, and Work stays
        // loaded with no message shown.
        answerProfileDialog(QString());
        child<QPushButton>(&manager, "btnNew")->click();
        QCOMPARE(QDir(f.data()).entryList(QDir::Files), QStringList{"Work.VTX"});
        QCOMPARE(CurrentBaseName(), QStringLiteral("Work.VTX"));
        QCOMPARE(f.status->text(), QStringLiteral("Work.VTX"));
        QCOMPARE(f.combo1->count(), 2);
        QVERIFY(f.messages.isEmpty());
    }

    void newBaseWithFirstProfile() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Work.VTX", {"Carl"});
        f.open("Work.VTX");
        TfrmNewBase1 newBase;
        TfrmBaseManager1 manager(*f.actions, newBase);
        manager.show();
        // The spaces around the name are dropped and the extension is added, so "  Family "
        // becomes Family.VTX with an empty Family.fav beside it.
        answerNewBase("  Family ");
        answerProfileDialog("Anna");
        child<QPushButton>(&manager, "btnNew")->click();
        QCOMPARE(CurrentBaseName(), QStringLiteral("Family.VTX"));
        QCOMPARE(namesIn(f.data() + "Family.VTX"), QStringList{"Anna"});
        QVERIFY(QFile::exists(f.data() + "Family.fav"));
        QCOMPARE(QFileInfo(f.data() + "Family.fav").size(), 0);
        QCOMPARE(f.combo1->count(), 1);
        QVERIFY(!manager.isVisible());
    }

    void failedSaveSaysSoAndChangesNothing() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Family.VTX", {"Anna", "Bob"});
        f.open("Family.VTX");
        // The base file can no longer be replaced: a folder with content stands in its place.
        QVERIFY(QFile::remove(f.data() + "Family.VTX"));
        // A folder that is not empty can be neither overwritten by a file nor removed in one step,
        // so saving fails whatever rights the test runs with. The two profiles are already in
        // memory, and the actions go on working with them.
        QVERIFY(QDir().mkpath(f.data() + "Family.VTX/keep"));
        answerProfileDialog("Carl");
        QVERIFY(!f.actions->addProfile());
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(f.table.count(), 2);
        QCOMPARE(f.combo1->count(), 2);
        f.select("Bob");
        // The default answer Yes gets past the delete question, so it is the save that fails. Bob
        // must still be in the table and the list afterwards, and the edit that follows relies on
        // this.
        QVERIFY(!f.actions->deleteProfile());
        QCOMPARE(f.table.count(), 2);
        QCOMPARE(f.combo1->count(), 2);
        answerProfileDialog("Bobby");
        QVERIFY(!f.actions->editProfile());
        QCOMPARE(f.table.nameAt(1), QStringLiteral("Bob"));
        QCOMPARE(f.combo1->itemText(1), QStringLiteral("Bob"));
        QVERIFY(QFileInfo(f.data() + "Family.VTX/keep").isDir());
    }

    void baseThatCannotBeOpenedClosesTheWindow() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Work.VTX", {"Carl"});
        // open checks that its own load succeeds, so the test starts from a base that exists and
        // only then stores the name of one that does not.
        f.open("Work.VTX");
        WriteStringSetting("sBaseName", "Gone.VTX");
        QVERIFY(!f.actions->loadBase());
        QCOMPARE(f.messages.value(0).text, QStringLiteral("Cannot open Gone.VTX"));
        QCOMPARE(f.messages.value(0).caption, QStringLiteral("Error"));
        QVERIFY(f.closed);
    }
};

QTEST_MAIN(TestBaseWindows)
#include "test_base_windows.moc"
