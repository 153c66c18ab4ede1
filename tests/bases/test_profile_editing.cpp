// The rules of adding, editing and deleting profiles, and profiles as CSV.
#include "ProfileCsv.h"
#include "ProfileEditing.h"

#include <QTest>

using namespace vantrel;

namespace {

// Decodes the literal as UTF-8, so accented names arrive intact. Tests that do not care about
// birth or sex use the defaults.
ProfileInput input(const char* name, Date birth = {1, 1, 1970}, bool male = true) {
    return {QString::fromUtf8(name), birth, male};
}

// Lists the names in table order, so comparing the result checks order and content together.
QStringList names(const ProfileTable& table) {
    QStringList list;
    for (int i = 0; i < table.count(); ++i)
        list << table.nameAt(i);
    return list;
}

// The names may come in any order, since the table sorts them as they are added: {"Bob", "Anna"}
// gives Anna, Bob. A name that addProfile() refuses ends the test program through qFatal, because
// QVERIFY cannot be used in a function that returns a value.
ProfileTable baseWith(std::initializer_list<const char*> people) {
    ProfileTable table;
    for (const char* name : people)
        if (!addProfile(table, input(name)).ok())
            qFatal("cannot add %s", name);
    return table;
}

// Adding, editing and importing all report a taken name with this same text; the import puts the
// line number in front.
const QString kDuplicate = QStringLiteral("Such Name already exists, choose another one please");

} // namespace

