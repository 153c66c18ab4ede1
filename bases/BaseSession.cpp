/*
 * Holds the open base and what is selected in it, and announces changes by signals. The list
 * follows the table, so replacing the table resets the list, which in turn clears both selected
 * identities. Setters store the new value before they emit, so a slot that reads the session back
 * sees the new state. Most of them return early, without a signal, when nothing would change.
 */
#include "BaseSession.h"

#include "BaseNames.h"
#include "ProfileLoading.h"

namespace vantrel {

BaseSession::BaseSession(QObject* parent) : QObject(parent) {
    m_list.follow(&m_table);
    // A profile whose record left the base is no longer selected; a base read anew has new
    // identities, so nobody is.
    connect(&m_list, &QAbstractItemModel::rowsRemoved, this, [this] {
        // Only the identities are cleared: m_profile and m_partner keep the values last loaded,
        // and no signal of the session's own is sent.
        for (ProfileId* id : {&m_profileId, &m_partnerId})
            if (!m_list.contains(*id))
                *id = {};
    });
    connect(&m_list, &QAbstractItemModel::modelReset, this, [this] {
        m_profileId = {};
        m_partnerId = {};
    });
}

void BaseSession::setBaseName(const QString& name) {
    if (name == m_baseName)
        return;
    m_baseName = name;
    emit baseNameChanged(name);
}

Status BaseSession::openBase(const QString& folder, const QString& name) {
    setBaseName(name);
    // The name comes from the settings: only a plain base file name, never a path that could
    // reach outside the data folder, becomes part of the path.
    if (const Phrase problem = baseNameProblemPhrase(checkBaseFileName(name)); !problem.isEmpty())
        return Status::failure(Phrase::joined(QStringLiteral("%1: %2"), {name, problem}));
    // Read into a separate table, so that a failed load leaves the open base untouched. The name
    // set above stays changed even then.
    ProfileTable loaded(m_codePage);
    if (Status status = loaded.load(folder + name); !status)
        return status;
    m_table = std::move(loaded); // the list follows
    emit baseChanged();
    return Status::success();
}

void BaseSession::closeBase() {
    // The empty table takes the code page set last, which may differ from that of the base just
    // closed. The base name is kept.
    m_table = ProfileTable(m_codePage); // the list follows
    emit baseChanged();
}

void BaseSession::refillList() {
    m_list.refill();
    emit baseChanged();
}

void BaseSession::load(Profile& profile, ProfileId id) {
    LoadProfileAt(profile, m_table, m_list.positionOf(id));
    // Only the selected profile follows the current date, not the partner. Before the first
    // setCurrentDate the date is invalid and the profile keeps what loading gave it.
    if (&profile == &m_profile && m_currentDate.isValid())
        SetTargetDate(m_profile, m_currentDate);
}

void BaseSession::selectProfile(ProfileId id) {
    // There is no test for the same identity: selecting a profile again loads it again and emits
    // profileChanged.
    if (!m_list.contains(id))
        return;
    m_profileId = id;
    load(m_profile, id);
    emit profileChanged();
}

void BaseSession::setProfileId(ProfileId id) {
    if (!id.isValid() || m_list.contains(id))
        m_profileId = id;
}

// Sends no signal, unlike selectProfile, so the caller has to refresh whatever shows the profile.
void BaseSession::reloadProfile() {
    if (m_list.contains(m_profileId))
        load(m_profile, m_profileId);
}

void BaseSession::selectPartner(ProfileId id) {
    if (!m_list.contains(id))
        return;
    m_partnerId = id;
    load(m_partner, id);
    emit partnerChanged();
}

void BaseSession::reloadPartner() {
    if (m_list.contains(m_partnerId))
        load(m_partner, m_partnerId);
}

void BaseSession::setCurrentDate(const Date& date) {
    if (!date.isValid() || date == m_currentDate)
        return;
    m_currentDate = date;
    // Done before the signal, so that views drawing the profile in response already find the new
    // date in it.
    SetTargetDate(m_profile, date);
    emit currentDateChanged(date);
}

void BaseSession::setToday(const Date& date) {
    if (!date.isValid() || date == m_today)
        return;
    m_today = date;
    emit todayChanged(date);
}

void BaseSession::setCycleVisible(int cycle, bool shown) {
    // The range is tested first because the next test indexes the array: 0 to 5 are valid, and -1
    // or 6 changes nothing.
    if (cycle < 0 || cycle >= int(m_visibleCycles.size()) ||
        m_visibleCycles[size_t(cycle)] == shown)
        return;
    m_visibleCycles[size_t(cycle)] = shown;
    emit visibleCyclesChanged(m_visibleCycles);
}

void BaseSession::setCompareMode(bool on) {
    if (on == m_compareMode)
        return;
    m_compareMode = on;
    emit compareModeChanged(on);
}

} // namespace vantrel
