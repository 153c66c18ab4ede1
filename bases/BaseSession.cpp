/*
 * Holds the state that the windows share and announces changes to it through signals. The selected
 * profile and the partner are kept as row numbers of one list model, so the constructor ties both
 * numbers to the model's own signals and they follow rows that move. Opening a base replaces the
 * table, refills the list from it and then emits baseChanged, so receivers find both up to date.
 * The setters for name, dates and compare mode stay silent when the value is the same.
 */
#include "BaseSession.h"

#include "BaseNames.h"
#include "ProfileLoading.h"

namespace vantrel {

BaseSession::BaseSession(QObject* parent) : QObject(parent) {
    // Rows that leave the list take the selection with them; later rows move up.
    connect(&m_list, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                // With rows 2 to 4 removed, a selection at 6 becomes 3, one at 3 becomes -1 and
                // one at 1 stays. A row of -1 passes both tests unchanged.
                for (int* row : {&m_profileRow, &m_partnerRow}) {
                    if (*row > last)
                        *row -= last - first + 1;
                    else if (*row >= first)
                        *row = -1;
                }
            });
    connect(&m_list, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // With rows 2 and 3 inserted, a selection at 2 moves to 4 and stays on the same
                // profile.
                for (int* row : {&m_profileRow, &m_partnerRow})
                    if (*row >= first)
                        *row += last - first + 1;
            });
    // A reset does not tell where the old rows went, so neither number can be kept.
    connect(&m_list, &QAbstractItemModel::modelReset, this, [this] {
        m_profileRow = -1;
        m_partnerRow = -1;
    });
}

void BaseSession::setBaseName(const QString& name) {
    if (name == m_baseName)
        return;
    m_baseName = name;
    emit baseNameChanged(name);
}

Status BaseSession::openBase(const QString& folder, const QString& name) {
    // Set before anything can fail, so the name shown is the one asked for even when the base does
    // not open.
    setBaseName(name);
    // The name comes from the settings: only a plain base file name, never a path that could
    // reach outside the data folder, becomes part of the path.
    if (const QString problem = baseFileNameProblem(name); !problem.isEmpty())
        return Status::failure(QStringLiteral("%1: %2").arg(name, problem));
    // Loading goes into a separate table, and the open one is replaced only after that succeeds.
    ProfileTable loaded(m_codePage);
    if (Status status = loaded.load(folder + name); !status)
        return status;
    m_table = std::move(loaded);
    m_list.fill(m_table);
    emit baseChanged();
    return Status::success();
}

void BaseSession::closeBase() {
    m_list.clear();
    // The new table takes the code page set last, which may differ from that of the base just
    // closed.
    m_table = ProfileTable(m_codePage);
    emit baseChanged();
}

void BaseSession::refillList() {
    m_list.fill(m_table);
    emit baseChanged();
}

void BaseSession::load(Profile& profile, int row) {
    LoadProfileByName(profile, m_table, m_list.nameAt(row));
}

void BaseSession::selectProfileAt(int row) {
    if (row < 0 || row >= m_list.rowCount())
        return;
    // Row and profile are both in place before the signal, so receivers can read either.
    m_profileRow = row;
    load(m_profile, row);
    emit profileChanged();
}

void BaseSession::setProfileRow(int row) {
    if (row >= -1 && row < m_list.rowCount())
        m_profileRow = row;
}

void BaseSession::reloadProfile() {
    // Emits nothing: a caller that needs the windows to follow must see to that itself.
    if (m_profileRow >= 0)
        load(m_profile, m_profileRow);
}

void BaseSession::selectPartnerAt(int row) {
    if (row < 0 || row >= m_list.rowCount())
        return;
    m_partnerRow = row;
    load(m_partner, row);
    emit partnerChanged();
}

void BaseSession::reloadPartner() {
    if (m_partnerRow >= 0)
        load(m_partner, m_partnerRow);
}

void BaseSession::setCurrentDate(const Date& date) {
    // Ignoring an equal date also ends the loop when a receiver of the signal sets the same date
    // again.
    if (!date.isValid() || date == m_currentDate)
        return;
    m_currentDate = date;
    emit currentDateChanged(date);
}

void BaseSession::setToday(const Date& date) {
    if (!date.isValid() || date == m_today)
        return;
    m_today = date;
    emit todayChanged(date);
}

void BaseSession::setCompareMode(bool on) {
    if (on == m_compareMode)
        return;
    m_compareMode = on;
    emit compareModeChanged(on);
}

} // namespace vantrel
