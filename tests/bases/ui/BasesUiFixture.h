#pragma once
// A stand-in for the main window for the base windows: a profile list over a real base in a
// temporary program folder, scripted answers to message boxes, and modal dialogs driven by
// their object names.

#include "BaseSession.h"
#include "ProfileActions.h"
#include "ProfileLoading.h"
#include "ProfileTable.h"
#include "ProgramFolder.h"
#include "SearchForm.h"
#include "Uregistry.h"
#include "UserMessages.h"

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

template <typename T> T* child(QObject* parent, const char* name) {
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

struct BaseFixture {
    QTemporaryDir folder;
    QWidget window;
    BaseSession session;
    QComboBox* combo1 = new QComboBox(&window);
    QLabel* status = new QLabel(&window);
    ProfileTable& table = session.table();
    const Profile& profile = session.profile();
    int selections = 0;
    bool closed = false;
    QList<Message> messages;
    QList<Date> calendarDates; // the dates the actions put on the main calendar
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    // The Database Manager offered at start when the stored base cannot be opened.
    std::function<void()> chooseBase;
    // The window the actions ask: the Database Manager is the test's chooseBase.
    struct Host : ProfileDialogHost {
        explicit Host(BaseFixture& f) : fixture(f) {}
        void chooseAnotherBase() override {
            if (fixture.chooseBase)
                fixture.chooseBase();
        }
        QImage profileDialogBackground() const override { return {}; }
        BaseFixture& fixture;
    } host{*this};
    TSearchForm1 search{&window};
    std::unique_ptr<ProfileActions> actions;

    QString data() const { return folder.path() + QStringLiteral("/Data/"); }

    // A base file with the given names (birth 1 January 1980, alternately male and female).
    void writeBase(const QString& file, const QStringList& names) {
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

    // Makes the named entry of the list the selected profile, as a pick in the list does.
    void select(const QString& name) { session.selectProfile(session.profileList().findId(name)); }
    bool searchListStale() const { return search.listIsStale(); }

    // Opens the base as the main window's first show does.
    void open(const QString& base) {
        QDir().mkpath(data());
        ProgramFolder::setCurrent(folder.path() + QLatin1Char('/'));
        QVERIFY(WriteStringSetting(QStringLiteral("sBaseName"), base).ok());
        setMessageAsker([this](QWidget*, QMessageBox::Icon icon, const QString& text,
                               const QString& caption, QMessageBox::StandardButtons) {
            messages << Message{icon, text, caption};
            return answer;
        });
        // The list and the status line follow the session, as the main window's do.
        combo1->setModel(&session.profileList());
        QObject::connect(&session, &BaseSession::profileChanged, combo1, [this] {
            combo1->setCurrentIndex(session.profileRow());
            ++selections;
        });
        QObject::connect(&session, &BaseSession::baseNameChanged, status, &QLabel::setText);
        QObject::connect(&session, &BaseSession::currentDateChanged, status,
                         [this](const Date& date) { calendarDates << date; });
        MainWindowLink link;
        link.window = &window;
        link.session = &session;
        link.searchForm = &search;
        link.dataFolder = ProgramFolder::dataFolder();
        link.host = &host;
        actions = std::make_unique<ProfileActions>(link);
        QObject::connect(actions.get(), &ProfileActions::closeRequested, [this] { closed = true; });
        TSearchForm1::Host searchHost;
        searchHost.session = &session;
        searchHost.dataFolder = ProgramFolder::dataFolder();
        search.setHost(searchHost);
        QVERIFY(actions->loadBase());
    }

    ~BaseFixture() { setMessageAsker({}); }
};

} // namespace vantrel::testing
