// NameCollator: the keys written from the Latin-1 table are the collator's own, byte for byte,
// in locales with and without contractions of Latin letters, so names of both paths sort
// together in one order.
#include "CodePage.h"
#include "NameCollator.h"

#include <QTest>

using namespace vantrel;

namespace {

// Names where a table could go wrong: letter case, blanks (leading, trailing, doubled),
// hyphens, apostrophes, digits, every ASCII punctuation, long runs of one character (the
// compression of runs of common weights), accented and special Latin-1 letters, letters that
// contract or expand in some locales, and characters the table leaves to the collator.
QStringList trickyNames() {
    QStringList names{
        "anna",
        "Anna",
        "ANNA",
        "aNNa",
        "Anna Maria",
        "Anna  Maria",
        " Anna",
        "Anna ",
        "AnnaMaria",
        "Anne-Marie",
        "Anne Marie",
        "Annemarie",
        "-Anne",
        "Anne-",
        "O'Brien",
        "OBrien",
        "O Brien",
        "d'Artagnan",
        "D'ARTAGNAN",
        "O\u2019Brien",
        "McDonald",
        "Mc Donald",
        "van der Berg",
        "Van Der Berg",
        "Smith",
        "Smith2",
        "Smith 2",
        "Smith 10",
        "Smith 9",
        "0",
        "007",
        "1",
        "10",
        "9",
        "a.b",
        "a,b",
        "a;b",
        "J. R. R. Tolkien",
        "Dr. No",
        "!?",
        "#1",
        "$",
        "%",
        "&",
        "()",
        "*",
        "+",
        "/",
        ":",
        "<=>",
        "@",
        "[\\]",
        "^_`",
        "{|}~",
        "\"",
        "",
        " ",
        "  ",
        "-",
        "x-",
        "'",
        "Aase",
        "AAse",
        "Chris",
        "Charles",
        "Cecil",
        "Llorenç",
        "Lloyd",
        "Czesław",
        "Dzsenifer",
        "Gyula",
        "Ines",
        "Ivy",
        "Iris",
        "Yves",
        "Zoe",
        "Vanja",
        "Wanja",
        "José",
        "Jose",
        "JOSÉ",
        "josé",
        "Müller",
        "Mueller",
        "Muller",
        "MÜLLER",
        "Straße",
        "Strasse",
        "STRASSE",
        "Ångström",
        "Angstrom",
        "Øre",
        "Ore",
        "Þór",
        "Thor",
        "Çelik",
        "Celik",
        "Ñandú",
        "Nandu",
        "naïve",
        "façade",
        "Æsa",
        "Aesa",
        "Ærø",
        "¿Qué?",
        "«Olé»",
        "½",
        "ª",
        "µ",
        "×÷",
        "©®",
        "¡Hola!",
        "Señor-Núñez",
        "O'Néill",
        "Kéka Witá",
        "Röhá Tetufapi",
        "Jahime Tánépoji",
        "Ÿves",
        "Łukasz",
        "Ōsaka",
        "Дмитрий",
        "名前",
        "e\u0301",
        "Ze\u0301",
        "a\u030A",
        "Zoë",
        "Zoe\u0308",
    };
    names << QString(40, u'a') << QString(34, u'a') + u'b' << QString(35, u'é')
          << QString(20, u'a') + QString(20, u'é') << QString(40, u' ') << QString(33, u'-')
          << QStringLiteral("Aa Bb Cc Dd Ee Ff Gg Hh Ii Jj Kk Ll Mm Nn");
    QString ascii;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        ascii += QChar(c);
    names << ascii << ascii.toLower() << QString(ascii).remove(0, 1);
    QString latin;
    for (char16_t c = 0xA0; c <= 0xFF; ++c)
        latin += QChar(c);
    names << latin << latin.left(40) << latin.right(40);
    return names;
}

} // namespace

