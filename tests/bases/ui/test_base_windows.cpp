// The profile dialog, the profile actions and the Database Manager, driven through the object
// names of their controls over a temporary program folder.
#include "BaseCodePages.h"
#include "BasesUiFixture.h"

#include "AddProfile.h"
#include "DateField.h"
#include "Favourites.h"
#include "Languages.h"
#include "RegistryKey.h"
#include "WindowPlacement.h"
#include "frmBaseManager.h"
#include "frmNewBase.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Fills the profile dialog and presses OK (or Cancel when name is null); a dialog that stays
// open after OK (a refusal) is cancelled.
void answerProfileDialog(const QString& name, QDate birth = QDate(1990, 5, 17)) {
    // Has to be called before the action that opens the dialog, because that action returns only
    // after the dialog has closed. The lambda copies name and birth: it runs after this function
    // has returned, when references to its parameters would dangle.
    onModal(QStringLiteral("AddProfile1"), [name, birth](QDialog* d) {
        // The test is for a null string, not an empty one: QString() cancels, while "" would still
        // fill in the empty name and press OK.
        if (!name.isNull()) {
            child<DateField>(d, "DateTimePicker1")->setDate(birth);
            child<QLineEdit>(d, "Edit1")->setText(name);
            child<QPushButton>(d, "BitBtn1")->click();
        }
        // After a refusal the dialog is still on the screen. Without this click its modal loop
        // would not end, and the test would hang in the action that opened it.
        if (d->isVisible())
            child<QPushButton>(d, "btnCancel1")->click();
    });
}

// Presses OK on the profile dialog as it was opened.
void acceptProfileDialog(const QString& newName = QString()) {
    // Leaves the date untouched, and the name too when newName is null, so the dialog returns what
    // it was opened with. There is no Cancel for a refused OK as in answerProfileDialog, so this
    // helper suits cases where OK is expected to close the dialog.
    onModal(QStringLiteral("AddProfile1"), [newName](QDialog* d) {
        if (!newName.isNull())
            child<QLineEdit>(d, "Edit1")->setText(newName);
        child<QPushButton>(d, "BitBtn1")->click();
    });
}

// Gives the raw bytes, so a test can show that a refused change did not even rewrite the file in
// another form. A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void answerNewBase(const QString& name) {
    // Presses OK and nothing more. When a profile dialog is expected to follow, the test registers
    // its answer as well before it clicks New; the two are told apart by the dialogs' object
    // names.
    onModal(QStringLiteral("frmNewBase1"), [name](QDialog* d) {
        child<QLineEdit>(d, "Edit1")->setText(name);
        child<QPushButton>(d, "btnOk")->click();
    });
}

