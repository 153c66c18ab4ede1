// The dataset file layout byte for byte, and how the reader treats unusual and damaged files.
#include "DatasetBytes.h"
#include "DatasetTable.h"
#include "ProfileTable.h"

#include <QTest>

using namespace vantrel;

namespace {

// Adjacent literals join with no space between them, which is harmless because the spaces go
// before the digits are paired.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Expected bytes are written out by hand rather than built with DatasetBytes, so the writer is
// held to a fixed layout. A change needed here means that newly written bases differ from existing
// ones.
const char* const kProfileHeader =
    "56 65 72 CD CC CC CC CC CC FC 3F 05 00 00 00 29 00 00 00 01 00 0A 00 46 69 72 73 74 4C 61"
    "73 74 00 02 00 00 00 02 00 04 00 44 61 79 00 02 00 00 00 02 00 06 00 4D 6F 6E 74 68 00 04"
    "00 00 00 03 00 05 00 59 65 61 72 00 02 00 00 00 05 00 05 00 4D 61 6C 65 00";
const char* const kAnnaRecord =
    "05 00 00 00 41 6E 6E 61 00 01 05 00 01 03 00 01 B7 07 00 00 01 00 00";

// The table in one line: name|day|month|year|sex per record, "~" for a null value.
QString summary(const ProfileTable& table) {
    // One string per table lets a whole load be compared at once. A table without records gives an
    // empty string, which is what the data rows expect when nothing could be read.
    QStringList lines;
    for (int i = 0; i < table.count(); ++i) {
        const ProfileRecord r = table.at(i);
        // The value is read only when it is present, so a null day shows as "~" and is never
        // confused with 0.
        auto n = [](const auto& v) { return v ? QString::number(*v) : QStringLiteral("~"); };
        // A null name shows as "~" and an empty but non-null one as nothing, so the two can be
        // told apart. All five texts go into one arg call, which fills the places in a single
        // pass; a name holding "%2" would stay as it is.
        lines << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(r.firstLast.isNull() ? QStringLiteral("~") : r.firstLast, n(r.day),
                          n(r.month), n(r.year),
                          r.male ? (*r.male ? QStringLiteral("M") : QStringLiteral("F"))
                                 : QStringLiteral("~"));
    }
    return lines.join(QLatin1Char(';'));
}

} // namespace

// Each slot builds its own tables in memory, so the slots can run alone or in any order. In the
// hand-built files, raw puts down a bare value and fixed a value with its null flag, which is how
// rows leave out or spoil a flag.
class TestDatasetFormat : public QObject {
    Q_OBJECT
private slots:
    void workedExampleBytes() {
        ProfileTable table;
        QCOMPARE(hex(kProfileHeader).size(), 85);
        QCOMPARE(table.toBytes(), hex(kProfileHeader)); // an empty base is the header alone
        QVERIFY(table.append({QStringLiteral("Anna"), 5, 3, 1975, false}));
        const QByteArray bytes = table.toBytes();
        // Taking everything from byte 85 to the end also proves that nothing follows the record.
        QCOMPARE(bytes.mid(85), hex(kAnnaRecord));
        // 23 is 4 bytes of name length, 5 for "Anna" and its zero byte, and 14 for the values: 3
        // for the day, 3 for the month, 5 for the year and 3 for the sex, each with a flag byte.
        QCOMPARE(bytes.size(), 85 + 23);

        ProfileTable read;
        QVERIFY(read.loadFromBytes(bytes));
        QCOMPARE(summary(read), QStringLiteral("Anna|5|3|1975|F"));
    }

