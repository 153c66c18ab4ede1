// The per-account files of the ICQ side and the texts and scores shown about a user, without
// a network: the text lists, the score and contact stores, the history log, the cache file.
#include "CompatibilityStore.h"
#include "ContactStore.h"
#include "DatasetTextFile.h"
#include "HistoryLog.h"
#include "IcqFiles.h"
#include "IcqUserScore.h"
#include "IcqUserTexts.h"
#include "MessageScramble.h"
#include "UserInfoFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace vantrel;
using namespace vantrel::icq;

// Exercises the text parsers, the per-account stores and the scoring of the ICQ side against bytes
// and values worked out by hand. Table-driven tests take their rows from the slot of the same name
// ending in _data. The store tests work on files in a temporary folder of their own, so they can
// run in any order; they write through one object, compare the raw bytes on disk, and often load
// the file with a second object to show that nothing depended on memory. Several tests damage a
// file first and then check that the store reports it and leaves the bytes as they were.
class TestIcqStores : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: it runs the _data slot first, then the test once for each row
    // added there. Renaming one of the pair without the other breaks the link.
    void datasetTextReading_data();
    void datasetTextReading();
    void datasetTextWriting();
    void messageScrambleIsItsOwnInverse();
    void timeZoneTexts_data();
    void timeZoneTexts();
    void foundUserAgeTexts_data();
    void foundUserAgeTexts();
    void uinTexts_data();
    void uinTexts();
    void compatibilityStore();
    void unreadableFilesAreNeverWrittenOver();
    void contactStore();
    void historyLog();
    void userInfoFileRoundTrip();
    void userInfoFileReading_data();
    void userInfoFileReading();
    void scoringAnIcqUser();
    void icqFilesAreTheUsersAlone();
};

// The order here fixes the order of values in a TextRecord, whatever order the file's columns
// have. The two numbers bound an Integer inclusively, here -100 to 100; Text and Boolean values
// are read although theirs are 0, 0.
static const TextFieldList kFields = {{QStringLiteral("Name"), TextFieldType::Text, 0, 0},
                                      {QStringLiteral("Cmp"), TextFieldType::Integer, -100, 100},
                                      {QStringLiteral("Auth"), TextFieldType::Boolean, 0, 0}};