QStringList namesIn(const QString& path) {
    // Loads the file into a table of its own, so the answer comes from the disk and not from what
    // the window holds in memory. The marker for an unreadable file keeps it apart from a base
    // without names and shows up in the failure text.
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

// Copies a shipped language's texts and flag into the program folder's Text folder.
static bool copyShippedLanguage(const QString& language, const QString& programFolder) {
    // QFile::copy neither creates folders nor replaces an existing file. The path is therefore
    // made first, which creates Text for the bitmap and the language's own folder for lang.ini in
    // one step, and a second copy into the same folder would return false.
    QDir(programFolder).mkpath("Text/" + language);
    const QString source = QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/");
    for (const QString& file : {language + ".BMP", language + "/lang.ini"})
        if (!QFile::copy(source + file, programFolder + "/Text/" + file))
            return false;
    return true;
}

// Runs the real windows and actions against base files on disk. A typical test writes a base,
// opens it through BaseFixture, registers the answers for the dialogs to come, and then starts the
// action or clicks the button. It then compares three places that must agree: the file, the
// fixture's list and selection, and the recorded messages. Answers must be registered before the
// action, since modal dialogs block it. Settings and the language outlive a single fixture, so
// tests that depend on them set them first.
class TestBaseWindows : public QObject {
    Q_OBJECT
private slots:
    // Typed dates follow the locale's short format: day, month, year.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void addingAnnaBesideAnnaIsRefused() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Family.VTX", {"Anna", "Vuve"});
        f.open("Family.VTX");
        // The bytes and the calendar dates are noted before the attempt, so the checks afterwards
        // can show that a refused profile changed neither the file nor the main window.
        const QByteArray before = bytesOf(f.data() + "Family.VTX");
        const QList<Date> datesBefore = f.calendarDates;
        // The refusal is said over the open dialog, which keeps what was typed.
        bool stayedOpen = false;
        QString keptName;
        QDate keptDate;
        // The lambda may refer to the local variables because it runs inside addProfile further
        // down, while they still exist. What the dialog shows is copied out here, before Cancel
        // ends it.
        onModal(QStringLiteral("AddProfile1"), [&](QDialog* d) {
            auto* date = child<DateField>(d, "DateTimePicker1");
            // The digits are typed without separators and fill the fields in the German order set
            // in initTestCase: 17, 05, 1990. Another default locale could spread the same keys
            // over the fields differently.
            QTest::keyClicks(date, QStringLiteral("17051990"));
            // Differs from the stored "Anna" only in letter case, which must count as the same
            // name.
            child<QLineEdit>(d, "Edit1")->setText(QStringLiteral("anna"));
            child<QPushButton>(d, "BitBtn1")->click();
            stayedOpen = d->isVisible();
            keptName = child<QLineEdit>(d, "Edit1")->text();
            keptDate = date->date();
            child<QPushButton>(d, "btnCancel1")->click();
        });
        QVERIFY(!f.actions->addProfile());
        QVERIFY(stayedOpen);
        QCOMPARE(keptName, QStringLiteral("anna"));
        QCOMPARE(keptDate, QDate(1990, 5, 17));
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0].text,
                 QStringLiteral("Such Name already exists, choose another one please"));
        QCOMPARE(f.messages[0].caption, QStringLiteral("Adding Profile error"));
        QCOMPARE(bytesOf(f.data() + "Family.VTX"), before);
        QCOMPARE(f.combo1->count(), 2);
        QCOMPARE(f.calendarDates, datesBefore); // the main window was left as it was

        // A new name is saved at once and takes its sorted place in the list.
        answerProfileDialog("Bea");
        QVERIFY(f.actions->addProfile());
        QCOMPARE(namesIn(f.data() + "Family.VTX"), (QStringList{"Anna", "Bea", "Vuve"}));
        QCOMPARE(f.combo1->itemText(1), QStringLiteral("Bea"));
        QCOMPARE(f.combo1->currentIndex(), 1);
        QCOMPARE(f.profile.name, QStringLiteral("Bea"));
        QCOMPARE(f.profile.birth(), (Date{17, 5, 1990}));
        // The count from before is the index of the first date added since then, so this is the
        // date the new profile put on the calendar. value() gives a default date instead of
        // failing hard if none was added, and the comparison then reports it.
        QCOMPARE(f.calendarDates.value(datesBefore.size()), (Date{17, 5, 1990}));
        QVERIFY(f.searchListStale());
    }

    // A birth the signs do not cover is asked about before it is saved: No saves nothing and
    // keeps the dialog open, Yes saves it.
    void birthOutsideTheSignYearsIsAskedAbout() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Family.VTX", {"Anna", "Vuve"});
        f.open("Family.VTX");
        const QByteArray before = bytesOf(f.data() + "Family.VTX");
        // No keeps the dialog open, so answerProfileDialog presses Cancel and addProfile returns
        // false. The single message counted below shows that the cancelling asks nothing more.
        f.answer = QMessageBox::No;
        answerProfileDialog("Old Tom", QDate(1600, 6, 15));
        QVERIFY(!f.actions->addProfile());
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0].text,
                 QStringLiteral("Signs and compatibility cover births from 1646 to 2644; "
                                "1600-06-15 lies outside these years.\nSave it anyway?"));
        QCOMPARE(bytesOf(f.data() + "Family.VTX"), before);
        f.answer = QMessageBox::Yes;
        answerProfileDialog("Old Tom", QDate(1600, 6, 15));
        QVERIFY(f.actions->addProfile());
        QCOMPARE(namesIn(f.data() + "Family.VTX"), (QStringList{"Anna", "Old Tom", "Vuve"}));
        // A date inside the years is not asked about.
        f.messages.clear();
        // 1 January 1646 is the first day of the first year the question names as covered, so it
        // must pass without a message. A limit that is off by one year would show here.
        answerProfileDialog("Ida", QDate(1646, 1, 1));
        QVERIFY(f.actions->addProfile());
        QVERIFY(f.messages.isEmpty());
    }

    // Stored dates that a date picker could not show or would bend: OK without a change leaves
    // the file as it was, and a rename keeps the date exactly.
    void editKeepsStoredDates_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        // The rows cover different limits: years that a picker may not reach at either end, 31
        // February, which no QDate can hold, and a five-digit year. Each must survive in the
        // record's own day, month and year fields.
        QTest::newRow("before 1752") << 15 << 6 << 1600;
        QTest::newRow("year one") << 1 << 1 << 1;
        QTest::newRow("year 9999") << 31 << 12 << 9999;
        QTest::newRow("no such day") << 31 << 2 << 1980;
        QTest::newRow("past 9999") << 1 << 1 << 12000;
    }
    void editKeepsStoredDates() {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        BaseFixture f;
        QDir().mkpath(f.data());
        ProfileTable base;
        ProfileRecord r;
        r.firstLast = QStringLiteral("Old");
        r.day = int16_t(day);
        r.month = int16_t(month);
        r.year = year;
        r.male = false;
        QVERIFY(base.append(r).ok());
        r.firstLast = QStringLiteral("Other");
        QVERIFY(base.append(r).ok());
        QVERIFY(base.save(f.data() + "Family.VTX").ok());
        f.open("Family.VTX");
        const QByteArray before = bytesOf(f.data() + "Family.VTX");

        f.select("Old");
        acceptProfileDialog();
        // false here means that there was nothing to change, not that something failed. The
        // unchanged bytes show that the date did not take a detour through the date field on its
        // way back.
        QVERIFY(!f.actions->editProfile());
        QCOMPARE(bytesOf(f.data() + "Family.VTX"), before);

        acceptProfileDialog(QStringLiteral("Renamed"));
        QVERIFY(f.actions->editProfile());
        ProfileTable saved;
        QVERIFY(saved.load(f.data() + "Family.VTX").ok());
        const ProfileRecord renamed = saved.at(findProfile(saved, "Renamed"));
        // A missing field would read as 0, a value that no row of the table uses, so a lost date
        // part fails the comparison. The sex is read with a default of true for the same reason,
        // because the stored value is false.
        QCOMPARE(renamed.day.value_or(0), day);
        QCOMPARE(renamed.month.value_or(0), month);
        QCOMPARE(renamed.year.value_or(0), year);
        QCOMPARE(renamed.male.value_or(true), false);
    }

    void editingAllowsOwnCaseButNotAnotherName() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Family.VTX", {"Anna", "Vuve"});
        f.open("Family.VTX");
        f.select("Anna");
        // Matches the other entry, "Vuve", apart from letter case and is refused. "ANNA" below
        // matches just the entry being edited, so the check for duplicates has to leave out the
        // profile's own row.
        answerProfileDialog("vuve");
        QVERIFY(!f.actions->editProfile());
        QCOMPARE(f.messages.value(0).text,
                 QStringLiteral("Such Name already exists, choose another one please"));
        answerProfileDialog("ANNA");
        QVERIFY(f.actions->editProfile());
        QCOMPARE(namesIn(f.data() + "Family.VTX"), (QStringList{"ANNA", "Vuve"}));
        // A rename keeps the entry's place until the list is filled again.
        answerProfileDialog("Zora");
        QVERIFY(f.actions->editProfile());
        // The list and the file now differ in order on purpose: the renamed entry stays in row 0
        // of the list, while the base loaded from disk gives Vuve before Zora. Code that takes a
        // list row for a position in the file would pick the wrong profile here.
        QCOMPARE(f.combo1->itemText(0), QStringLiteral("Zora"));
        QCOMPARE(namesIn(f.data() + "Family.VTX"), (QStringList{"Vuve", "Zora"}));
    }

    // A button or list with the focus has a ring in the highlight colour just outside its
    // edge; the others have none.
    void profileDialogShowsTheFocus() {
        ProfileTable table;
        TAddProfile1 dialog(table);
        // Its three captions alike, each with its colon.
        for (const char* name : {"BirthDateLabel1", "NameLabel1", "GenderLabel1"})
            QVERIFY2(child<QLabel>(&dialog, name)->text().endsWith(QLatin1Char(':')), name);
        dialog.show();
        dialog.activateWindow();
        // The keyboard focus goes to a widget of the active window only, and the colour compared
        // below comes from the active palette, so the test waits until the window has really
        // become active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const QStringList ringed = {"cb_Sex1", "BitBtn1", "btnCancel1"};
        const QColor highlight = dialog.palette().color(QPalette::Active, QPalette::Highlight);
        // The colour just left of the control's left edge, half way down.
        auto besideLeftEdge = [&dialog](QWidget* w) {
            // Two pixels to the left of the control lies outside it, on the dialog itself. The
            // picture is therefore taken of the dialog, with the point mapped into its
            // coordinates; a picture of the control alone would not contain the ring.
            const QPoint p = w->mapTo(&dialog, QPoint(-2, w->height() / 2));
            return QColor(dialog.grab().toImage().pixel(p));
        };
        // Edit1 takes the focus as well but is not among the ringed controls: while it has the
        // focus, none of the three may show a ring. Four focus positions with three controls each
        // make twelve checks, so a ring left behind after the focus moved on is found too.
        for (const QString& name : QStringList{"Edit1"} + ringed) {
            child<QWidget>(&dialog, qPrintable(name))->setFocus(Qt::TabFocusReason);
            for (const QString& other : ringed) {
                const bool ring =
                    besideLeftEdge(child<QWidget>(&dialog, qPrintable(other))) == highlight;
                QVERIFY2(ring == (other == name), qPrintable(name + " focused, " + other));
            }
        }
    }

    void profileDialogRules() {
        ProfileTable table;
        TAddProfile1 dialog(table);
        QList<Message> messages;
        // Records the messages instead of showing them, so a click on OK returns at once even when
        // the dialog refuses the input. The dialog is opened with show() and not exec(), which
        // lets the test go on step by step.
        setMessageAsker([&](QWidget*, QMessageBox::Icon icon, const QString& text,
                            const QString& caption, QMessageBox::StandardButtons) {
            messages << Message{icon, text, caption};
            return QMessageBox::Ok;
        });
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("New Profile"));
        QCOMPARE(child<DateField>(&dialog, "DateTimePicker1")->date(), QDate(1970, 1, 1));
        auto* name = child<QLineEdit>(&dialog, "Edit1");
        // The name takes the focus first; Tab follows the rows on the screen: back up to the
        // date (its last section) with Shift+Tab, from the date to the name, then the sex list.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), name);
        QTest::keyClick(name, Qt::Key_Backtab);
        auto* date = child<DateField>(&dialog, "DateTimePicker1");
        QCOMPARE(QApplication::focusWidget(), date);
        // Sections count from 0 in the order day, month, year, so 2 is the year. Going back with
        // Shift+Tab enters the field at its end, and a single Tab from there leaves it for the
        // name.
        QCOMPARE(date->sections().current(), 2);
        QTest::keyClick(date, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), name);
        QTest::keyClick(name, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QComboBox>(&dialog, "cb_Sex1"));
        // A day the month does not have is refused with the date named.
        name->setText(QStringLiteral("Zoë"));
        date->setFocus(Qt::TabFocusReason);
        // Goes in as 31, 02, 2001. The field has to keep this impossible day until OK is pressed,
        // so that the message can name it instead of a silently corrected date.
        QTest::keyClicks(date, QStringLiteral("31022001"));
        child<QPushButton>(&dialog, "BitBtn1")->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(messages.value(0).text, QStringLiteral("31.02.2001 is not a date."));
        QCOMPARE(messages.value(0).caption, QStringLiteral("Warning"));
        messages.clear();
        name->clear();
        date->setDate(QDate(1970, 1, 1));
        QCOMPARE(name->maxLength(), 40);
        child<QPushButton>(&dialog, "BitBtn1")->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(messages.value(0).text, QStringLiteral("Please enter the Profile's Name"));
        QCOMPARE(messages.value(0).icon, QMessageBox::Warning);
        // windows-1252 has no Cyrillic: refused with the characters named, dialog stays.
        name->setText(QStringLiteral("Жанна"));
        child<QPushButton>(&dialog, "BitBtn1")->click();
        QVERIFY(dialog.isVisible());
        // The list was cleared after the date message, so the first entry is the one about the
        // missing name and the second the one about the characters.
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages[1].text.contains(QStringLiteral("Ж")), qPrintable(messages[1].text));
        name->setText(QStringLiteral("Zoë"));
        child<QPushButton>(&dialog, "BitBtn1")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The asker holds messages by reference and is kept outside this method, so it is removed
        // before that list goes out of scope.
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
        QCOMPARE(f.messages.value(0).text, QStringLiteral("Delete Profile Bob ?"));
        QCOMPARE(f.messages.value(0).caption, QStringLiteral("Deleting"));
        QCOMPARE(f.combo1->count(), 2);
        // With Yes, Bob goes from the file and the list, and the selection moves to Anna, the
        // profile that is left.
        f.answer = QMessageBox::Yes;
        QVERIFY(f.actions->deleteProfile());
        QCOMPARE(namesIn(f.data() + "Family.VTX"), QStringList{"Anna"});
        QCOMPARE(f.combo1->count(), 1);
        QCOMPARE(f.profile.name, QStringLiteral("Anna"));
        f.messages.clear();
        // The answer is still Yes, but the refusal is the first message: a base must keep at least
        // one profile, and this is decided before the user is asked anything.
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
        QVERIFY(WriteStringSetting("sBaseName", "FAMILY.vtx").ok());
        // The manager gets the dialog for new bases by reference, so newBase is created first and,
        // being destroyed in reverse order, also outlives the manager.
        TfrmNewBase1 newBase;
        TfrmBaseManager1 manager(*f.actions, newBase);
        manager.show();
        auto* list = child<QListWidget>(&manager, "BasesListBox1");
        QCOMPARE(listed(list), (QStringList{"Family.VTX", "work.VTX"}));
        QCOMPARE(list->currentRow(), 0);
        list->setCurrentRow(1);
        child<QPushButton>(&manager, "btnLoad")->click();
        // Loading changes the stored name, the status line, the list and the selected profile
        // together; the selection falls on the first profile of the new base.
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
        // An empty favourites file beside the base shows that deleting the base takes its
        // companion file along.
        QVERIFY(Favourites::createEmpty(f.data() + "Work.fav").ok());
        f.open("Family.VTX");
        TfrmNewBase1 newBase;
        TfrmBaseManager1 manager(*f.actions, newBase);
        manager.show();
        auto* list = child<QListWidget>(&manager, "BasesListBox1");
        // Row 1 is Work.VTX, which is not the open base. The stored name therefore stays
        // Family.VTX, and the manager remains open for further work.
        list->setCurrentRow(1);
        child<QPushButton>(&manager, "btnDelete")->click();
        QCOMPARE(f.messages.value(0).text, QStringLiteral("Delete Work.VTX ?"));
        QVERIFY(!QFile::exists(f.data() + "Work.VTX"));
        QVERIFY(!QFile::exists(f.data() + "Work.fav"));
        QCOMPARE(listed(list), QStringList{"Family.VTX"});
        QCOMPARE(CurrentBaseName(), QStringLiteral("Family.VTX"));
        QVERIFY(manager.isVisible());
        f.messages.clear();
        // The one message expected here is the refusal, so the last base is protected before the
        // question about deleting is asked, although the scripted answer would be Yes.
        child<QPushButton>(&manager, "btnDelete")->click();
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0].text, QStringLiteral("Cannot delete the last Database"));
        QCOMPARE(f.messages[0].caption, QStringLiteral("Warning"));
        QVERIFY(QFile::exists(f.data() + "Family.VTX"));
    }

    // The question before a whole base is deleted answers No to Enter: the base stays.
    void enterKeepsTheBase() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Family.VTX", {"Anna"});
        f.writeBase("Work.VTX", {"Carl"});
        f.open("Family.VTX");
        TfrmNewBase1 newBase;
        TfrmBaseManager1 manager(*f.actions, newBase);
        manager.show();
        setMessageAsker({}); // the real message box
        child<QListWidget>(&manager, "BasesListBox1")->setCurrentRow(1);
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // The click below does not return while the message box is open, so the key press must be
        // queued beforehand. The timer with 0 ms fires as soon as the box runs its event loop, and
        // by then the box is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Noted inside the box's lifetime and compared after the click. The two checks
            // together show that No is the default button and that Enter really triggers it,
            // leaving the file in place.
            defaultButton = box->standardButton(box->defaultButton());
            QTest::keyClick(box, Qt::Key_Return);
        });
        child<QPushButton>(&manager, "btnDelete")->click();
        QCOMPARE(defaultButton, QMessageBox::No);
        QVERIFY(QFile::exists(f.data() + "Work.VTX"));
    }

    void newBaseRules_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("exists in another case")
            << "FAMILY"
            << "Such Name already exists, choose another one please";
        // A separator would let the name leave the data folder: appended to the folder's path,
        // "../Outside" points to the program folder above it. Slash and backslash are both
        // refused, on whatever system the test runs.
        QTest::newRow("parent folder") << "../Outside"
                                       << "A base name cannot contain \"/\"";
        QTest::newRow("backslash") << "..\\Outside"
                                   << "A base name cannot contain \"\\\"";
        QTest::newRow("colon") << "C:x"
                               << "A base name cannot contain \":\"";
        QTest::newRow("tab") << "a\tb"
                             << "A base name cannot contain control characters";
        // CON is a device name in Windows. A base with that name could not be used there as an
        // ordinary file, so the name is refused before a file is made.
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
        // Looks into the data folder and also into its parent, because a name with ".." would have
        // left its file one level up. The open base, its name and its list must be unchanged as
        // well.
        QCOMPARE(QDir(f.data()).entryList(QDir::Files), QStringList{"family.VTX"});
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(CurrentBaseName(), QStringLiteral("family.VTX"));
        QCOMPARE(f.combo1->count(), 1);
    }

    // The rules reach the user in the program's language, from its language file.
    void newBaseRulesInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("German colon") << "Deutsch"
                                      << "C:x"
                                      << "Ein Datenbankname darf kein „:“ enthalten";
        QTest::newRow("German device")
            << "Deutsch"
            << "nul"
            << "„nul“ ist vom System reserviert und kann keine Datenbank benennen";
        QTest::newRow("Russian colon") << "Русский"
                                       << "C:x"
                                       << "Имя базы не может содержать «:»";
        QTest::newRow("Russian device")
            << "Русский"
            << "COM1"
            << "Имя «COM1» зарезервировано системой и не может быть именем базы";
    }
    void newBaseRulesInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        BaseFixture f;
        QDir().mkpath(f.data());
        QVERIFY(copyShippedLanguage(language, f.folder.path()));
        f.writeBase("family.VTX", {"Anna"});
        f.open("family.VTX");
        // The language is chosen after the base has been opened, so the messages must take their
        // text when they are shown and not when the actions are created.
        QVERIFY(ChooseLanguage(language).ok());
        TfrmNewBase1 newBase;
        TfrmBaseManager1 manager(*f.actions, newBase);
        manager.show();
        answerNewBase(typed);
        child<QPushButton>(&manager, "btnNew")->click();
        // The language is set back before the comparisons. A failed QCOMPARE returns from the
        // method at once, and the tests that follow would otherwise run with translated messages.
        QVERIFY(ChooseLanguage(QString()).ok());
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0].text, message);
        QCOMPARE(QDir(f.data()).entryList(QDir::Files), QStringList{"family.VTX"});
    }

    // A stored base name that breaks a rule (a hand-edited setting) is refused in the language.
    void storedBaseNameRuleInTheLanguage() {
        BaseFixture f;
        QDir().mkpath(f.data());
        QDir(f.folder.path()).mkpath("Text/Deutsch");
        const QString source = QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/");
        for (const QString& file :
             {QStringLiteral("Deutsch.BMP"), QStringLiteral("Deutsch/lang.ini")})
            QVERIFY(QFile::copy(source + file, f.folder.path() + "/Text/" + file));
        f.writeBase("family.VTX", {"Anna"});
        f.open("family.VTX");
        QVERIFY(ChooseLanguage(QStringLiteral("Deutsch")).ok());
        f.messages.clear();
        // openBase is called directly, with a name that the New dialog would have refused. The
        // message joins two translated parts with a line break: which base cannot be opened, and
        // which rule its name breaks.
        QVERIFY(!f.actions->openBase(QStringLiteral("C:x.VTX")));
        QVERIFY(ChooseLanguage(QString()).ok());
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(
            f.messages[0].text,
            QStringLiteral("C:x.VTX kann nicht geöffnet werden\nEin Datenbankname darf kein „:“ "
                           "enthalten"));
    }

    // The library's failures reach the user in the program's language, the system's reason
    // too; %1 stands for the data folder.
    void failuresInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("messages");
        // A missing base gives two messages, the failure and the question whether to choose
        // another base; the other situations expect one each. The order in the list is the order
        // in which they are shown.
        QTest::newRow("German missing base")
            << "Deutsch"
            << "missing"
            << QStringList{"Gone.VTX kann nicht geöffnet werden\n%1Gone.VTX kann nicht geöffnet "
                           "werden: Die Datei oder der Ordner existiert nicht",
                           "Eine andere Datenbank in der Datenbankverwaltung wählen?"};
        QTest::newRow("Russian missing base")
            << "Русский"
            << "missing"
            << QStringList{"Не удаётся открыть Gone.VTX\nНе удаётся открыть %1Gone.VTX: Нет "
                           "такого файла или папки",
                           "Выбрать другую базу в окне «Управление базами»?"};
        QTest::newRow("German damaged base")
            << "Deutsch"
            << "damaged"
            << QStringList{"Die Datenbank Family.VTX ist beschädigt: 1 Profile konnten gelesen "
                           "werden, die 13 Bytes danach nicht"};
        QTest::newRow("Russian damaged base")
            << "Русский"
            << "damaged"
            << QStringList{"База Family.VTX повреждена: удалось прочитать профилей: 1, а "
                           "следующие за ними 13 байт — нет"};
        QTest::newRow("German last base")
            << "Deutsch"
            << "last base" << QStringList{"Die letzte Datenbank kann nicht gelöscht werden"};
        QTest::newRow("Russian last base")
            << "Русский"
            << "last base" << QStringList{"Последнюю базу удалить нельзя"};
    }
    void failuresInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, situation);
        QFETCH(QStringList, messages);
        BaseFixture f;
        QDir().mkpath(f.data());
        QVERIFY(copyShippedLanguage(language, f.folder.path()));
        f.writeBase("Family.VTX", {"Anna"});
        f.open("Family.VTX");
        QVERIFY(ChooseLanguage(language).ok());
        f.messages.clear();
        // No declines the salvage of the damaged base and the choice of another base, so no
        // further action follows the messages being compared.
        f.answer = QMessageBox::No;
        if (situation == QLatin1String("missing")) {
            QVERIFY(WriteStringSetting("sBaseName", "Gone.VTX").ok());
            QVERIFY(!f.actions->loadBase());
        } else if (situation == QLatin1String("damaged")) {
            QFile file(f.data() + "Family.VTX");
            QVERIFY(file.open(QIODevice::Append));
            // Appends 13 bytes that form no whole record, four bytes of 0xff and the nine letters
            // and blank of "left over", after the one good record. This is where the 1 and the 13
            // in the expected texts come from.
            file.write(QByteArray("\xff\xff\xff\xff"
                                  "left over",
                                  13));
            file.close();
            // Returns true although the file is damaged: the readable profiles are opened, and the
            // damage is reported as a message, not as a failure to load.
            QVERIFY(f.actions->loadBase(QStringLiteral("Family.VTX")));
        } else {
            TfrmNewBase1 newBase;
            TfrmBaseManager1 manager(*f.actions, newBase);
            manager.show();
            child<QPushButton>(&manager, "btnDelete")->click();
        }
        QVERIFY(ChooseLanguage(QString()).ok());
        QStringList shown;
        // Keeps the part before the first full stop followed by an empty line, which is the report
        // itself. A message without that separator is kept whole.
        for (const Message& m : f.messages)
            shown << m.text.section(QStringLiteral(".\n\n"), 0, 0); // the salvage question goes
        // The data folder is a new temporary path on each run and cannot stand in the table, so
        // the placeholder is filled in here, in the test's own copy of the expected texts.
        for (QString& m : messages)
            m.replace(QStringLiteral("%1"), f.data());
        QCOMPARE(shown, messages);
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
        // The null name makes the profile dialog press Cancel. A new base needs its first profile,
        // so cancelling there cancels the base too: no file stays behind, and the open base and
        // the stored name are untouched.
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
        // The blanks around the name are removed before the extension is added, so the file is
        // called Family.VTX.
        answerNewBase("  Family ");
        answerProfileDialog("Anna");
        child<QPushButton>(&manager, "btnNew")->click();
        QCOMPARE(CurrentBaseName(), QStringLiteral("Family.VTX"));
        QCOMPARE(namesIn(f.data() + "Family.VTX"), QStringList{"Anna"});
        QVERIFY(QFile::exists(f.data() + "Family.fav"));
        QCOMPARE(QFileInfo(f.data() + "Family.fav").size(), 0);
        QCOMPARE(f.combo1->count(), 1);
        // After a successful creation the manager closes by itself, unlike after a deletion, where
        // it stays open.
        QVERIFY(!manager.isVisible());
        // The new base's people show by name at once, in the Search window too, and can be
        // made favourites.
        QCOMPARE(f.combo1->itemText(0), QStringLiteral("Anna"));
        f.search.activate(false);
        auto* found = child<QListView>(&f.search, "ListBox1");
        QCOMPARE(found->model()->rowCount(), 1);
        QCOMPARE(found->model()->index(0, 0).data().toString(), QStringLiteral("Anna"));
        found->setCurrentIndex(found->model()->index(0, 0));
        // Goes all the way from the Search window to the file: the name is picked in the list,
        // added, and found in the favourites file of the new base as one line ending in carriage
        // return and line feed.
        child<QPushButton>(&f.search, "btnAddToFav1")->click();
        QCOMPARE(bytesOf(f.data() + "Family.fav"), QByteArray("Anna\r\n"));
    }

    void failedSaveSaysSoAndChangesNothing() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Family.VTX", {"Anna", "Bob"});
        f.open("Family.VTX");
        // The base file can no longer be replaced: a folder with content stands in its place.
        QVERIFY(QFile::remove(f.data() + "Family.VTX"));
        // The subfolder makes the folder non-empty, so it cannot be removed or overwritten to make
        // room for the file, and each attempt to save has to fail.
        QVERIFY(QDir().mkpath(f.data() + "Family.VTX/keep"));
        answerProfileDialog("Carl");
        QVERIFY(!f.actions->addProfile());
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0].icon, QMessageBox::Critical);
        // The table in memory must go back to its state before the attempt. If the new profile
        // stayed in it, the window would show a person that the file does not contain, and a later
        // save would write it after all.
        QCOMPARE(f.table.count(), 2);
        QCOMPARE(f.combo1->count(), 2);
        f.select("Bob");
        QVERIFY(!f.actions->deleteProfile());
        QCOMPARE(f.table.count(), 2);
        QCOMPARE(f.combo1->count(), 2);
        answerProfileDialog("Bobby");
        QVERIFY(!f.actions->editProfile());
        // Row 1 is Bob after the failed deletion and after the failed rename, in the table as well
        // as in the list, so neither a removal nor a new name was left half done.
        QCOMPARE(f.table.nameAt(1), QStringLiteral("Bob"));
        QCOMPARE(f.combo1->itemText(1), QStringLiteral("Bob"));
        QVERIFY(QFileInfo(f.data() + "Family.VTX/keep").isDir());
    }

    // Each window keeps its place in the Placement group: shown again, or made anew, it opens
    // where it was left.
    void windowsOpenWhereTheyWereLeft() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Family.VTX", {"Anna"});
        f.open("Family.VTX");
        // Removes the places remembered by earlier tests or runs, so the positions checked below
        // can come only from the moves made here.
        registry::openKey()->remove(QLatin1String(kPlacementGroup));
        TfrmNewBase1 newBase;
        TfrmBaseManager1 manager(*f.actions, newBase);
        QCOMPARE(newBase.windowTitle(), QStringLiteral("New DataBase"));
        QCOMPARE(manager.windowTitle(), QStringLiteral("Database Manager"));
        for (QWidget* window : {static_cast<QWidget*>(&newBase), static_cast<QWidget*>(&manager),
                                static_cast<QWidget*>(&f.search)}) {
            window->show();
            window->move(137, 151);
            window->hide();
            // Opens and closes the window three times without moving it. If saving and restoring
            // disagreed about the window frame, the window would creep a little further each time,
            // which a single opening might not make plain.
            for (int opening = 0; opening < 3; ++opening) {
                window->show();
                QCOMPARE(window->pos(), QPoint(137, 151));
                window->hide();
            }
            QVERIFY(!registry::placement(window->objectName()).isEmpty());
        }
        {
            // The first dialog is closed and destroyed at the end of this block. The second one is
            // a new object, so it can know the position only from what was stored, and the place
            // is shared between adding and editing.
            TAddProfile1 first(f.table);
            first.show();
            first.move(211, 97);
            first.reject();
        }
        TAddProfile1 second(f.table);
        second.prepareForEditing({1, 1, 1980}, "Anna", false);
        QCOMPARE(second.windowTitle(), QStringLiteral("Edit Profile"));
        second.show();
        QCOMPARE(second.pos(), QPoint(211, 97));
    }

    // A stored base that cannot be opened says why above everything and offers the Database
    // Manager; the window closes only when no base gets opened.
    void storedBaseThatCannotBeOpened_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("manager") << int(QMessageBox::Yes) << false;
        QTest::newRow("quit") << int(QMessageBox::No) << true;
    }
    void storedBaseThatCannotBeOpened() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Work.VTX", {"Carl"});
        f.open("Work.VTX");
        QVERIFY(WriteStringSetting("sBaseName", "Gone.VTX").ok());
        f.answer = QMessageBox::StandardButton(answer);
        // Plays the part of the Database Manager, in which the user picks Work.VTX. It runs inside
        // the outer loadBase call, and its result is dropped; whether a base was opened in the
        // meantime decides what the outer call returns.
        f.chooseBase = [&f] { return f.actions->loadBase(QStringLiteral("Work.VTX")); };
        QCOMPARE(f.actions->loadBase(), !closed);
        QVERIFY(f.messages.value(0).text.startsWith(QStringLiteral("Cannot open Gone.VTX\n")));
        QCOMPARE(f.messages.value(0).caption, QStringLiteral("Error"));
        QCOMPARE(f.closed, closed);
        // When the user quits, the setting still names the missing base, so the next start asks
        // again. When another base was loaded, its name has replaced the missing one.
        QCOMPARE(ReadStringSetting("sBaseName"),
                 closed ? QString("Gone.VTX") : QString("Work.VTX"));
    }

    // Load in the manager stores the base name only once the base opened, so a base that
    // cannot be opened never locks the user out at the next start.
    void loadingABaseThatCannotBeOpenedKeepsTheOpenOne() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Work.VTX", {"Carl", "Dana"});
        QFile bad(f.data() + "Bad.VTX");
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a base at all");
        bad.close();
        f.open("Work.VTX");
        TfrmNewBase1 newBase(&f.window);
        TfrmBaseManager1 manager(*f.actions, newBase, &f.window);
        // Registered before exec(), which blocks until the dialog closes. The reject() at the end
        // ends that call even if the failed load has left the manager open.
        onModal(QStringLiteral("frmBaseManager1"), [](QDialog* d) {
            auto* list = child<QListWidget>(d, "BasesListBox1");
            list->setCurrentItem(list->findItems("Bad.VTX", Qt::MatchExactly).value(0));
            child<QPushButton>(d, "btnLoad")->click();
            d->reject();
        });
        manager.exec();
        QVERIFY(f.messages.value(0).text.startsWith(QStringLiteral("Cannot open Bad.VTX\n")));
        // The setting, the session and the list still belong to Work.VTX, so the load must succeed
        // before the old base is given up. The window does not ask to be closed, because a base is
        // still open.
        QCOMPARE(ReadStringSetting("sBaseName"), QStringLiteral("Work.VTX"));
        QCOMPARE(f.session.baseName(), QStringLiteral("Work.VTX"));
        QCOMPARE(f.combo1->count(), 2);
        QVERIFY(!f.closed);
    }

    // A base is read and written in its own code page: a Cyrillic name is refused in the
    // message of the texts under windows-1252, and stored under windows-1251.
    void namesAreStoredInTheCodePageOfTheBase_data() {
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<bool>("stored");
        QTest::newRow("western") << "windows-1252" << false;
        QTest::newRow("cyrillic") << "windows-1251" << true;
    }
    void namesAreStoredInTheCodePageOfTheBase() {
        QFETCH(QString, codePage);
        QFETCH(bool, stored);
        BaseFixture f;
        QDir().mkpath(f.data());
        // Remembered before the base is written and opened, so the very first reading already uses
        // this code page. The helper that writes the file is not told about it, which does no
        // harm: "Anna" has the same bytes in both pages.
        QVERIFY(RememberBaseCodePage("Family.VTX", codePage).ok());
        f.writeBase("Family.VTX", {"Anna"});
        f.open("Family.VTX");
        onModal(QStringLiteral("AddProfile1"), [](QDialog* d) {
            child<QLineEdit>(d, "Edit1")->setText(QStringLiteral("Пётр"));
            child<QPushButton>(d, "BitBtn1")->click();
            if (d->isVisible())
                child<QPushButton>(d, "btnCancel1")->click();
        });
        QCOMPARE(f.actions->addProfile(), stored);
        // The message and the result of adding must go together: either the name is refused with
        // this text, or it is stored and the text does not appear. With no message at all,
        // value(0) gives an empty text, which does not start with it.
        QCOMPARE(f.messages.value(0).text.startsWith(QStringLiteral(
                     "The name has characters that the code page of the bases cannot store")),
                 !stored);
        // The file is read with the code page under test. Under the default one the bytes of the
        // Cyrillic name would turn into other letters, and the search for it would fail although
        // it was stored.
        ProfileTable saved(*CodePage::find(codePage));
        QVERIFY(saved.load(f.data() + "Family.VTX").ok());
        QCOMPARE(saved.indexOf(QStringLiteral("Пётр")) >= 0, stored);
    }

    // Each base is read in its own remembered code page, whatever sCodePage says: under a
    // Cyrillic sCodePage (a Russian first start) the shipped windows-1252 sample still shows
    // "Ágnes Kovács", a Cyrillic base beside it its own names, and the Database Manager shows
    // and changes a base's code page.
    void eachBaseInItsOwnCodePage() {
        BaseFixture f;
        QDir().mkpath(f.data());
        // Clears the remembered code pages, so that neither base is known when it is first opened
        // and both have to be recognised with sCodePage pointing to the Cyrillic page.
        QVERIFY(WriteStringSetting("sBaseCodePages", "").ok());
        QVERIFY(WriteStringSetting("sCodePage", "windows-1251").ok());
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/Data/Sample.VTX"),
                            f.data() + "Sample.VTX"));
        ProfileTable cyrillic(*CodePage::find(QStringLiteral("windows-1251")));
        QVERIFY(cyrillic.append({QStringLiteral("Пётр Иванов"), 1, 2, 1980, true}));
        QVERIFY(cyrillic.save(f.data() + "Cyrillic.VTX"));

        f.open("Sample.VTX");
        QCOMPARE(f.combo1->itemText(0), QStringLiteral("Ágnes Kovács"));
        f.open("Cyrillic.VTX");
        QCOMPARE(f.combo1->itemText(0), QStringLiteral("Пётр Иванов"));
        // Once known, a base keeps its code page when sCodePage changes.
        QVERIFY(WriteStringSetting("sCodePage", "windows-1252").ok());
        f.open("Cyrillic.VTX");
        QCOMPARE(f.combo1->itemText(0), QStringLiteral("Пётр Иванов"));
        f.open("Sample.VTX");
        QCOMPARE(f.combo1->itemText(0), QStringLiteral("Ágnes Kovács"));

        TfrmNewBase1 newBase;
        TfrmBaseManager1 manager(*f.actions, newBase);
        manager.show();
        auto* list = child<QListWidget>(&manager, "BasesListBox1");
        auto* codePage = child<QComboBox>(&manager, "cbCodePage");
        // The manager opens with the row of the open base selected, and the code page box follows
        // the selected row.
        QCOMPARE(listed(list).indexOf("Sample.VTX"), list->currentRow());
        QCOMPARE(codePage->currentText(), QStringLiteral("windows-1252"));
        list->setCurrentRow(listed(list).indexOf("Cyrillic.VTX"));
        QCOMPARE(codePage->currentText(), QStringLiteral("windows-1251"));
        // Choosing another code page for the open base reads it again in that one.
        list->setCurrentRow(listed(list).indexOf("Sample.VTX"));
        codePage->setCurrentIndex(codePage->findText("windows-1251"));
        // setCurrentIndex alone does not emit activated, which Qt sends for a choice made by the
        // user, so the signal is sent by hand.
        emit codePage->activated(codePage->currentIndex());
        // The bytes in the file stay the same and are just read differently: 0xC1 is Á in
        // windows-1252 and Б in windows-1251, 0xE1 is á in the one and б in the other.
        QVERIFY(f.combo1->findText(QStringLiteral("Бgnes Kovбcs")) >= 0);
        QCOMPARE(f.combo1->findText(QStringLiteral("Ágnes Kovács")), -1);
        f.open("Cyrillic.VTX");
        QCOMPARE(f.combo1->itemText(0), QStringLiteral("Пётр Иванов"));
    }

    // A damaged base opens read-only: changes are refused with the damage report, and the
    // readable profiles can be saved as a new base, which then opens.
    void damagedBaseOpensReadOnlyAndOffersSalvage() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Family.VTX", {"Anna", "Bob", "Cleo"});
        QFile file(f.data() + "Family.VTX");
        QVERIFY(file.open(QIODevice::Append));
        file.write(QByteArray("\xff\xff\xff\xff"
                              "left over",
                              13));
        file.close();
        // A copy of the damaged file to compare with later. Its extension keeps it from counting
        // as a base in the data folder.
        QFile::copy(f.data() + "Family.VTX", f.data() + "Family.orig");
        f.answer = QMessageBox::No;
        f.open("Family.VTX");
        QCOMPARE(f.combo1->count(), 3);
        QVERIFY(f.messages.value(0).text.startsWith(
            QStringLiteral("The base Family.VTX is damaged: 3 profiles could be read")));
        QVERIFY(f.messages.value(0).text.contains(QStringLiteral("read-only")));

        f.messages.clear();
        f.select("Bob");
        QVERIFY(!f.actions->addProfile());
        QVERIFY(!f.actions->editProfile());
        QVERIFY(!f.actions->deleteProfile());
        // Adding, editing and deleting are each refused with one message, and the byte comparison
        // below shows that no attempt touched the damaged file, not even its unreadable end.
        QCOMPARE(f.messages.size(), 3);
        for (const Message& m : f.messages)
            QVERIFY(m.text.contains(QStringLiteral("read-only")));
        QCOMPARE(f.combo1->count(), 3);
        QFile orig(f.data() + "Family.orig");
        QVERIFY(file.open(QIODevice::ReadOnly) && orig.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), orig.readAll());

        f.answer = QMessageBox::Yes;
        f.messages.clear();
        // Still returns false, because Bob is not deleted. The Yes answers the offer made with the
        // refusal: the readable profiles, Bob among them, are saved under a new name, and that
        // base is opened.
        QVERIFY(!f.actions->deleteProfile());
        QCOMPARE(namesIn(f.data() + "Family-readable.VTX"), (QStringList{"Anna", "Bob", "Cleo"}));
        QCOMPARE(f.messages.last().text,
                 QStringLiteral("3 profiles were saved in Family-readable.VTX. Left out: 0 records "
                                "without a name or a valid birth date, and 13 bytes that held no "
                                "whole record."));
        QCOMPARE(ReadStringSetting("sBaseName"), QStringLiteral("Family-readable.VTX"));
        // From here on the fixture works with the new base, which has no damage, so the addition
        // that follows is accepted and goes into Family-readable.VTX.
        QVERIFY(!f.table.isDamaged());
        answerProfileDialog("Dora");
        QVERIFY(f.actions->addProfile());
        QCOMPARE(namesIn(f.data() + "Family-readable.VTX"),
                 (QStringList{"Anna", "Bob", "Cleo", "Dora"}));
    }

    // Another program changed the base while the window held it: the change is made on top of
    // the file as it is now, nothing of the other program's change is lost, and the user is told.
    void changeByAnotherProgramIsKept() {
        BaseFixture f;
        QDir().mkpath(f.data());
        f.writeBase("Family.VTX", {"Anna", "Bob"});
        f.open("Family.VTX");
        // Writes the file anew behind the session's back, as another program would. The session
        // still holds two names, so saving its own table as it stands would lose Cleo.
        f.writeBase("Family.VTX", {"Anna", "Bob", "Cleo"});
        answerProfileDialog("Dora");
        QVERIFY(f.actions->addProfile());
        QCOMPARE(namesIn(f.data() + "Family.VTX"), (QStringList{"Anna", "Bob", "Cleo", "Dora"}));
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.messages[0].text.contains(QStringLiteral("Another program changed the base")));
        QCOMPARE(f.combo1->count(), 4);
        QCOMPARE(f.profile.name, QStringLiteral("Dora"));
        QCOMPARE(f.combo1->currentText(), QStringLiteral("Dora"));

        // The window's own save is no change by another program.
        f.select("Bob");
        answerProfileDialog("Bert");
        QVERIFY(f.actions->editProfile());
        // Still the one message from before: after its own save the window has to remember the new
        // state of the file, or it would take each of its changes for somebody else's.
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(namesIn(f.data() + "Family.VTX"), (QStringList{"Anna", "Bert", "Cleo", "Dora"}));

        // A profile that the other program deleted meanwhile is not brought back.
        f.writeBase("Family.VTX", {"Anna", "Cleo", "Dora"});
        // Bert is still in the window's list although the file no longer has him. The deletion
        // finds no such profile in the current file, returns false and leaves the three remaining
        // names as they are.
        f.select("Bert");
        QVERIFY(!f.actions->deleteProfile());
        QCOMPARE(namesIn(f.data() + "Family.VTX"), (QStringList{"Anna", "Cleo", "Dora"}));
    }
};

// Creates a QApplication, which the widgets in these tests need; the version without a user
// interface would not do here.
QTEST_MAIN(TestBaseWindows)
#include "test_base_windows.moc"