    // Covers both ends of the name length: nothing at all, and 40 characters, the most a profile
    // name keeps when it is read.
    void storedNameLengths() {
        ProfileTable table;
        const QString forty(40, QLatin1Char('x'));
        QVERIFY(table.append({forty, 1, 1, 2000, true}));
        QVERIFY(table.append({QString(), 2, 2, 2000, true}));
        QVERIFY(table.append({QStringLiteral(""), 3, 3, 2000, true}));
        const QByteArray bytes = table.toBytes();
        // Sorted: the null and the empty name first (n = 1 and a zero byte), then the 40 x.
        QCOMPARE(bytes.mid(85, 5), hex("01 00 00 00 00"));
        // A record with no name takes 4 + 1 + 14 = 19 bytes, so the second starts 19 after the
        // header and the third 38 after it.
        QCOMPARE(bytes.mid(85 + 19, 5), hex("01 00 00 00 00"));
        // 0x29 is 41: the stored length counts the 40 characters and the zero byte.
        QCOMPARE(bytes.mid(85 + 38, 4), hex("29 00 00 00"));
        ProfileTable read;
        QVERIFY(read.loadFromBytes(bytes));
        // Null and empty names are stored as the same bytes, so both come back as null. The two
        // keep the order in which they were appended.
        QCOMPARE(summary(read), QStringLiteral("~|2|2|2000|M;~|3|3|2000|M;") + forty +
                                    QStringLiteral("|1|1|2000|M"));
    }

    // Each row is a file that loads, even when damaged. The expected text holds the records before
    // the first damage, since a plain load stops there.
    void reading_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("damage"); // DatasetDamage