// Gives empty bytes for a file that cannot be opened as well as for an empty one, so a comparison
// with non-empty bytes also proves that the file exists.
static QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content, since WriteOnly truncates. The file is closed when f goes out of
// scope, so the bytes can be read back as soon as this returns.
static bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void TestIcqStores::datasetTextReading_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("records"); // records as "name|cmp|auth;..." with "-" for null
    QTest::addColumn<QString>("error");   // where the read fails; empty when it reads
    // No bytes at all count as an empty list, while a header that has begun must be complete;
    // compare "header cut within a name".
    QTest::newRow("empty file") << QByteArray() << ""
                                << "";
    QTest::newRow("header only") << QByteArray("Name\tCmp\tAuth\r\n") << ""
                                 << "";
    QTest::newRow("values") << QByteArray("Name\tCmp\tAuth\r\nAnna\t35\tTrue\r\n") << "Anna|35|1"
                            << "";
    QTest::newRow("negative number, false")
        << QByteArray("Name\tCmp\tAuth\r\nB\t-12\tFalse\r\n") << "B|-12|0"
        << "";
    // Columns are found by name: the file has auth, name, CMP, yet the record comes back as Name,
    // Cmp, Auth. The tab after D leaves an empty last value, which is the null Cmp.
    QTest::newRow("columns in another order, letter case aside")
        << QByteArray("auth\tname\tCMP\r\nTRUE\tD\t\r\n") << "D|-|1"
        << "";
    // The line splits into E, 1, an empty value, 2 and 3. The first three fill the header's
    // columns and the rest are dropped, so surplus values are tolerated although a surplus column
    // name is not.
    QTest::newRow("extra values ignored")
        << QByteArray("Name\tCmp\tAuth\r\nE\t1\t\t2\t3\r\n") << "E|1|-"
        << "";
    // Two tabs make three empty values, which is a record of nulls. A line with no characters is
    // no record and is skipped, as the next row shows.
    QTest::newRow("empty values are null") << QByteArray("Name\tCmp\tAuth\r\n\t\t\r\n") << "-|-|-"
                                           << "";
    QTest::newRow("LF only, empty line skipped")
        << QByteArray("Name\tCmp\tAuth\nF\t0\t\n\nG\t1\t\n") << "F|0|-;G|1|-"
        << "";
    // 101 is one above the limit in kFields. A single bad value fails the whole read instead of
    // being clamped or turned into null.
    QTest::newRow("number out of range") << QByteArray("Name\tCmp\tAuth\r\nH\t101\t\r\n") << ""
                                         << "x.lst, line 2";
    // A leading minus is accepted, a leading plus is not.
    QTest::newRow("not a number") << QByteArray("Name\tCmp\tAuth\r\nH\t+5\t\r\n") << ""
                                  << "x.lst, line 2";
    QTest::newRow("not a boolean") << QByteArray("Name\tCmp\tAuth\r\nH\t\tyes\r\n") << ""
                                   << "x.lst, line 2";
    // A header that is not this file's would lose a column at the next write.
    QTest::newRow("misspelt column name")
        << QByteArray("Nme\tCmp\tAuth\r\nAnna\t35\tTrue\r\n") << ""
        << "x.lst, line 1";
    QTest::newRow("column missing") << QByteArray("Name\tCmp\r\nAnna\t35\r\n") << ""
                                    << "x.lst, line 1";
    // Names are compared without regard to letter case, so "cmp" repeats "Cmp" and the field would
    // have two values, 1 and 2.
    QTest::newRow("column named twice")
        << QByteArray("Name\tCmp\tAuth\tcmp\r\nA\t1\tTrue\t2\r\n") << ""
        << "x.lst, line 1";
    QTest::newRow("unknown column")
        << QByteArray("Name\tColour\tCmp\tAuth\r\nC\tred\t7\t\r\n") << ""
        << "x.lst, line 1";
    QTest::newRow("header cut within a name") << QByteArray("Name\tCm") << ""
                                              << "x.lst, line 1";
    // A cut file: the last line without its line end, or a line short of its values.
    QTest::newRow("last line cut") << QByteArray("Name\tCmp\tAuth\r\nA\t1\tTrue\r\nB\t2\tFa") << ""
                                   << "x.lst, line 3";
    // Two values under three columns. An empty last value still has its tab, as in "F\t0\t" above,
    // and that tab is what tells an empty value from a lost one.
    QTest::newRow("line short of values") << QByteArray("Name\tCmp\tAuth\r\nA\t1\r\n") << ""
                                          << "x.lst, line 2";
}

void TestIcqStores::datasetTextReading() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, records);
    QFETCH(QString, error);
    const auto result =
        parseDatasetText(bytes, kFields, CodePage::defaultCodePage(), QStringLiteral("x.lst"));
    // Returns from the test on a mismatch, so the result is dereferenced below only when it holds
    // records.
    QCOMPARE(result.ok(), error.isEmpty());
    if (!error.isEmpty()) {
        QVERIFY2(result.message().startsWith(error), qPrintable(result.message()));
        return;
    }
    // Flattens the records into the notation of the rows. Validity is tested first because an
    // invalid QVariant would turn into an empty string and look like empty text; booleans go
    // through a number to give 1 or 0 instead of "true" or "false".
    QStringList got;
    for (const TextRecord& r : *result) {
        QStringList values;
        for (const QVariant& v : r)
            values << (!v.isValid()                    ? QStringLiteral("-")
                       : v.typeId() == QMetaType::Bool ? QString::number(v.toBool())
                                                       : v.toString());
        got << values.join(QLatin1Char('|'));
    }
    QCOMPARE(got.join(QLatin1Char(';')), records);
}

void TestIcqStores::datasetTextWriting() {
    const CodePage cp = CodePage::defaultCodePage();
    // The second record has a null string and an invalid QVariant; both are written as empty
    // values, giving the line "\t\tFalse".
    const QList<TextRecord> records = {{QStringLiteral("Zoë"), qint64(-5), true},
                                       {QString(), QVariant(), false}};
    const auto bytes = datasetText(kFields, records, cp);
    QVERIFY(bytes.ok());
    // The ë must be the single byte EB of the code page, not two bytes of UTF-8. Booleans are
    // spelt True and False, and each line, the last included, ends in CR LF; the reader takes a
    // missing end as a cut file.
    QCOMPARE(*bytes, QByteArray("Name\tCmp\tAuth\r\nZo\xeb\t-5\tTrue\r\n\t\tFalse\r\n"));
    const auto back = parseDatasetText(*bytes, kFields, cp, QStringLiteral("x"));
    QCOMPARE(back->size(), 2);
    QCOMPARE((*back)[0][0].toString(), QStringLiteral("Zoë"));
    // A value that would split its line, or one the code page cannot store, is refused.
    QVERIFY(!datasetText(kFields, {{QStringLiteral("a\tb"), 1, true}}, cp).ok());
    // The history log treats the same letter differently: it stores "?" in its place, whereas here
    // the whole write is refused.
    QVERIFY(!datasetText(kFields, {{QStringLiteral("Ω"), 1, true}}, cp).ok());
}