class TestNameCollator : public QObject {
    Q_OBJECT
private slots:
    void tableKeysAreTheCollatorsKeys_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale :
             {"",      "en_US",           "de_DE", "de__PHONEBOOK", "fr_FR", "fr_CA",
              "es_ES", "es__TRADITIONAL", "sv_SE", "da_DK",         "nb_NO", "fi_FI",
              "cs_CZ", "sk_SK",           "hu_HU", "pl_PL",         "lt_LT", "tr_TR",
              "cy_GB", "ca_ES",           "nl_NL", "is_IS",         "et_EE", "lv_LV",
              "hr_HR", "ru_RU",           "el_GR", "ja_JP",         "th_TH", "zh_CN"})
            QTest::newRow(*locale ? locale : "root") << QString::fromLatin1(locale);
    }
    void tableKeysAreTheCollatorsKeys() {
        QFETCH(QString, locale);
        const NameCollator collator(locale);
        for (const QString& name : trickyNames())
            QVERIFY2(collator.sortKey(name) == collator.collatorSortKey(name),
                     qPrintable(QStringLiteral("%1 in %2").arg(name, locale)));
        // The start of a key alone is that of the whole key.
        for (const QString& name : trickyNames() + QStringList{"", "a", "Zoë", "Иван"}) {
            QByteArray key = collator.collatorSortKey(name).left(12);
            key.append(12 - key.size(), '\0');
            uint64_t first = 0;
            uint32_t next = 0;
            collator.sortKeyStart(reinterpret_cast<const char16_t*>(name.utf16()),
                                  int32_t(name.size()), first, next);
            QByteArray start;
            for (int shift = 56; shift >= 0; shift -= 8)
                start += char(first >> shift);
            for (int shift = 24; shift >= 0; shift -= 8)
                start += char(next >> shift);
            QVERIFY2(start == key, qPrintable(QStringLiteral("%1 in %2").arg(name, locale)));
        }
        // So is the start worked out from a code page's bytes, in code pages of several
        // scripts (names a code page cannot store are passed over).
        for (const char* pageName : {"windows-1252", "windows-1250", "windows-1251"}) {
            const CodePage page = *CodePage::find(QString::fromLatin1(pageName));
            std::array<char16_t, 256> toUnicode;
            for (int b = 0; b < 256; ++b)
                toUnicode[size_t(b)] = page.toUnicode(static_cast<unsigned char>(b));
            const auto starts = collator.startsFor(toUnicode);
            for (const QString& name :
                 trickyNames() + QStringList{"", "a", "Zoë", "Иван Иванович Петров", "Łódź",
                                             "Maximilian Alexander Anna", "Bobi Kapo-Zuvé",
                                             "Przemysław Władysław Wójcik", "Al Bo Cy Di Ed",
                                             "X 1 Y 2 Z 3 W 4", "O'Neil-Ray 7th"}) {
                const std::optional<QByteArray> bytes = page.encode(name);
                if (!bytes)
                    continue;
                QByteArray key = collator.collatorSortKey(page.decode(*bytes)).left(12);
                key.append(12 - key.size(), '\0');
                uint64_t first = 0;
                uint32_t next = 0;
                collator.sortKeyStart(*starts, bytes->constData(), int32_t(bytes->size()), first,
                                      next);
                QByteArray start;
                for (int shift = 56; shift >= 0; shift -= 8)
                    start += char(first >> shift);
                for (int shift = 24; shift >= 0; shift -= 8)
                    start += char(next >> shift);
                QVERIFY2(start == key,
                         qPrintable(QStringLiteral("%1 in %2, %3").arg(name, locale, pageName)));
            }
        }
        // A clone for a second thread writes the same keys.
        const std::unique_ptr<NameCollator> clone = collator.clone();
        QVERIFY(clone);
        for (const QString& name : trickyNames())
            QCOMPARE(clone->sortKey(name), collator.sortKey(name));
    }

    // The table must carry the names that matter, or loads lose their speed without a sign:
    // every printable ASCII character and the accented Latin-1 letters where the locale has no
    // rule of its own for them. A contraction sends one of its characters to the collator.
    void tableCoversWhatItShould_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("covered");
        QTest::addColumn<QString>("notCovered");
        QString ascii;
        for (char16_t c = 0x20; c < 0x7F; ++c)
            ascii += QChar(c);
        const QString accented =
            QStringLiteral("ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝàáâãäåçèéêëìíîïñòóôõöùúûüýÿ");
        // The middle dot contracts with l (l·); names with it go through the collator.
        QTest::newRow("root") << QString() << ascii + accented
                              << QStringLiteral("\u00B7\u0100\u0301");
        QTest::newRow("en_US") << QStringLiteral("en_US") << ascii + accented << QString();
        QTest::newRow("de_DE") << QStringLiteral("de_DE") << ascii + accented << QString();
        QTest::newRow("da_DK: aa")
            << QStringLiteral("da_DK") << QStringLiteral("bcdefg") << QStringLiteral("aA");
        QTest::newRow("cs_CZ: ch")
            << QStringLiteral("cs_CZ") << QStringLiteral("abcdefg") << QStringLiteral("hH");
    }
    void tableCoversWhatItShould() {
        QFETCH(QString, locale);
        QFETCH(QString, covered);
        QFETCH(QString, notCovered);
        const NameCollator collator(locale);
        QString missing;
        for (QChar c : covered)
            if (!collator.hasTableKey(QString(c)))
                missing += c;
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(collator.hasTableKey(covered.left(40)));
        for (QChar c : notCovered)
            QVERIFY2(!collator.hasTableKey(QString(c)), qPrintable(QString(c)));
    }
};

QTEST_GUILESS_MAIN(TestNameCollator)
#include "test_name_collator.moc"
