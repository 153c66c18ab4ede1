#pragma once
// The application model that no window owns: the open base and its name, the profile list,
// the selected profile and the compare partner, the current date and today, the cycles the
// diagrams show, whether the main window compares two profiles, and the moment the settings in
// force were applied. Windows read and change it here; each change is made in one place and
// announced by its own signal, and every view that shows it follows that signal by itself.
// Widgets are never read back for any of it.
//
//   openBase --> table read, the list follows by itself --> baseNameChanged, baseChanged
//   selectProfile(id) --> the profile loaded from its record --> profileChanged
//   setCurrentDate / setToday / setCycleVisible / setCompareMode --> their signals, only on a
//   real change; announceSettingsApplied --> settingsApplied
//
// The selected profile's target date is the current date, kept so here: nobody else sets it,
// so the profile and the calendar cannot disagree.
//
// The profile and the partner are held by identity (ProfileId), never by a row or a table
// position: a row of a list moves when profiles are added or renamed, the identity does not.

#include "Date.h"
#include "ProfileId.h"
#include "ProfileListModel.h"
#include "ProfileTable.h"
#include "Result.h"
#include "Uprofile.h"

#include <QObject>

#include <array>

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

    // The selected profile: its identity and the profile loaded from its record, its target
    // date on the current date.
    const Profile& profile() const { return m_profile; }
    ProfileId profileId() const { return m_profileId; }
    // The row of the profile list that shows it, -1 for none.
    int profileRow() const { return m_list.rowOf(m_profileId); }
    // Selects the profile and loads it from its record. An identity the base does not hold
    // changes nothing.
    void selectProfile(ProfileId id);
    // Moves the selection (invalid: none) without loading it yet, as moving through a list does
    // before the choice is acted on; reloadProfile then loads it.
    void setProfileId(ProfileId id);
    // Loads the selected profile again (the table may have changed under it).
    void reloadProfile();

    // The compare partner, chosen in the same list.
    const Profile& partner() const { return m_partner; }
    ProfileId partnerId() const { return m_partnerId; }
    int partnerRow() const { return m_list.rowOf(m_partnerId); }
    void selectPartner(ProfileId id);
    // Loads the partner again (the table may have changed under it).
    void reloadPartner();

    Date currentDate() const { return m_currentDate; }
    // An invalid date changes nothing.
    void setCurrentDate(const Date& date);
    Date today() const { return m_today; }
    void setToday(const Date& date);

    // The cycles the diagrams draw, in CycleKind order: physical, emotional, intellectual,
    // mastery, passion, wisdom. The primary three are shown at start.
    using CycleSet = std::array<bool, 6>;
    const CycleSet& visibleCycles() const { return m_visibleCycles; }
    void setCycleVisible(int cycle, bool shown);

    bool compareMode() const { return m_compareMode; }
    void setCompareMode(bool on);

    // The settings in force (CurrentSettings) have just been applied: by the Options' OK, or
    // at the first show. baseColoursChanged: the window backgrounds need painting again.
    void announceSettingsApplied(bool baseColoursChanged) {
        emit settingsApplied(baseColoursChanged);
    }

signals:
    void baseNameChanged(const QString& name);
    // The table was replaced or emptied; the list has been filled again.
    void baseChanged();
    void profileChanged();
    void partnerChanged();
    void currentDateChanged(const Date& date);
    void todayChanged(const Date& date);
    void visibleCyclesChanged(const vantrel::BaseSession::CycleSet& cycles);
    void compareModeChanged(bool on);
    void settingsApplied(bool baseColoursChanged);

private:
    void load(Profile& profile, ProfileId id);

    CodePage m_codePage = CodePage::defaultCodePage();
    ProfileTable m_table;
    QString m_baseName;
    ProfileListModel m_list;
    Profile m_profile;
    Profile m_partner;
    ProfileId m_profileId;
    ProfileId m_partnerId;
    Date m_currentDate;
    Date m_today;
    CycleSet m_visibleCycles{true, true, true, false, false, false};
    bool m_compareMode = false;
};

} // namespace vantrel