// One function both scrambles and restores, so applying it twice must give the text back. The
// lengths run from empty to 451, one more than the 450 characters the history log keeps of a
// message, and cover odd and even ones.
void TestIcqStores::messageScrambleIsItsOwnInverse() {
    for (int length = 0; length <= 451; ++length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar(u'a' + i % 26);
        const QString stored = MessageScramble(text);
        QCOMPARE(stored.size(), text.size());
        QCOMPARE(MessageScramble(stored), text);
        // Shorter texts are exempt: the empty text has nothing to change, and one character is not
        // required to.
        if (length >= 2)
            QVERIFY2(stored != text, qPrintable(QString::number(length)));
    }
}

// The zone is a byte counting half hours, positive to the west, with values above 128 standing for
// the value less 256. So 246 is -10 half hours, or 5 hours east, "+5:0", and 5 is two and a half
// hours west, "-2:30". Minutes are not padded to two digits.
void TestIcqStores::timeZoneTexts_data() {
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("text");
    QTest::newRow("246") << 246 << "+5:0";
    QTest::newRow("5") << 5 << "-2:30";
    QTest::newRow("0") << 0 << "0:0";
    // The hour is 0, so the sign cannot come from printing the hour as a number; it has to be set
    // separately.
    QTest::newRow("255: half an hour east") << 255 << "+0:30";
    QTest::newRow("1: half an hour west") << 1 << "-0:30";
    // The boundary of the signed reading. 128 is taken as +128 half hours, giving "-64:0", where a
    // signed byte would make it -128 and turn the sign. 129 is the first value to the east: 256 -
    // 129 = 127 half hours, or 63:30.
    QTest::newRow("128 stays positive") << 128 << "-64:0";
    QTest::newRow("129") << 129 << "+63:30";
}

void TestIcqStores::timeZoneTexts() {
    QFETCH(int, zone);
    QFETCH(QString, text);
    QCOMPARE(timeZoneText(quint8(zone)), text);
}

// Gender 1 gives F and 2 gives M; any other number, such as 7, counts as not given. Age 0 also
// means not given, and the dash appears only between two parts that are both there.
void TestIcqStores::foundUserAgeTexts_data() {
    QTest::addColumn<int>("gender");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << 0 << 0 << "";
    QTest::newRow("male 40") << 2 << 40 << "M-40";
    QTest::newRow("female 25") << 1 << 25 << "F-25";
    QTest::newRow("age only") << 0 << 25 << "25";
    QTest::newRow("gender only") << 1 << 0 << "F";
    QTest::newRow("unknown gender") << 7 << 30 << "30";
}

void TestIcqStores::foundUserAgeTexts() {
    QFETCH(int, gender);
    QFETCH(int, age);
    QFETCH(QString, text);
    // The expected F and M are the initials of the two words passed in, the female one first.
    QCOMPARE(foundUserAgeText(gender, age, QStringLiteral("Female"), QStringLiteral("Male")), text);
}

// Accepts plain digits from 1 up to 4294967295, the largest quint32. One more must be refused, not
// wrapped round to 0 or cut, and signs, blanks and path characters are refused even where a
// lenient number parser would skip them.
void TestIcqStores::uinTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("uin"); // 0: refused
    QTest::newRow("digits") << "300400" << 300400u;
    QTest::newRow("largest") << "4294967295" << 4294967295u;
    QTest::newRow("too large") << "4294967296" << 0u;
    QTest::newRow("zero") << "0" << 0u;
    QTest::newRow("path") << "../1" << 0u;
    QTest::newRow("sign") << "+1" << 0u;
    QTest::newRow("blank") << " 1" << 0u;
    QTest::newRow("empty") << "" << 0u;
}

