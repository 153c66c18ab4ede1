// ProfileTable: sorted order under every change, lookups by name, code pages, loading the
// selected profile, and whole-file loads and saves.
#include "DatasetBytes.h"
#include "ProfileLoading.h"
#include "ProfileTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantrel;

namespace {

// Lists the names by table index, so one comparison with a literal list checks both the content
// and the order.
QStringList names(const ProfileTable& table) {
    QStringList list;
    for (int i = 0; i < table.count(); ++i)
        list << table.nameAt(i);
    return list;
}

// Takes the name as UTF-8 and leaves recId at its default, since the table numbers records itself
// as they are appended.
ProfileRecord person(const char* name, int16_t day = 1, int16_t month = 1, int32_t year = 1980,
                     bool male = true) {
    return {QString::fromUtf8(name), day, month, year, male};
}

// True only if the file opened and took all the bytes. The QFile closes as it goes out of scope,
// so a reader can open the file straight after the call.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same empty array as an empty file, so the result is
// meaningful only against content that is not empty.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The tests feed a table in two ways: append for small cases, and raw bytes from DatasetBytes
// where the file's order or damage matters. They then read back names, record numbers and the
// cursor. Record numbers start at 1 and follow load or append order, which is how a test can tell
// equal names apart.
class TestProfileTable : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots. The fixed C locale keeps results from
    // depending on the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // A file in any order loads sorted without regard to case; equal names keep load order,
    // and a save writes that order.
    void loadSorts() {
        DatasetBytes file;
        file.header().profileDescriptors();
        // The day doubles as a mark of the place in the file: "anna" gets 2, "Anna" 4 and "ANNA"
        // 6, so the checks below can tell which record landed where.
        int day = 1;
        for (const char* name : {"Zack", "anna", "bob", "Anna", "Carl", "ANNA", "Aaron"})
            file.profile(name, int16_t(day++), 1, 1980, true);
        ProfileTable table;
        QVERIFY(table.loadFromBytes(file.bytes));
        const QStringList sorted{"Aaron", "anna", "Anna", "ANNA", "bob", "Carl", "Zack"};
        QCOMPARE(names(table), sorted);
        QCOMPARE(table.currentIndex(), 0);
        QCOMPARE(table.at(2).day, 4); // the second "anna" of the file
        QCOMPARE(table.at(2).recId, 4);
        ProfileTable again;
        // Saving and loading again must not disturb the order of the equal names. The day is
        // checked rather than recId, because a load numbers records afresh: "Anna" was 4 and is
        // now the third record.
        QVERIFY(again.loadFromBytes(table.toBytes()));
        QCOMPARE(names(again), sorted);
        QCOMPARE(again.at(2).day, 4);
    }

    // Large loads compute keys and sort on two threads; the result is the same order.
    void largeLoadSorts() {
        // Tied to the table's own constant, so the load stays above the threshold if that value
        // changes.
        const int n = int(ProfileTable::kParallelRecords) + 1001;
        DatasetBytes file;
        file.header().profileDescriptors();
        // A fixed seed gives the same file on every run. The arithmetic is unsigned, so overflow
        // wraps around and is well defined.
        uint32_t x = 12345;
        for (int i = 0; i < n; ++i) {
            x = x * 1103515245u + 12345u;
            // Few distinct names in several letter cases, so equal names are plentiful; half of
            // them start with a digit.
            QByteArray name = "Name " + QByteArray::number((x >> 8) % 5000);
            // Bit 16 picks the letter case, so "Name 12" and "NAME 12" can both occur and have to
            // sort as equal.
            if (x & 0x10000)
                name = name.toUpper();
            if (i % 2 == 0) // keys that differ in their first byte as well
                name = QByteArray::number(i % 7) + name;
            file.profile(name.constData(), int16_t(1 + i % 28), 1, 1900 + i % 100, true);
        }
        ProfileTable table;
        QVERIFY(table.loadFromBytes(file.bytes));
        QCOMPARE(table.count(), n);
        // The expected order comes from keys computed here, one name at a time, and not from
        // anything the table kept while sorting on two threads.
        NameCollator collator;
        QByteArray previousKey = collator.sortKey(table.nameAt(0));
        for (int i = 1; i < n; ++i) {
            const QByteArray key = collator.sortKey(table.nameAt(i));
            const int c = compareSortKeys(reinterpret_cast<const uint8_t*>(previousKey.constData()),
                                          uint32_t(previousKey.size()),
                                          reinterpret_cast<const uint8_t*>(key.constData()),
                                          uint32_t(key.size()));
            // Neighbours with equal keys must have rising record numbers. Using >= also catches a
            // record that turns up twice in a row.
            if (c > 0 || (c == 0 && table.at(i - 1).recId >= table.at(i).recId))
                QFAIL(qPrintable(QStringLiteral("out of order at %1").arg(i)));
            previousKey = key;
        }
    }

