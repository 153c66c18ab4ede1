// Damaged bases. A small seeded generator of truncations, bit flips and bad record lengths over
// the sample base: nothing crashes, a base whose records do not account for its bytes is reported
// with the profiles that could be read, and no command writes over a base it did not read whole.
#include "ProfileTable.h"
#include "TestFiles.h"

#include "CliProcess.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <optional>
#include <random>

using namespace vantrel;
using namespace vantrel::testing;
using vantrel::test::runCli;

namespace {

constexpr qsizetype kHeaderBytes = 85; // "Ver", version, count and the five descriptors
constexpr qsizetype kFixedBytes = 14;  // flag + value of Day, Month, Year and Male

QByteArray sampleBase() {
    return readFile(QStringLiteral(VANTREL_SOURCE_DIR "/data/Data/Sample.VTX"));
}

// Where each record of a well-formed profile base starts, and where the last one ends.
QList<qsizetype> recordBoundaries(const QByteArray& file) {
    QList<qsizetype> starts;
    qsizetype pos = kHeaderBytes;
    while (pos < file.size()) {
        starts << pos;
        int32_t n = 0;
        std::memcpy(&n, file.constData() + pos, 4);
        pos += 4 + n + kFixedBytes;
    }
    starts << pos;
    return starts;
}

void putInt32(QByteArray& bytes, qsizetype at, int32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
}

struct DamagedFile {
    QString what;
    QByteArray bytes;
    // What a load must find, where the damage makes it certain; bit flips leave it open.
    std::optional<int> readable;
    std::optional<bool> damaged;
    std::optional<int> salvaged; // the profiles a salvage recovers
};

// Record k's name length made to take in its own values and the next `swallowed` records but
// the last one's values, which then read as record k's: every byte is read, nothing is cut.
QByteArray swallowRecords(const QByteArray& good, const QList<qsizetype>& bounds, int k,
                          int swallowed) {
    QByteArray bytes = good;
    const qsizetype lastValues = bounds[k + swallowed + 1] - kFixedBytes;
    putInt32(bytes, bounds[k], int32_t(lastValues - bounds[k] - 4));
    return bytes;
}

QList<DamagedFile> generate(quint32 seed, int count) {
    std::mt19937 random(seed);
    const QByteArray good = sampleBase();
    const QList<qsizetype> bounds = recordBoundaries(good);
    const int records = int(bounds.size()) - 1;
    QList<DamagedFile> files;
    for (int i = 0; i < count; ++i) {
        DamagedFile f;
        switch (random() % 4) {
        case 0: { // the file ends early
            const qsizetype cut = 1 + qsizetype(random() % quint32(good.size() - 1));
            f.what = QStringLiteral("cut at %1").arg(cut);
            f.bytes = good.left(cut);
            if (cut >= kHeaderBytes) {
                int whole = 0;
                while (whole < records && bounds[whole + 1] <= cut)
                    ++whole;
                f.readable = whole;
                f.damaged = bounds[whole] != cut;
            }
            break;
        }
        case 1: { // one bit flipped anywhere
            const qsizetype at = qsizetype(random() % quint32(good.size()));
            const int bit = int(random() % 8);
            f.what = QStringLiteral("bit %1 of byte %2").arg(bit).arg(at);
            f.bytes = good;
            f.bytes[at] = char(f.bytes[at] ^ (1 << bit));
            break;
        }
        case 2: { // a record length that swallows the next records
            const int swallowed = 1 + int(random() % 8);
            const int record = int(random() % quint32(records - swallowed));
            f.what = QStringLiteral("record %1 swallowing %2").arg(record).arg(swallowed);
            f.bytes = swallowRecords(good, bounds, record, swallowed);
            f.readable = record;
            f.damaged = true;
            f.salvaged = records - 1;
            break;
        }
        default: { // a record length that is negative or runs past the end
            const int record = int(random() % quint32(records));
            const qsizetype at = bounds[record];
            const int32_t lengths[] = {-1, INT32_MIN, INT32_MAX, int32_t(good.size() - at)};
            const int32_t length = lengths[random() % 4];
            f.what = QStringLiteral("length %1 in record %2").arg(length).arg(record);
            f.bytes = good;
            putInt32(f.bytes, at, length);
            f.readable = record;
            f.damaged = true;
            f.salvaged = records - 1;
        }
        }
        files << f;
    }
    return files;
}

} // namespace

