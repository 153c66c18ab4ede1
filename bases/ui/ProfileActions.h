#pragma once
// The actions on the open base that the main window's menu, tool bar and the Database Manager
// run: opening, clearing and loading the base, and adding, editing and deleting profiles. They
// change the shared session (table, list, selection); the main window hands over the few
// services of its own view these actions call back.
//
//   dialog --> rule check (ProfileEditing) --> table change --> save (atomic) --> list, view
//   a failed save puts the table back as it was and says why; the list is left untouched.

#include "Date.h"
#include "Uprofile.h"

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

namespace vantrel {

class BaseSession;
class TSearchForm1;

struct MainWindowLink {
    QWidget* window = nullptr;
    BaseSession* session = nullptr;
    TSearchForm1* searchForm = nullptr;       // may be null
    std::function<QString()> dataFolder;      // ends in '/'
    std::function<void()> profileChanged;     // redraw, ProfileDate1, Select, GoToday
    std::function<void()> selectionAction;    // the list's selection action
    std::function<void()> closeWindow;        // after a base that cannot be opened
    std::function<QImage()> dialogBackground; // the profile dialog's gradient; may be empty
};

class ProfileActions {
public:
    explicit ProfileActions(MainWindowLink link) : m_link(std::move(link)) {}
    const MainWindowLink& link() const { return m_link; }

    // The open base's file name (sBaseName) and its path.
    QString baseName() const;
    QString basePath() const;

    // Empties the lists and the table.
    void clearBase();
    // Opens "Data/" + sBaseName into the session and fills the list; the one place a base is
    // opened. A base that cannot be opened ends the program: "Cannot open " + name, and the
    // main window closes.
    bool openBase();
    // Opens the base and selects its first profile.
    bool loadBase();

    // The menu and tool bar actions; each returns whether the base changed.
    bool addProfile();
    bool editProfile();
    bool deleteProfile();

private:
    bool saveOrRestore(const std::function<void()>& restore);

    MainWindowLink m_link;
};

} // namespace vantrel
