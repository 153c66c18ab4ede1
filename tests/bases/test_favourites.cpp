// The favourites file: line ends, order, code page, pruning, and saving only real changes
// without ever leaving a half-written file.
#include "Favourites.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {} // namespace

// Each slot makes its own Favourites and, where it needs files, its own QTemporaryDir, so the
// slots share no state. File content is compared byte for byte, which keeps line ends and the code
// page visible.
class TestFavourites : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs readsAnyLineEnd once per row, and each row must give the same three names.
    void readsAnyLineEnd_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CR LF") << QByteArray("Vuve\r\nanna\r\nBob\r\n");
        QTest::newRow("LF") << QByteArray("Vuve\nanna\nBob\n");
        QTest::newRow("CR") << QByteArray("Vuve\ranna\rBob\r");
        // CR LF has to count as one end and a lone CR as another, and the last name counts
        // although nothing ends it.
        QTest::newRow("mixed, no last end") << QByteArray("Vuve\r\nanna\rBob");
        QTest::newRow("empty lines, twice") << QByteArray("\r\nVuve\n\nanna\r\nBob\nanna\n");
    }
    void readsAnyLineEnd() {
        QFETCH(QByteArray, bytes);
        // Sorted without regard to letter case, each name once.
        QCOMPARE(Favourites::parse(bytes, CodePage::defaultCodePage()),
                 (QStringList{"anna", "Bob", "Vuve"}));
    }

    void writesCrLfInTheCodePage() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Family.fav");
        Favourites f;
        QVERIFY(f.add("Zoë"));
        QVERIFY(f.add("anna"));
        QVERIFY(!f.add("anna")); // a favourite is kept once
        QVERIFY(f.add("Anna"));  // another spelling is another name
        QVERIFY(f.save(path).ok());
        // "anna" stands before "Anna", as added; a plain character-code sort would put the capital
        // first.
        QCOMPARE(f.names(), (QStringList{"anna", "Anna", "Zoë"}));
        // The ë is the single byte EB here; UTF-8 would have written two.
        QCOMPARE(readFile(path), QByteArray("anna\r\nAnna\r\nZo\xEB\r\n"));
        Favourites again;
        QVERIFY(again.load(path).ok());
        QCOMPARE(again.names(), f.names());
    }

    void savesOnlyWhenContentChanged() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Family.fav");
        Favourites f;
        // Starts as true, so the check below passes only if save itself sets it to false.
        bool written = true;
        // Nothing to keep and no file: nothing is created.
        QVERIFY(f.save(path, &written).ok());
        QVERIFY(!written);
        QVERIFY(!QFile::exists(path));
        // The same names written with LF count as a change (the file is normalised to CR LF),
        // the same bytes do not.
        writeFile(path, "Bob\n");
        QVERIFY(f.load(path).ok());
        QVERIFY(f.save(path, &written).ok());
        QVERIFY(written);
        QCOMPARE(readFile(path), QByteArray("Bob\r\n"));
        // The file now holds exactly what the list would write, so this save has to turn `written`
        // back from true to false.
        QVERIFY(f.save(path, &written).ok());
        QVERIFY(!written);
    }

    void prunesNamesNoLongerInTheBase() {
        Favourites f;
        for (const char* name : {"Ann", "Bea", "Cid", "Dan"})
            f.add(name);
        // Two adjacent favourites were deleted from the base, one renamed in letter case.
        QCOMPARE(f.prune({"Ann", "Dan", "Cid", "Eve"}), 1);
        // Only "Bea" went. The base's list may come in any order, and "Eve", which was no
        // favourite, is not added.
        QCOMPARE(f.names(), (QStringList{"Ann", "Cid", "Dan"}));
        // "Cid" is missing and "dan" does not match "Dan", so two neighbours go at once; a loop
        // that stepped on after each removal would skip the second.
        QCOMPARE(f.prune({"Ann", "dan"}), 2);
        QCOMPARE(f.names(), QStringList{"Ann"});
        QVERIFY(f.remove("Ann"));
        QVERIFY(!f.remove("Ann"));
    }

    void missingFileIsEmptyAndCreateEmptyMakesOne() {
        QTemporaryDir dir;
        const QString path = dir.filePath("New.fav");
        Favourites f;
        f.add("stale");
        // A missing file is no error, but the load must still drop "stale", which was in the list
        // before.
        QVERIFY(f.load(path).ok());
        QCOMPARE(f.count(), 0);
        QVERIFY(Favourites::createEmpty(path).ok());
        QCOMPARE(readFile(path), QByteArray());
    }

    void failedSaveLeavesTheFileAsItWas() {
        QTemporaryDir dir;
        const QString folder = dir.filePath("ro");
        QVERIFY(QDir(dir.path()).mkdir("ro"));
        const QString path = folder + "/Family.fav";
        writeFile(path, "Old\r\n");
        // Without write permission on the folder, no file can be created in it or renamed over the
        // old one.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (QFileInfo(folder).isWritable())
            QSKIP("running with rights that ignore folder permissions");
        Favourites f;
        f.add("New");
        const Status s = f.save(path);
        // Permissions come back before the checks, because a failing check leaves the function at
        // once and QTemporaryDir could not then empty the folder.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        QVERIFY(!s.ok());
        QVERIFY2(s.message().startsWith("Cannot save " + path + ": "), qPrintable(s.message()));
        QCOMPARE(readFile(path), QByteArray("Old\r\n"));
    }

    // A line feed would split a favourite into two lines; no control character gets in.
    void namesWithControlCharactersAreRefused() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Family.fav");
        Favourites f;
        // U+0085 lies above the ASCII range, so a test for characters below U+0020 would not be
        // enough.
        for (const QString& name :
             {QStringLiteral("Ann\nBob"), QStringLiteral("A\bB"),
              QString(QStringLiteral("A") + QChar(0) + u'B'), QStringLiteral("A\u0085B")})
            QVERIFY(!f.add(name));
        QCOMPARE(f.count(), 0);
        QVERIFY(f.add(QStringLiteral("Ann")));
        QVERIFY(f.save(path));
        QCOMPARE(readFile(path), QByteArray("Ann\r\n"));
        // serialize gets the list directly, without add, so it has to make the check itself.
        // Positions count from 1: "Ann" fills 1 to 3, the line feed is 4.
        const Result<QByteArray> refused =
            Favourites::serialize({QStringLiteral("Ann\nBob")}, CodePage::defaultCodePage());
        QVERIFY(!refused);
        QVERIFY2(refused.message().contains(QStringLiteral("\"Ann\\nBob\" has a control character "
                                                           "(U+000A) at position 4")),
                 qPrintable(refused.message()));
    }

    void nameOutsideTheCodePageIsNotWritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Family.fav");
        writeFile(path, "Old\r\n");
        Favourites f;
        // The result of add is not looked at; what counts is that save fails as a whole and leaves
        // the old bytes.
        f.add("Ωmega");
        const Status s = f.save(path);
        QVERIFY(!s.ok());
        QCOMPARE(readFile(path), QByteArray("Old\r\n"));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestFavourites)
#include "test_favourites.moc"
