// The shared session and its profile list: opening a base, the list after adds, renames and
// deletions, the selection following the rows, and signals only on real changes.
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
        s.selectProfileAt(1);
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

    void selectingLoadsTheProfileOfTheRow() {
        BaseSession s;
        QVERIFY(s.openBase(folder(), "Family.VTX").ok());
        QSignalSpy selected(&s, &BaseSession::profileChanged);
        s.selectProfileAt(0);
        QCOMPARE(s.profileRow(), 0);
        QCOMPARE(s.profile().birth(), (Date{29, 2, 2000}));
        QVERIFY(!s.profile().male);
        s.selectProfileAt(3); // past the end
        s.selectProfileAt(-1);
        QCOMPARE(s.profileRow(), 0);
        QCOMPARE(selected.count(), 1);
        s.selectPartnerAt(2);
        QCOMPARE(s.partner().name, QStringLiteral("Dora"));
        QCOMPARE(s.profile().name, QStringLiteral("Anna"));
        // Moving through the list chooses a row; the profile loads when it is acted on.
        s.setProfileRow(1);
        s.setProfileRow(9);
        QCOMPARE(s.profileRow(), 1);
        QCOMPARE(s.profile().name, QStringLiteral("Anna"));
        s.reloadProfile();
        QCOMPARE(s.profile().name, QStringLiteral("carl"));
        QCOMPARE(selected.count(), 1);
    }

    // What the profile actions do to the table and the list between fillings, and where the
    // selection goes: the list follows each change of the table at the change's position.
    void listFollowsAddsRenamesAndDeletions() {
        BaseSession s;
        QVERIFY(s.openBase(folder(), "Family.VTX").ok());
        ProfileTable& table = s.table();
        ProfileListModel& list = s.profileList();
        s.selectProfileAt(1); // carl
        s.selectPartnerAt(0); // Anna
        int generation = list.generation();
        auto add = [&](const char* name, bool male) {
            if (!table.append(person(name, {1, 1, 1980}, male)).ok())
                return -1;
            return list.recordInserted(table.currentIndex());
        };

        // Sorted without regard to case: "bea" goes between Anna and carl; the selection moves.
        QCOMPARE(add("bea", false), 1);
        QCOMPARE(list.names(), (QStringList{"Anna", "bea", "carl", "Dora"}));
        QCOMPARE(s.profileRow(), 2);
        QCOMPARE(s.partnerRow(), 0);
        QVERIFY(list.generation() > generation);

        // A rename keeps its row until the list is filled again, while the table moves the
        // record to its sorted place; the row shows the record's new values.
        generation = list.generation();
        QVERIFY(table.edit(0, person("Zora", {1, 1, 1980}, true)).ok());
        QCOMPARE(list.recordMoved(0, table.currentIndex()), 0);
        QCOMPARE(list.names(), (QStringList{"Zora", "bea", "carl", "Dora"}));
        QCOMPARE(list.index(0).data(ProfileListModel::MaleRole).toBool(), true);
        QCOMPARE(list.nameAt(s.profileRow()), QStringLiteral("carl"));
        QVERIFY(list.generation() > generation);
        // As in a sorted list box, a new name goes before the first entry sorting after it.
        QCOMPARE(add("Eve", false), 0);
        QCOMPARE(list.names(), (QStringList{"Eve", "Zora", "bea", "carl", "Dora"}));
        QCOMPARE(s.partnerRow(), 1);
        QCOMPARE(list.find("CARL"), -1);
        QCOMPARE(list.find("CARL", Qt::CaseInsensitive), 3);
        QCOMPARE(list.find("Zora"), 1);

        // Removing a row above the selection moves it up; removing it clears it.
        auto remove = [&](const char* name) {
            const int position = table.indexOf(QString::fromUtf8(name));
            table.remove(position);
            return list.recordRemoved(position);
        };
        QCOMPARE(remove("bea"), 2);
        QCOMPARE(list.nameAt(s.profileRow()), QStringLiteral("carl"));
        QCOMPARE(remove("Zora"), 1);
        QCOMPARE(s.partnerRow(), -1);
        QCOMPARE(remove("carl"), 1);
        QCOMPARE(s.profileRow(), -1);
        QCOMPARE(list.recordRemoved(7), -1); // no such record
        QCOMPARE(list.names(), (QStringList{"Eve", "Dora"}));

        // Filling again shows the table's order and clears the selection.
        list.fill(s.table());
        QCOMPARE(list.names(), (QStringList{"Dora", "Eve"}));
        QCOMPARE(s.profileRow(), -1);
    }

    void closingEmptiesTableAndList() {
        BaseSession s;
        QVERIFY(s.openBase(folder(), "Family.VTX").ok());
        s.selectProfileAt(2);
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
    }
};

QTEST_GUILESS_MAIN(TestBaseSession)
#include "test_base_session.moc"