void TestIcqStores::uinTexts() {
    QFETCH(QString, text);
    QFETCH(quint32, uin);
    // A refusal becomes 0, a number that no accepted row uses.
    QCOMPARE(uinFromText(text).value_or(0), uin);
}

// A score belongs to the pair of profile name and UIN, with the letter case of the name ignored.
// Every setScore writes the file at once; there is no separate save. Text order puts "1000" before
// "900" because "1" sorts before "9".
void TestIcqStores::compatibilityStore() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("100.cmp"));
    CompatibilityStore store;
    // The first login creates the file with its header only.
    QVERIFY(store.open(path).ok());
    QCOMPARE(fileBytes(path), QByteArray("Profile\tUIN\tCmp\r\n"));
    // Far longer than the 20 characters at which the contact list cuts an e-mail address; a
    // profile name must survive whole, or its score could not be found again.
    const QString longName = QStringLiteral("Margarethe von Stauffenberg-Lindqvist");
    QVERIFY(store.setScore(longName, QStringLiteral("900"), 35).ok());
    QVERIFY(store.setScore(QStringLiteral("Anna"), QStringLiteral("1000"), -12).ok());
    QVERIFY(store.setScore(QStringLiteral("ANNA"), QStringLiteral("1000"), 0).ok()); // updates
    CompatibilityStore again;
    QVERIFY(again.open(path).ok());
    // Three calls leave two entries, since "ANNA" replaced the score of "Anna" for the same UIN.
    QCOMPARE(again.scores().size(), 2);
    QCOMPARE(again.score(longName, QStringLiteral("900")), std::optional<int>(35));
    // A score of 0 is a stored value and differs from std::nullopt, which means that the pair has
    // no entry. The next line asks for a name and a UIN that both occur, but not together.
    QCOMPARE(again.score(QStringLiteral("anna"), QStringLiteral("1000")), std::optional<int>(0));
    QCOMPARE(again.score(QStringLiteral("Anna"), QStringLiteral("900")), std::nullopt);
    // Sorted by UIN as text.
    QCOMPARE(again.scores()[0].uin, QStringLiteral("1000"));
}

// The rule for all three stores: once a file could not be read in full, the object refuses to
// write to it, because a write would replace records it never saw. Reading goes on from memory
// where there is something to show.
void TestIcqStores::unreadableFilesAreNeverWrittenOver() {
    QTemporaryDir dir;
    const QString cmp = dir.filePath(QStringLiteral("1.cmp"));
    const QByteArray bad = "Profile\tUIN\tCmp\r\nAnna\t5\tlots\r\n";
    QVERIFY(writeBytes(cmp, bad));
    CompatibilityStore scores;
    QVERIFY(!scores.open(cmp).ok());
    // The write is refused with the file's path in the message, yet the score is kept in memory,
    // so the session can go on showing 9 while the file still says "lots".
    const Status saved = scores.setScore(QStringLiteral("Anna"), QStringLiteral("5"), 9);
    QVERIFY(!saved.ok());
    QVERIFY2(saved.message().contains(cmp), qPrintable(saved.message()));
    QCOMPARE(scores.score(QStringLiteral("Anna"), QStringLiteral("5")), std::optional<int>(9));
    QCOMPARE(fileBytes(cmp), bad);

    const QString lst = dir.filePath(QStringLiteral("1.lst"));
    QVERIFY(writeBytes(lst, "UIN\tAuthReq\r\n5\tmaybe\r\n"));
    ContactStore contacts;
    QVERIFY(!contacts.load(lst).ok());
    Contact six;
    six.uin = QStringLiteral("6");
    QVERIFY(!contacts.add(six).ok());
    QCOMPARE(fileBytes(lst), QByteArray("UIN\tAuthReq\r\n5\tmaybe\r\n"));

    // A damaged header or a cut last line: reported, and the file stays as it is.
    const QByteArray misnamed = "Profil\tUIN\tCmp\r\nAnna\t5\t9\r\n";
    QVERIFY(writeBytes(cmp, misnamed));
    CompatibilityStore misread;
    const Status opened = misread.open(cmp);
    QVERIFY2(opened.message().contains(QLatin1String("damaged")), qPrintable(opened.message()));
    QVERIFY(!misread.setScore(QStringLiteral("Anna"), QStringLiteral("5"), 1).ok());
    QCOMPARE(fileBytes(cmp), misnamed);
    // The last line stops after six of ten values and has no line end. Its final "3" is a valid
    // number by itself and could be the start of 35, so only the missing rest shows that the file
    // was cut.
    const QByteArray cutList =
        "UIN\tNick\tFirst\tLast\tEmail\tCmp\tAuthReq\tStatus\tIntIP\tExtIP\r\n"
        "5\tRosa\tRosa\tKlee\t\t3";
    QVERIFY(writeBytes(lst, cutList));
    ContactStore cutContacts;
    const Status loaded = cutContacts.load(lst);
    QVERIFY2(loaded.message().contains(QLatin1String("line 2: the file is damaged")),
             qPrintable(loaded.message()));
    QVERIFY(!cutContacts.add(six).ok());
    QCOMPARE(fileBytes(lst), cutList);

    // A history whose last record is cut is shown but not written over.
    const QString hst = dir.filePath(QStringLiteral("1_5.hst"));
    HistoryLog log;
    QVERIFY(log.open(hst).ok());
    QVERIFY(log.append({QDateTime::currentDateTime(), QStringLiteral("5"), QStringLiteral("R"),
                        QStringLiteral("first")})
                .ok());
    QVERIFY(log.append({QDateTime::currentDateTime(), QStringLiteral("5"), QStringLiteral("R"),
                        QStringLiteral("second")})
                .ok());
    // Dropping three bytes cuts into the second record and leaves the first one whole.
    const QByteArray cut = fileBytes(hst).chopped(3);
    QVERIFY(writeBytes(hst, cut));
    HistoryLog damaged;
    QVERIFY(!damaged.open(hst).ok());
    // open fails but still hands over the entries before the cut, here "first". A caller can
    // therefore show them even though the status is an error, and append must go on refusing.
    QCOMPARE(damaged.entries().size(), 1);
    QVERIFY(!damaged
                 .append({QDateTime::currentDateTime(), QStringLiteral("5"), QString(),
                          QStringLiteral("third")})
                 .ok());
    QCOMPARE(fileBytes(hst), cut);
}