class TestProfileEditing : public QObject {
    Q_OBJECT
private slots:
    // Each row is one attempt to add a name to a base that holds just "Anna". The error kind is
    // carried as an int, and add() casts the actual kind in the same way before comparing.
    void add_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("new name") << "Bob" << int(ProfileEditError::None) << "";
        QTest::newRow("same name, other case")
            << "anna" << int(ProfileEditError::DuplicateName) << kDuplicate;
        QTest::newRow("empty") << "" << int(ProfileEditError::EmptyName)
                               << "Please enter the Profile's Name";
        // Names are not trimmed before the check for emptiness, so a single space is accepted.
        QTest::newRow("spaces are a name") << " " << int(ProfileEditError::None) << "";
        // One character past the limit of 40. The message quotes the name in full and gives both
        // numbers.
        QTest::newRow("too long") << QString(41, QLatin1Char('x'))
                                  << int(ProfileEditError::NameNotStored)
                                  << "The name \"" + QString(41, QLatin1Char('x')) +
                                         "\" has 41 characters, more than the 40 it can hold";
        // Control characters, shown as escapes in the message (one line, nothing cut at a NUL).
        QTest::newRow("line feed")
            << "Ann\nBob" << int(ProfileEditError::NameNotStored)
            << "The name \"Ann\\nBob\" has a control character (U+000A) at position 4; names "
               "cannot hold control characters";
        // The name is put together from parts because a plain literal converted from const char*
        // would end at the zero character and leave just "Ann".
        QTest::newRow("NUL") << QString(QStringLiteral("Ann") + QChar(0) + QStringLiteral("Bob"))
                             << int(ProfileEditError::NameNotStored)
                             << "The name \"Ann\\0Bob\" has a control character (U+0000) at "
                                "position 4; names cannot hold control characters";
        QTest::newRow("backspace") << "A\bB" << int(ProfileEditError::NameNotStored)
                                   << "The name \"A\\x08B\" has a control character (U+0008) at "
                                      "position 2; names cannot hold control characters";
        QTest::newRow("DEL") << "A\x7f" << int(ProfileEditError::NameNotStored)
                             << "The name \"A\\x7f\" has a control character (U+007F) at "
                                "position 2; names cannot hold control characters";
        QTest::newRow("C1 next line")
            << "A\u0085" << int(ProfileEditError::NameNotStored)
            << "The name \"A\\u0085\" has a control character (U+0085) at position 2; names "
               "cannot hold control characters";
        // The message lists each character that cannot be stored, in the order of the name.
        QTest::newRow("outside the code page")
            << "Ольга" << int(ProfileEditError::NameNotStored)
            << "The name \"Ольга\" has characters that code page windows-1252 cannot store: \"О\", "
               "\"л\", \"ь\", \"г\", \"а\"";
    }
    void add() {
        QFETCH(QString, name);
        QFETCH(int, error);
        QFETCH(QString, message);
        ProfileTable table = baseWith({"Anna"});
        // 29 February 2000 is a real date, since 2000 is divisible by 400, so the date gives no
        // reason for a refusal and the outcome rests on the name.
        const Result<int> result = addProfile(table, {name, {29, 2, 2000}, false});
        // A successful result gives the kind None, so the same comparison serves accepted and
        // refused rows.
        QCOMPARE(int(result.kind<ProfileEditError>()), error);
        QCOMPARE(result.message(), message);
        // A refused name must leave the base as it was, with Anna alone.
        QCOMPARE(table.count(), result.ok() ? 2 : 1);
        if (result.ok()) {
            // On success the result holds the index of the new record in the sorted table. "Bob"
            // lands at 1, after Anna, while a single space may land elsewhere, so the test goes by
            // the returned index.
            QCOMPARE(table.at(*result).firstLast, name);
            QCOMPARE(table.at(*result).day, 29);
            QCOMPARE(table.at(*result).male, false);
        }
    }

    // Each row edits one profile in a base of Anna and Bob. The column "after" gives the names
    // expected afterwards, which for refused edits are the unchanged ones.
    void edit_data() {
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("rename") << "Anna"
                                << "Zelda"
                                << "" << QStringList{"Bob", "Zelda"};
        // The check for duplicates must leave out the record being edited, otherwise a change of
        // letter case would clash with the record's own old name.
        QTest::newRow("own name in other case") << "Anna"
                                                << "ANNA"
                                                << "" << QStringList{"ANNA", "Bob"};
        QTest::newRow("old name in any case") << "anna"
                                              << "Ann"
                                              << "" << QStringList{"Ann", "Bob"};
        // "bob" differs from Bob in letter case only and still counts as taken, because Bob is
        // another record.
        QTest::newRow("other's name") << "Anna"
                                      << "bob" << kDuplicate << QStringList{"Anna", "Bob"};
        QTest::newRow("empty") << "Anna"
                               << ""
                               << "Please enter the Profile's Name" << QStringList{"Anna", "Bob"};
        QTest::newRow("no such profile")
            << "Carl"
            << "Carla"
            << "No profile named \"Carl\" in the base" << QStringList{"Anna", "Bob"};
    }
    void edit() {
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        QFETCH(QString, message);
        QFETCH(QStringList, after);
        ProfileTable table = baseWith({"Bob", "Anna"});
        // The returned index is the position after sorting again. Renaming Anna to Zelda moves the
        // record from 0 to 1, so the old index would point at Bob.
        const Result<int> result = editProfile(table, oldName, {newName, {5, 3, 1975}, false});
        QCOMPARE(result.message(), message);
        // Checked before looking at the result, so that refused edits are also shown to change
        // nothing.
        QCOMPARE(names(table), after);
        if (result.ok()) {
            QCOMPARE(table.at(*result).firstLast, newName);
            QCOMPARE(table.at(*result).year, 1975);
        }
    }

    // A base holding one name in two letter cases: the exact spelling picks the record.
    void editPicksExactSpelling() {
        ProfileTable table;
        // The records go straight into the table, because addProfile() would refuse the second
        // spelling as a duplicate.
        QVERIFY(table.append({QStringLiteral("anna"), 1, 1, 1970, true}));
        QVERIFY(table.append({QStringLiteral("Anna"), 2, 2, 1980, false}));
        const Result<int> result =
            editProfile(table, QStringLiteral("Anna"), input("Zoë", {2, 2, 1980}, false));
        QVERIFY(result.ok());
        // Only the record at index 1 was renamed. A lookup that took the first name equal without
        // regard to case would have changed "anna" at index 0.
        QCOMPARE(names(table), (QStringList{"anna", "Zoë"}));
        QVERIFY(
            deleteProfile(table, QStringLiteral("ANNA")).ok()); // no exact spelling: first equal
        QCOMPARE(names(table), QStringList{"Zoë"});
    }

    void remove() {
        ProfileTable table = baseWith({"Anna", "Bob"});
        Status result = deleteProfile(table, QStringLiteral("Carl"));
        QCOMPARE(result.kind<ProfileEditError>(), ProfileEditError::NoSuchProfile);
        QVERIFY(deleteProfile(table, QStringLiteral("anna")).ok());
        // Bob is the only record left after Anna went, so this deletion is refused with
        // LastProfile and the base stays at one profile.
        result = deleteProfile(table, QStringLiteral("Bob"));
        QCOMPARE(result.kind<ProfileEditError>(), ProfileEditError::LastProfile);
        QCOMPARE(result.message(), QStringLiteral("List should contain at least one Profile"));
        // The text key is worked out from the returned status, so a caller needs nothing besides
        // that status to get it.
        QCOMPARE(profileEditTextKey(result),
                 QStringLiteral("Text.ListShouldContainAtLeastOneProfile"));
        QCOMPARE(names(table), QStringList{"Bob"});
    }

    // "expected" holds either the rows, joined by semicolons, or the error message. csvReading()
    // decides by the status which of the two it compares.
    void csvReading_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("expected"); // name|birth|sex per row, or the error
        // The sex letter is accepted in lower case too: the "m" of Bob's row comes back as M.
        QTest::newRow("plain") << QByteArray(
                                      "name,birth,sex\r\nAnna,1975-03-05,F\r\nBob,1960-12-09,m\r\n")
                               << "Anna|1975-03-05|F;Bob|1960-12-09|M";
        // Columns are found by their header names without regard to case, so Sex may come first
        // and the unknown column Note is passed over. The three leading bytes are the UTF-8 byte
        // order mark, which must not become part of the first column name.
        QTest::newRow("columns in any order, BOM, LF, no final break")
            << QByteArray("\xEF\xBB\xBFSex,Name,Birth,Note\nF,Zoë,2000-02-29,x")
            << "Zoë|2000-02-29|F";
        // Inside quotes a comma and a line break belong to the field, and a doubled quote stands
        // for one: "Smith, ""Jo""" reads as Smith, "Jo".
        QTest::newRow("quoted fields")
            << QByteArray("name,birth,sex\n\"Smith, "
                          "\"\"Jo\"\"\",1980-01-01,M\n\"Two\nLines\",1980-01-02,F\n")
            << "Smith, \"Jo\"|1980-01-01|M;Two\nLines|1980-01-02|F";
        QTest::newRow("blank lines skipped")
            << QByteArray("name,birth,sex\n\nAnna,1975-03-05,F\n\n") << "Anna|1975-03-05|F";
        // A header without rows is valid and gives an empty list. Empty input, in the next row, is
        // an error because the header is missing.
        QTest::newRow("header only") << QByteArray("name,birth,sex\n") << "";
        QTest::newRow("no header")
            << QByteArray("") << "line 1: the header line name,birth,sex is missing";
        QTest::newRow("wrong header")
            << QByteArray("name,date,sex\n")
            << "line 1: the header must name the columns name, birth and sex";
        QTest::newRow("bad date, line after a quoted break")
            << QByteArray("name,birth,sex\n\"A\nB\",1980-01-01,M\nBob,1980-02-30,M\n")
            << "line 4: birth '1980-02-30' is not a date of the form YYYY-MM-DD";
        QTest::newRow("bad sex") << QByteArray("name,birth,sex\nBob,1980-01-01,X\n")
                                 << "line 2: sex 'X' is neither M nor F";
        QTest::newRow("short row") << QByteArray("name,birth,sex\nBob,1980-01-01\n")
                                   << "line 2: expected 3 fields, found 2";
        QTest::newRow("open quote") << QByteArray("name,birth,sex\n\"Bob,1980-01-01,M\n")
                                    << "line 2: a quoted field is not closed";
        QTest::newRow("text after quote") << QByteArray("name,birth,sex\n\"Bob\"x,1980-01-01,M\n")
                                          << "line 2: text after the closing quote of a field";
        // EB would begin a sequence of three bytes in UTF-8, but a comma follows. The text is
        // refused as a whole, so this message carries no line number.
        QTest::newRow("not UTF-8")
            << QByteArray("name,birth,sex\nZo\xEB,1980-01-01,F\n") << "the CSV text is not UTF-8";
    }
    void csvReading() {
        QFETCH(QByteArray, csv);
        QFETCH(QString, expected);
        QList<ProfileCsvRow> rows;
        const Status status = readProfileCsv(csv, rows);
        // A row that should have failed but was read without error does not slip through: its rows
        // are then compared with the error text below and differ.
        if (!status) {
            QCOMPARE(status.message(), expected);
            return;
        }
        QStringList got;
        // Rebuilds the notation of the "expected" column from the parsed values, so a date must
        // survive the way from text to Date and back to YYYY-MM-DD.
        for (const ProfileCsvRow& r : rows)
            got << r.profile.name + QLatin1Char('|') + r.profile.birth.toIso() + QLatin1Char('|') +
                       (r.profile.male ? QLatin1Char('M') : QLatin1Char('F'));
        QCOMPARE(got.join(QLatin1Char(';')), expected);
    }

    // An import adds all rows or, at the first refused row, nothing.
    void importIsAllOrNothing() {
        ProfileTable table = baseWith({"Anna"});
        QList<ProfileCsvRow> rows;
        QVERIFY(readProfileCsv("name,birth,sex\nBob,1960-12-09,M\nbob,1961-01-01,M\n", rows));
        const Status status = importProfiles(table, rows);
        QCOMPARE(status.message(), QStringLiteral("line 3: ") + kDuplicate);
        QCOMPARE(names(table), QStringList{"Anna"});
        // The list from the first read is passed in again. The reader must replace its rows and
        // not append to them, or the old Bob and bob would make the next import fail.
        QVERIFY(readProfileCsv("name,birth,sex\nBob,1960-12-09,M\nCarl,1961-01-01,M\n", rows));
        QVERIFY(importProfiles(table, rows));
        QCOMPARE(names(table), (QStringList{"Anna", "Bob", "Carl"}));
        // A quoted field may hold a line break; a name may not.
        QVERIFY(readProfileCsv("name,birth,sex\n\"Dan\nEve\",1970-01-01,M\n", rows));
        // The reader accepted this row, so the refusal comes from the rules for names. The line
        // given is 2, where the record starts, and the three profiles already present stay as they
        // are.
        const Status refused = importProfiles(table, rows);
        QVERIFY2(refused.message().startsWith(QStringLiteral("line 2: The name \"Dan\\nEve\" has a "
                                                             "control character")),
                 qPrintable(refused.message()));
        QCOMPARE(table.count(), 3);
    }

    void csvWritesBackWhatItReads() {
        ProfileTable table;
        QVERIFY(table.append({QStringLiteral("Smith, \"Jo\""), 9, 12, 1960, true}));
        QVERIFY(table.append({QStringLiteral("Zoë Müller"), 29, 2, 2000, false}));
        // No name, no day and no sex, but a month and a year. A birth date with a missing part is
        // written as an empty field, so this record becomes the row ",,".
        QVERIFY(table.append({QString(), std::nullopt, 1, 1990, std::nullopt}));
        const QByteArray csv = writeProfileCsv(table);
        // Rows come in table order, which puts the empty name first although it was appended last.
        // The name with a comma and quotes is wrapped in quotes, with its inner quotes doubled.
        // Lines end in CR LF and the text is UTF-8.
        QCOMPARE(csv, QByteArray("name,birth,sex\r\n,,\r\n\"Smith, "
                                 "\"\"Jo\"\"\",1960-12-09,M\r\nZoë Müller,2000-02-29,F\r\n"));
        ProfileTable copy;
        QList<ProfileCsvRow> rows;
        // The way back is tried with a base of complete profiles, going through the writer, the
        // reader and the import into an empty table. The accented names must come through
        // unchanged.
        QVERIFY(readProfileCsv(writeProfileCsv(baseWith({"Ágnes Kovács", "Siobhán"})), rows));
        QVERIFY(importProfiles(copy, rows));
        QCOMPARE(names(copy), (QStringList{"Ágnes Kovács", "Siobhán"}));
    }
};

QTEST_GUILESS_MAIN(TestProfileEditing)
#include "test_profile_editing.moc"
