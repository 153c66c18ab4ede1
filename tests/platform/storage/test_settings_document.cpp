// The settings file's text: values read as QSettings wrote them and written so that QSettings
// reads them back; damaged lines reported and kept byte for byte.
#include "SettingsDocument.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace vantrel;

namespace {

// Every byte value from 0 to 255, then text that begins with hex digits, 263 bytes in all. The
// digits matter because a hex escape in the file would run on into a digit that directly follows
// it.
QByteArray allBytes() {
    QByteArray bytes;
    // The counter is an int because an 8-bit one would wrap before 256 and the loop would not end.
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    return bytes + "0123abc";
}

// A file that cannot be opened gives an empty array, just as an empty file does; the checks on
// cDIAGR then fail for want of the key.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSettingsDocument : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // The row's name becomes part of two file names, so it must be unique and hold no slash. Keys
    // may repeat, as sCQ_Nick does.
    void valuesAgreeWithQSettings_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("number") << "nPOS" << QVariant(-250);
        QTest::newRow("plain text") << "sBaseName" << QVariant(QStringLiteral("Family.VTX"));
        QTest::newRow("empty text") << "sCQ_Nick" << QVariant(QString());
        QTest::newRow("comma, semicolon, equals")
            << "sCQ_P_User" << QVariant(QStringLiteral("a,b;c=d"));
        QTest::newRow("quotes and backslashes")
            << "sCQ_Server" << QVariant(QStringLiteral("say \"hi\" C:\\dir\\"));
        QTest::newRow("blanks at the ends") << "sCQ_P_Host" << QVariant(QStringLiteral("  x  "));
        // QSettings marks its typed values with a leading @, so text that starts with one must be
        // escaped to come back as text and not as a byte array.
        QTest::newRow("starts with @") << "sLanguage" << QVariant(QStringLiteral("@ByteArray(no)"));
        // The literal is split because a C++ hex escape takes every hex digit after it: unsplit,
        // \x01 and the 1 would be one character. The same trap waits for the escapes in the file.
        QTest::newRow("controls then digits") << "sCQ_Nick"
                                              << QVariant(QStringLiteral("a\x01"
                                                                         "1\t2\n3\x1f"
                                                                         "f"));
        QTest::newRow("non-Latin") << "sLanguage" << QVariant(QStringLiteral("Русский 中文"));
        QTest::newRow("every byte") << "sCQ_Pass" << QVariant(allBytes());
        QTest::newRow("group value") << "Placement/TMainForm1" << QVariant(allBytes());
    }
    void valuesAgreeWithQSettings() {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        // Files of their own for each row: QSettings keeps the files it read in a cache of the
        // process, and a file rewritten within the same instant may be taken from it.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        // Written by QSettings, read here.
        const QString qtFile = m_dir.filePath(tag + QStringLiteral("-qt.conf"));
        {
            // The block matters: QSettings writes the file at the latest when it is destroyed, and
            // readFile() needs it complete.
            QSettings qt(qtFile, QSettings::IniFormat);
            // A second key beside the tested one shows that quoting or escapes do not spill into a
            // neighbouring line.
            qt.setValue(QStringLiteral("cDIAGR"), 5);
            qt.setValue(key, value);
        }
        const SettingsDocument read = SettingsDocument::parse(readFile(qtFile));
        QVERIFY(read.damagedLines().isEmpty());
        QCOMPARE(read.value(key).toString(), value.toString());
        // The INI text keeps no integer type, so -250 comes back as the string "-250"; strings and
        // byte arrays keep their type.
        QCOMPARE(read.value(key).typeId(),
                 value.typeId() == QMetaType::Int ? int(QMetaType::QString) : value.typeId());
        QCOMPARE(read.value(QStringLiteral("cDIAGR")).toString(), QStringLiteral("5"));

        // Written here, read by QSettings.
        SettingsDocument doc;
        doc.setValue(QStringLiteral("cDIAGR"), 5);
        doc.setValue(key, value);
        const QString ourFile = m_dir.filePath(tag + QStringLiteral("-ours.conf"));
        {
            QFile f(ourFile);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(doc.bytes());
        }
        QSettings qt(ourFile, QSettings::IniFormat);
        QCOMPARE(qt.value(key),
                 value.typeId() == QMetaType::Int ? QVariant(value.toString()) : value);
        QCOMPARE(qt.value(QStringLiteral("cDIAGR")).toInt(), 5);
        QCOMPARE(qt.status(), QSettings::NoError);
    }

    // Each damaged line is named, reads as missing and stays as it was; the lines around it
    // are read, and a change rewrites only its own line.
    void damagedLinesAreReportedAndKept() {
        // Damaged are 3 (no equals sign), 5 (open quote), 6 (a lone \xe9 is not UTF-8), 8 (nPOS
        // again), 9 (unknown escape), 11 (unclosed section) and 13 (unclosed byte array).
        const QByteArray damaged = "[General]\n"
                                   "cDIAGR=255\n"
                                   "no equals sign here\n"
                                   "sBaseName=Family.VTX\n"
                                   "sCQ_Nick=\"open quote\n"
                                   "sLanguage=caf\xe9\n"
                                   "nPOS=-300\n"
                                   "nPOS=-400\n"
                                   "sCQ_Server=bad \\q escape\n"
                                   "\n"
                                   "[Placement\n"
                                   "[Placement]\n"
                                   "TMainForm1=@ByteArray(cut\n"
                                   "TSearchForm1=@ByteArray(ok)\n";
        SettingsDocument doc = SettingsDocument::parse(damaged);
        QList<int> numbers;
        for (const SettingsDocument::DamagedLine& line : doc.damagedLines())
            numbers << line.number;
        QCOMPARE(numbers, (QList<int>{3, 5, 6, 8, 9, 11, 13}));
        QCOMPARE(doc.damagedLines().first().text, QByteArray("no equals sign here"));
        QCOMPARE(doc.value(QStringLiteral("cDIAGR")).toString(), QStringLiteral("255"));
        QCOMPARE(doc.value(QStringLiteral("sBaseName")).toString(), QStringLiteral("Family.VTX"));
        // Of two lines with the same key the first one counts; the second is the damaged one.
        QCOMPARE(doc.value(QStringLiteral("nPOS")).toString(), QStringLiteral("-300"));
        QVERIFY(!doc.contains(QStringLiteral("sCQ_Nick")));
        QVERIFY(doc.isDamaged(QStringLiteral("sCQ_Nick")));
        QVERIFY(!doc.contains(QStringLiteral("Placement/TMainForm1")));
        QCOMPARE(doc.value(QStringLiteral("Placement/TSearchForm1")).toByteArray(),
                 QByteArray("ok"));
        QCOMPARE(doc.bytes(), damaged);

        doc.setValue(QStringLiteral("cGRID"), 1234);
        QByteArray expected = damaged;
        expected.insert(damaged.indexOf("nPOS=-400"), "cGRID=1234\n"); // after the last read
        QCOMPARE(doc.bytes(), expected);
        // A damaged key set anew reads as set; nothing else changes.
        doc.setValue(QStringLiteral("sCQ_Nick"), QStringLiteral("nick"));
        // The damaged line is replaced where it stands, and cGRID from the step before stays in
        // the expected text.
        expected.replace("sCQ_Nick=\"open quote", "sCQ_Nick=nick");
        QCOMPARE(doc.bytes(), expected);
    }
};

QTEST_GUILESS_MAIN(TestSettingsDocument)
#include "test_settings_document.moc"
