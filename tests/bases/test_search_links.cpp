// Typing a name in the Search window, and the web links of a profile.
#include "NameSearch.h"
#include "ProfileLinks.h"

#include <QTest>

#include <algorithm>

using namespace vantrel;

// Checks name search and profile links without opening a window. The same texts are looked up
// through findTypedName, through a TypedNameIndex of names, and through a StoredNameSearch over
// code-page bytes. The fixed rows pin the answers for the first; the later tests take the index as
// the reference and require the byte searches to give the same row. An answer is the row of the
// first match, or -1 for none. The link tests call profileLinksOf with one site and varying base
// names, and compare the links with their hints.
class TestSearchLinks : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot first and then calls typedNameFindsEntry once for each row added
    // here. QFETCH finds a value by its column name and type, so a column renamed or retyped here
    // must change there too. The expected numbers are rows of the list in typedNameFindsEntry,
    // counted from 0.
    void typedNameFindsEntry_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("flexible");
        QTest::addColumn<int>("expected");
        // The sorted list the Search window shows.
        QTest::newRow("prefix, any case") << "an" << false << 1;
        QTest::newRow("prefix upper") << "AND" << false << 2;
        // Flexible search accepts the text anywhere in a name, yet the lowest row still wins: "an"
        // is also inside "Andreas" and "Joanna", but row 1, "anna", comes first.
        QTest::newRow("flexible, first containing") << "an" << true << 1;
        QTest::newRow("flexible inside") << "OAN" << true << 4;
        QTest::newRow("prefix not inside") << "oan" << false << -1;
        QTest::newRow("longer than every name") << "Andreas Maximilian" << false << -1;
        // The empty text counts as a start of any name, so the prefix search gives row 0, while
        // the flexible search gives -1 for it. A change that treats both modes alike breaks one of
        // these two rows.
        QTest::newRow("empty matches first") << "" << false << 0;
        QTest::newRow("empty flexible matches nothing") << "" << true << -1;
        QTest::newRow("umlaut case") << "ÖZ" << false << 5;
        QTest::newRow("not across two names") << "aan" << true << -1; // Bea|anna
        QTest::newRow("not across, prefix") << "eaan" << false << -1;
        QTest::newRow("whole name") << "cid" << false << 3;
        QTest::newRow("flexible at the end") << "lem" << true << 5;
        // A typed zero character must not be found. A search that joins the names with zero
        // characters between them would otherwise match its own separator and report a row that
        // does not hold the text.
        QTest::newRow("zero character") << QString(QChar(0)) << true << -1;
    }
    void typedNameFindsEntry() {
        QFETCH(QString, typed);
        QFETCH(bool, flexible);
        QFETCH(int, expected);
        const QStringList entries{"Bea", "anna", "Andreas", "Cid", "Joanna", "özlem"};
        QCOMPARE(findTypedName(entries, typed, flexible, QLocale::c()), expected);
    }

    void flexibleSearchFindsJoanna() {
        const QStringList entries{"Bea", "Cid", "Joanna", "Vuve"};
        // No name here starts with "an", so the prefix search fails, while the flexible one finds
        // it inside "Joanna" at row 2.
        QCOMPARE(findTypedName(entries, "an", false), -1);
        QCOMPARE(findTypedName(entries, "an", true), 2);
        // The view is scrolled so that one row stays visible above the match: a match in row 2
        // puts row 1 at the top. Row 0 has nothing above it, so the result stays at 0 and does not
        // become -1.
        QCOMPARE(topRowFor(2), 1);
        QCOMPARE(topRowFor(0), 0);
    }

    // The index follows inserts, renames and removals row by row and then answers as one built
    // afresh from the same names.
    void indexFollowsEdits() {
        QStringList names{"Bea", "Cid", "Joanna", "Vuve"};
        TypedNameIndex index(QLocale::c());
        index.assign(names);
        // Applies one change to the plain list and to the index together, then compares the edited
        // index with a new one for sixteen texts in both modes. The checks return from this lambda
        // alone, so after a failure the following edits still run, and the test is reported as
        // failed.
        auto edit = [&](auto change) {
            change(names);
            TypedNameIndex fresh(QLocale::c());
            fresh.assign(names);
            QCOMPARE(index.count(), int(names.size()));
            for (const char* typed : {"a", "b", "be", "c", "ci", "j", "jo", "v", "an", "ve", "x",
                                      "aaron", "zo", "e", "o", "ann"})
                for (bool flexible : {false, true})
                    QVERIFY2(index.find(typed, flexible) == fresh.find(typed, flexible),
                             qPrintable(QStringLiteral("%1 in %2").arg(typed, names.join(','))));
        };
        edit([&](QStringList& n) { n.insert(0, "Aaron"), index.insert(0, "Aaron"); });
        // Row 5 equals the count at this point, so this insert appends: Aaron, Bea, Cid, Joanna,
        // Vuve, Zoe. An insert position may thus run from 0 up to and including the count.
        edit([&](QStringList& n) { n.insert(5, "Zoe"), index.insert(5, "Zoe"); });
        edit([&](QStringList& n) { n.insert(2, "Cecil"), index.insert(2, "Cecil"); });
        edit([&](QStringList& n) { n[3] = "Cy", index.replace(3, "Cy"); });
        edit([&](QStringList& n) { n.removeAt(0), index.remove(0); });
        // The comma operator finishes the removal from the list before n.size() is read. Six names
        // shrink to five, so the index is told to remove row 5, which was its last row. Reading
        // the size first would pass 6, one past the end.
        edit([&](QStringList& n) { n.removeAt(n.size() - 1), index.remove(n.size()); });
        edit([&](QStringList& n) { n.removeAt(1), index.remove(1); });
        // Empties the index from the front, so the comparison in edit also covers an index with no
        // rows at all. After that even the empty text, which finds row 0 in a filled list, finds
        // nothing.
        while (!names.isEmpty())
            edit([&](QStringList& n) { n.removeAt(0), index.remove(0); });
        QCOMPARE(index.find("", false), -1);
    }

    // An index filled from the names' bytes in their code page finds what one filled from the
    // names themselves finds, letters outside the fold table (Cyrillic) included.
    void indexFromCodePageBytes_data() {
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("typed");
        // "ss" and "STRASSE" are there for "Straße", whose ß becomes two letters in upper case, so
        // the upper-cased name is longer than its bytes. The empty name checks that a row without
        // any bytes still counts as a row.
        QTest::newRow("windows-1252")
            << "windows-1252" << QStringList{"Ágnes Kovács", "Straße", "zoë", "", "Ærø"}
            << QStringList{"á", "Á", "agnes", "ss", "STRASSE", "ZOË", "æ", "kov", "x"};
        QTest::newRow("windows-1251") << "windows-1251" << QStringList{"Анна", "борис", "Ivan"}
                                      << QStringList{"а", "АН", "Б", "рис", "iv", "x"};
    }
    void indexFromCodePageBytes() {
        QFETCH(QString, codePage);
        QFETCH(QStringList, names);
        QFETCH(QStringList, typed);
        const Result<CodePage> page = CodePage::find(codePage);
        QVERIFY(page);
        TypedNameIndex fromStrings(QLocale::c());
        fromStrings.assign(names);
        TypedNameIndex fromBytes(QLocale::c());
        for (const QString& name : names) {
            // encode gives no value when a character has no byte in the code page, so each name in
            // the table must be one that its page can store. The check must stay ahead of the
            // dereference two lines below.
            const std::optional<QByteArray> bytes = page->encode(name);
            QVERIFY(bytes);
            fromBytes.append(*bytes, *page);
        }
        for (const QString& t : typed)
            for (bool flexible : {false, true})
                QVERIFY2(fromBytes.find(t, flexible) == fromStrings.find(t, flexible),
                         qPrintable(t));
        QCOMPARE(fromBytes.find(typed.first(), false), fromStrings.find(typed.first(), false));
        // Two searches that both find nothing would agree as well. This demands a real match for
        // the first typed text, so that text has to be the start of some name in its row of the
        // table.
        QVERIFY(fromStrings.find(typed.first(), false) >= 0);
    }

    // Letter case follows the locale: in Turkish the capital of i is İ, that of ı is I.
    void turkishLetterCase() {
        const QStringList entries{"Işık", "irmak"};
        const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
        QCOMPARE(findTypedName(entries, "ir", false, turkish), 1);
        QCOMPARE(findTypedName(entries, "İR", false, turkish), 1);
        QCOMPARE(findTypedName(entries, "ış", false, turkish), 0);
        // "i" is upper-cased to İ under Turkish rules and so skips "Işık" and finds "irmak" in row
        // 1. Under the C locale it becomes I, which is the first letter of row 0.
        QCOMPARE(findTypedName(entries, "i", false, turkish), 1);
        QCOMPARE(findTypedName(entries, "i", false, QLocale::c()), 0); // I, not İ
    }

    // Searching the names where they are stored, as code-page bytes upper-cased on the way,
    // finds what the index of upper-cased names finds: multi-letter capitals (ß), letters
    // whose capital depends on the locale (Turkish i), on the neighbours (Greek accents) or
    // lies outside Latin-1, names holding the text only across two names, null names. So does
    // the flexible search in one pass over the names stored one after the other (three times
    // over, so that the pass takes sixteen bytes at a time and the rest one by one), and the
    // search of starts over the same store.
    void storedNamesFindWhatTheIndexFinds_data() {
        QTest::addColumn<QString>("codePage");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("typed");
        const QStringList latin{"Bea", "",       "anna",   "Straße", "Ágnes Kovács", "zoë",
                                "Ærø", "ÿvonne", "Joanna", "özlem",  "Šárka"};
        const QStringList latinTyped{"b",        "an",
                                     "AND",      "oan",
                                     "ss",       "STRASSE",
                                     "SSE",      "á",
                                     "agnes",    "KOVÁCS",
                                     "Ë",        "ÆRØ",
                                     "Ÿ",        "aan",
                                     "ö",        "x",
                                     "š",        "ŠÁR",
                                     "sa",       "se",
                                     "Bea anna", QString(QChar(0))};
        QTest::newRow("windows-1252") << "windows-1252" << QLocale::c() << latin << latinTyped;
        QTest::newRow("windows-1252, German")
            << "windows-1252" << QLocale(QLocale::German) << latin << latinTyped;
        QTest::newRow("windows-1254, Turkish")
            << "windows-1254" << QLocale(QLocale::Turkish, QLocale::Turkey)
            << QStringList{"Işık", "irmak", "İpek", "şule"}
            << QStringList{"i", "ir", "İR", "ış", "I", "IŞ", "ş", "Ş", "pek", "k"};
        QTest::newRow("windows-1251, Russian")
            << "windows-1251" << QLocale(QLocale::Russian)
            << QStringList{"Анна", "борис", "Ёлка", "Ivan", "ёж"}
            << QStringList{"а", "АН", "Б", "рис", "ё", "Ё", "iv", "ж", "x"};
        QTest::newRow("windows-1250, Polish") << "windows-1250" << QLocale(QLocale::Polish)
                                              << QStringList{"Łucja", "żaneta", "Świętosław"}
                                              << QStringList{"ł", "Ż", "ŚWIĘ", "ę", "aw"};
        QTest::newRow("windows-1253, Greek")
            << "windows-1253" << QLocale(QLocale::Greek)
            << QStringList{"Άννα", "Ελένη", "Νίκος Παπάς", "ΐ", "Abc", "Μάιος"}
            << QStringList{"α", "ΑΝ", "άν",  "ελ", "ΝΙΚΟΣ", "κος",
                           "Ι", "ΐ",  "abc", "ς",  "ΜΑΪ",   "μάι"};
        QTest::newRow("windows-1257, Lithuanian") << "windows-1257" << QLocale(QLocale::Lithuanian)
                                                  << QStringList{"Ieva", "Žydrūnas", "ąžuolas"}
                                                  << QStringList{"i", "ž", "ŪN", "Ą", "uol"};
    }
    void storedNamesFindWhatTheIndexFinds() {
        QFETCH(QString, codePage);
        QFETCH(QLocale, locale);
        QFETCH(QStringList, names);
        QFETCH(QStringList, typed);
        const Result<CodePage> page = CodePage::find(codePage);
        QVERIFY(page);
        std::vector<QByteArray> stored;
        for (const QString& name : names) {
            const std::optional<QByteArray> bytes = page->encode(name);
            QVERIFY2(bytes, qPrintable(name));
            stored.push_back(*bytes);
        }
        TypedNameIndex index(locale);
        index.assign(names);
        const StoredNameSearch search(*page, locale);
        // Gives a view into the stored bytes, not a copy, so stored must outlive the searches and
        // must not be changed while they run.
        auto nameAt = [&stored](int i) { return QByteArrayView(stored[size_t(i)]); };
        int found = 0;
        for (const QString& t : typed)
            for (bool flexible : {false, true}) {
                const int expected = index.find(t, flexible);
                found += expected >= 0;
                QVERIFY2(search.find(int(stored.size()), nameAt, t, flexible) == expected,
                         qPrintable(QStringLiteral("%1 %2").arg(t).arg(flexible)));
            }
        // Each text is searched twice, once in each mode, so this asks for a match in more than
        // half of the searches. Without it the comparison above could pass on a table whose texts
        // find nothing.
        QVERIFY(found > int(typed.size())); // the table's texts mostly find something
        QCOMPARE(search.find(0, nameAt, typed.first(), false), -1);

        const QStringList thrice = names + names + names;
        QByteArray store;
        std::vector<qsizetype> starts;
        for (const QString& name : thrice) {
            starts.push_back(store.size());
            // The result of encode is used without a check because the same names already passed
            // the check in the first loop. The names lie back to back with no separator, so their
            // borders are known from starts alone.
            store += *page->encode(name);
        }
        index.assign(thrice);
        // Turns a byte offset in the store into its row: upper_bound finds the first start beyond
        // the offset, and the row before it holds the byte. An empty name shares its start with
        // the next one: "Bea", "", "anna" start at 0, 3, 3, and offset 3 gives row 2, the row that
        // has the byte, not the empty row 1.
        auto rowAt = [&starts](size_t offset) {
            return int(std::upper_bound(starts.begin(), starts.end(), qsizetype(offset)) -
                       starts.begin()) -
                   1;
        };
        // A row ends where the next one starts; the last row has no next start and ends with the
        // store.
        auto storedAt = [&](int row) {
            const qsizetype end =
                size_t(row) + 1 < starts.size() ? starts[size_t(row) + 1] : store.size();
            return QByteArrayView(store).sliced(starts[size_t(row)], end - starts[size_t(row)]);
        };
        // One byte for each row, holding the length of its name, so a name in this layout must not
        // exceed 255 bytes. The search of starts gets these lengths in place of the row callbacks.
        QByteArray lengths;
        for (size_t row = 0; row < starts.size(); ++row)
            lengths += char(storedAt(int(row)).size());
        for (const QString& t : typed) {
            QVERIFY2(search.findAnywhereInStore(store, rowAt, storedAt, t) == index.find(t, true),
                     qPrintable(t));
            QVERIFY2(search.findStartInStore(store, lengths, t) == index.find(t, false),
                     qPrintable(t));
        }
        QCOMPARE(search.findAnywhereInStore(QByteArrayView(), rowAt, storedAt, typed.first()), -1);
    }

    void turkishStoredNames() {
        const Result<CodePage> page = CodePage::find(QStringLiteral("windows-1254"));
        QVERIFY(page);
        const std::vector<QByteArray> stored{*page->encode(u"Işık"), *page->encode(u"irmak")};
        auto nameAt = [&stored](int i) { return QByteArrayView(stored[size_t(i)]); };
        const StoredNameSearch turkish(*page, QLocale(QLocale::Turkish, QLocale::Turkey));
        // The same two names as in turkishLetterCase, now as windows-1254 bytes: Turkish rules
        // give row 1 for "i", the C locale gives row 0. The locale, not the code page, decides the
        // capital.
        QCOMPARE(turkish.find(2, nameAt, "i", false), 1);
        QCOMPARE(turkish.find(2, nameAt, "ış", true), 0);
        QCOMPARE(StoredNameSearch(*page, QLocale::c()).find(2, nameAt, "i", false), 0);
    }

    void membersBaseOpensMemberPages() {
        Profile p;
        p.name = "jo&ann 7";
        const MemberSite site{"members.example.org", "abcdefgh1=123456789"};
        const ProfileLinks links = profileLinksOf(p, "Dating.VTX", site);
        // The name is percent-encoded, & as %26 and the blank as %20. Left as it is, the & would
        // end the Member value after "jo" and start another parameter.
        const QString page = "https://members.example.org/profile_view.php?Member=jo%26ann%207";
        QCOMPARE(links.photo, page + "&abcdefgh1=123456789");
        QCOMPARE(links.description, links.photo);
        // The hints never show the access parameter.
        QCOMPARE(links.photoHint, page);
        QCOMPARE(links.descriptionHint, page);
    }

    void otherBasesOpenPublicSearches_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("host");
        QTest::newRow("other base") << "Family.VTX"
                                    << "members.example.org";
        // The name of the members base is compared with its letter case, so "dating.VTX" is an
        // ordinary base and gets the public searches.
        QTest::newRow("members base in another case") << "dating.VTX"
                                                      << "members.example.org";
        QTest::newRow("no host configured") << "Dating.VTX"
                                            << "";
        // A host setting that carries a path or a query is not put into a link; the profile then
        // gets the public searches, as with no host at all.
        QTest::newRow("host that is no host") << "Dating.VTX"
                                              << "evil.org/x?";
    }
    void otherBasesOpenPublicSearches() {
        QFETCH(QString, base);
        QFETCH(QString, host);
        Profile p;
        p.name = "Anna Berg";
        const ProfileLinks links = profileLinksOf(p, base, MemberSite{host, "abcdefgh1=123456789"});
        QCOMPARE(links.photo, ImageSearchUrl(p));
        QCOMPARE(links.description, WebSearchUrl(p));
        // These links carry no access parameter, so there is nothing to hide and each hint equals
        // its link.
        QCOMPARE(links.photoHint, links.photo);
        QCOMPARE(links.descriptionHint, links.description);
    }

    void malformedAccessParameterIsLeftOut() {
        Profile p;
        p.name = "m1";
        // The parameter holds a second one after the &. It is dropped as a whole, not cut at the
        // &, while the member page of the valid host is still opened.
        const ProfileLinks links =
            profileLinksOf(p, "Dating.VTX", MemberSite{"example.org", "x=1&admin=1"});
        QCOMPARE(links.photo, QStringLiteral("https://example.org/profile_view.php?Member=m1"));
    }
};

// Starts the tests with a QCoreApplication, which is enough as long as no test here creates a
// widget. The moc file is included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestSearchLinks)
#include "test_search_links.moc"
