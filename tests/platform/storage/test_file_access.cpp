// Whole-file reading and the atomic save: what they refuse, and that a failed save leaves the
// old file whole with the system's reason in the message.
#include "AtomicSave.h"
#include "TestFiles.h"
#include "WholeFile.h"

#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A file that cannot be opened gives the marker <missing>, so comparing with an empty array passes
// only if the file exists and is empty.
QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Each test makes its own temporary folder or small disk, so none depends
// on another having run first.
class TestFileAccess : public QObject {
    Q_OBJECT

private slots:
    void readsARegularFileWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.bin");
        // The explicit length keeps the zero byte and what follows it: 3 + 1 + 3 = 7 bytes.
        // Without it the array would end at "one".
        const QByteArray bytes("one\0two", 7);
        writeFile(path, bytes);
        // The limit equals the file's size, so this also pins the bound as inclusive.
        const Result<QByteArray> read = readWholeFile(path, 7);
        QVERIFY2(read, qPrintable(read.message()));
        QCOMPARE(*read, bytes);
        writeFile(dir.filePath("empty"), {});
        // The fallback "x" keeps a refusal from passing as the empty content expected here.
        QCOMPARE(readWholeFile(dir.filePath("empty"), 0).valueOr("x"), QByteArray());
    }

    // Each refusal is immediate: a device is not read until memory runs out, a FIFO does not
    // wait for a writer.
    void refusals_data() {
        QTest::addColumn<QString>("kind");
        // %1 stands for the path, which is known only once refusals() has made its temporary
        // folder.
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing"
                                 << "Cannot open %1: No such file or directory";
        QTest::newRow("folder") << "folder"
                                << "%1 is not a regular file";
        QTest::newRow("device") << "device"
                                << "%1 is not a regular file";
        QTest::newRow("fifo") << "fifo"
                              << "%1 is not a regular file";
        QTest::newRow("too large") << "large"
                                   << "%1 is too large: 11 bytes, more than 10";
    }
    void refusals() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = dir.filePath(kind);
        // "missing" matches no branch, so nothing is created at its path.
        if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir(kind));
        else if (kind == "device")
            path = QStringLiteral("/dev/zero");
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "large")
            writeFile(path, QByteArray(11, 'x'));
        const Result<QByteArray> read = readWholeFile(path, 10);
        QVERIFY(!read);
        QCOMPARE(read.message(), message.arg(path));
    }

    void saveReplacesTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.txt");
        writeFile(path, "old");
        QVERIFY(saveWholeFile(path, "new bytes"));
        QCOMPARE(contentOf(path), QByteArray("new bytes"));
        // Saving no bytes to a new path must still create the file.
        QVERIFY(saveWholeFile(dir.filePath("fresh.txt"), {}));
        QCOMPARE(contentOf(dir.filePath("fresh.txt")), QByteArray());
    }

    // Something that is not a regular file is never replaced by one.
    void saveRefusesWhatIsNotARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("device") << "device";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void saveRefusesWhatIsNotARegularFile() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(kind);
        if (kind == "device")
            path = QStringLiteral("/dev/null");
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir(dir.path()).mkdir(kind));
        const Status saved = saveWholeFile(path, "x");
        QVERIFY(!saved);
        QCOMPARE(saved.message(),
                 QStringLiteral("Cannot save %1: it is not a regular file").arg(path));
        // A save that renamed a new file over the path would leave a regular file here, even if it
        // reported failure.
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QVERIFY(!S_ISREG(info.st_mode));
    }

    void fullDiskKeepsTheOldFile() {
        SmallDisk disk(64);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString path = disk.filePath("data.bin");
        // The first save has to fit on the disk and the second, ten times larger, must not. The
        // different letters show whose bytes remain.
        QVERIFY(saveWholeFile(path, QByteArray(20 * 1024, 'a')));
        const Status saved = saveWholeFile(path, QByteArray(200 * 1024, 'b'));
        QVERIFY(!saved);
        QCOMPARE(saved.message(),
                 QStringLiteral("Cannot save %1: No space left on device").arg(path));
        QCOMPARE(contentOf(path), QByteArray(20 * 1024, 'a'));
        // Nothing of the failed save is left behind.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{"data.bin"});
    }

    void streamedSaveStopsAtTheFirstFailure() {
        SmallDisk disk(16);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        AtomicSave save(disk.filePath("big.bin"));
        QVERIFY(save.open());
        const QByteArray chunk(4096, 'c');
        // 16 chunks of 4096 bytes make 64 KiB. No write is checked in the loop, so a failure
        // midway has to be remembered until commit() reports it.
        for (int i = 0; i < 16; ++i)
            save.write(chunk);
        const Status committed = save.commit();
        QVERIFY(!committed);
        QVERIFY2(committed.message().endsWith("No space left on device"),
                 qPrintable(committed.message()));
        // Checked while save is still alive, so the missing target does not depend on its
        // destructor.
        QVERIFY(!QFileInfo::exists(disk.filePath("big.bin")));
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestFileAccess)
#include "test_file_access.moc"