void TestIcqStores::contactStore() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("100.lst"));
    ContactStore store;
    // Differs from the score store and the history log, whose open creates the file at once; the
    // contact list appears on disk with the first add.
    QVERIFY(store.load(path).ok()); // no file: an empty list, nothing written
    QVERIFY(!QFile::exists(path));
    // The values follow the order of the file's columns: UIN, nick, first and last name, e-mail,
    // score, authorisation, status and the two addresses. An unset status is written as an empty
    // value, not as 0.
    Contact rosa{QStringLiteral("300400"),
                 QStringLiteral("Rosa"),
                 QStringLiteral("Rosa"),
                 QStringLiteral("Klee"),
                 QStringLiteral("rosa.klee@example-mail.org"),
                 35,
                 true,
                 std::nullopt,
                 {},
                 {}};
    // The result has three outcomes: true for added, false for already listed, and an error when
    // the file could not be written. A duplicate is not an error.
    QCOMPARE(store.add(rosa).value(), true);
    QCOMPARE(store.add(rosa).value(), false); // already listed: nothing written
    QVERIFY(store
                .add({QStringLiteral("1000"),
                      QString(),
                      QString(),
                      QString(),
                      QString(),
                      -7,
                      false,
                      std::nullopt,
                      {},
                      {}})
                .value());
    // The contact added second stands first, as the list is sorted by UIN when written. The e-mail
    // address is cut to 20 characters, "rosa.klee@example-ma".
    QCOMPARE(fileBytes(path),
             QByteArray("UIN\tNick\tFirst\tLast\tEmail\tCmp\tAuthReq\tStatus\tIntIP\tExtIP\r\n"
                        "1000\t\t\t\t\t-7\tFalse\t\t\t\r\n"
                        "300400\tRosa\tRosa\tKlee\trosa.klee@example-ma\t35\tTrue\t\t\t\r\n"));
    // The status reaches the disk only with the next write of the list. The remove of "1000" below
    // rewrites all contacts and carries the 1 along, which is why the reloaded list has it.
    store.setStatus(QStringLiteral("300400"), 1); // in memory only
    QVERIFY(fileBytes(path).contains("True\t\t"));
    // Removing an unknown UIN answers false without an error, in the same way as adding a listed
    // one.
    QCOMPARE(store.remove(QStringLiteral("999")).value(), false);
    QCOMPARE(store.remove(QStringLiteral("1000")).value(), true);
    ContactStore again;
    QVERIFY(again.load(path).ok());
    QCOMPARE(again.contacts().size(), 1);
    QCOMPARE(again.find(QStringLiteral("300400"))->status, std::optional<qint64>(1));
    QVERIFY(again.find(QStringLiteral("300400"))->authReq);
    // A folder that is not there: the write fails with the file's name, the contact stays.
    ContactStore lost;
    // A missing folder looks like a missing file, so loading succeeds with an empty list and the
    // trouble surfaces only at the first write.
    QVERIFY(lost.load(dir.filePath(QStringLiteral("missing/1.lst"))).ok());
    const auto added = lost.add(rosa);
    QVERIFY(!added.ok());
    QVERIFY2(added.message().contains(QLatin1String("missing/1.lst")), qPrintable(added.message()));
    QCOMPARE(lost.contacts().size(), 1);
}

