// Base names that can become file names, and listing, checking and deleting the bases of a
// data folder.
#include "BaseFolder.h"
#include "BaseNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vantrel;

namespace {

// A failed QVERIFY marks the test as failed but returns only from this helper, so the caller still
// runs on. The default content is a single byte, enough for tests that work with file names and
// never open a base.
void touch(const QString& path, const QByteArray& bytes = "x") {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Qt Test calls a function ending in _data first and then runs its partner once for each row.
// Tests that need files make their own temporary folder, so they do not depend on each other.
class TestBaseFolder : public QObject {
    Q_OBJECT
private slots:
    void unsafeNamesAreRefused_data() {
        QTest::addColumn<QString>("name");
        // The second column is a piece of the expected message, so a row proves the reason for the
        // refusal and not just the refusal.
        QTest::addColumn<QString>("inMessage");
        QTest::newRow("empty") << ""
                               << "enter a name";
        QTest::newRow("blanks only") << "  \t "
                                     << "enter a name";
        QTest::newRow("slash") << "a/b"
                               << "\"/\"";
        // This name holds both ".." and a backslash, and the message has to name the backslash.
        QTest::newRow("backslash") << "..\\Windows"
                                   << "\"\\\"";
        QTest::newRow("parent") << ".."
                                << "\"..\"";
        QTest::newRow("dots inside") << "a..b"
                                     << "\"..\"";
        QTest::newRow("colon") << "C:evil"
                               << "\":\"";
        QTest::newRow("star") << "all*"
                              << "\"*\"";
        QTest::newRow("question") << "who?"
                                  << "\"?\"";
        QTest::newRow("quote") << "say\"hi"
                               << "\"\"\"";
        QTest::newRow("angle") << "<b>"
                               << "\"<\"";
        QTest::newRow("pipe") << "a|b"
                              << "\"|\"";
        QTest::newRow("newline") << "a\nb"
                                 << "control characters";
        // The string is put together from a QChar because a C string literal would end at the zero
        // character.
        QTest::newRow("nul") << QString(QChar(0)) + "x"
                             << "control characters";
        QTest::newRow("delete char") << "a\x7f"
                                     << "control characters";
        QTest::newRow("trailing dot") << "Family."
                                      << "dot";
        QTest::newRow("device") << "nul"
                                << "reserved";
        // A device name stays reserved when an extension follows it.
        QTest::newRow("device with ext") << "COM1.old"
                                         << "reserved";
        // One character over the limit; the longest accepted name is tested below with exactly
        // kMaxBaseNameLength characters.
        QTest::newRow("too long") << QString(kMaxBaseNameLength + 1, QLatin1Char('a')) << "at most";
    }
    void unsafeNamesAreRefused() {
        QFETCH(QString, name);
        QFETCH(QString, inMessage);
        const QString problem = baseNameProblem(name);
        QVERIFY2(problem.contains(inMessage), qPrintable(problem));
        // The same names must also fail as file names. The added extension changes some of them:
        // the empty name becomes ".VTX" and "Family." becomes "Family..VTX".
        QVERIFY(!baseFileNameProblem(name + ".VTX").isEmpty());
    }

    void plainNamesAreAccepted_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("word") << "Family";
        QTest::newRow("blanks inside and around") << "  My friends ";
        QTest::newRow("one dot") << "Team.2024";
        QTest::newRow("unicode") << "Семья Zoë";
        // The name begins with the device name CON, so a check of the first letters alone would
        // wrongly refuse it.
        QTest::newRow("device-like but longer") << "CONTACTS";
        QTest::newRow("COM0 is no device") << "COM0";
        QTest::newRow("longest") << QString(kMaxBaseNameLength, QLatin1Char('a'));
    }
    void plainNamesAreAccepted() {
        QFETCH(QString, name);
        QCOMPARE(baseNameProblem(name), QString());
        // Blanks around a name are dropped, those inside stay: "  My friends " gives "My
        // friends.VTX".
        QCOMPARE(baseFileNameOf(name), name.trimmed() + ".VTX");
    }

    void fileNameCheckIgnoresExtensionCase() {
        QCOMPARE(baseFileNameProblem("Family.vtx"), QString());
        QCOMPARE(baseFileNameProblem("Dating.VTX"), QString());
        // A file name is judged as it stands, so the leading blank that is trimmed from a typed
        // name is an error here.
        QVERIFY(!baseFileNameProblem(" Family.VTX").isEmpty());
        QVERIFY(!baseFileNameProblem(".VTX").isEmpty());
    }

    void listsOnlyBasesSortedWithoutCase() {
        QTemporaryDir dir;
        for (const char* name : {"zoo.VTX", "Family.VTX", "alpha.vtx", "Family.fav", "notes.txt"})
            touch(dir.filePath(name));
        // A folder with the right extension must not be taken for a base.
        QDir(dir.path()).mkdir("Folder.VTX");
        // Sorting by character codes would put "Family.VTX" before "alpha.vtx", as capitals come
        // first there.
        QCOMPARE(listBases(dir.path()), (QStringList{"alpha.vtx", "Family.VTX", "zoo.VTX"}));
        QCOMPARE(listBases(dir.filePath("missing")), QStringList());
    }

    void newBaseNameExistingInAnotherCaseIsRefused() {
        const QStringList listed{"family.VTX", "Work.VTX"};
        const Status exists = checkNewBaseName(listed, "Family");
        QCOMPARE(exists.kind<BaseError>(), BaseError::NameExists);
        QCOMPARE(exists.message(),
                 QStringLiteral("Such Name already exists, choose another one please"));
        // Both trimming and ignoring case are needed for this to match "Work.VTX".
        QCOMPARE(checkNewBaseName(listed, " WORK ").kind<BaseError>(), BaseError::NameExists);
        QCOMPARE(checkNewBaseName(listed, "../Work").kind<BaseError>(), BaseError::BadName);
        QVERIFY(checkNewBaseName(listed, "Friends").ok());
    }

    void deletingRemovesBaseAndFavourites() {
        QTemporaryDir dir;
        touch(dir.filePath("A.VTX"));
        touch(dir.filePath("A.fav"));
        touch(dir.filePath("B.VTX"));
        // The folder is listed again before each deletion, because the list decides whether a base
        // is the last one. Here it holds A and B.
        const Status r = deleteBaseFiles(dir.path(), listBases(dir.path()), "A.VTX", "A.fav");
        QVERIFY2(r.ok(), qPrintable(r.message()));
        QVERIFY(!QFile::exists(dir.filePath("A.VTX")));
        QVERIFY(!QFile::exists(dir.filePath("A.fav")));
        // A base without favourites file goes too, unless it is the last one.
        touch(dir.filePath("C.VTX"));
        QVERIFY(deleteBaseFiles(dir.path(), listBases(dir.path()), "C.VTX", "C.fav").ok());
        // Only B is left by now, so the refusal comes from the list having one entry.
        const Status last = deleteBaseFiles(dir.path(), listBases(dir.path()), "B.VTX", "B.fav");
        QCOMPARE(last.kind<BaseError>(), BaseError::LastBase);
        QCOMPARE(last.message(), QStringLiteral("Cannot delete the last Database"));
        QVERIFY(QFile::exists(dir.filePath("B.VTX")));
    }

    void deletingRefusesUnsafeOrMissingFiles() {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("Data");
        const QString data = dir.filePath("Data");
        touch(data + "/A.VTX");
        touch(data + "/B.VTX");
        // The file outside really exists, so the refusal below must come from the name and not
        // from a missing file. Two bases in the folder keep the last-base rule out of play.
        touch(dir.filePath("Outside.VTX"));
        const QStringList listed = listBases(data);
        QCOMPARE(
            deleteBaseFiles(data, listed, "../Outside.VTX", "../Outside.fav").kind<BaseError>(),
            BaseError::BadName);
        QVERIFY(QFile::exists(dir.filePath("Outside.VTX")));
        QCOMPARE(deleteBaseFiles(data, listed, "Gone.VTX", "Gone.fav").kind<BaseError>(),
                 BaseError::FileError);
    }
};

QTEST_GUILESS_MAIN(TestBaseFolder)
#include "test_base_folder.moc"
