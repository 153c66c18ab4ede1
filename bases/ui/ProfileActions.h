#pragma once
// The actions on the open base that the main window's menu, tool bar and the Database Manager
// run: clearing and loading the base, and adding, editing and deleting profiles. The main
// window hands over its table, its profile list and the few services these actions call back.
//
//   dialog --> rule check (ProfileEditing) --> table change --> save (atomic) --> list, view
//   a failed save puts the table back as it was and says why; the list is left untouched.

#include "Date.h"
#include "Uprofile.h"

#include <QImage>
#include <QString>

#include <functional>

class QComboBox;
class QWidget;

namespace vantrel {

class ProfileTable;
class TSearchForm1;

struct MainWindowLink {
    QWidget* window = nullptr;
    ProfileTable* table = nullptr;
    Profile* profile = nullptr;                       // the selected profile
    QComboBox* combo1 = nullptr;                      // the profile list
    QComboBox* combo2 = nullptr;                      // the compare mode's list; may be null
    bool* searchListStale = nullptr;                  // the stale-list flag the Search window reads
    TSearchForm1* searchForm = nullptr;               // may be null
    std::function<QString()> dataFolder;              // ends in '/'
    std::function<void(const QString&)> showBaseName; // the status bar's base panel
    std::function<void(const Date&)> setCalendarDate;
    std::function<void()> fillProfileList;    // the list from the table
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
    // Loads "Data/" + sBaseName, fills the lists and selects the first profile. A base that
    // cannot be opened ends the program: "Cannot open " + name, and the main window closes.
    bool loadBase();

    // The menu and tool bar actions; each returns whether the base changed.
    bool addProfile();
    bool editProfile();
    bool deleteProfile();

private:
    bool saveOrRestore(const std::function<void()>& restore);
    void insertSorted(const QString& name, bool male);
    void markStale();

    MainWindowLink m_link;
};

} // namespace vantrel
