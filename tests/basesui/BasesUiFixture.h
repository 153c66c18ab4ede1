/*
 * Opens a real base in memory and lets the window classes work on it through callback structures
 * in place of a full main window. A test makes the data folder, saves a base with writeBase and
 * then calls open, which points the program folder at the temporary one, stores the base name,
 * routes message boxes into messages and wires ProfileActions and the search form to the same
 * table, profile, combo box and stale flag. Because both share these members, a test can act
 * through one and check the result in the other.
 */
#pragma once
// A stand-in for the main window for the base windows: a profile list over a real base in a
// temporary program folder, scripted answers to message boxes, and modal dialogs driven by
// their object names.

#include "BaseMessages.h"
#include "ProfileActions.h"
#include "ProfileLoading.h"
#include "ProfileTable.h"
#include "ProgramFolder.h"
#include "SearchForm.h"
#include "Uregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "ModalDialog.h"

namespace vantrel::testing {

struct Message {
    QMessageBox::Icon icon;
    QString text;
    QString caption;
};

// Looks through the whole object tree below parent and aborts the run when the name or type does
// not fit, so callers use the result without a null check.
template <typename T> T* child(QObject* parent, const char* name) {
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

struct BaseFixture {
    QTemporaryDir folder;
    QWidget window;
    QComboBox* combo1 = new QComboBox(&window);
    QLabel* status = new QLabel(&window);
    ProfileTable table;
    Profile profile;
    bool stale = true;
    int selections = 0;
    bool closed = false;
    QList<Message> messages;
    // Returned for each message box until a test changes it, so a question is answered Yes by
    // default.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    TSearchForm1 search{&window};
    // Declared last, so it is destroyed first, while the table, combo box and search form its link
    // points to still exist.
    std::unique_ptr<ProfileActions> actions;

    QString data() const { return folder.path() + QStringLiteral("/Data/"); }

    // A base file with the given names (birth 1 January 1980, alternately male and female).
    void writeBase(const QString& file, const QStringList& names) {
        // A separate table, so writing a file leaves the fixture's loaded table alone.
        ProfileTable t;
        bool male = true;
        for (const QString& name : names) {
            ProfileRecord r;
            r.firstLast = name;
            r.day = 1;
            r.month = 1;
            r.year = 1980;
            r.male = male;
            male = !male;
            QVERIFY(t.append(r).ok());
        }
        QVERIFY(t.save(data() + file).ok());
    }

    void fillList() {
        combo1->clear();
        for (int i = 0; i < table.count(); ++i)
            combo1->addItem(table.nameAt(i));
    }

    // Opens the base as the main window's first show does.
    void open(const QString& base) {
        QDir().mkpath(data());
        ProgramFolder::setCurrent(folder.path() + QLatin1Char('/'));
        WriteStringSetting(QStringLiteral("sBaseName"), base);
        setMessageAsker([this](QWidget*, QMessageBox::Icon icon, const QString& text,
                               const QString& caption, QMessageBox::StandardButtons) {
            messages << Message{icon, text, caption};
            return answer;
        });
        MainWindowLink link;
        link.window = &window;
        link.table = &table;
        link.profile = &profile;
        link.combo1 = combo1;
        link.searchListStale = &stale;
        link.searchForm = &search;
        link.dataFolder = [] { return ProgramFolder::dataFolder(); };
        link.showBaseName = [this](const QString& name) { status->setText(name); };
        link.fillProfileList = [this] { fillList(); };
        link.selectionAction = [this] {
            ++selections;
            LoadProfileByName(profile, table, combo1->currentText());
        };
        link.profileChanged = [] {};
        link.closeWindow = [this] { closed = true; };
        actions = std::make_unique<ProfileActions>(link);
        TSearchForm1::Host host;
        host.table = &table;
        host.listStale = &stale;
        host.mainListEntries = [this] {
            QStringList names;
            for (int i = 0; i < combo1->count(); ++i)
                names << combo1->itemText(i);
            return names;
        };
        host.compareMode = [] { return false; };
        host.favouritesPath = [] { return ProgramFolder::dataFolder() + FavouritesFileName(); };
        host.takeFirst = [this](const QString& name) {
            // A name that is not in the combo box in the same letter case returns false before the
            // selection or the profile changes.
            const int index = combo1->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index < 0)
                return false;
            combo1->setCurrentIndex(index);
            LoadProfileByName(profile, table, name);
            return true;
        };
        search.setHost(host);
        QVERIFY(actions->loadBase());
    }

    // The asker captures a pointer to this fixture, so it must be removed before the fixture is
    // gone.
    ~BaseFixture() { setMessageAsker({}); }
};

} // namespace vantrel::testing