void TestIcqStores::historyLog() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("100_300400.hst"));
    HistoryLog log;
    QVERIFY(log.open(path).ok()); // creates the empty file
    QVERIFY(QFile::exists(path));
    // A time in whole seconds, so the comparison after reading does not depend on whether
    // milliseconds are stored.
    const QDateTime when(QDate(2026, 12, 14), QTime(21, 5, 7));
    // 500 characters, 50 more than a record holds. The letters cycle through the alphabet, so the
    // comparison also shows that the beginning was kept, in its order.
    QString longMessage;
    for (int i = 0; i < 500; ++i)
        longMessage += QChar(u'A' + i % 26);
    QVERIFY(log.append({when, QStringLiteral("300400"), QStringLiteral("Rosa"),
                        QStringLiteral("Grüße aus Basel")})
                .ok());
    QVERIFY(log.append({when.addSecs(60), QStringLiteral("100"), QStringLiteral("me"), longMessage})
                .ok());
    // Goes past two limits in one record: the nick is cut to 20 characters, and the Ω, which the
    // code page lacks, becomes "?" instead of failing the append. A message with an odd letter is
    // thus still logged.
    QVERIFY(log.append({when.addSecs(120), QStringLiteral("300400"),
                        QStringLiteral("A nick far longer than twenty"), QStringLiteral("Ω ok")})
                .ok());
    // Stored scrambled: the plain text is not in the file.
    QVERIFY(!fileBytes(path).contains("Basel"));
    HistoryLog read;
    QVERIFY(read.read(path).ok());
    QCOMPARE(read.entries().size(), 3);
    QCOMPARE(read.entries()[0].when, when);
    QCOMPARE(read.entries()[0].nick, QStringLiteral("Rosa"));
    QCOMPARE(read.entries()[0].message, QStringLiteral("Grüße aus Basel"));
    QCOMPARE(read.entries()[1].message, longMessage.left(450)); // the message's beginning
    QCOMPARE(read.entries()[2].nick, QStringLiteral("A nick far longer th"));
    QCOMPARE(read.entries()[2].message, QStringLiteral("? ok"));
}

// Values chosen to strain the file format: line breaks and " = " in the about text, "=" inside
// list items, "://" in a home page, and a time zone above 127. The affiliations stay empty on
// purpose of the check that an empty list returns empty.
static IcqUserInfo sampleInfo() {
    IcqUserInfo info;
    info.uin = 300400;
    info.general.NickName = QStringLiteral("Rosa");
    info.general.City = QStringLiteral("Basel");
    info.general.TimeZone = 246;
    info.general.PublishEmail = true;
    info.more.Age = 31;
    info.more.Gender = 1;
    info.more.BirthYear = 1975;
    info.more.BirthMonth = 4;
    info.more.BirthDay = 12;
    info.more.Lang1 = QStringLiteral("German");
    info.work.FAddress = QStringLiteral("Bahnhofstrasse 2");
    info.work.WHomePage = QStringLiteral("https://example.org");
    info.about = QStringLiteral("Line one\nLine two = three");
    info.interests = {QStringLiteral("Music=jazz")};
    info.emails = {QStringLiteral("a@example.org"), QStringLiteral("b@example.org")};
    info.pasts = {QStringLiteral("University=ETH")};
    return info;
}

