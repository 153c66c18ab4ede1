// The lock beside a data file: a lock left by a holder that is gone (empty, or naming a process
// that no longer runs) is taken over at once; a live holder's is not; a lock that cannot be
// made says why.
#include "FileLock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace vantrel;

namespace {

void writeLockFile(const QString& path, const QByteArray& bytes) {
    QFile f(FileLock::lockFilePath(path));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray thisHost() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return QByteArray(name);
}

// A process id that no longer runs: a child that has ended and been reaped.
qint64 endedProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

} // namespace

class TestFileLock : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void leftLocksAreTakenOver_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("takenOver");
        QTest::newRow("empty, left by a killed program") << QByteArray() << true;
        QTest::newRow("cut, no holder") << QByteArray("12") << true;
        QTest::newRow("holder gone")
            << QByteArray::number(endedProcess()) + "\nvantrel-cli\n" + thisHost() + "\n"
            << true;
        QTest::newRow("holder runs")
            << QByteArray::number(qint64(::getppid())) + "\nvantrel\n" + thisHost() + "\n"
            << false;
    }
    void leftLocksAreTakenOver() {
        QFETCH(QByteArray, content);
        QFETCH(bool, takenOver);
        const QString data = m_dir.filePath(QStringLiteral("Family.VTX"));
        writeLockFile(data, content);
        {
            FileLock lock(data);
            // Far less than the two minutes after which any lock counts as left behind.
            const Status s = lock.lock(300);
            QCOMPARE(s.ok(), takenOver);
            if (!takenOver)
                QCOMPARE(
                    s.message(),
                    QStringLiteral("Cannot lock %1: another program is changing it").arg(data));
            else // the lock now names this process as its holder
                QVERIFY(QFile(FileLock::lockFilePath(data)).open(QIODevice::ReadOnly));
        }
        QCOMPARE(QFile::exists(FileLock::lockFilePath(data)), !takenOver);
        QFile::remove(FileLock::lockFilePath(data));
    }

    void holderIsRecordedAndLockIsReleased() {
        const QString data = m_dir.filePath(QStringLiteral("Work.VTX"));
        {
            FileLock lock(data);
            QVERIFY(lock.lock(0));
            QFile f(FileLock::lockFilePath(data));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = f.readAll().split('\n');
            QCOMPARE(lines.value(0), QByteArray::number(qint64(::getpid())));
            QCOMPARE(lines.value(2), thisHost());
            FileLock second(data);
            QVERIFY(!second.lock(50));
        }
        QVERIFY(!QFile::exists(FileLock::lockFilePath(data)));
    }

    void aLockThatCannotBeMadeSaysWhy() {
        const QString data = m_dir.filePath(QStringLiteral("no-such-folder/Family.VTX"));
        FileLock lock(data);
        const Status s = lock.lock(0);
        QVERIFY(!s);
        QVERIFY2(s.message().endsWith(QStringLiteral("No such file or directory")),
                 qPrintable(s.message()));
    }
};

QTEST_GUILESS_MAIN(TestFileLock)
#include "test_file_lock.moc"