    // Names that agree in far more than the first eight bytes of their sort keys are ordered
    // by their whole keys, then by record number: at load, as records are added, and where the
    // table looks a name up. `expected` is the order of the file's records (1 is the first).
    void longCommonStartsOrderByWholeKeys_data() {
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QString>("added"); // equal to a run of names without regard to case
        QTest::addColumn<int>("runStart");  // where that run starts
        // Record 6, "…Ann", is the start of the others' "Anna" and comes first. Records 2, 4 and 5
        // are one name in three letter cases and fill places 1 to 3, so runStart is 1; "Änna"
        // follows them, then "Zoe".
        QTest::newRow("windows-1252")
            << "windows-1252"
            << QStringList{"Maximilian Alexander Zoe",  "maximilian alexander anna",
                           "Maximilian Alexander Änna", "MAXIMILIAN ALEXANDER ANNA",
                           "Maximilian Alexander Anna", "Maximilian Alexander Ann"}
            << QList<int>{6, 2, 4, 5, 3, 1} << "maximilian alexander ANNA" << 1;
        // "Ёлкина" sorts before "Иван", which in turn is the start of "Ивановна". That leaves
        // records 1, 2 and 4 as the run, starting at place 2.
        QTest::newRow("windows-1251")
            << "windows-1251"
            << QStringList{"Александра Владимировна Ивановна", "александра владимировна ивановна",
                           "Александра Владимировна Иван",     "АЛЕКСАНДРА ВЛАДИМИРОВНА ИВАНОВНА",
                           "Александра Владимировна Юрьевна",  "Александра Владимировна Ёлкина"}
            << QList<int>{6, 3, 1, 2, 4, 5} << "александра владимировна ИВАНОВНА" << 2;
        // Accents split the runs: "Wojcik" (3 and 5) comes before "Wójcik" (1 and 2). The added
        // name has a plain O and so belongs to the first run, at 0.
        QTest::newRow("windows-1250")
            << "windows-1250"
            << QStringList{"Przemysław Władysław Wójcik", "PRZEMYSŁAW WŁADYSŁAW WÓJCIK",
                           "Przemysław Władysław Wojcik", "Przemysław Władysław Wójcikowa",
                           "przemysław władysław wojcik"}
            << QList<int>{3, 5, 1, 2, 4} << "PRZEMYSŁAW WŁADYSŁAW WOJCIK" << 0;
    }
    void longCommonStartsOrderByWholeKeys() {
        QFETCH(QString, codePage);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, expected);
        QFETCH(QString, added);
        QFETCH(int, runStart);
        const CodePage page = *CodePage::find(codePage);
        DatasetBytes file;
        file.header().profileDescriptors();
        // The file holds bytes of the code page, so each name is encoded with the same page that
        // the table decodes with.
        for (const QString& name : names)
            file.profile(page.encode(name)->constData(), 1, 1, 1980, true);
        ProfileTable table(page);
        QVERIFY(table.loadFromBytes(file.bytes));
        QList<int> order;
        for (int i = 0; i < table.count(); ++i)
            order << table.at(i).recId;
        QCOMPARE(order, expected);
        // An added name equal to a run of names goes after the run; a lookup finds its first.
        QVERIFY(table.append(ProfileRecord{added, 1, 1, 1980, true}));
        // The run now holds the file's equal names and the added one. In the windows-1252 row it
        // is places 1 to 4, with the new record at 4, where the cursor must also stand.
        const std::vector<int> run = table.indexesOf(added.toLower());
        QVERIFY(run.size() >= 2);
        QCOMPARE(run.front(), runStart);
        QCOMPARE(table.nameAt(run.back()), added);
        QCOMPARE(table.currentIndex(), run.back());
        // The exact spelling sits at the end of the run, yet the lookup must return the first name
        // that is equal without regard to case.
        QCOMPARE(table.indexOf(added), runStart);

