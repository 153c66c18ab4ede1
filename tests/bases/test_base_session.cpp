// The shared session and its profile list: opening a base, the list following the table by
// itself through adds, renames, deletions, saved copies and new readings, the selection held
// by identity, and signals only on real changes.
#include "BaseSession.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace vantrel;

namespace {

ProfileRecord person(const char* name, Date birth, bool male) {
    ProfileRecord r;
    r.firstLast = QString::fromUtf8(name);
    r.day = int16_t(birth.day);
    r.month = int16_t(birth.month);
    r.year = birth.year;
    r.male = male;
    return r;
}

} // namespace

class TestBaseSession : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }

private slots:
    void initTestCase() {
        ProfileTable t;
        // Stored out of order: the list shows the table's sorted order.
        QVERIFY(t.append(person("carl", {3, 9, 1975}, true)).ok());
        QVERIFY(t.append(person("Anna", {29, 2, 2000}, false)).ok());
        QVERIFY(t.append(person("Dora", {1, 1, 1990}, false)).ok());
        QVERIFY(t.save(folder() + "Family.VTX").ok());
    }

    void openingFillsTheListInTableOrder() {
        BaseSession s;
        QSignalSpy named(&s, &BaseSession::baseNameChanged);
        QSignalSpy changed(&s, &BaseSession::baseChanged);
        QVERIFY(s.openBase(folder(), "Family.VTX").ok());
        QCOMPARE(s.baseName(), QStringLiteral("Family.VTX"));
        QCOMPARE(named.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(s.profileList().names(), (QStringList{"Anna", "carl", "Dora"}));
        const QModelIndex anna = s.profileList().index(0);
        QCOMPARE(anna.data(ProfileListModel::MaleRole).toBool(), false);
        QVERIFY(!anna.data(Qt::DecorationRole).isValid());
        s.profileList().setDecoration([](bool male) { return male ? 'M' : 'F'; });
        QCOMPARE(s.profileList().index(1).data(Qt::DecorationRole), QVariant('M'));
    }

    void failedOpenKeepsTheOpenBase() {
        BaseSession s;
        QVERIFY(s.openBase(folder(), "Family.VTX").ok());
        s.selectProfile(s.profileList().idAt(1));
        QSignalSpy changed(&s, &BaseSession::baseChanged);
        const Status status = s.openBase(folder(), "Gone.VTX");
        QVERIFY(!status.ok());
        QVERIFY(!status.message().isEmpty());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(s.table().count(), 3);
        QCOMPARE(s.profileList().rowCount(), 3);
        QCOMPARE(s.profile().name, QStringLiteral("carl"));
        // The status line names the base that was asked for.
        QCOMPARE(s.baseName(), QStringLiteral("Gone.VTX"));
    }

    // A stored name that is a path opens nothing, even where a base file is at its end.
    void nameOutsideTheDataFolderIsRefused() {
        QVERIFY(QDir(m_dir.path()).mkdir("Data"));
        BaseSession s;
        const Status status = s.openBase(folder() + "Data/", "../Family.VTX");
        QVERIFY(!status.ok());
        QVERIFY2(status.message().startsWith(QStringLiteral("../Family.VTX: ")),
                 qPrintable(status.message()));
        QCOMPARE(s.table().count(), 0);
    }

    void selectingLoadsTheProfileOfTheRecord() {
        BaseSession s;
        QVERIFY(s.openBase(folder(), "Family.VTX").ok());
        const ProfileListModel& list = s.profileList();
        QSignalSpy selected(&s, &BaseSession::profileChanged);
        s.selectProfile(list.idAt(0));
        QCOMPARE(s.profileRow(), 0);
        QCOMPARE(s.profile().name, QStringLiteral("Anna"));
        QCOMPARE(s.profile().birth(), (Date{29, 2, 2000}));
        QVERIFY(!s.profile().male);
        s.selectProfile(list.idAt(3)); // past the end: nobody
        s.selectProfile(ProfileId{77});
        QCOMPARE(s.profile().name, QStringLiteral("Anna"));
        QCOMPARE(selected.count(), 1);
        s.selectPartner(list.findId("Dora"));
        QCOMPARE(s.partner().name, QStringLiteral("Dora"));
        QCOMPARE(s.partnerRow(), 2);
        // Moving through the list chooses a profile; it loads when it is acted on.
        s.setProfileId(list.idAt(1));
        s.setProfileId(ProfileId{77});
        QCOMPARE(s.profileRow(), 1);
        QCOMPARE(s.profile().name, QStringLiteral("Anna"));
        s.reloadProfile();
        QCOMPARE(s.profile().name, QStringLiteral("carl"));
        QCOMPARE(selected.count(), 1);
    }

    // Two records of one name (a base written elsewhere): each row loads its own record.
    void sameNameTwiceLoadsEachRecord() {
        BaseSession s;
        ProfileTable& table = s.table();
        QVERIFY(table.append(person("Lee", {1, 1, 1980}, true)).ok());
        QVERIFY(table.append(person("Lee", {2, 2, 1990}, false)).ok());
        const ProfileListModel& list = s.profileList();
        QCOMPARE(list.rowCount(), 2);
        s.selectProfile(list.idAt(1));
        QCOMPARE(s.profile().birth(), (Date{2, 2, 1990}));
        s.selectProfile(list.idAt(0));
        QCOMPARE(s.profile().birth(), (Date{1, 1, 1980}));
    }

    // Nobody keeps the list in step with the table: every change of the records reaches the
    // rows, and the selection stays with its person while rows move.
    void listFollowsAddsRenamesAndDeletions() {
        BaseSession s;
        QVERIFY(s.openBase(folder(), "Family.VTX").ok());
        ProfileTable& table = s.table();
        ProfileListModel& list = s.profileList();
        s.selectProfile(list.findId("carl"));
        s.selectPartner(list.findId("Anna"));
        int generation = list.generation();
        auto add = [&](const char* name, bool male) {
            QVERIFY(table.append(person(name, {1, 1, 1980}, male)).ok());
        };

        // Sorted without regard to case: "bea" goes between Anna and carl; the selection moves.
        add("bea", false);
        QCOMPARE(list.names(), (QStringList{"Anna", "bea", "carl", "Dora"}));
        QCOMPARE(s.profileRow(), 2);
        QCOMPARE(s.partnerRow(), 0);
        QVERIFY(list.generation() > generation);

        // A rename keeps its row until the list is filled again, while the table moves the
        // record to its sorted place; the row shows the record's new values.
        generation = list.generation();
        QSignalSpy repainted(&list, &QAbstractItemModel::dataChanged);
        QVERIFY(table.edit(0, person("Zora", {1, 1, 1980}, true)).ok());
        QCOMPARE(list.names(), (QStringList{"Zora", "bea", "carl", "Dora"}));
        QCOMPARE(repainted.count(), 1);
        QCOMPARE(repainted.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(list.index(0).data(ProfileListModel::MaleRole).toBool(), true);
        QCOMPARE(list.nameAt(s.profileRow()), QStringLiteral("carl"));
        // The partner is the renamed person, not whoever now stands at the old position.
        s.reloadPartner();
        QCOMPARE(s.partner().name, QStringLiteral("Zora"));
        QVERIFY(list.generation() > generation);
        // As in a sorted list box, a new name goes before the first entry sorting after it.
        add("Eve", false);
        QCOMPARE(list.names(), (QStringList{"Eve", "Zora", "bea", "carl", "Dora"}));
        QCOMPARE(s.partnerRow(), 1);
        QCOMPARE(list.find("CARL"), -1);
        QCOMPARE(list.find("CARL", Qt::CaseInsensitive), 3);
        QCOMPARE(list.find("Zora"), 1);

        // Removing a row above the selection moves it up; removing it clears it.
        auto remove = [&](const char* name) {
            table.remove(table.indexOf(QString::fromUtf8(name)));
        };
        remove("bea");
        QCOMPARE(list.nameAt(s.profileRow()), QStringLiteral("carl"));
        remove("Zora");
        QCOMPARE(s.partnerRow(), -1);
        QVERIFY(!s.partnerId().isValid());
        remove("carl");
        QCOMPARE(s.profileRow(), -1);
        QCOMPARE(list.names(), (QStringList{"Eve", "Dora"}));

        // Filling again shows the table's order and clears the selection.
        s.selectProfile(list.findId("Dora"));
        s.refillList();
        QCOMPARE(list.names(), (QStringList{"Dora", "Eve"}));
        QCOMPARE(s.profileRow(), -1);
    }

    // The saves of the windows change a copy of the table and put it back in one assignment;
    // the list takes that as the change it is, not as a new base.
    void listFollowsASavedCopy() {
        BaseSession s;
        QVERIFY(s.openBase(folder(), "Family.VTX").ok());
        ProfileListModel& list = s.profileList();
        s.selectProfile(list.findId("Dora"));
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        ProfileTable work = s.table();
        QVERIFY(work.edit(work.indexOf("Anna"), person("Yvonne", {29, 2, 2000}, false)).ok());
        QVERIFY(work.append(person("Abe", {1, 1, 1950}, true)).ok());
        work.remove(work.indexOf("carl"));
        QCOMPARE(list.names(), (QStringList{"Anna", "carl", "Dora"})); // the copy is not shown
        s.table() = std::move(work);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(list.names(), (QStringList{"Abe", "Yvonne", "Dora"}));
        QCOMPARE(s.profile().name, QStringLiteral("Dora"));
        QCOMPARE(s.profileRow(), 2);

        // More changes than the table keeps account of: the list is filled again, whole.
        work = s.table();
        for (size_t i = 0; i <= ProfileTable::kMaxChanges; ++i)
            QVERIFY(work.append(person(qPrintable(
                                           QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'))),
                                       {1, 1, 1950}, true))
                        .ok());
        s.table() = std::move(work);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(list.rowCount(), 3 + int(ProfileTable::kMaxChanges) + 1);
        QCOMPARE(list.nameAt(2), QStringLiteral("P0000")); // in the table's order again
        QCOMPARE(list.nameAt(list.rowCount() - 1), QStringLiteral("Yvonne"));
    }

    // A table emptied and filled again, or read again, is a new base: its names are shown.
    void listFollowsAClearedAndRefilledTable() {
        BaseSession s;
        QVERIFY(s.openBase(folder(), "Family.VTX").ok());
        s.closeBase();
        QCOMPARE(s.profileList().rowCount(), 0);
        QVERIFY(s.table().append(person("Nina", {5, 5, 1995}, false)).ok());
        QVERIFY(s.table().append(person("Max", {6, 6, 1996}, true)).ok());
        QCOMPARE(s.profileList().names(), (QStringList{"Max", "Nina"}));
        QCOMPARE(s.profileList().index(0).data(ProfileListModel::MaleRole).toBool(), true);
        s.selectProfile(s.profileList().findId("Nina"));
        QCOMPARE(s.profile().birth(), (Date{5, 5, 1995}));
        // Read again, the record numbers start anew: nobody stays selected.
        QVERIFY(s.table().load(folder() + "Family.VTX").ok());
        QCOMPARE(s.profileList().names(), (QStringList{"Anna", "carl", "Dora"}));
        QVERIFY(!s.profileId().isValid());
    }

    void closingEmptiesTableAndList() {
        BaseSession s;
        QVERIFY(s.openBase(folder(), "Family.VTX").ok());
        s.selectProfile(s.profileList().idAt(2));
        QSignalSpy changed(&s, &BaseSession::baseChanged);
        s.closeBase();
        QCOMPARE(changed.count(), 1);
        QVERIFY(s.table().isEmpty());
        QCOMPARE(s.profileList().rowCount(), 0);
        QCOMPARE(s.profileRow(), -1);
        s.reloadProfile(); // nothing selected: nothing to load
        QCOMPARE(s.profile().name, QStringLiteral("Dora"));
    }

    void signalsOnlyOnRealChanges() {
        BaseSession s;
        QSignalSpy dates(&s, &BaseSession::currentDateChanged);
        QSignalSpy today(&s, &BaseSession::todayChanged);
        QSignalSpy compare(&s, &BaseSession::compareModeChanged);
        s.setCurrentDate({31, 1, 2027});
        s.setCurrentDate({31, 1, 2027});
        s.setCurrentDate({31, 2, 2027}); // no such day
        s.setCurrentDate({});
        QCOMPARE(dates.count(), 1);
        QCOMPARE(s.currentDate(), (Date{31, 1, 2027}));
        s.setToday({14, 12, 2026});
        s.setToday({14, 12, 2026});
        QCOMPARE(today.count(), 1);
        s.setCompareMode(false);
        s.setCompareMode(true);
        s.setCompareMode(true);
        QCOMPARE(compare.count(), 1);
        QVERIFY(s.compareMode());
        QSignalSpy cycles(&s, &BaseSession::visibleCyclesChanged);
        QCOMPARE(s.visibleCycles(), (BaseSession::CycleSet{true, true, true, false, false, false}));
        s.setCycleVisible(0, true);
        s.setCycleVisible(6, true); // no such cycle
        s.setCycleVisible(5, true);
        QCOMPARE(cycles.count(), 1);
        QVERIFY(s.visibleCycles()[5]);
    }

    // The selected profile is always on the current date: selecting keeps the date, a new
    // date moves the profile.
    void profileIsOnTheCurrentDate() {
        BaseSession s;
        QVERIFY(s.openBase(folder(), "Family.VTX").ok());
        s.setCurrentDate({1, 3, 2000});
        s.selectProfile(s.profileList().findId("Anna")); // born 29 February 2000
        Profile anna = s.profile();
        QCOMPARE(DayCount(anna), 1);
        s.setCurrentDate({29, 2, 2004});
        anna = s.profile();
        QCOMPARE(DayCount(anna), 1461);
    }
};

QTEST_GUILESS_MAIN(TestBaseSession)
#include "test_base_session.moc"