void TestIcqStores::userInfoFileRoundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("300400.dat"));
    const CodePage cp = CodePage::defaultCodePage();
    IcqUserInfo info = sampleInfo();
    // A line break inside a single-line field would end its key early, and the rest would be read
    // as a line of its own. It is saved as one blank, so "Two lines" comes back, unlike the about
    // text, which keeps its breaks.
    info.general.Street = QStringLiteral("Two\r\nlines");
    QVERIFY(saveUserInfoFile(path, info, cp).ok());
    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.startsWith("[General]\r\nUIN=300400\r\nNickName=Rosa\r\n"));
    // Multi-line text and lists are stored as a count and keys numbered from 0. Only the first "="
    // of a line separates key from value, so "Line two = three" returns whole.
    QVERIFY(bytes.contains("[About]\r\nLines=2\r\n0=Line one\r\n1=Line two = three\r\n"));
    const auto back = loadUserInfoFile(path, cp);
    QVERIFY(back.ok());
    QCOMPARE(back->uin, 300400u);
    QCOMPARE(back->general.City, QStringLiteral("Basel"));
    QCOMPARE(back->general.Street, QStringLiteral("Two lines"));
    QCOMPARE(back->general.TimeZone, quint8(246));
    QVERIFY(back->general.PublishEmail);
    QCOMPARE(back->more.BirthDay, quint16(12));
    QCOMPARE(back->more.Lang1, QStringLiteral("German"));
    QCOMPARE(back->work.FAddress, QStringLiteral("Bahnhofstrasse 2"));
    QCOMPARE(back->work.WHomePage, QStringLiteral("https://example.org"));
    QCOMPARE(back->about, info.about);
    QCOMPARE(back->emails, info.emails);
    QCOMPARE(back->pasts, info.pasts);
    QCOMPARE(back->affiliations, QStringList());

    // A damaged file (no user named in it) is refused with its name, not shown as an empty user.
    QFile damaged(path);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The length is given because the bytes contain a zero, at which a length measured from the
    // text would stop.
    damaged.write(QByteArray("\x89PNG\r\n\x1a\n garbage \x00\xff", 20));
    damaged.close();
    const auto refused = loadUserInfoFile(path, cp);
    QVERIFY(!refused.ok());
    QVERIFY2(refused.message().contains(path), qPrintable(refused.message()));
}

// parseUserInfoFile takes what it can and leaves the rest at its defaults, even with no user
// named; the refusal of such a file belongs to loadUserInfoFile.
void TestIcqStores::userInfoFileReading_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("emails");
    QTest::addColumn<int>("age");
    QTest::newRow("missing keys") << QByteArray("[General]\r\nUIN=5\r\n") << QStringList() << 0;
    // The count ends the list: keys 1 and 2 left over from a longer one are not picked up again.
    QTest::newRow("longer stale list")
        << QByteArray("[Emails]\r\nLines=1\r\n0=new@x\r\n1=old@x\r\n2=older@x\r\n")
        << QStringList{QStringLiteral("new@x")} << 0;
    // The list must be bounded by the keys that exist, not by the count, or this small file would
    // ask for two billion entries. Section and key names are matched without regard to letter
    // case.
    QTest::newRow("count beyond the keys") << QByteArray("[emails]\nlines=2000000000\n0=a@x\n")
                                           << QStringList{QStringLiteral("a@x")} << 0;
    // A gap before the last existing key stays as an empty item, so the items after it keep their
    // positions.
    QTest::newRow("key missing inside the count")
        << QByteArray("[Emails]\r\nLines=3\r\n0=a@x\r\n2=c@x\r\n")
        << QStringList{QStringLiteral("a@x"), QString(), QStringLiteral("c@x")} << 0;
    // An impossible number reads as 0, the same as a missing one; it is neither clamped nor
    // wrapped.
    QTest::newRow("numbers out of range")
        << QByteArray("[Misc]\r\nAge=70000\r\n") << QStringList() << 0;
    QTest::newRow("age") << QByteArray("[Misc]\r\nAge=42\r\n") << QStringList() << 42;
}

void TestIcqStores::userInfoFileReading() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, emails);
    QFETCH(int, age);
    const IcqUserInfo info = parseUserInfoFile(bytes, CodePage::defaultCodePage());
    QCOMPARE(info.emails, emails);
    QCOMPARE(int(info.more.Age), age);
    QCOMPARE(info.general.NickName, QString());
}