class TestDamagedBases : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void generatedDamageIsReported() {
        const QList<DamagedFile> files = generate(20261214, 600);
        int damaged = 0;
        for (const DamagedFile& f : files) {
            ProfileTable table;
            const Status loaded = table.loadFromBytes(f.bytes);
            if (f.readable) {
                if (!loaded) // a file cut inside its descriptors may name no field at all
                    continue;
                QVERIFY2(table.count() == *f.readable, qPrintable(f.what));
                QVERIFY2(table.readableCount() == *f.readable, qPrintable(f.what));
                QVERIFY2(table.isDamaged() == *f.damaged, qPrintable(f.what));
            }
            if (!loaded)
                continue;
            damaged += table.isDamaged();
            QVERIFY2(table.isDamaged() == !table.damageReport("X.VTX").isEmpty(),
                     qPrintable(f.what));
            // What was read writes out as a whole base.
            ProfileTable again;
            QVERIFY2(again.loadFromBytes(table.toBytes()), qPrintable(f.what));
            QVERIFY2(!again.isDamaged() && again.count() == table.count(), qPrintable(f.what));
            // A salvage keeps real profiles only, each with a name of the sample base.
            ProfileTable salvaged;
            const Result<SalvageCounts> counts = salvaged.salvageFromBytes(f.bytes);
            QVERIFY2(counts.ok(), qPrintable(f.what));
            if (f.salvaged)
                QVERIFY2(salvaged.count() == *f.salvaged,
                         qPrintable(f.what + QStringLiteral(": %1").arg(salvaged.count())));
            for (int i = 0; i < salvaged.count(); ++i) {
                const ProfileRecord r = salvaged.at(i);
                const bool real =
                    !r.firstLast.isEmpty() && Date{*r.day, *r.month, *r.year}.isAccepted();
                QVERIFY2(real, qPrintable(f.what));
            }
        }
        QVERIFY(damaged > 100);
    }

    // A length of -1 right after the header: nothing is readable, and the base is not empty.
    void lengthMinusOneAfterTheHeader() {
        QByteArray bytes = sampleBase();
        putInt32(bytes, kHeaderBytes, -1);
        const QString base = m_dir.filePath("Minus.VTX");
        writeFile(base, bytes);

        const vantrel::test::CliRun list = runCli({"base", "list", base});
        QCOMPARE(list.exitCode, 1);
        QCOMPARE(list.out, QStringLiteral("[]"));
        QVERIFY2(list.err.startsWith(QStringLiteral("The base %1 is damaged: 0 profiles could "
                                                    "be read")
                                         .arg(base)),
                 qPrintable(list.err));

        const vantrel::test::CliRun add =
            runCli({"base", "add", base, "--name", "New", "--birth", "1990-01-01", "--sex", "M"});
        QCOMPARE(add.exitCode, 1);
        QVERIFY2(add.err.contains(QStringLiteral("nothing was changed")), qPrintable(add.err));
        QCOMPARE(readFile(base), bytes);
    }

    // No changing command writes over a damaged base, whatever the damage.
    void commandsLeaveDamagedBasesAlone() {
        const QString csv = m_dir.filePath("in.csv");
        writeFile(csv, "name,birth,sex\r\nImported,1990-01-01,F\r\n");
        int tried = 0;
        for (const DamagedFile& f : generate(7, 200)) {
            ProfileTable table;
            if (!table.loadFromBytes(f.bytes) || !table.isDamaged() || table.count() < 2)
                continue;
            const QString base = m_dir.filePath("Damaged.VTX");
            writeFile(base, f.bytes);
            const QString someone = table.nameAt(0);
            const QList<QStringList> commands = {
                {"base", "add", base, "--name", "Added", "--birth", "1990-01-01", "--sex", "M"},
                {"base", "edit", base, "--name", someone, "--birth", "1991-02-03"},
                {"base", "delete", base, "--name", someone},
                {"base", "import", base, "--csv", csv},
            };
            for (const QStringList& command : commands) {
                const vantrel::test::CliRun run = runCli(command);
                QVERIFY2(run.exitCode == 1, qPrintable(f.what + ": " + command.join(' ')));
                QVERIFY2(readFile(base) == f.bytes, qPrintable(f.what + ": " + command.join(' ')));
            }
            if (++tried == 6)
                break;
        }
        QCOMPARE(tried, 6);
    }

    // A base whose bytes are all read but do not make whole records is damaged too: a 0-byte
    // file, and a name length that swallows eight profiles. Nothing is written over them.
    void unaccountedBytesAreDamage_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("report");
        const QByteArray good = sampleBase();
        QTest::newRow("0 bytes") << QByteArray()
                                 << QStringLiteral("is damaged: the file is empty (0 bytes)");
        QTest::newRow("eight profiles swallowed")
            << swallowRecords(good, recordBoundaries(good), 3, 8)
            << QStringLiteral("is damaged: 3 profiles could be read");
    }
    void unaccountedBytesAreDamage() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, report);
        const QString base = m_dir.filePath("Unaccounted.VTX");
        writeFile(base, bytes);
        const vantrel::test::CliRun list = runCli({"base", "list", base});
        QCOMPARE(list.exitCode, 1);
        QVERIFY2(list.err.contains(report), qPrintable(list.err));
        const vantrel::test::CliRun add =
            runCli({"base", "add", base, "--name", "New", "--birth", "1990-01-01", "--sex", "M"});
        QCOMPARE(add.exitCode, 1);
        QVERIFY2(add.err.contains(QStringLiteral("nothing was changed")), qPrintable(add.err));
        QCOMPARE(readFile(base), bytes);
    }

    // Salvage reads on past the damage and leaves out what cannot be a profile: the blank
    // records a zeroed page would make, and the swallowing record itself.
    void salvageKeepsOnlyRealProfiles() {
        const QByteArray good = sampleBase();
        const QList<qsizetype> bounds = recordBoundaries(good);
        const int records = int(bounds.size()) - 1;
        ProfileTable sample;
        QVERIFY(sample.loadFromBytes(good));

        // A zeroed 4 KiB page from the middle of record 2 on.
        QByteArray zeroed = good;
        const qsizetype pageStart = bounds[2] + 3;
        const qsizetype pageEnd = std::min(pageStart + 4096, good.size());
        zeroed.replace(pageStart, pageEnd - pageStart, QByteArray(pageEnd - pageStart, '\0'));
        int outside = 0;
        for (int r = 0; r < records; ++r)
            outside += bounds[r + 1] <= pageStart || bounds[r] >= pageEnd;

        const struct {
            QByteArray bytes;
            int salvaged;
        } cases[] = {{zeroed, outside}, {swallowRecords(good, bounds, 3, 8), records - 1}};
        int n = 0;
        for (const auto& c : cases) {
            const QString base = m_dir.filePath(QStringLiteral("Real%1.VTX").arg(n));
            const QString out = m_dir.filePath(QStringLiteral("Real%1-saved.VTX").arg(n++));
            writeFile(base, c.bytes);
            const vantrel::test::CliRun run = runCli({"base", "salvage", base, "--out", out});
            QCOMPARE(run.exitCode, 0);
            const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
            QCOMPARE(json["salvaged"].toInt(), c.salvaged);
            QCOMPARE(json["dropped"].toInt(), 0);
            QVERIFY(json["skippedBytes"].toInt() > 0);
            ProfileTable saved;
            QVERIFY(saved.load(out));
            QCOMPARE(saved.count(), c.salvaged);
            for (int i = 0; i < saved.count(); ++i) {
                const ProfileRecord r = saved.at(i);
                const int at = sample.indexOf(r.firstLast);
                QVERIFY2(at >= 0, qPrintable(r.firstLast));
                QCOMPARE(r, (ProfileRecord{sample.at(at).firstLast, sample.at(at).day,
                                           sample.at(at).month, sample.at(at).year,
                                           sample.at(at).male, r.recId}));
            }
            QCOMPARE(readFile(base), c.bytes);
        }
    }

    void salvageWritesTheReadableProfilesToANewBase() {
        const QByteArray good = sampleBase();
        const QList<qsizetype> bounds = recordBoundaries(good);
        const QString base = m_dir.filePath("Cut.VTX");
        writeFile(base, good.left(bounds[5] + 3)); // five whole records and a cut one
        const QString out = m_dir.filePath("Saved.VTX");

        const vantrel::test::CliRun run = runCli({"base", "salvage", base, "--out", out});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(json["salvaged"].toInt(), 5);
        QCOMPARE(json["damaged"].toBool(), true);
        QCOMPARE(json["unreadBytes"].toInt(), 3);
        QCOMPARE(json["dropped"].toInt(), 0);
        QCOMPARE(json["skippedBytes"].toInt(), 3);
        ProfileTable saved;
        QVERIFY(saved.load(out));
        QCOMPARE(saved.count(), 5);
        QVERIFY(!saved.isDamaged());
        QCOMPARE(readFile(base), good.left(bounds[5] + 3));

        // Never over an existing file, not even the damaged base itself.
        const QByteArray before = readFile(out);
        for (const QString& target : {out, base}) {
            const vantrel::test::CliRun again = runCli({"base", "salvage", base, "--out", target});
            QCOMPARE(again.exitCode, 1);
            QVERIFY2(again.err.contains(QStringLiteral("already exists")), qPrintable(again.err));
        }
        QCOMPARE(readFile(out), before);
    }

    // The library refuses too: a damaged table replaces no file, but saves under a new name.
    void damagedTableSavesOnlyUnderANewName() {
        const QByteArray good = sampleBase();
        const QString base = m_dir.filePath("Lib.VTX");
        writeFile(base, good.left(good.size() - 1));
        ProfileTable table;
        QVERIFY(table.load(base));
        QVERIFY(table.isDamaged());
        QVERIFY(table.append({QStringLiteral("Zed"), 1, 1, 1990, true}));
        const Status over = table.save(base);
        QVERIFY(!over);
        QVERIFY2(over.message().contains(QStringLiteral("save it under a new name")),
                 qPrintable(over.message()));
        QCOMPARE(readFile(base), good.left(good.size() - 1));
        QVERIFY(table.save(m_dir.filePath("Lib2.VTX")));
    }
};

QTEST_GUILESS_MAIN(TestDamagedBases)
#include "test_damaged_bases.moc"
