// The texts and settings commands, run as a user would run them.
#include "RegistryKey.h"
#include "Uconstants.h"
#include "Uregistry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

using namespace vantrel;

namespace {

// Runs the real vantrel-cli as a child process and checks its exit code, its JSON on standard
// output and its messages on standard error. Parent and child share one settings key, so a test
// can store a value here and look at it through the command, or let the command write and read the
// result back here. init empties that key before each test and each data row, which the checks for
// defaults and for unwritten values rely on. Exit code 0 means success, 1 a refused or failed
// request, and 2 a command line that does not fit the command.
struct Run {
    // Stays -1 when the child did not start, ran out of time or crashed, so such a run matches
    // none of the codes the tests expect.
    int code = -1;
    QByteArray out, err;
};

// The child shares this test's private HOME and XDG folders, and so its settings key.
Run cli(const QStringList& arguments) {
    QProcess p;
    p.start(qEnvironmentVariable("VANTREL_BIN_DIR") + "/vantrel-cli", arguments);
    Run r;
    // False when the child could not start or still runs after 30 seconds. The empty Run goes
    // back, and the QProcess destructor kills a child that is still alive.
    if (!p.waitForFinished(30000))
        return r;
    // exitCode means something only after a normal exit, so a crash is turned into -1.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// The macro has to be a string literal, because the compiler joins it with "/data".
const QString kShipped = QStringLiteral(VANTREL_SOURCE_DIR "/data");

} // namespace

class SettingsCliTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A skip in initTestCase skips all the tests of the class, so no row fails merely for want
        // of the program.
        if (qEnvironmentVariableIsEmpty("VANTREL_BIN_DIR"))
            QSKIP("VANTREL_BIN_DIR is not set (run through ctest)");
    }
    void init() { registry::openKey()->clear(); }

    void textsOfALanguageInTableOrder() {
        const Run r = cli({"texts", "--language", "Deutsch", "--program-folder", kShipped});
        QCOMPARE(r.code, 0);
        const QJsonObject texts = QJsonDocument::fromJson(r.out).object();
        // QJsonObject keeps one entry for each name, so the full count also shows that no name was
        // printed twice.
        QCOMPARE(texts.size(), TextTable::kSize);
        QCOMPARE(texts.value("Text.Exit").toString(), QStringLiteral("Beenden"));
        // The blanks at both ends belong to the text and must come through untrimmed.
        QCOMPARE(texts.value("Text.BiorhythmsCompatibility").toString(),
                 QStringLiteral(" Biorhythmus-Verträglichkeit "));
        // Keys come out in table order.
        QVERIFY(r.out.indexOf("\"Text.Profile\"") < r.out.indexOf("\"Text.NewProfile\""));
        QVERIFY(r.out.indexOf("\"Text.Sound\"") < r.out.indexOf("\"Text.SoundEffects\""));
    }

    void textsFollowTheStoredLanguage() {
        // The language is written by this process and read by the child, which gets no --language
        // option.
        QVERIFY(WriteStringSetting(QStringLiteral("sLanguage"), QStringLiteral("Русский")).ok());
        Run r = cli({"texts", "--program-folder", kShipped});
        QCOMPARE(r.code, 0);
        QCOMPARE(QJsonDocument::fromJson(r.out).object().value("Text.Wisdom").toString(),
                 QStringLiteral("Мудрость"));

        // With no language name stored, the command answers with the English texts.
        QVERIFY(WriteStringSetting(QStringLiteral("sLanguage"), QString()).ok());
        r = cli({"texts", "--program-folder", kShipped});
        QCOMPARE(QJsonDocument::fromJson(r.out).object().value("Text.Wisdom").toString(),
                 QStringLiteral("Wisdom"));
    }

    // The message column is a part of the expected error text, not the whole of it. Code 1 stands
    // for a request that cannot be met, code 2 for a word the command does not take.
    void textsRefuseWhatIsNotThere_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown language")
            << QStringList{"texts", "--language", "Klingon", "--program-folder", kShipped} << 1
            << "No language \"Klingon\"";
        // Joined to the Text folder, this name would lead back to the existing Deutsch folder. It
        // must still be refused, since a language is a name and not a path.
        QTest::newRow("path as language")
            << QStringList{"texts", "--language", "../Text/Deutsch", "--program-folder", kShipped}
            << 1 << "No language";
        QTest::newRow("missing program folder")
            << QStringList{"texts", "--program-folder", "/no/such/folder"} << 1
            << "/no/such/folder does not exist";
        QTest::newRow("stray word") << QStringList{"texts", "Deutsch"} << 2 << "unexpected";
    }
    void textsRefuseWhatIsNotThere() {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Run r = cli(arguments);
        QCOMPARE(r.code, code);
        // A refused command leaves standard output empty, so a script that reads the JSON never
        // gets half an answer.
        QVERIFY(r.out.isEmpty());
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
    }

    void settingsListShowsDefaultsAndHidesSecrets() {
        QVERIFY(WriteSecretSetting(QStringLiteral("sCQ_Pass"), QStringLiteral("Tr0ub4dor&3")));
        QVERIFY(WriteIntSetting(QStringLiteral("cCND"), 0xECFDFF).ok());
        const Run r = cli({"settings", "list"});
        QCOMPARE(r.code, 0);
        // The raw bytes are searched, so the password may not turn up under another key or in a
        // message either.
        QVERIFY(!r.out.contains("Tr0ub4dor"));
        const QJsonObject values = QJsonDocument::fromJson(r.out).object();
        QCOMPARE(values.size(), 44);
        QCOMPARE(values.value("nRemindPeople").toInt(), 0); // reminders start off
        QCOMPARE(values.value("cCND").toInt(), 0xECFDFF);
        // Nothing stored this value, so the list shows the default of a missing boolean, which is
        // true.
        QCOMPARE(values.value("bHEMI").toBool(), true);
        QCOMPARE(values.value("nCombo").toInt(), 0);
        QCOMPARE(values.value("sCodePage").toString(), QStringLiteral("windows-1252"));
        // A secret is shown as "set" or as an empty string, which tells whether there is one
        // without giving it away.
        QCOMPARE(values.value("sCQ_Pass").toString(), QStringLiteral("set"));
        QCOMPARE(values.value("sCQ_P_Pass").toString(), QString());
        // Looking stores nothing: a list before the program's first start must not leave the
        // zero colours that would keep that start from putting its own in place.
        QVERIFY(!registry::contains(QStringLiteral("bSymmetryChZodiac")));
        QVERIFY(!registry::contains(QStringLiteral("cDIAGR")));
        QVERIFY(!registry::contains(QStringLiteral("sBaseName")));
    }

    // The expected column is the exact output, spacing included. Only the blanks and the line end
    // around it are trimmed away before the comparison.
    void settingsGet_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("boolean")
            << "bSymmetryZodiac" << 0
            << QByteArray(R"({"name": "bSymmetryZodiac", "kind": "boolean", "value": true})");
        QTest::newRow("colour") << "cGRID" << 0
                                << QByteArray(R"({"name": "cGRID", "kind": "colour", "value": 0})");
        QTest::newRow("unset secret")
            << "sCQ_P_Pass" << 0
            << QByteArray(R"({"name": "sCQ_P_Pass", "kind": "secret", "value": ""})");
        QTest::newRow("unknown") << "sNoSuchValue" << 1 << QByteArray();
    }
    void settingsGet() {
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(QByteArray, expected);
        const Run r = cli({"settings", "get", name});
        QCOMPARE(r.code, code);
        QCOMPARE(r.out.trimmed(), expected);
    }
    // set checks the value against its kind and range; a refused value writes nothing.
    void settingsSet_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown"); // the value as get shows it afterwards
        // In the refused rows the last column is the default of a missing value, because init has
        // emptied the key and the refused write must not have changed that.
        QTest::newRow("integer") << "nPOS"
                                 << "-250" << 0 << "-250";
        QTest::newRow("integer out of range") << "nPOS"
                                              << "-1001" << 1 << "0";
        // 4294967295 is the largest unsigned 32-bit number. It must come back unchanged and not as
        // a negative number, while one more is refused in the next row.
        QTest::newRow("largest UIN") << "nCQ_UIN"
                                     << "4294967295" << 0 << "4294967295";
        QTest::newRow("UIN too large") << "nCQ_UIN"
                                       << "4294967296" << 1 << "0";
        // One above 65535, the largest port number.
        QTest::newRow("port") << "nCQ_P_Port"
                              << "65536" << 1 << "0";
        // Hexadecimal input is accepted but shown in decimal: 0xEC * 65536 + 0xFD * 256 + 0xFF =
        // 15531519.
        QTest::newRow("colour in hex") << "cCND"
                                       << "0xECFDFF" << 0 << "15531519";
        // 16777216 is 0x1000000, one above the largest three-byte colour 0xFFFFFF.
        QTest::newRow("colour too large") << "cCND"
                                          << "16777216" << 1 << "0";
        QTest::newRow("boolean") << "bAver"
                                 << "false" << 0 << "false";
        QTest::newRow("not a boolean") << "bAver"
                                       << "maybe" << 1 << "true";
        QTest::newRow("string") << "sCQ_Nick"
                                << "Anna" << 0 << "\"Anna\"";
        QTest::newRow("code page") << "sCodePage"
                                   << "windows-1251" << 0 << "\"windows-1251\"";
        QTest::newRow("unknown code page") << "sCodePage"
                                           << "utf-7" << 1 << "\"windows-1252\"";
        QTest::newRow("base name with a folder") << "sBaseName"
                                                 << "../x.VTX" << 1 << "\"\"";
        // A plain set refuses a secret; set-secret takes it from standard input instead, which
        // keeps it off the command line.
        QTest::newRow("secret") << "sCQ_Pass"
                                << "pw" << 1 << "\"\"";
        QTest::newRow("unknown setting") << "nNoSuch"
                                         << "1" << 1 << "";
    }
    void settingsSet() {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(int, code);
        QFETCH(QString, shown);
        const Run r = cli({"settings", "set", name, value});
        QCOMPARE(r.code, code);
        if (code != 0) {
            QVERIFY(r.out.isEmpty());
            // One line end means one line of message, and that line must name the setting.
            QCOMPARE(r.err.count('\n'), 1);
            QVERIFY2(r.err.contains(name.toUtf8()), r.err.constData());
            QVERIFY(!registry::contains(name)); // nothing written
        }
        // Only the unknown name has nothing to show. For the others shown is JSON text, so strings
        // carry their own quotes in the table.
        if (shown.isEmpty())
            return;
        const Run get = cli({"settings", "get", name});
        QVERIFY2(get.out.contains("\"value\": " + shown.toUtf8()), get.out.constData());
    }

    // A secret comes from standard input and never shows in the output.
    void settingsSetSecretFromStandardInput() {
        // cli() writes nothing to the child, so this run drives its own QProcess.
        QProcess p;
        p.start(qEnvironmentVariable("VANTREL_BIN_DIR") + "/vantrel-cli",
                {"settings", "set-secret", "sCQ_P_Pass"});
        // The line end finishes the input and is not part of the password, as the value read back
        // below shows.
        p.write("Tr0ub4dor&3\n");
        // Gives the child the end of its input; without it a child that reads to the end would
        // wait until the timeout.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QByteArray out = p.readAllStandardOutput() + p.readAllStandardError();
        QVERIFY(!out.contains("Tr0ub4dor"));
        QVERIFY(out.contains(R"("value": "set")"));
        QCOMPARE(ReadSecretSetting(QStringLiteral("sCQ_P_Pass")), QStringLiteral("Tr0ub4dor&3"));
        // cli() sends no input, so the name has to be refused without waiting for a password.
        const Run notSecret = cli({"settings", "set-secret", "sCQ_Nick"});
        QCOMPARE(notSecret.code, 1);
    }

    // A damaged settings file: the lines that cannot be read are named and fail the look (exit
    // 1); a set keeps every other line as it was.
    void damagedSettingsFileIsReportedAndKept() {
        const QByteArray damaged = "[General]\n"
                                   "cDIAGR=255\n"
                                   "garbage without an equals sign\n"
                                   "sBaseName=Family.VTX\n"
                                   "sCQ_Nick=\"open quote\n"
                                   "nPOS=-300\n"
                                   "bAver=0\n"
                                   "\n"
                                   "[Placement]\n"
                                   "TMainForm1=@ByteArray(abc)\n";
        {
            QFile f(registry::keyLocation());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damaged);
        }
        Run r = cli({"settings", "list"});
        // The look fails but still prints what could be read, so both the code and the values are
        // checked.
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains("lines 3, 5 cannot be read"), r.err.constData());
        const QJsonObject values = QJsonDocument::fromJson(r.out).object();
        QCOMPARE(values.value("nPOS").toInt(), -300);
        // The damaged line supplies no value, so the setting reads like a missing one.
        QCOMPARE(values.value("sCQ_Nick").toString(), QString());

        r = cli({"settings", "set", "cGRID", "1234"});
        QCOMPARE(r.code, 0);
        QByteArray expected = damaged;
        // The match starts at the line end of bAver=0, so adding 1 puts the new line right after
        // it and before the blank line. cGRID becomes the last entry of [General], and every other
        // byte, damaged lines included, must stay as it was.
        expected.insert(damaged.indexOf("\n\n[Placement]") + 1, "cGRID=1234\n");
        QFile f(registry::keyLocation());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), expected);
        QCOMPARE(ReadIntSetting(QStringLiteral("nPOS")), -300);
        QCOMPARE(ReadBoolSetting(QStringLiteral("bAver")), false);
    }

    // reset is the Preferences' Reset and OK: display values back, ICQ values kept.
    void settingsReset() {
        // Each value differs from what a reset would give, so a value that reset leaves alone
        // cannot pass for one it put back.
        QVERIFY(WriteIntSetting(QStringLiteral("cGRID"), 0x123456).ok());
        QVERIFY(WriteIntSetting(QStringLiteral("nPOS"), -500).ok());
        QVERIFY(WriteBoolSetting(QStringLiteral("bIChing"), false).ok());
        QVERIFY(WriteIntSetting(QStringLiteral("nCQ_Port"), 5190).ok());
        QVERIFY(WriteStringSetting(QStringLiteral("sCQ_Nick"), QStringLiteral("nick")).ok());
        QVERIFY(WriteSecretSetting(QStringLiteral("sCQ_Pass"), QStringLiteral("kept")));
        const Run r = cli({"settings", "reset"});
        QCOMPARE(r.code, 0);
        const QJsonObject values = QJsonDocument::fromJson(r.out).object();
        // A reset colour is the program's own and not the 0 of a missing value, so reset has to
        // write it rather than just remove the entry.
        QCOMPARE(values.value("cGRID").toInt(), 0x828282);
        QCOMPARE(values.value("cBIOBK2").toInt(), 0x957000);
        QCOMPARE(ReadIntSetting(QStringLiteral("nPOS")), 0);
        QCOMPARE(ReadBoolSetting(QStringLiteral("bIChing")), true);
        // Port, nickname and password belong to the ICQ values, which reset must not touch.
        QCOMPARE(ReadIntSetting(QStringLiteral("nCQ_Port")), 5190);
        QCOMPARE(ReadStringSetting(QStringLiteral("sCQ_Nick")), QStringLiteral("nick"));
        QCOMPARE(ReadSecretSetting(QStringLiteral("sCQ_Pass")), QStringLiteral("kept"));
    }
};

QTEST_MAIN(SettingsCliTest)
#include "test_settings_cli.moc"
