#pragma once
// The actions on the open base that the main window's menu, tool bar and the Database Manager
// run: opening, clearing and loading the base, and adding, editing and deleting profiles. They
// change the shared session (table, list, selection); the window that runs them answers what
// they ask of it (ProfileDialogHost): another base to choose, the profile dialog's background.
//
//   dialog --> rule check (ProfileEditing) --> table change --> save (atomic) --> list, view
//   a failed save puts the table back as it was and says why; the list is left untouched.

#include "Date.h"
#include "Result.h"
#include "TextKey.h"
#include "Uprofile.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace vantrel {

class BaseSession;
class ProfileTable;
struct ProfileInput;
class TSearchForm1;

// What the actions need of the window that runs them, answered at once.
class ProfileDialogHost {
public:
    // Lets the user choose another base (the Database Manager, modally); the actions then look
    // whether a base is open.
    virtual void chooseAnotherBase() = 0;
    // The gradient behind the profile dialog, in the colours in force.
    virtual QImage profileDialogBackground() const = 0;

protected:
    ~ProfileDialogHost() = default;
};

struct MainWindowLink {
    QWidget* window = nullptr;
    BaseSession* session = nullptr;
    TSearchForm1* searchForm = nullptr; // may be null
    QString dataFolder;                 // of the bases, for the run; ends in '/'
    // May be null: no other base is offered, and the dialogs take no background.
    ProfileDialogHost* host = nullptr;
};

class ProfileActions : public QObject {
    Q_OBJECT
public:
    explicit ProfileActions(MainWindowLink link) : m_link(std::move(link)) {}
    const MainWindowLink& link() const { return m_link; }

    // The open base's file name (sBaseName) and its path.
    QString baseName() const;
    QString basePath() const;

    // Empties the lists and the table.
    void clearBase();
    // Opens "Data/" + name into the session and fills the list; the one place a base is
    // opened. Only an opened base becomes sBaseName. A failure says "Cannot open NAME" and why,
    // and leaves nothing open. A damaged base opens read-only, and the user is offered to save
    // its readable profiles as a new base.
    bool openBase(const QString& name);
    // Opens the base and selects its first profile.
    bool loadBase(const QString& name);
    // The base of sBaseName, at start: when it cannot be opened the user may choose another
    // one in the Database Manager; only when none is open does the main window close.
    bool openStoredBase();
    bool loadBase();
    bool isOpen() const { return m_open; }

    // The menu and tool bar actions; each returns whether the base changed.
    bool addProfile();
    // What the profile dialog's OK starts: adds the profile (refused as the dialog's check
    // refuses), saves the base, puts it at its place in the list and selects it.
    bool addProfile(const ProfileInput& input);
    bool editProfile();
    bool deleteProfile();

signals:
    // A message about the base is about to be shown (the main window lowers its splash).
    void aboutToAsk();
    // No base could be opened at start: the main window closes.
    void closeRequested();

private:
    // Applies a change to the base and saves it; the list follows a base that another program
    // changed in the meantime. A refusal or a failure is reported; false then.
    enum class Saved { No, Yes, Reloaded };
    Saved change(const std::function<Status(ProfileTable&)>& apply, TextKey refusalCaption);
    // For a damaged base: says that it is read-only and offers the salvage; false otherwise.
    bool refuseReadOnly();
    // Offers to save the readable profiles of the damaged open base as a new base and opens it.
    void offerSalvage(const QString& report);

    MainWindowLink m_link;
    bool m_open = false;
};

} // namespace vantrel
