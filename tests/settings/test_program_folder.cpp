// The program folder's choice, the first start's copy, and the shell-open guard.
#include "ProgramFolder.h"
#include "ShellOpen.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {} // namespace

// Builds a small install tree in a temporary folder and checks which folder ProgramFolder::choose
// picks, what it copies into the user's folder, and which links and files the open checks let
// through. choose takes the override, the executable's folder, the user's folder and the installed
// folder, in that order; an empty override means that none was given. init rebuilds the tree
// before each test and each data row, so no test depends on files another one left. The user's
// folder is not part of that tree: it appears when a test or choose creates it.
class ProgramFolderTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_exe, m_user, m_installed;

private slots:
    void init() {
        // QTemporaryDir keeps its path when the folder is removed, so the same path can be made
        // again here and is still cleaned up at the end.
        QDir(m_root.path()).removeRecursively();
        QDir().mkpath(m_root.path());
        m_exe = m_root.path() + "/prefix/bin";
        m_user = m_root.path() + "/home/data";
        m_installed = m_root.path() + "/prefix/share/vantrel";
        QDir().mkpath(m_exe);
        // Nothing above creates the installed folders, so writeFile has to make the missing
        // parents itself.
        writeFile(m_installed + "/Data/Sample.VTX", "shipped base");
        writeFile(m_installed + "/Text/English/lang.ini", "[English]\n");
        writeFile(m_installed + "/corZodiac.dat", "shipped table");
    }

    void argumentsGiveTheOverride() {
        QCOMPARE(ProgramFolder::overrideFromArguments({"vantrel", "--program-folder", "/p"}),
                 QStringLiteral("/p"));
        QCOMPARE(ProgramFolder::overrideFromArguments({"vantrel", "--program-folder=/q"}),
                 QStringLiteral("/q"));
        // An option without its value counts as no override, the same result as leaving the option
        // out.
        QCOMPARE(ProgramFolder::overrideFromArguments({"vantrel", "--program-folder"}), QString());
        QCOMPARE(ProgramFolder::overrideFromArguments({"vantrel"}), QString());
    }

    void overrideWinsAndMustExist() {
        // Portable data beside the executable gives choose a usable alternative, so the error
        // below shows that a missing override is reported instead of being passed over.
        writeFile(m_exe + "/Data/x", "portable");
        const auto chosen = ProgramFolder::choose(m_user, m_exe, m_user, m_installed);
        QVERIFY2(!chosen.ok(), "the override folder does not exist yet");
        QVERIFY(chosen.error.contains(m_user));
        QDir().mkpath(m_user);
        const auto ok = ProgramFolder::choose(m_user, m_exe, m_user, m_installed);
        QVERIFY(ok.ok());
        // The chosen folder comes back with a trailing slash, so callers can append a relative
        // name directly.
        QCOMPARE(ok.folder, m_user + "/");
    }

    void writableDataBesideTheExecutableMakesItPortable() {
        QDir().mkpath(m_exe + "/Data");
        const auto chosen = ProgramFolder::choose({}, m_exe, m_user, m_installed);
        QCOMPARE(chosen.folder, m_exe + "/");
        QVERIFY2(!QFileInfo::exists(m_user), "nothing copied for a portable installation");
    }

    void readOnlyDataBesideTheExecutableIsNotUsed() {
        QDir().mkpath(m_exe + "/Data");
        // Read and enter, but not write. The folder stays empty, so the next init can still remove
        // it.
        QFile::setPermissions(m_exe + "/Data", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // A superuser can write in spite of the missing permission bit, and then the case cannot
        // be set up.
        if (QFileInfo(m_exe + "/Data").isWritable())
            QSKIP("running with rights that ignore folder permissions");
        QCOMPARE(ProgramFolder::choose({}, m_exe, m_user, m_installed).folder, m_user + "/");
    }

    void firstStartFillsTheUsersFolderWithoutOverwriting() {
        // The user's folder now exists but has no Data folder, so its mere existence must not stop
        // the copy. This file shares its name with a shipped one and has to survive.
        writeFile(m_user + "/corZodiac.dat", "user's own table");
        const auto chosen = ProgramFolder::choose({}, m_exe, m_user, m_installed);
        QVERIFY(chosen.ok());
        QCOMPARE(chosen.folder, m_user + "/");
        QCOMPARE(readFile(m_user + "/Data/Sample.VTX"), QByteArray("shipped base"));
        QCOMPARE(readFile(m_user + "/Text/English/lang.ini"), QByteArray("[English]\n"));
        QCOMPARE(readFile(m_user + "/corZodiac.dat"), QByteArray("user's own table"));

        // Later starts leave the user's choices alone: a deleted base stays deleted.
        QVERIFY(QFile::remove(m_user + "/Data/Sample.VTX"));
        QVERIFY(ProgramFolder::choose({}, m_exe, m_user, m_installed).ok());
        QVERIFY(!QFileInfo::exists(m_user + "/Data/Sample.VTX"));
    }

    void laterStartsBringOverNewFoldersOnly() {
        QVERIFY(ProgramFolder::choose({}, m_exe, m_user, m_installed).ok());
        QVERIFY(QFile::remove(m_user + "/Text/English/lang.ini"));
        // An update ships a new folder tree, one with an empty subfolder, and a new file in an
        // existing folder.
        writeFile(m_installed + "/VT-ICQ/History/.keep", "");
        // An empty folder holds no file that would bring it along, so the copy must create folders
        // in their own right.
        QDir().mkpath(m_installed + "/VT-ICQ/Cache");
        // Data already exists in the user's folder since the first choose, so this file must not
        // be brought over.
        writeFile(m_installed + "/Data/Members.VTX", "new shipped base");

        QVERIFY(ProgramFolder::choose({}, m_exe, m_user, m_installed).ok());
        QVERIFY(QFileInfo(m_user + "/VT-ICQ/History/.keep").isFile());
        QVERIFY(QFileInfo(m_user + "/VT-ICQ/Cache").isDir());
        QVERIFY2(!QFileInfo::exists(m_user + "/Text/English/lang.ini"),
                 "removed file stays removed");
        QVERIFY2(!QFileInfo::exists(m_user + "/Data/Members.VTX"),
                 "existing folders are the user's");
    }

    void withoutAnInstalledCopyTheUsersFolderStartsEmpty() {
        const auto chosen = ProgramFolder::choose({}, m_exe, m_user, m_root.path() + "/none");
        QVERIFY(chosen.ok());
        // Data is created even when there is nothing to copy.
        QVERIFY(QFileInfo(m_user + "/Data").isDir());
    }

    void currentFolderAndSubfolders() {
        // Neither x nor prog exists on disk, so the path is cleaned as text: "/x/../prog" becomes
        // "/prog/".
        ProgramFolder::setCurrent(m_root.path() + "/x/../prog");
        QCOMPARE(ProgramFolder::current(), m_root.path() + "/prog/");
        QCOMPARE(ProgramFolder::soundFolder(), m_root.path() + "/prog/Sound/");
        QCOMPARE(ProgramFolder::icqFolder(), m_root.path() + "/prog/VT-ICQ/");
    }

    void webLinks_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://example.org/members?id=5" << true;
        // QUrl turns the scheme into lower case, so the spelling makes no difference.
        QTest::newRow("http upper case") << "HTTP://example.org/" << true;
        QTest::newRow("file") << "file:///bin/sh" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("mail") << "mailto:someone@example.org" << false;
        // Three slashes leave the host empty and make the rest a path; an http scheme alone is not
        // enough.
        QTest::newRow("no host") << "http:///etc/passwd" << false;
        QTest::newRow("bare path") << "/usr/bin/xterm" << false;
    }
    void webLinks() {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(checkWebLink(QUrl(url)) == OpenCheck::Allowed, allowed);
    }

    void ownFiles() {
        const QString own = m_root.path() + "/prog";
        writeFile(own + "/report.html", "<html></html>");
        writeFile(own + "/Data/script.sh", "#!/bin/sh\n");
        writeFile(own + "/evil.html", "x");
        // The extension matches the accepted report.html, so the execute bit alone must lead to
        // the refusal below.
        QFile::setPermissions(own + "/evil.html",
                              QFile::permissions(own + "/evil.html") | QFileDevice::ExeOwner);
        writeFile(m_root.path() + "/elsewhere.html", "x");
        QVERIFY(QFile::link(m_root.path() + "/elsewhere.html", own + "/link.html"));

        QCOMPARE(checkOwnFile(own + "/report.html", own), OpenCheck::Allowed);
        // A ".." is accepted as long as the resolved path stays inside the folder.
        QCOMPARE(checkOwnFile(own + "/Data/../report.html", own), OpenCheck::Allowed);
        QCOMPARE(checkOwnFile(own + "/missing.html", own), OpenCheck::Missing);
        // A folder is not a file to open and gets the same answer as a missing one.
        QCOMPARE(checkOwnFile(own + "/Data", own), OpenCheck::Missing);
        QCOMPARE(checkOwnFile(own + "/Data/script.sh", own), OpenCheck::NotADocument);
        QCOMPARE(checkOwnFile(own + "/evil.html", own), OpenCheck::NotADocument);
        QCOMPARE(checkOwnFile(own + "/../elsewhere.html", own), OpenCheck::NotInFolder);
        // The link lies inside the folder but its target does not, and the target decides.
        QCOMPARE(checkOwnFile(own + "/link.html", own), OpenCheck::NotInFolder);
        // The file accepted above is refused once the allowed folder is its sibling Data.
        QCOMPARE(checkOwnFile(own + "/report.html", own + "/Data"), OpenCheck::NotInFolder);
    }
};

QTEST_MAIN(ProgramFolderTest)
#include "test_program_folder.moc"