        // Without the header the values have no null flags, so they follow one another as raw
        // numbers.
        QTest::newRow("no header, no flags") << DatasetBytes()
                                                    .profileDescriptors()
                                                    .string("Anna")
                                                    .raw(int16_t(5))
                                                    .raw(int16_t(3))
                                                    .raw(int32_t(1975))
                                                    .raw(uint16_t(0))
                                                    .bytes
                                             << "Anna|5|3|1975|F" << int(DatasetDamage::None);
        // The presence of the header decides whether there are flags, not the version number in
        // it.
        QTest::newRow("version below 1 still has flags")
            << DatasetBytes()
                   .header(0.5)
                   .profileDescriptors()
                   .profile("Anna", 5, 3, 1975, true)
                   .bytes
            << "Anna|5|3|1975|M" << int(DatasetDamage::None);
        // Fields the profile does not know must be stepped over exactly, or the day would be read
        // from the wrong bytes. Notes has a size of 0 in its descriptor, so its length comes from
        // the record: 3, then "x", "y" and "z".
        QTest::newRow("extra fields skipped") << DatasetBytes()
                                                     .header()
                                                     .count(8)
                                                     .descriptor(41, 1, "FirstLast")
                                                     .descriptor(81, 1, "Comment")
                                                     .descriptor(8, 6, "Weight")
                                                     .descriptor(0, 14, "Notes")
                                                     .descriptor(2, 2, "Day")
                                                     .descriptor(2, 2, "Month")
                                                     .descriptor(4, 3, "Year")
                                                     .descriptor(2, 5, "Male")
                                                     .string("Anna")
                                                     .string("a comment")
                                                     .fixed(72.5)
                                                     .raw(int32_t(3))
                                                     .raw('x')
                                                     .raw('y')
                                                     .raw('z')
                                                     .fixed(int16_t(5))
                                                     .fixed(int16_t(3))
                                                     .fixed(int32_t(1975))
                                                     .fixed(uint16_t(0))
                                                     .bytes
                                              << "Anna|5|3|1975|F" << int(DatasetDamage::None);
        // Fields are found by name and not by position: the day is stored ahead of the name here.
        // Month, year and sex have no descriptor and so read as null.
        QTest::newRow("names bound ignoring case, missing field null")
            << DatasetBytes()
                   .header()
                   .count(2)
                   .descriptor(2, 2, "DAY")
                   .descriptor(41, 1, "firstlast")
                   .fixed(int16_t(7))
                   .string("Bob")
                   .bytes
            << "Bob|7|~|~|~" << int(DatasetDamage::None);
        // A null value still takes up its bytes: 5 and 1975 are stored but read as null. The
        // boolean 0x100 has a low byte of zero, so testing just that byte would give F instead of
        // M.
        QTest::newRow("null flags and any non-zero boolean")
            << DatasetBytes()
                   .header()
                   .profileDescriptors()
                   .string("Anna")
                   .fixed(int16_t(5), false)
                   .fixed(int16_t(3))
                   .fixed(int32_t(1975), false)
                   .fixed(uint16_t(0x100))
                   .bytes
            << "Anna|~|3|~|M" << int(DatasetDamage::None);
        // The stored name has 50 characters and 40 are kept, which is its size of 41 less the zero
        // byte. The reader still moves on by the full stored length, or the day would be taken
        // from the end of the name. This is not damage.
        QTest::newRow("name longer than its buffer")
            << DatasetBytes()
                   .header()
                   .profileDescriptors()
                   .string("0123456789012345678901234567890123456789ABCDEFGHIJ")
                   .fixed(int16_t(1))
                   .fixed(int16_t(2))
                   .fixed(int32_t(1990))
                   .fixed(uint16_t(1))
                   .bytes
            << "0123456789012345678901234567890123456789|1|2|1990|M" << int(DatasetDamage::None);
        // Values are read by the stored size and then converted: the day arrives in four bytes and
        // the year in two, the reverse of what the writer uses.
        QTest::newRow("wider stored sizes") << DatasetBytes()
                                                   .header()
                                                   .count(3)
                                                   .descriptor(41, 1, "FirstLast")
                                                   .descriptor(4, 3, "Day")
                                                   .descriptor(2, 2, "Year")
                                                   .string("Anna")
                                                   .fixed(int32_t(5))
                                                   .fixed(int16_t(1975))
                                                   .bytes
                                            << "Anna|5|~|1975|~" << int(DatasetDamage::None);
        // Bob has a name and a day but no more, so his record is left out whole and not filled up
        // with nulls.
        QTest::newRow("record cut by the end")
            << DatasetBytes()
                   .header()
                   .profileDescriptors()
                   .profile("Anna", 5, 3, 1975, false)
                   .string("Bob")
                   .fixed(int16_t(1))
                   .bytes
            << "Anna|5|3|1975|F" << int(DatasetDamage::CutRecord);
        // The length has to be held against the bytes that remain, one in this case. Adding even 4
        // to it would overflow a 32-bit integer.
        QTest::newRow("absurd string length") << DatasetBytes()
                                                     .header()
                                                     .profileDescriptors()
                                                     .profile("Anna", 5, 3, 1975, false)
                                                     .raw(int32_t(0x7fffffff))
                                                     .raw('B')
                                                     .bytes
                                              << "Anna|5|3|1975|F" << int(DatasetDamage::CutRecord);
        // Anna follows the bad length as a whole record but is not read: a plain load does not
        // look for a place to start again. Salvage does.
        QTest::newRow("negative string length") << DatasetBytes()
                                                       .header()
                                                       .profileDescriptors()
                                                       .raw(int32_t(-5))
                                                       .profile("Anna", 5, 3, 1975, false)
                                                       .bytes
                                                << "" << int(DatasetDamage::CutRecord);
        // The load succeeds with no profiles because FirstLast was named before the cut. A file
        // whose descriptors name no profile field at all is refused instead.
        QTest::newRow("descriptor list cut short")
            << DatasetBytes().header().count(5).descriptor(41, 1, "FirstLast").raw(int32_t(2)).bytes
            << "" << int(DatasetDamage::CutHeader);
        // The count cannot be used to reserve memory or trusted as a number of descriptors, since
        // only one follows.
        QTest::newRow("huge descriptor count")
            << DatasetBytes().header().count(0x7fffffff).descriptor(41, 1, "FirstLast").bytes << ""
            << int(DatasetDamage::CutHeader);
        // Zero bytes load as a damaged, empty table and not as an error, so the damage can be
        // reported as its own case.
        QTest::newRow("empty file") << QByteArray() << "" << int(DatasetDamage::Empty);
        // Bob's name length takes in his own values and Cy's record, so that Dan's values end
        // the file as if they were Bob's: every byte is read, yet the records are not values.
        QTest::newRow("name length swallowing a record")
            << DatasetBytes()
                   .header()
                   .profileDescriptors()
                   .profile("Anna", 5, 3, 1975, false)
                   .raw(int32_t(4 + 14 + 7 + 14))
                   .raw('B')
                   .raw('o')
                   .raw('b')
                   .raw('\0')
                   .fixed(int16_t(1))
                   .fixed(int16_t(2))
                   .fixed(int32_t(1990))
                   .fixed(uint16_t(1))
                   .profile("Cy", 9, 9, 1999, true)
                   .fixed(int16_t(4))
                   .fixed(int16_t(4))
                   .fixed(int32_t(1944))
                   .fixed(uint16_t(0))
                   .bytes
            << "Anna|5|3|1975|F" << int(DatasetDamage::BadRecord);
        // The length 3 fits the bytes that follow, and the values after it are well formed. Only
        // the last name byte, "b" where a zero must be, gives the record away; a correct length
        // would be 4.
        QTest::newRow("name without its zero byte") << DatasetBytes()
                                                           .header()
                                                           .profileDescriptors()
                                                           .raw(int32_t(3))
                                                           .raw('B')
                                                           .raw('o')
                                                           .raw('b')
                                                           .fixed(int16_t(1))
                                                           .fixed(int16_t(2))
                                                           .fixed(int32_t(1990))
                                                           .fixed(uint16_t(1))
                                                           .bytes
                                                    << "" << int(DatasetDamage::BadRecord);
        // The bytes add up to a whole record, so the flag of the month, 2, is the only sign that
        // they are not values.
        QTest::newRow("null flag other than 0 and 1")
            << DatasetBytes()
                   .header()
                   .profileDescriptors()
                   .profile("Anna", 5, 3, 1975, false)
                   .string("Bob")
                   .fixed(int16_t(1))
                   .raw('\2')
                   .raw(int16_t(2))
                   .fixed(int32_t(1990))
                   .fixed(uint16_t(1))
                   .bytes
            << "Anna|5|3|1975|F" << int(DatasetDamage::BadRecord);
        // Zeros after the last record read as names of length 0, which no writer writes.
        QTest::newRow("zeros after the records")
            << DatasetBytes()
                       .header()
                       .profileDescriptors()
                       .profile("Anna", 5, 3, 1975, false)
                       .bytes +
                   QByteArray(4096, '\0')
            << "Anna|5|3|1975|F" << int(DatasetDamage::BadRecord);
    }
    void reading() {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        QFETCH(int, damage);
        ProfileTable table;
        DatasetReadResult details;
        const Status status = table.loadFromBytes(file, &details);
        // Damage is no failure of the load: the status stays ok and the damage is told through
        // details and the table.
        QVERIFY2(status.ok(), qPrintable(status.message()));
        QCOMPARE(summary(table), expected);
        QCOMPARE(int(details.damage), damage);
        // Only a cut record sets cutRecord; a cut header, an empty file and a bad record leave it
        // false.
        QCOMPARE(details.cutRecord, damage == int(DatasetDamage::CutRecord));
        QCOMPARE(table.isDamaged(), damage != int(DatasetDamage::None));
        QCOMPARE(table.damageReport("X.VTX").isEmpty(), !table.isDamaged());
        QCOMPARE(table.readableCount(), table.count());
    }

    // These files are refused as a whole, unlike the damaged ones above, which load with what
    // could be read.
    void incorrectData_data() {
        QTest::addColumn<QByteArray>("file");
        QByteArray longName(256, 'N');
        DatasetBytes tooLong;
        // Written by hand to get a name length of 256, one over the limit: size, kind, name
        // length, then the name itself. All 256 characters are present, so the file is refused for
        // the length and not for being cut.
        tooLong.header().count(1).raw(int32_t(41)).raw(uint16_t(1)).raw(uint16_t(256));
        tooLong.bytes += longName;
        QTest::newRow("name over 255 bytes") << tooLong.bytes;
        QTest::newRow("negative data size")
            << DatasetBytes().header().count(1).descriptor(-2, 2, "Day").bytes;
        // The file is well formed down to its one record, but nothing in it can be bound to a
        // profile.
        QTest::newRow("no profile field")
            << DatasetBytes().header().count(1).descriptor(8, 6, "Weight").fixed(1.5).bytes;
        // A missing header cannot be the reason for refusing this, since files without one are
        // read too.
        QTest::newRow("not a base at all") << QByteArray("GIF89a\x01\x00\x01\x00garbage");
        // Nothing after the header names a field. An empty profile base is different: it has its
        // five descriptors and loads.
        QTest::newRow("header alone") << DatasetBytes().header().bytes;
    }
    void incorrectData() {
        QFETCH(QByteArray, file);
        ProfileTable table;
        // A record already in the table shows whether a failed load clears or replaces it.
        QVERIFY(table.append({QStringLiteral("Kept"), 1, 1, 2000, true}));
        const Status status = table.loadFromBytes(file);
        QVERIFY(!status.ok());
        QCOMPARE(status.message(), QStringLiteral("The data is incorrect"));
        QCOMPARE(summary(table),
                 QStringLiteral("Kept|1|1|2000|M")); // a failed load changes nothing
    }

    // Salvage reads on past damage where whole records start again and keeps only records
    // that could be real profiles.
    void salvage_data() {
        // The two counts do not overlap: dropped is for records that parse whole but cannot be
        // real, skippedBytes for bytes that belong to no record.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("dropped");
        QTest::addColumn<int>("skippedBytes");
        const DatasetBytes anna =
            DatasetBytes().header().profileDescriptors().profile("Anna", 5, 3, 1975, false);
        // Built without header or descriptors so that it can be placed after damage. It takes 4 +
        // 3 + 14 = 21 bytes.
        const QByteArray cy = DatasetBytes().profile("Cy", 9, 9, 1999, true).bytes;
        // Bob's name length takes in his values and Cy's record; Dan's values follow.
        const QByteArray bob = DatasetBytes()
                                   .raw(int32_t(4 + 14 + 21))
                                   .raw(int32_t(0x00626f42)) // "Bob" and its zero byte
                                   .fixed(int16_t(1))
                                   .fixed(int16_t(2))
                                   .fixed(int32_t(1990))
                                   .fixed(uint16_t(1))
                                   .bytes;
        // Values with no name in front of them can never start a record, so salvage has to pass
        // over all 14 bytes.
        const QByteArray danValues = DatasetBytes()
                                         .fixed(int16_t(4))
                                         .fixed(int16_t(4))
                                         .fixed(int32_t(1944))
                                         .fixed(uint16_t(0))
                                         .bytes;
        // Bob claims a name of 4 + 14 + 21 = 39 bytes, and Cy is found again inside it. Bob's own
        // 22 bytes and Dan's 14 are skipped, 36 in all; Bob is lost although his name can be made
        // out.
        QTest::newRow("record after a swallowing name length")
            << anna.bytes + bob + cy + danValues << "Anna|5|3|1975|F;Cy|9|9|1999|M" << 0
            << int(bob.size() + danValues.size());
        // Each group of four zeros would be a name length of 0, which no record has, so the whole
        // page is skipped and none of it counts as dropped. Cy must be found at the first byte
        // after it.
        QTest::newRow("zeroed page between records")
            << anna.bytes + QByteArray(4096, '\0') + cy << "Anna|5|3|1975|F;Cy|9|9|1999|M" << 0
            << 4096;
        // Six records that parse but are refused: an empty name, a name of spaces, 30 February,
        // the year 0, a control character and a null day. As each is a whole record, no bytes are
        // skipped.
        QTest::newRow("whole records that cannot be real")
            << DatasetBytes(anna)
                       .profile("", 1, 1, 1990, true)
                       .profile("   ", 1, 1, 1990, true)
                       .profile("Feb", 30, 2, 1990, true)
                       .profile("Zero", 1, 1, 0, true)
                       .profile("Esc\x1b", 1, 1, 1990, true)
                       .string("NoDay")
                       .fixed(int16_t(0), false)
                       .fixed(int16_t(1))
                       .fixed(int32_t(1990))
                       .fixed(uint16_t(1))
                       .bytes +
                   cy
            << "Anna|5|3|1975|F;Cy|9|9|1999|M" << 6 << 0;
        QTest::newRow("empty file") << QByteArray() << "" << 0 << 0;
    }
    void salvage() {
        QFETCH(QByteArray, file);
        QFETCH(QString, kept);
        QFETCH(int, dropped);
        QFETCH(int, skippedBytes);
        ProfileTable table;
        const Result<SalvageCounts> counts = table.salvageFromBytes(file);
        QVERIFY2(counts.ok(), qPrintable(counts.message()));
        QCOMPARE(summary(table), kept);
        QCOMPARE(counts->kept, table.count());
        QCOMPARE(counts->dropped, dropped);
        QCOMPARE(counts->skippedBytes, qsizetype(skippedBytes));
        // The table now holds whole records only, so it does not carry the damage of the file it
        // came from.
        QVERIFY(!table.isDamaged());
    }

    // Every kind the general table writes comes back as written; nulls stay null.
    void generalTableRoundTrip() {
        DatasetTable table;
        // The third value is the room for text and stays 0 for the kinds that have no such limit
        // here.
        table.schema = {
            {QStringLiteral("Text"), FieldKind::String, 20},
            {QStringLiteral("Small"), FieldKind::Int16, 0},
            {QStringLiteral("Whole"), FieldKind::Int32, 0},
            {QStringLiteral("Word"), FieldKind::UInt16, 0},
            {QStringLiteral("Flag"), FieldKind::Boolean, 0},
            {QStringLiteral("Real"), FieldKind::Float, 0},
            {QStringLiteral("Money"), FieldKind::Currency, 0},
            {QStringLiteral("Day"), FieldKind::Date, 0},
            {QStringLiteral("Clock"), FieldKind::Time, 0},
            {QStringLiteral("Stamp"), FieldKind::DateTime, 0},
            {QStringLiteral("Serial"), FieldKind::AutoIncrement, 0},
            {QStringLiteral("Data"), FieldKind::Blob, 0},
            {QStringLiteral("Note"), FieldKind::Memo, 0},
            {QStringLiteral("Wide"), FieldKind::WideString, 10},
            {QStringLiteral("Big"), FieldKind::Int64, 0},
        };
        const QDateTime stamp(QDate(2024, 2, 29), QTime(23, 59, 58, 125));
        // Values are chosen to show a wrong width or sign: 65535 would turn negative as a signed
        // 16-bit number, and 1 shifted by 40 does not fit in 32 bits. The blob starts with a zero
        // byte, hence its explicit length of 3.
        table.rows << QVariantList{QStringLiteral("Zoë Müller"),
                                   -3,
                                   123456789,
                                   65535,
                                   true,
                                   2.5,
                                   19.99,
                                   QDate(1975, 3, 5),
                                   QTime(12, 30),
                                   stamp,
                                   7,
                                   QByteArray("\0\1\2", 3),
                                   QByteArray("memo text"),
                                   QStringLiteral("Жанна"),
                                   qint64(1) << 40};
        // A list made from a size alone holds invalid variants, which stand for null, one for each
        // field.
        table.rows << QVariantList(table.schema.size());
        QByteArray bytes;
        QVERIFY(writeDatasetTable(table, CodePage::defaultCodePage(), bytes));
        DatasetTable read;
        // The caller says which fields it wants, so the schema must be set before reading.
        read.schema = table.schema;
        const DatasetReadResult result = readDatasetTable(bytes, CodePage::defaultCodePage(), read);
        QVERIFY(result.status.ok());
        QCOMPARE(read.rows.size(), 2);
        QCOMPARE(read.rows[0], table.rows[0]);
        for (const QVariant& v : read.rows[1])
            QVERIFY(!v.isValid());
    }

    // The date-and-time kind counts milliseconds from 1 January of year 1 as day 1.
    void dateTimeEncoding() {
        // Day 1 and not day 0, so the first midnight is already one day of 86,400,000
        // milliseconds.
        QCOMPARE(dateTimeToStored(QDateTime(QDate(1, 1, 1), QTime(0, 0))), 86400000.0);
        // 1 January 2000 comes 1999 × 365 + 484 leap days = 730119 days after day 1, which makes
        // it day 730120. Noon adds 12 hours, or 43,200,000 milliseconds.
        QCOMPARE(dateTimeToStored(QDateTime(QDate(2000, 1, 1), QTime(12, 0))),
                 730120.0 * 86400000.0 + 43200000.0);
        QCOMPARE(dateTimeFromStored(730120.0 * 86400000.0 + 43200000.0),
                 QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
        // Not a number has no day to convert to, so it must give an invalid date and time.
        QVERIFY(!dateTimeFromStored(qQNaN()).isValid());
    }

    // The writer refuses a text of 4 characters for a field of 3 and does not shorten it, so no
    // text is lost unnoticed. The reader, by contrast, does shorten a stored name that is too
    // long.
    void textTooLongForItsField() {
        DatasetTable table;
        table.schema = {{QStringLiteral("Text"), FieldKind::String, 3}};
        table.rows << QVariantList{QStringLiteral("abcd")};
        QByteArray bytes;
        const Status status = writeDatasetTable(table, CodePage::defaultCodePage(), bytes);
        QVERIFY(!status.ok());
        QVERIFY(status.message().contains(QLatin1String("more than the 3")));
    }
};

QTEST_GUILESS_MAIN(TestDatasetFormat)
#include "test_dataset_format.moc"
