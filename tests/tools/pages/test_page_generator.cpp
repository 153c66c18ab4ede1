// vantrel-pages end to end: the same source always gives the same files, and a faulty source
// is refused with its file and line before anything is written.
#include "PageCatalogue.h"
#include "PageChecks.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Outcome of one generator process. A code of -1 marks a crash and so cannot be mistaken for the
// exit codes 0, 1 and 2 that the tests compare with.
struct Run {
    int code = -1;
    QString err;
};

// Runs the generator from the folder named by VANTREL_BIN_DIR, which has to be set in the
// environment. Its error text is trimmed so that the line end does not get into the exact
// comparison of the message.
Run generate(const QStringList& args) {
    QProcess p;
    p.start(QDir(qEnvironmentVariable("VANTREL_BIN_DIR")).filePath("vantrel-pages"), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError()).trimmed()};
}

// A short write counts as a failure too, so no test starts from a truncated source.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// Both tests share m_dir and the English.txt that initTestCase writes into it, so each needs
// output folder names of its own.
class PageGeneratorTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(writeFile(m_dir.filePath("English.txt"), vantrel::test::samplePageSource()));
    }

    void runTwiceGivesIdenticalFiles() {
        const QString first = m_dir.filePath("first"), second = m_dir.filePath("second");
        for (const QString& out : {first, second}) {
            const Run r = generate({m_dir.filePath("English.txt"), out});
            QVERIFY2(r.code == 0, qPrintable(r.err));
        }
        const QStringList files = QDir(first).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), vantrel::pages::kPageCount + 1); // and pages.css
        QVERIFY(files.contains("pages.css"));
        QVERIFY(files.contains("ich_011100.html"));
        // Both listings are sorted by name, so comparing the lists compares the sets of files.
        QCOMPARE(QDir(second).entryList(QDir::Files, QDir::Name), files);
        for (const QString& name : files) {
            QFile a(QDir(first).filePath(name)), b(QDir(second).filePath(name));
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QVERIFY2(a.readAll() == b.readAll(), qPrintable(name));
        }
    }

    void faultySourceWritesNothing() {
        QByteArray source = vantrel::test::samplePageSource();
        source.replace("fact: Ruling planet", "fakt: Ruling planet");
        const int line = int(source.left(source.indexOf("fakt:")).count('\n')) + 1;
        const QString path = m_dir.filePath("Faulty.txt");
        QVERIFY(writeFile(path, source));
        const QString out = m_dir.filePath("faulty-out");
        const Run r = generate({path, out});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.err,
                 QStringLiteral("vantrel-pages: %1:%2: unknown key \"fakt\"").arg(path).arg(line));
        // The output folder itself must be absent, not merely empty, so nothing may create
        // faulty-out before this check.
        QVERIFY(!QDir(out).exists());

        const Run missing = generate({m_dir.filePath("Nowhere.txt"), out});
        QCOMPARE(missing.code, 1);
        QVERIFY2(missing.err.contains("Nowhere.txt"), qPrintable(missing.err));
        // Leaving out the output folder is a usage error with code 2, distinct from the 1 of a bad
        // or absent source.
        QCOMPARE(generate({path}).code, 2);
    }
};

QTEST_GUILESS_MAIN(PageGeneratorTest)
#include "test_page_generator.moc"
