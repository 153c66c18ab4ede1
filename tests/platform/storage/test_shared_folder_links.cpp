// Links planted by another user in a shared folder (world-writable and sticky, as /tmp): no
// writer follows one that the system's protected_symlinks rule would refuse, whatever the
// system's setting, and the file it points to is left as it was. Needs root to give the
// folder and the links their owners; skipped otherwise.
#include "AtomicSave.h"
#include "SharedFolderLinks.h"
#include "TestFiles.h"

using namespace vantrel::testing;

#include "CliProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using vantrel::test::CliRun;
using vantrel::test::runCli;

namespace {

constexpr uid_t kFolderOwner = 4711;
constexpr uid_t kOtherUser = 4712;

// A shared folder (mode 1777, owned by kFolderOwner) beside a private one with the victim.
struct SharedFolder {
    QTemporaryDir dir;
    QString shared() const { return dir.filePath("shared"); }
    QString victim() const { return dir.filePath("private/victim"); }

    bool make() {
        QDir(dir.path()).mkpath("shared");
        QDir(dir.path()).mkpath("private");
        writeFile(victim(), "the user's own file");
        return ::chmod(QFile::encodeName(shared()).constData(), 01777) == 0 &&
               ::chown(QFile::encodeName(shared()).constData(), kFolderOwner, kFolderOwner) == 0;
    }
    // A link in the shared folder to target, owned by owner.
    QString plant(const QString& name, const QString& target, uid_t owner) const {
        const QString link = shared() + QLatin1Char('/') + name;
        QFile::link(target, link);
        if (::lchown(QFile::encodeName(link).constData(), owner, owner) != 0)
            return {};
        return link;
    }
};

} // namespace

class TestSharedFolderLinks : public QObject {
    Q_OBJECT

private slots:
    void init() {
        if (::geteuid() != 0)
            QSKIP("giving files other owners needs root");
    }

    // The rule: only links of the user or of the folder's owner are followed, and only the
    // shared folder's own links are judged by it; a link to a folder counts as any other.
    void theRuleOfTheSystem_data() {
        QTest::addColumn<int>("owner");
        QTest::addColumn<QString>("through"); // the path written, below the link
        QTest::addColumn<bool>("followed");
        QTest::newRow("another user's link") << int(kOtherUser) << "" << false;
        QTest::newRow("the user's own link") << int(::geteuid()) << "" << true;
        QTest::newRow("the folder owner's link") << int(kFolderOwner) << "" << true;
        QTest::newRow("another user's link to a folder") << int(kOtherUser) << "/victim" << false;
    }
    void theRuleOfTheSystem() {
        QFETCH(int, owner);
        QFETCH(QString, through);
        SharedFolder f;
        QVERIFY(f.make());
        const QString target = through.isEmpty() ? f.victim() : QFileInfo(f.victim()).path();
        const QString link = f.plant("planted", target, uid_t(owner));
        QVERIFY(!link.isEmpty());
        QFETCH(bool, followed);
        const vantrel::Status saved = vantrel::saveWholeFile(link + through, "written");
        QCOMPARE(saved.ok(), followed);
        QCOMPARE(readFile(f.victim()),
                 followed ? QByteArray("written") : QByteArray("the user's own file"));
        if (!followed)
            QVERIFY2(saved.message().contains(
                         QStringLiteral("the symbolic link %1 in the shared folder %2 belongs to "
                                        "another user (uid %3), so it is not followed")
                             .arg(link, f.shared())
                             .arg(kOtherUser)),
                     qPrintable(saved.message()));
    }

    // A folder that is world-writable but not sticky, or sticky but private, is not shared in
    // the rule's sense: its links are followed as the system follows them.
    void foldersThatAreNotShared_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("world-writable, not sticky") << 0777;
        QTest::newRow("sticky, not world-writable") << 01755;
    }
    void foldersThatAreNotShared() {
        QFETCH(int, mode);
        SharedFolder f;
        QVERIFY(f.make());
        QCOMPARE(::chmod(QFile::encodeName(f.shared()).constData(), mode_t(mode)), 0);
        const QString link = f.plant("planted", f.victim(), kOtherUser);
        QVERIFY(vantrel::sharedFolderLinkProblem(link).isEmpty());
    }

    // Every command that writes a file the user names refuses the planted link.
    void commandsRefuseThePlantedLink_data() {
        QTest::addColumn<QStringList>("command"); // OUT stands for the output path
        const QString base = QStringLiteral(VANTREL_SOURCE_DIR "/data/Data/Sample.VTX");
        QTest::newRow("report") << QStringList{"report",       "--base", base,
                                               "--favourites", "FAV",    "--start",
                                               "2026-12-14",   "--out",  "OUT"};
        QTest::newRow("ical") << QStringList{"ical",   "--birth",    "1980-06-15",
                                             "--from", "2026-01-01", "--days",
                                             "30",     "--out",      "OUT"};
        QTest::newRow("diagram") << QStringList{"diagram",    "--birth", "1975-03-05", "--date",
                                                "2024-01-01", "--out",   "OUT"};
        QTest::newRow("picture") << QStringList{"picture", "ZODIAC3", "--out", "OUT"};
        QTest::newRow("base export") << QStringList{"base", "export", base, "--csv", "OUT"};
    }
    void commandsRefuseThePlantedLink() {
        QFETCH(QStringList, command);
        SharedFolder f;
        QVERIFY(f.make());
        const QString link = f.plant("out", f.victim(), kOtherUser);
        QVERIFY(!link.isEmpty());
        command.replace(command.indexOf("OUT"), link);
        if (const qsizetype at = command.indexOf("FAV"); at >= 0) {
            command[at] = f.dir.filePath("report.fav");
            writeFile(command[at], "Alistair Brodie\r\n");
        }
        const CliRun run = runCli(command);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("belongs to another user")), qPrintable(run.err));
        QCOMPARE(readFile(f.victim()), QByteArray("the user's own file"));
    }
};

QTEST_GUILESS_MAIN(TestSharedFolderLinks)
#include "test_shared_folder_links.moc"