        // Many copies go through the sort's longer paths: names take the places of the order
        // above, equal names (those of one run) in the file's order.
        auto rank = [&](const QString& name) {
            // Gives the place of the first expected name equal to this one, so all spellings of a
            // run share a rank: in the windows-1252 row each "anna" gives 1. `expected` counts
            // records from 1, hence the - 1.
            for (int k = 0; k < expected.size(); ++k)
                if (names[expected[k] - 1].compare(name, Qt::CaseInsensitive) == 0)
                    return k;
            return -1;
        };
        DatasetBytes many;
        many.header().profileDescriptors();
        // Thirty copies of five or six names make 150 or 180 records, and each copy repeats the
        // whole list, so equal names lie far apart in the file.
        for (int copy = 0; copy < 30; ++copy)
            for (const QString& name : names)
                many.profile(page.encode(name)->constData(), int16_t(1 + copy), 1, 1980, true);
        ProfileTable big(page);
        QVERIFY(big.loadFromBytes(many.bytes));
        QCOMPARE(big.count(), 30 * int(names.size()));
        for (int i = 1; i < big.count(); ++i) {
            const int before = rank(big.nameAt(i - 1));
            const int here = rank(big.nameAt(i));
            // Ranks may not fall, and within one rank the record numbers must rise. This checks
            // the order without spelling out a list for the larger table.
            QVERIFY2(before < here || (before == here && big.at(i - 1).recId < big.at(i).recId),
                     qPrintable(QStringLiteral("at %1").arg(i)));
        }
    }

    // Files in the layout this program writes are read by a reader of their own: whatever the
    // records hold, the table and what the load reports are those of the general reader, which
    // reads the same records behind another version number.
    void standardLayoutReadsAsAnyOther_data() {
        QTest::addColumn<QByteArray>("records");
        // Good records that sit on the edges: an empty name, a name of exactly 40 letters, fields
        // marked as null, and a last field of 2 where the others have 0 or 1.
        auto some = [] {
            DatasetBytes r;
            r.profile("Zoe", 3, 4, 1990, false).profile("anna", 1, 2, 1980, true);
            r.profile("", 5, 6, 2000, true).profile("Anna", 7, 8, 1970, false);
            r.profile("Abcdefghijklmnopqrstuvwxyzabcdefghijklmn", 9, 9, 1999, true);
            r.string("Nulls").fixed(int16_t(1), false).fixed(int16_t(2), false);
            r.fixed(int32_t(3), false).fixed(uint16_t(1), false);
            r.string("Sex two")
                .fixed(int16_t(1))
                .fixed(int16_t(1))
                .fixed(int32_t(1))
                .fixed(uint16_t(2));
            return r.bytes;
        };
        QTest::newRow("whole records") << some();
        QTest::newRow("no records") << QByteArray();
        // The added record ends after its name, with none of its four fixed fields.
        QTest::newRow("a cut last record") << some() + DatasetBytes().string("Cut").bytes;
        QByteArray zeroInside = DatasetBytes().profile("Ab", 1, 1, 1980, true).bytes;
        // The text starts at byte 4, after the length, so byte 5 is the "b" of "Ab". The stored
        // length still counts it.
        zeroInside[5] = 0;
        // Good records follow the odd one, so the two readers must also agree on how they go on
        // after it, or on where they stop.
        QTest::newRow("a zero inside a name") << some() + zeroInside + some();
        // Built by hand because each fixed field is a flag byte followed by its value: here the
        // flag before the month is 2, which is neither null nor set.
        QTest::newRow("a flag of 2")
            << some() + DatasetBytes().string("X").fixed(int16_t(1)).bytes + '\2' +
                   DatasetBytes().raw(int16_t(1)).fixed(int32_t(1980)).fixed(uint16_t(0)).bytes;
        QByteArray tooLong =
            DatasetBytes().profile(QByteArray(45, 'L').constData(), 1, 1, 1980, true).bytes;
        QTest::newRow("a name over 40 characters") << some() + tooLong + some();
        QByteArray zeroLength = DatasetBytes().profile("", 1, 1, 1980, true).bytes;
        // An empty name is normally stored with a length that counts its closing zero. Setting the
        // length to 0 and removing byte 4, that zero, gives a record whose length and content
        // still agree.
        zeroLength[0] = 0;
        zeroLength.remove(4, 1);
        QTest::newRow("a name length of 0") << some() + zeroLength + some();
    }
    void standardLayoutReadsAsAnyOther() {
        QFETCH(QByteArray, records);
        DatasetBytes standard;
        standard.header().profileDescriptors();
        DatasetBytes other;
        other.header(1.75).profileDescriptors();
        ProfileTable a;
        ProfileTable b;
        DatasetReadResult ra;
        DatasetReadResult rb;
        // Both tables get the same record bytes and only the version in front differs, so any
        // difference in the results comes from the reader that was chosen.
        const Status sa = a.loadFromBytes(standard.bytes + records, &ra);
        const Status sb = b.loadFromBytes(other.bytes + records, &rb);
        // Some rows may well fail to load. The test does not say which; it asks only that both
        // readers give the same answer and the same report.
        QCOMPARE(bool(sa), bool(sb));
        QCOMPARE(ra.records, rb.records);
        QCOMPARE(ra.boundFields, rb.boundFields);
        QCOMPARE(ra.descriptors, rb.descriptors);
        QCOMPARE(ra.cutRecord, rb.cutRecord);
        QCOMPARE(int(ra.damage), int(rb.damage));
        QCOMPARE(ra.unreadBytes, rb.unreadBytes);
        QCOMPARE(a.isDamaged(), b.isDamaged());
        QCOMPARE(a.count(), b.count());
        for (int i = 0; i < a.count(); ++i)
            QCOMPARE(a.at(i), b.at(i));
    }

    // A file of several read pieces loads as the same bytes in memory do, records cut at the
    // pieces' edges included, and its identity is that of the file; a file of another layout
    // or a damaged one is read whole by the general reader, with the same result.
    void filesReadInPieces_data() {
        QTest::addColumn<double>("version");
        QTest::addColumn<int>("cutBytes"); // taken off the end of the file
        QTest::newRow("this program's layout") << 1.8 << 0;
        // The last two fields take 5 and 3 bytes with their flags, so cutting 7 stays inside the
        // last record and the ones before it remain whole.
        QTest::newRow("a cut last record") << 1.8 << 7;
        QTest::newRow("another version") << 1.75 << 0;
    }
    void filesReadInPieces() {
        QFETCH(double, version);
        QFETCH(int, cutBytes);
        DatasetBytes file;
        file.header(version).profileDescriptors();
        QByteArray name;
        // Runs until the file is at least three read pieces long. Between 0 and 22 trailing
        // letters vary the record length, so the edges of the pieces fall at different points
        // within records.
        for (int i = 0; file.bytes.size() < 3 * ProfileTable::kReadPieceBytes; ++i) {
            // Multiplying by 7919 modulo 100,003 scatters the numbers, so the file does not arrive
            // already sorted. The longest name has 28 characters, well under the limit of 40.
            name =
                QByteArray("P") + QByteArray::number(i * 7919 % 100'003) + QByteArray(i % 23, 'x');
            file.profile(name.constData(), int16_t(1 + i % 28), int16_t(1 + i % 12), 1900 + i % 120,
                         i % 3 == 0);
        }
        file.bytes.chop(cutBytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Large.VTX"));
        QVERIFY(writeFile(path, file.bytes));
        ProfileTable fromFile;
        QVERIFY(fromFile.load(path));
        ProfileTable fromBytes;
        QVERIFY(fromBytes.loadFromBytes(file.bytes));
        QCOMPARE(fromFile.count(), fromBytes.count());
        // Guards the test itself: two empty or very short tables would also compare as equal.
        QVERIFY(fromFile.count() > 50'000);
        for (int i = 0; i < fromFile.count(); ++i)
            if (fromFile.at(i) != fromBytes.at(i))
                QFAIL(qPrintable(QStringLiteral("record %1 differs").arg(i)));
        QCOMPARE(fromFile.isDamaged(), cutBytes > 0);
        // Both reports are asked for with the same path, so the texts can differ only through what
        // each load found.
        QCOMPARE(fromFile.damageReport(path), fromBytes.damageReport(path));
        // The identity gathered while reading piece by piece must equal one taken from the
        // finished file in a separate pass.
        QCOMPARE(fromFile.loadedIdentity(), *FileIdentity::current(path, kMaxDatasetFileBytes));
        QCOMPARE(fromFile.loadedIdentity().size, file.bytes.size());
    }

    void accentsAndCase() {
        ProfileTable table;
        // Accented letters sort with their base letters: "Ágnes" falls between "Aaron" and "anna",
        // and "Émile" before "Jose". By character codes they would come after "zack".
        for (const char* name : {"Zoë Müller", "anna", "Bob", "Ágnes Kovács", "Émile", "Aaron",
                                 "zack", "José Álvarez", "Jose"})
            QVERIFY(table.append(person(name)));
        QCOMPARE(names(table), (QStringList{"Aaron", "Ágnes Kovács", "anna", "Bob", "Émile", "Jose",
                                            "José Álvarez", "zack", "Zoë Müller"}));
    }

    // Appending, renaming and removing keep the order at once; the changed record is current.
    void changesKeepOrder() {
        ProfileTable table;
        for (const char* name : {"Carl", "Anna", "Eve"})
            QVERIFY(table.append(person(name)));
        QCOMPARE(table.currentIndex(), 2); // Eve
        QVERIFY(table.append(person("bea")));
        QCOMPARE(table.currentIndex(), 1);
        QCOMPARE(names(table), (QStringList{"Anna", "bea", "Carl", "Eve"}));

        // "Eve" is at 3 and moves to 0 under its new name. The cursor has to follow the record and
        // not stay at the old index.
        QVERIFY(table.edit(table.indexOf(QStringLiteral("Eve")), person("Aaron", 2, 3, 1990)));
        QCOMPARE(names(table), (QStringList{"Aaron", "Anna", "bea", "Carl"}));
        QCOMPARE(table.currentIndex(), 0);
        QCOMPARE(table.current().year, 1990);

        // Removing "Anna" puts the cursor on the record that took its place, "bea" at 1, although
        // it stood at 0 before.
        table.remove(1);
        QCOMPARE(names(table), (QStringList{"Aaron", "bea", "Carl"}));
        QCOMPARE(table.currentIndex(), 1);
        // "Carl" was the last record, so nothing takes its place and the cursor falls back to the
        // new last one.
        table.remove(2);
        QCOMPARE(table.currentIndex(), 1);
        table.remove(0);
        table.remove(0);
        QVERIFY(table.isEmpty());
        // An empty table has no current record: the index is -1, and first() reports failure.
        QCOMPARE(table.currentIndex(), -1);
        QVERIFY(!table.first());
    }

    // Equal names keep record-number order also when one of them is renamed back and forth.
    void equalNamesByRecordNumber() {
        ProfileTable table;
        QVERIFY(table.append(person("anna", 1)));
        QVERIFY(table.append(person("Anna", 2)));
        QVERIFY(table.append(person("ANNA", 3)));
        QVERIFY(table.edit(0, person("Zed", 1)));
        // An append would go after its equals because its number is the highest. This record kept
        // number 1 through both renames, so it returns to the front of the run.
        QVERIFY(table.edit(table.indexOf(QStringLiteral("zed")), person("anna", 1)));
        QCOMPARE(names(table), (QStringList{"anna", "Anna", "ANNA"}));
        QCOMPARE(table.at(0).recId, 1);
    }

    void locate() {
        ProfileTable table;
        // The sorted order is "anna", "Anna", "Bob", "Zoë", which gives the indexes 0 to 3 used
        // below.
        for (const char* name : {"Bob", "anna", "Anna", "Zoë"})
            QVERIFY(table.append(person(name)));
        QCOMPARE(table.locate(QStringLiteral("ANNA")), 0); // the first of the equal names
        QCOMPARE(table.locate(QStringLiteral("zoË")), 3);
        QCOMPARE(table.currentIndex(), 3);
        // The start of a name is not a match: "Ann" finds neither "anna" nor "Anna".
        QCOMPARE(table.locate(QStringLiteral("Ann")), -1);
        QCOMPARE(table.currentIndex(), 3); // a miss leaves the cursor
        QCOMPARE(table.indexesOf(QStringLiteral("anna")), (std::vector<int>{0, 1}));
        QCOMPARE(table.indexOf(QStringLiteral("Zoe")), -1); // accents count
    }

    void loadProfileByName() {
        ProfileTable table;
        QVERIFY(table.append(person("Anna", 5, 3, 1975, false)));
        QVERIFY(table.append(person("Bob", 9, 12, 1960, true)));
        Profile p;
        // The target date and day count are set beforehand to show that loading a record replaces
        // only the personal data.
        p.targetDay = 14;
        p.targetMonth = 12;
        p.targetYear = 2026;
        p.dayCount = 77;
        LoadProfileByName(p, table, QStringLiteral("anna"));
        QCOMPARE(p.name, QStringLiteral("Anna"));
        QCOMPARE(p.birth(), (Date{5, 3, 1975}));
        QVERIFY(!p.male);
        QCOMPARE(table.currentIndex(), 0);
        QCOMPARE(p.target(), (Date{14, 12, 2026}));
        QCOMPARE(p.dayCount, 77);

        // The profile still holds "Anna" from the first call, so "Bob" below proves that a miss
        // loads the current record and does not simply leave the profile alone.
        table.setCurrentIndex(1);
        LoadProfileByName(p, table, QStringLiteral("Nobody"));
        QCOMPARE(p.name, QStringLiteral("Bob")); // the current record when no name matches
        QCOMPARE(table.currentIndex(), 1);
    }

    void storableNames_data() {
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored"); // empty: refused
        QTest::addColumn<QString>("message");
        // The byte string is split before "ez" because a hex escape takes every hex digit that
        // follows, and "e" would be read as part of \xF1.
        QTest::newRow("1252 accents") << "windows-1252"
                                      << "Zoë Ñúñez"
                                      << QByteArray("Zo\xEB \xD1\xFA\xF1"
                                                    "ez")
                                      << "";
        QTest::newRow("1252 euro") << "windows-1252"
                                   << "€ Œ" << QByteArray("\x80 \x8C") << "";
        QTest::newRow("1251 Cyrillic")
            << "windows-1251"
            << "Иван Ёж" << QByteArray("\xC8\xE2\xE0\xED \xA8\xE6") << "";
        QTest::newRow("1250 Czech") << "windows-1250"
                                    << "Dvořák" << QByteArray("Dvo\xF8\xE1k") << "";
        // The message names each refused character once, in the order of first appearance,
        // although "И", "в" and "а" occur twice in the name.
        QTest::newRow("Cyrillic in 1252")
            << "windows-1252"
            << "Иван Ива" << QByteArray()
            << "The name \"Иван Ива\" has characters that code page windows-1252 cannot store: "
               "\"И\", \"в\", \"а\", \"н\"";
        // The emoji is two UTF-16 units in a QString, but the message must show it as one
        // character.
        QTest::newRow("emoji")
            << "windows-1251"
            << "Аня 😀" << QByteArray()
            << "The name \"Аня 😀\" has characters that code page windows-1251 cannot store: \"😀\"";
        // The zero is shown as \0 in the message, and its position counts from 1, so it stands at
        // 2 after the "A".
        QTest::newRow("zero character")
            << "windows-1252" << QString(QStringLiteral("A") + QChar(0) + QStringLiteral("B"))
            << QByteArray()
            << QStringLiteral("The name \"A\\0B\" has a control character (U+0000) at position 2; "
                              "names cannot hold control characters");
        // Each é takes one byte in the code page, so 40 of them just fit; in UTF-8 they would need
        // 80 bytes. The next row is one character over the limit.
        QTest::newRow("40 characters")
            << "windows-1252" << QString(40, QChar(0xE9)) << QByteArray(40, '\xE9') << "";
        QTest::newRow("41 characters")
            << "windows-1252" << QString(41, QLatin1Char('a')) << QByteArray()
            << "The name \"" + QString(41, QLatin1Char('a')) +
                   "\" has 41 characters, more than the 40 it can hold";
    }
    void storableNames() {
        QFETCH(QString, codePage);
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        QFETCH(QString, message);
        ProfileTable table(*CodePage::find(codePage));
        const Status status = table.append({name, 1, 1, 1990, true});
        // An empty `stored` marks a row that must be refused, with the exact message and without
        // leaving a partial record in the table.
        if (stored.isEmpty()) {
            QVERIFY(!status.ok());
            QCOMPARE(status.message(), message);
            QVERIFY(table.isEmpty());
            return;
        }
        QVERIFY2(status.ok(), qPrintable(status.message()));
        const QByteArray bytes = table.toBytes();
        // The only record's text starts at byte 89. One byte more than the name is compared, so
        // the closing zero is checked too.
        QCOMPARE(bytes.mid(85 + 4, stored.size() + 1), stored + '\0');
        ProfileTable read(*CodePage::find(codePage));
        QVERIFY(read.loadFromBytes(bytes));
        QCOMPARE(read.nameAt(0), name);
    }

    void unknownCodePages() {
        // The two refusals differ: a name that is not known at all, and a known encoding that does
        // not map each character to one byte.
        QCOMPARE(CodePage::find(QStringLiteral("windows-9999")).message(),
                 QStringLiteral("unknown code page 'windows-9999'"));
        QCOMPARE(CodePage::find(QStringLiteral("utf-8")).message(),
                 QStringLiteral("'utf-8' is not a single-byte code page"));
        // Every page the class offers in its own list must also be one that find accepts.
        for (const QString& name : CodePage::windowsCodePages())
            QVERIFY2(CodePage::find(name), qPrintable(name));
    }

    // Every byte of a code page reads and writes back unchanged, unassigned ones included.
    void everyByteRoundTrips() {
        for (const char* name : {"windows-1252", "windows-1251", "windows-874"}) {
            const CodePage page = *CodePage::find(QString::fromLatin1(name));
            QByteArray all;
            // Starts at 1 because a zero byte ends a stored name. Bytes without an assigned
            // character matter too: if one were lost, a file written elsewhere would change on its
            // next save.
            for (int b = 1; b < 256; ++b)
                all += char(b);
            // encode returns an optional, so a refused byte fails this comparison just as a
            // changed one does.
            QCOMPARE(page.encode(page.decode(all)), std::optional<QByteArray>(all));
        }
    }

    void fileRoundTrip() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Family.VTX"));
        ProfileTable table;
        QVERIFY(table.append(person("Zoë Müller", 29, 2, 2000, false)));
        // An empty name with nearly every field null checks that null survives the file and does
        // not come back as 0 or false.
        QVERIFY(table.append({QString(), std::nullopt, 7, std::nullopt, std::nullopt, 0}));
        QVERIFY(table.append(person("José Álvarez", 31, 12, 1920, true)));
        QVERIFY(table.save(path));
        ProfileTable read;
        QVERIFY(read.load(path));
        QCOMPARE(read.count(), 3);
        for (int i = 0; i < 3; ++i) {
            ProfileRecord expected = table.at(i);
            // The table holds the empty name, "José" and "Zoë", appended as 2, 3 and 1. Loading
            // the sorted file numbers them 1, 2 and 3, so only recId may differ.
            expected.recId = i + 1; // numbered again in load order
            QCOMPARE(read.at(i), expected);
        }
        QCOMPARE(readFile(path), table.toBytes());
    }

    void loadFailures() {
        QTemporaryDir dir;
        ProfileTable table;
        // This record must outlive both failed loads below: a load that fails leaves the table's
        // content as it was.
        QVERIFY(table.append(person("Kept")));
        const QString missing = dir.filePath(QStringLiteral("Missing.VTX"));
        Status s = table.load(missing);
        QCOMPARE(s.message(),
                 QStringLiteral("Cannot open %1: No such file or directory").arg(missing));
        const QString damaged = dir.filePath(QStringLiteral("Damaged.VTX"));
        QVERIFY(writeFile(damaged, DatasetBytes()
                                       .header()
                                       .count(1)
                                       .raw(int32_t(2))
                                       .raw(uint16_t(2))
                                       .raw(uint16_t(300))
                                       .bytes));
        s = table.load(damaged);
        // For damaged content the path leads the message, while a file that cannot be opened is
        // reported with the system's own reason.
        QCOMPARE(s.message(), damaged + QStringLiteral(": The data is incorrect"));
        QCOMPARE(names(table), QStringList{"Kept"});
    }

    // A save that fails part way leaves the previous file whole. A file size limit makes the
    // write fail even for root, whom a read-only folder does not stop.
    void failedSaveKeepsOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Base.VTX"));
        ProfileTable small;
        QVERIFY(small.append(person("Anna")));
        QVERIFY(small.save(path));
        const QByteArray before = readFile(path);

        ProfileTable big;
        // Each name alone takes at least 8 bytes, so 2000 records come to far more than the 4096
        // bytes allowed below.
        for (int i = 0; i < 2000; ++i)
            QVERIFY(big.append(person(qPrintable(QStringLiteral("Person %1").arg(i)))));
        rlimit old{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
        // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, the write returns an error instead, so this must come before the limit is set.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old;
        // Only the soft limit is lowered. The hard limit stays, so the old value can be put back
        // without special rights.
        limit.rlim_cur = 4096;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        const Status status = big.save(path);
        // The limit covers the whole process, the test's own output included, so it is lifted
        // before any check that could leave the function.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!status.ok());
        QVERIFY2(status.message().startsWith(QStringLiteral("Cannot save ") + path),
                 qPrintable(status.message()));
        QCOMPARE(readFile(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Base.VTX"}); // no leftovers
    }

    // The identity taken at load tells whether another program changed the file since, even
    // when it kept the size and put the modification time back.
    void fileIdentityNoticesAnotherWriter() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Base.VTX"));
        ProfileTable table;
        QVERIFY(table.append(person("Anna")));
        QVERIFY(table.save(path));
        ProfileTable read;
        QVERIFY(read.load(path));
        const FileIdentity id = read.loadedIdentity();
        QVERIFY(id.exists);
        QCOMPARE(id.size, readFile(path).size());
        // The fallback is the opposite of the expected answer here and in the checks below, so an
        // identity check that itself fails can never pass as a correct result.
        QCOMPARE(id.stillMatches(path, kMaxDatasetFileBytes).valueOr(false), true);

        // The times have to be read before the other table saves over the file, since they are put
        // back afterwards.
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
        ProfileTable other;
        // "Bert" is as long as "Anna" and the other fields are the same, so the size cannot give
        // the change away.
        QVERIFY(other.append(person("Bert")));
        QVERIFY(other.save(path));
        QCOMPARE(id.stillMatches(path, kMaxDatasetFileBytes).valueOr(true), false);
        const timespec times[2] = {before.st_atim, before.st_mtim};
        // utimensat sets the access and modification times but not the inode's change time, and
        // the content stays different, so the change can still be noticed.
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        QCOMPARE(id.stillMatches(path, kMaxDatasetFileBytes).valueOr(true), false);

        QVERIFY(QFile::remove(path));
        // A file that is gone counts as a plain mismatch and not as an error: with an error,
        // valueOr would return true and the check would fail.
        QCOMPARE(id.stillMatches(path, kMaxDatasetFileBytes).valueOr(true), false);
    }

    void saveIntoReadOnlyFolder() {
        // Root is not held back by folder permissions, so the save would succeed. The file size
        // limit test above covers a failing write in that case.
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Base.VTX"));
        ProfileTable table;
        QVERIFY(table.append(person("Anna")));
        QVERIFY(table.save(path));
        const QByteArray before = readFile(path);
        // Changes the table, so that a save which did go through would show up as different bytes.
        QVERIFY(table.append(person("Bob")));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        const Status status = table.save(path);
        // Restored before the checks, so that QTemporaryDir can delete its content even when one
        // of them fails.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!status.ok());
        QCOMPARE(readFile(path), before);
    }
};

QTEST_GUILESS_MAIN(TestProfileTable)
#include "test_profile_table.moc"
