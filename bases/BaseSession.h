#pragma once
// What the windows share: the open base and its name, the profile list, the selected profile,
// the compare partner, the current date and today, and whether the main window compares two
// profiles. Windows read and change it here; widgets follow its signals and are never read
// back for any of it.
//
//   openBase --> table, list filled, baseNameChanged, listChanged
//   selectProfileAt(row) --> profile loaded by the row's name --> profileChanged
//   setCurrentDate / setToday / setCompareMode --> their signals, only on a real change

#include "Date.h"
#include "ProfileListModel.h"
#include "ProfileTable.h"
#include "Result.h"
#include "Uprofile.h"

#include <QObject>

namespace vantrel {

class BaseSession : public QObject {
    Q_OBJECT
public:
    explicit BaseSession(QObject* parent = nullptr);

    // The open base.
    ProfileTable& table() { return m_table; }
    const ProfileTable& table() const { return m_table; }
    const QString& baseName() const { return m_baseName; }
    // The name the base goes by (the status line shows it), also before its file exists.
    void setBaseName(const QString& name);
    // The code page the next opened (or emptied) base is read and written in.
    void setCodePage(const CodePage& codePage) { m_codePage = codePage; }
    // Loads folder + name (folder ends in '/') and fills the list from it. On failure the
    // table and the list are left as they were and the message says why.
    Status openBase(const QString& folder, const QString& name);
    // Empties the table and the list; the selection is gone.
    void closeBase();
    // The table was read again from its file: the list is filled again, the selection is gone.
    void refillList();

    // The list the profile lists show.
    ProfileListModel& profileList() { return m_list; }
    const ProfileListModel& profileList() const { return m_list; }

    // The selected profile: the list row and the profile loaded for it. The profile's target
    // date belongs to whoever computes with it.
    Profile& profile() { return m_profile; }
    const Profile& profile() const { return m_profile; }
    int profileRow() const { return m_profileRow; }
    // Selects the row and loads the profile of its name (a name the base lacks loads the
    // base's current record). A row outside the list changes nothing.
    void selectProfileAt(int row);
    // Moves the selection to a row (-1: none) without loading it yet, as moving through a list
    // does before the choice is acted on; reloadProfile then loads it.
    void setProfileRow(int row);
    // Loads the selected row's profile again (the table may have changed under it).
    void reloadProfile();

    // The compare partner, chosen in the same list.
    const Profile& partner() const { return m_partner; }
    int partnerRow() const { return m_partnerRow; }
    void selectPartnerAt(int row);
    // Loads the partner's row again (the table may have changed under it).
    void reloadPartner();

    Date currentDate() const { return m_currentDate; }
    // An invalid date changes nothing.
    void setCurrentDate(const Date& date);
    Date today() const { return m_today; }
    void setToday(const Date& date);

    bool compareMode() const { return m_compareMode; }
    void setCompareMode(bool on);

signals:
    void baseNameChanged(const QString& name);
    // The table was replaced or emptied; the list has been filled again.
    void baseChanged();
    void profileChanged();
    void partnerChanged();
    void currentDateChanged(const Date& date);
    void todayChanged(const Date& date);
    void compareModeChanged(bool on);

private:
    void load(Profile& profile, int row);

    CodePage m_codePage = CodePage::defaultCodePage();
    ProfileTable m_table;
    QString m_baseName;
    ProfileListModel m_list;
    Profile m_profile;
    Profile m_partner;
    int m_profileRow = -1;
    int m_partnerRow = -1;
    Date m_currentDate;
    Date m_today;
    bool m_compareMode = false;
};

} // namespace vantrel