// Dates are given as day, month, year. The expected scores come from ScoreBirths and SummaryScore
// directly, so the test checks how the user's details are passed on, not the scoring formulas.
void TestIcqStores::scoringAnIcqUser() {
    const CorrelationTables tables = CorrelationTables::defaults();
    Profile me;
    me.name = QStringLiteral("Me");
    me.setBirth({5, 3, 1975});
    me.male = true;
    IcqMoreInfo more;
    more.UIN = 300400;
    more.BirthYear = 1980;
    more.BirthMonth = 7;
    more.BirthDay = 20;
    more.Gender = 0; // not given: a woman
    const Date start{14, 12, 2026};
    const IcqUserScore man = scoreIcqUser(me, more, start, tables);
    QVERIFY(man.scored);
    const auto expected = ScoreBirths(me.birth(), true, {20, 7, 1980}, false, tables);
    QCOMPARE(man.scores, *expected);
    QCOMPARE(man.cmp, SummaryScore(*expected));
    // From 20 July 1980 to 14 December 2026 are 46 full years and 147 days; 147 / 365 is about
    // 0.40, hence 46.40.
    QCOMPARE(man.ageText, QStringLiteral("46.40"));
    // The user still counts as a woman, so both are now of the same sex, and the element score
    // must be 0.
    me.male = false;
    QCOMPARE(scoreIcqUser(me, more, start, tables).scores.element, 0);
    // No birth date, or none that is a date: 0 without scores.
    IcqMoreInfo none;
    QVERIFY(!scoreIcqUser(me, none, start, tables).scored);
    // 0 can also be a real score, so callers need the scored flag to tell the two apart.
    QCOMPARE(scoreIcqUser(me, none, start, tables).cmp, 0);
    more.BirthMonth = 13;
    const IcqUserScore bad = scoreIcqUser(me, more, start, tables);
    QVERIFY(!bad.scored);
    QVERIFY(!bad.problem.isEmpty());
}

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky, so an
// extra special bit would also fail the comparison. A path that cannot be examined gives -1, which
// equals no expected mode.
static int modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Histories, contact and score lists and the user cache hold messages, contacts and other
// people's details: each is written 0600 (also over an older 0644 file), its folders 0700.
void TestIcqStores::icqFilesAreTheUsersAlone() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("VT-ICQ"));
    // The folders exist beforehand with looser rights, so the test shows that they are tightened
    // and not merely created well. The explicit chmod makes the starting mode independent of the
    // umask.
    for (const char* sub : {"History", "Cache"}) {
        QVERIFY(QDir(folder).mkpath(QLatin1String(sub)));
        QVERIFY(::chmod(QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(sub)), 0755) ==
                0);
    }
    QVERIFY(::chmod(QFile::encodeName(folder), 0755) == 0);
    const QString lst = contactFilePath(dir.path(), 7);
    QVERIFY(
        writeBytes(lst, "UIN\tNick\tFirst\tLast\tEmail\tCmp\tAuthReq\tStatus\tIntIP\tExtIP\r\n"));
    QVERIFY(::chmod(QFile::encodeName(lst), 0644) == 0);
    ContactStore contacts;
    QVERIFY(contacts.load(lst).ok());
    Contact five;
    five.uin = QStringLiteral("5");
    // Loading does not write; the add is what replaces the 0644 list. The score store and the
    // history log need no such step, as their open creates the file.
    QVERIFY(contacts.add(five).ok());
    CompatibilityStore scores;
    QVERIFY(scores.open(compatibilityFilePath(dir.path(), 7)).ok());
    HistoryLog history;
    QVERIFY(history.open(historyFilePath(dir.path(), 7, 5)).ok());
    const QString cache = userInfoFilePath(dir.path(), 5);
    QVERIFY(saveUserInfoFile(cache, IcqUserInfo{}, CodePage::defaultCodePage()).ok());
    // The mode is printed in base 8 on failure, so it can be compared with 0600 directly.
    for (const QString& file :
         {lst, compatibilityFilePath(dir.path(), 7), historyFilePath(dir.path(), 7, 5), cache})
        QVERIFY2(modeOf(file) == 0600,
                 qPrintable(QStringLiteral("%1: %2").arg(file).arg(modeOf(file), 0, 8)));
    for (const QString& sub :
         {folder, folder + QStringLiteral("/History"), folder + QStringLiteral("/Cache")})
        QVERIFY2(modeOf(sub) == 0700,
                 qPrintable(QStringLiteral("%1: %2").arg(sub).arg(modeOf(sub), 0, 8)));
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestIcqStores)
#include "test_icq_stores.moc"
