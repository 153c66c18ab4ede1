// The settings store: missing-value defaults, round trips, protected secrets and their key
// file, the Options set, window placement and the favourites file name.
#include "CurrentSettings.h"
#include "RegistryKey.h"
#include "SecretBox.h"
#include "SettingsCatalogue.h"
#include "Uregistry.h"
#include "WindowPlacement.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace vantrel;

// Drives the settings functions in this process against a settings file in a temporary folder.
// Most checks write through a typed function, look at the raw entry through registry, and read the
// value back through the typed function. Two files carry state between calls: the settings file
// and the key file that seals the secrets. init clears the first and removes the second before
// each test and each data row, so a test starts with nothing stored and no key. initTestCase must
// redirect the paths before that, or the clearing would reach the user's own settings.
class SettingsStoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_config;

    // The kernel's flags of the memory area that holds address ("lo" locked, "dd" left out of
    // core dumps).
    static QList<QByteArray> memoryFlagsAt(const void* address) {
        QFile maps(QStringLiteral("/proc/self/smaps"));
        // No smaps file gives an empty list, and so does an address found in no area; the flag
        // checks of the caller then fail.
        if (!maps.open(QIODevice::ReadOnly))
            return {};
        const auto at = quintptr(address);
        bool inside = false;
        // smaps describes each area by a header line such as "7f00-8000 rw-p ..." followed by
        // "Name: value" lines, of which VmFlags is one.
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const qsizetype dash = line.indexOf('-');
            const qsizetype space = line.indexOf(' ');
            // A header has a dash before its first blank and no colon in that first word, which
            // tells it from the "Name: value" lines.
            if (dash > 0 && space > dash && !line.left(space).contains(':')) {
                bool a = false, b = false;
                const quintptr start = line.left(dash).toULongLong(&a, 16);
                const quintptr end = line.mid(dash + 1, space - dash - 1).toULongLong(&b, 16);
                // The end address is exclusive. Each header sets inside afresh, so a VmFlags line
                // is matched with the header above it: with 7f00-8000, address 7f10 is inside and
                // 8000 is not.
                inside = a && b && at >= start && at < end;
            } else if (inside && line.startsWith("VmFlags:")) {
                // "VmFlags:" is 8 characters long. simplified drops the outer blanks, so the split
                // yields no empty flags.
                return line.mid(8).simplified().split(' ');
            }
        }
        return {};
    }

    // Reads the file itself and not through registry, so the tests see the bytes that reached the
    // disk.
    static QByteArray storeFileBytes() {
        QFile f(registry::keyLocation());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // setPath does not affect QSettings objects that already exist, so it has to come before
        // the first opening of the key.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
        // A failure here stops the run before init can clear a key outside the temporary folder.
        QVERIFY(registry::keyLocation().startsWith(m_config.path()));
    }
    void init() {
        registry::openKey()->clear();
        // Without this a key made by an earlier test would still open secrets, and the tests of a
        // missing key would depend on the order of the tests.
        QFile::remove(SecretBox::defaultKeyFile());
    }

    // The passwords in force are kept in memory that is locked and left out of core dumps, and
    // so is every copy of them.
    void passwordsInForceAreInGuardedMemory() {
        QVERIFY(WriteSecretSetting(QStringLiteral("sCQ_Pass"), QStringLiteral("icq secret")));
        CurrentSettings s;
        ReadOptionsFromStore(s);
        QCOMPARE(s.sCQ_Pass.text(), QStringLiteral("icq secret"));
        // The copy has its own lifetime, so its characters are looked up separately below.
        const SecretText copy = s.sCQ_Pass;
        for (const SecretText* secret : {static_cast<const SecretText*>(&s.sCQ_Pass), &copy}) {
            // data() is the address of the characters, so this checks the memory that holds the
            // password and not the SecretText object around it.
            const QList<QByteArray> flags = memoryFlagsAt(secret->data());
            QVERIFY2(flags.contains("dd"), flags.join(' ').constData());
            QVERIFY2(flags.contains("lo"), flags.join(' ').constData());
        }
    }

    void missingValuesReadAsDefaultsAndAreStored_data() {
        QTest::addColumn<QString>("name");
        // The type of the expected value also picks the read function in the test: bool, int, or
        // string for anything else.
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("colour") << "cDIAGR" << QVariant(0);
        QTest::newRow("integer") << "nCQ_P_Port" << QVariant(0);
        QTest::newRow("boolean") << "bSymmetryZodiac" << QVariant(true);
        QTest::newRow("boolean of the options") << "bSoundEffects" << QVariant(true);
        QTest::newRow("string") << "sBaseName" << QVariant(QString());
        QTest::newRow("code page") << "sCodePage" << QVariant(QStringLiteral("windows-1252"));
    }
    void missingValuesReadAsDefaultsAndAreStored() {
        QFETCH(QString, name);
        QFETCH(QVariant, expected);
        // The name must be absent at first, or the check that the read stored it would prove
        // nothing.
        QVERIFY(!registry::contains(name));
        const auto read = [&]() -> QVariant {
            switch (expected.typeId()) {
            case QMetaType::Bool:
                return ReadBoolSetting(name);
            case QMetaType::Int:
                return ReadIntSetting(name);
            default:
                return ReadStringSetting(name);
            }
        };
        QCOMPARE(read(), expected);
        QVERIFY(registry::contains(name)); // the read stored the default ...
        QCOMPARE(read(), expected);        // ... so the next start reads it again
    }

    // Reads each catalogue entry from an empty store, so a new entry is covered as soon as it is
    // listed. The default follows from the kind, except for strings, which bring their own in
    // missingString.
    void everyCatalogueValueHasItsKindsDefault() {
        for (const SettingInfo& info : settingsCatalogue()) {
            const QString name = QLatin1String(info.name);
            switch (info.kind) {
            case SettingKind::Colour:
            case SettingKind::Integer:
                QCOMPARE(ReadIntSetting(name), 0);
                break;
            case SettingKind::Boolean:
                QCOMPARE(ReadBoolSetting(name), true);
                break;
            case SettingKind::String:
                QCOMPARE(ReadStringSetting(name), QString::fromUtf8(info.missingString));
                break;
            case SettingKind::Secret:
                QCOMPARE(ReadSecretSetting(name), QString());
                // Secrets are the exception to storing a default on reading: a missing one stays
                // missing.
                QVERIFY2(!registry::contains(name), "a missing secret is not stored");
                break;
            }
        }
        // The settings list of the command line checks the same number, so a change to the
        // catalogue has to be made in both tests.
        QCOMPARE(settingsCatalogue().size(), std::size_t(44));
    }

    void roundTrips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("negative speed") << "nPOS" << QVariant(-1000);
        // The largest signed 32-bit number, the top of what an int setting can hold.
        QTest::newRow("largest number") << "nCQ_UIN" << QVariant(2147483647);
        QTest::newRow("colour") << "cCND" << QVariant(0xECFDFF);
        QTest::newRow("false") << "bHEMI" << QVariant(false);
        QTest::newRow("true") << "bAver" << QVariant(true);
        // Commas, semicolons, quotes, backslashes and outer blanks have a meaning of their own in
        // an INI file, so these rows show that they are escaped on writing and restored on
        // reading.
        QTest::newRow("commas and semicolons")
            << "sBaseName" << QVariant(QStringLiteral("Smith, Jones; and \"Co\".VTX"));
        QTest::newRow("backslashes") << "sCQ_Server" << QVariant(QStringLiteral("a\\b\\\\c"));
        QTest::newRow("non-latin") << "sCQ_Nick" << QVariant(QStringLiteral("Мария Müller"));
        QTest::newRow("blanks kept") << "sCQ_P_User" << QVariant(QStringLiteral("  x  "));
    }
    void roundTrips() {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        switch (value.typeId()) {
        case QMetaType::Bool:
            QVERIFY(WriteBoolSetting(name, value.toBool()).ok());
            QCOMPARE(ReadBoolSetting(name), value.toBool());
            // A boolean is stored as the number 1 or 0 and not as the word true or false.
            QCOMPARE(registry::value(name).toInt(), value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
            QVERIFY(WriteIntSetting(name, value.toInt()).ok());
            QCOMPARE(ReadIntSetting(name), value.toInt());
            break;
        default:
            QVERIFY(WriteStringSetting(name, value.toString()).ok());
            QCOMPARE(ReadStringSetting(name), value.toString());
        }
    }

    void valuesOfAnotherShapeReadAsDefaultsAndAreKept() {
        QVERIFY(registry::setValue(QStringLiteral("bAver"), 7).ok());
        QCOMPARE(ReadBoolSetting(QStringLiteral("bAver")), true); // any non-zero number
        QVERIFY(registry::setValue(QStringLiteral("bAver"), QStringLiteral("false")).ok());
        QCOMPARE(ReadBoolSetting(QStringLiteral("bAver")), false);
        // Text that is no number reads as the default 0. Unlike a missing value, the entry is not
        // overwritten by that default, as the last check shows.
        QVERIFY(registry::setValue(QStringLiteral("nPOS"), QStringLiteral("fast")).ok());
        QCOMPARE(ReadIntSetting(QStringLiteral("nPOS")), 0);
        QCOMPARE(registry::value(QStringLiteral("nPOS")).toString(), QStringLiteral("fast"));
    }

    // A write of the value the key holds leaves its file alone; any other value is written.
    void writingTheStoredValueLeavesTheFile() {
        QVERIFY(WriteIntSetting(QStringLiteral("nPOS"), -200).ok());
        QVERIFY(WriteBoolSetting(QStringLiteral("bAver"), true).ok());
        QVERIFY(WriteStringSetting(QStringLiteral("sBaseName"), QStringLiteral("Family.VTX")).ok());
        // A date far in the past makes a write visible at once: any real write sets the present
        // time, so the test needs no waiting for the clock to move on.
        const QDateTime old(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);
        const auto age = [] {
            QFile f(registry::keyLocation());
            return f.open(QIODevice::ReadOnly) ? f.fileTime(QFileDevice::FileModificationTime)
                                               : QDateTime();
        };
        // A QVERIFY inside a lambda leaves the lambda only, but the failure is still recorded for
        // the test.
        const auto setAge = [&] {
            QFile f(registry::keyLocation());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        };
        setAge();
        QVERIFY(WriteIntSetting(QStringLiteral("nPOS"), -200).ok());
        QVERIFY(WriteBoolSetting(QStringLiteral("bAver"), true).ok());
        QVERIFY(WriteStringSetting(QStringLiteral("sBaseName"), QStringLiteral("Family.VTX")).ok());
        // Three writes of equal values, one for each type, left the date alone.
        QCOMPARE(age(), old);
        QVERIFY(WriteIntSetting(QStringLiteral("nPOS"), -20).ok());
        QVERIFY(age() != old);
        QCOMPARE(ReadIntSetting(QStringLiteral("nPOS")), -20);
        // The write above renewed the date, so it is set back; otherwise the next check would pass
        // without a write.
        setAge();
        // Text that looks like a number must still be stored and read back as text.
        QVERIFY(WriteStringSetting(QStringLiteral("sBaseName"), QStringLiteral("-200")).ok());
        QVERIFY(age() != old);
        QCOMPARE(ReadStringSetting(QStringLiteral("sBaseName")), QStringLiteral("-200"));
    }

    // The stored base name passes the rule of typed names before any path is built from it.
    void favouritesFileName_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("favourites");
        QTest::addColumn<bool>("usable");
        QTest::newRow("usual") << "Family.VTX"
                               << "Family.fav" << true;
        QTest::newRow("empty") << ""
                               << ".fav" << false;
        // The extension is all there is, so no name is left in front of it. The next row has one
        // character more and passes.
        QTest::newRow("four characters") << ".VTX"
                                         << ".fav" << false;
        QTest::newRow("five characters") << "A.VTX"
                                         << "A.fav" << true;
        // Only the last extension is replaced; earlier dots belong to the name.
        QTest::newRow("dots inside") << "my.friends.VTX"
                                     << "my.friends.fav" << true;
        QTest::newRow("no extension") << "Family"
                                      << "Family.fav" << true;
        QTest::newRow("short extension") << "Family.db"
                                         << "Family.fav" << true;
        QTest::newRow("outside the data folder") << "../../outside/Evil.VTX"
                                                 << "../../outside/Evil.fav" << false;
        QTest::newRow("absolute") << "/etc/Evil.VTX"
                                  << "/etc/Evil.fav" << false;
        QTest::newRow("control character") << "Fam\nily.VTX"
                                           << "Fam\nily.fav" << false;
    }
    // Where only the file an older version named ("Fa.fav" for "Family") exists, it is kept.
    void favouritesFileOfAnOlderVersionIsKept() {
        // Takes the folder through three states: no file, only the short name, and both. The short
        // name is used in the second state alone.
        QTemporaryDir data;
        QCOMPARE(FavouritesFileNameOf(QStringLiteral("Family"), data.path()),
                 QStringLiteral("Family.fav"));
        // "Family" without its last four characters, the length of ".VTX", is "Fa".
        QFile old(data.filePath(QStringLiteral("Fa.fav")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        QCOMPARE(FavouritesFileNameOf(QStringLiteral("Family"), data.path()),
                 QStringLiteral("Fa.fav"));
        QFile current(data.filePath(QStringLiteral("Family.fav")));
        QVERIFY(current.open(QIODevice::WriteOnly));
        current.close();
        QCOMPARE(FavouritesFileNameOf(QStringLiteral("Family"), data.path()),
                 QStringLiteral("Family.fav"));
        // Here the last four characters are the extension, so cutting them gives "Family" as well
        // and both ways agree.
        QCOMPARE(FavouritesFileNameOf(QStringLiteral("Family.VTX"), data.path()),
                 QStringLiteral("Family.fav"));
    }

    void favouritesFileName() {
        QFETCH(QString, base);
        QFETCH(QString, favourites);
        QFETCH(bool, usable);
        QCOMPARE(FavouritesFileNameOf(base), favourites);
        QVERIFY(WriteStringSetting(QStringLiteral("sBaseName"), base).ok());
        // An unusable stored name yields an empty file name, which callers have to take as no
        // favourites file and not join to a folder.
        QCOMPARE(FavouritesFileName(), usable ? favourites : QString());
        const Result<QString> checked = CheckedBaseName();
        QCOMPARE(checked.ok(), usable);
        if (!usable)
            QVERIFY2(checked.message().startsWith(
                         QStringLiteral("The base name \"%1\" in the settings").arg(base)),
                     qPrintable(checked.message()));
    }

    void secretsRoundTripAndOnlyCipherTextIsStored_data() {
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << "hunter2-swordfish";
        QTest::newRow("non-latin") << "пароль-Schlüssel";
        QTest::newRow("empty") << "";
    }
    void secretsRoundTripAndOnlyCipherTextIsStored() {
        QFETCH(QString, password);
        QVERIFY(WriteSecretSetting(QStringLiteral("sCQ_Pass"), password));
        QCOMPARE(ReadSecretSetting(QStringLiteral("sCQ_Pass")), password);
        const QVariant stored = registry::value(QStringLiteral("sCQ_Pass"));
        // A sealed secret is stored as a byte array, which sets it apart from a string someone
        // typed into the file.
        QCOMPARE(stored.typeId(), int(QMetaType::QByteArray));
        // Every byte array contains the empty one, so the search makes sense only for a password
        // with characters in it.
        if (!password.isEmpty()) {
            QVERIFY(!stored.toByteArray().contains(password.toUtf8()));
            QVERIFY(!storeFileBytes().contains(password.toUtf8()));
        }
        // The same text sealed twice gives different bytes (a fresh nonce each time).
        QVERIFY(WriteSecretSetting(QStringLiteral("sCQ_P_Pass"), password));
        QVERIFY(registry::value(QStringLiteral("sCQ_P_Pass")).toByteArray() !=
                stored.toByteArray());
    }

    void secretsThatCannotBeOpenedReadEmpty() {
        QVERIFY(WriteSecretSetting(QStringLiteral("sCQ_Pass"), QStringLiteral("first key")));
        QByteArray sealed = registry::value(QStringLiteral("sCQ_Pass")).toByteArray();

        // Damaged bytes.
        sealed[sealed.size() - 1] = char(sealed[sealed.size() - 1] ^ 0x01);
        QVERIFY(registry::setValue(QStringLiteral("sCQ_Pass"), sealed).ok());
        QCOMPARE(ReadSecretSetting(QStringLiteral("sCQ_Pass")), QString());

        // Clear text under a secret's name is never taken as the secret.
        QVERIFY(registry::setValue(QStringLiteral("sCQ_Pass"), QStringLiteral("cleartext")).ok());
        QCOMPARE(ReadSecretSetting(QStringLiteral("sCQ_Pass")), QString());

        // Another key (another user, or the key file lost).
        QVERIFY(WriteSecretSetting(QStringLiteral("sCQ_Pass"), QStringLiteral("first key")));
        // The sealed bytes stay in the store while their key goes. The read must neither open them
        // nor make a new key.
        QVERIFY(QFile::remove(SecretBox::defaultKeyFile()));
        QCOMPARE(ReadSecretSetting(QStringLiteral("sCQ_Pass")), QString());
        QVERIFY2(!QFile::exists(SecretBox::defaultKeyFile()), "reading never creates a key");
        // Writing, unlike reading, creates a key when there is none. The new key opens what it
        // sealed itself but not the older entry, which keeps reading as empty.
        QVERIFY(WriteSecretSetting(QStringLiteral("sCQ_P_Pass"), QStringLiteral("second key")));
        QCOMPARE(ReadSecretSetting(QStringLiteral("sCQ_Pass")), QString());
        QCOMPARE(ReadSecretSetting(QStringLiteral("sCQ_P_Pass")), QStringLiteral("second key"));
    }

    void keyFileIsPrivateToItsOwner() {
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteOther | QFileDevice::ExeOther;
        QVERIFY(WriteSecretSetting(QStringLiteral("sCQ_Pass"), QStringLiteral("x")));
        QFile key(SecretBox::defaultKeyFile());
        QVERIFY(key.exists());
        QCOMPARE(key.size(), 32);
        // None of the six group and other bits may be set; one of them is enough to fail.
        QVERIFY(!(key.permissions() & others));
        QVERIFY(key.permissions() & QFileDevice::ReadOwner);

        // A key file that others may read is tightened at the next use.
        QVERIFY(key.setPermissions(key.permissions() | QFileDevice::ReadGroup |
                                   QFileDevice::ReadOther));
        // Reading the secret is already a use of the key file, so no write is needed to take the
        // extra rights away. The password must still open afterwards.
        QCOMPARE(ReadSecretSetting(QStringLiteral("sCQ_Pass")), QStringLiteral("x"));
        // A new QFile asks for the rights again instead of relying on what the object above may
        // remember.
        QVERIFY(!(QFile(SecretBox::defaultKeyFile()).permissions() & others));
    }

    void optionsSetIsWrittenWhole() {
        CurrentSettings s;
        ReadOptionsFromStore(s); // an empty store: the missing-value defaults
        QCOMPARE(s.cCND, 0);
        QVERIFY(s.bHEMI && s.bCQ_P_Auth);
        s.cCND = 0xECFDFF;
        s.nPOS = -250;
        s.bIChing = false;
        s.sCQ_Pass = QStringLiteral("icq secret");
        s.sCQ_P_Pass = QStringLiteral("proxy secret");
        // Written as one set, the two passwords included, and checked entry by entry through the
        // catalogue below.
        QVERIFY(WriteOptionsToStore(s));

        int optionsValues = 0;
        for (const SettingInfo& info : settingsCatalogue()) {
            // optionsGroup marks the values that belong to this set; the others in the catalogue
            // are not checked here.
            if (info.optionsGroup) {
                ++optionsValues;
                QVERIFY2(registry::contains(QLatin1String(info.name)), info.name);
            }
        }
        QCOMPARE(optionsValues, 28);
        // Both passwords contain the word "secret", so one search covers the two of them.
        QVERIFY(!storeFileBytes().contains("secret"));

        // A new object holds none of the values set above, so what it shows afterwards came from
        // the store.
        CurrentSettings back;
        ReadOptionsFromStore(back);
        QCOMPARE(back.cCND, 0xECFDFF);
        QCOMPARE(back.nPOS, -250);
        QCOMPARE(back.bIChing, false);
        QCOMPARE(back.sCQ_Pass.text(), QStringLiteral("icq secret"));
        QCOMPARE(back.sCQ_P_Pass.text(), QStringLiteral("proxy secret"));
    }

    void highlightColour_data() {
        QTest::addColumn<int>("controls");
        QTest::addColumn<int>("highlight");
        // The expected colours equal each byte ORed with 0x5F. In 0x123456 the bytes 12, 34 and 56
        // become 5F, 7F and 5F, and for black 0x5F is all that remains.
        QTest::newRow("black") << 0x000000 << 0x5F5F5F;
        QTest::newRow("reset colour") << 0xECFDFF << 0xFFFFFF;
        QTest::newRow("mixed bytes") << 0x123456 << 0x5F7F5F;
        // The fourth byte is not part of the colour and must not reach the result. The cast is
        // needed because 0xFF000000 does not fit a signed int.
        QTest::newRow("high byte dropped") << int(0xFF000000u) << 0x5F5F5F;
    }
    void highlightColour() {
        QFETCH(int, controls);
        QFETCH(int, highlight);
        QCOMPARE(HighlightColourOf(controls), highlight);
    }

    void windowPlacementRoundTrip() {
        QWidget first;
        first.setObjectName(QStringLiteral("MainForm1"));
        first.setGeometry(40, 50, 420, 310);
        SavePlacement(first);
        // Placements have a group of their own, apart from the catalogue's settings.
        QVERIFY(registry::openKey()->childGroups().contains(QLatin1String(kPlacementGroup)));

        QWidget second;
        // The object name ties a window to its saved placement, so this second widget takes over
        // what the first one saved.
        second.setObjectName(QStringLiteral("MainForm1"));
        QVERIFY(RestorePlacement(second));
        // Only the size is compared; the position is left out of the check.
        QCOMPARE(second.size(), QSize(420, 310));

        QWidget unknown;
        unknown.setObjectName(QStringLiteral("NeverSaved1"));
        const QRect before = unknown.geometry();
        // A window without a saved placement is reported by false and keeps the geometry it had.
        QVERIFY(!RestorePlacement(unknown));
        QCOMPARE(unknown.geometry(), before);
    }
};

QTEST_MAIN(SettingsStoreTest)
#include "test_settings_store.moc"
