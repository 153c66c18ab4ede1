// The Preferences window through its object names: Reset and Cancel, the proxy rule, the live
// previews, the ICQ number check that stops OK, and OK storing and applying every value.
#include "MainFormFixture.h"
#include "ModalDialog.h"
#include "Options.h"
#include "SettingValues.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTest>

#include "ColourPanel.h"

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Every value of the settings key, to see that nothing was written.
QMap<QString, QVariant> storeContents() {
    // Each name and its value go into a map, so QCOMPARE on two snapshots fails when a setting was
    // added, removed or changed between them. Tests take the first one after Started is built, so
    // whatever starting the window wrote is already in both.
    QMap<QString, QVariant> values;
    const auto key = registry::openKey();
    for (const QString& name : key->allKeys())
        values.insert(name, key->value(name));
    return values;
}

// A window started on settings that are not the Reset values, with the Preferences made.
struct Started {
    // Owns the main window. form and everything the find helpers return point into it, so they are
    // good only as long as this Started lives.
    MainFormFixture f;
    // Stays null when the constructor stops early. QVERIFY inside a constructor only returns from
    // the constructor and does not end the test function, so each test must check s.form itself
    // before using any helper.
    TOptionsForm1* form = nullptr;

    // The settings are written before f.start() so that the window comes up with them. Each one
    // that Reset covers differs from its Reset value, such as nPOS at -300 against 0 and nDFomat
    // at 3 against 0; otherwise a Reset or Cancel that did nothing would go unnoticed. The nick
    // and proxy type 2 are there to show that Reset leaves them alone.
    Started() {
        QVERIFY(WriteIntSetting(QStringLiteral("cDIAGR"), 0x123456).ok());
        QVERIFY(WriteIntSetting(QStringLiteral("nPOS"), -300).ok());
        QVERIFY(WriteBoolSetting(QStringLiteral("bAver"), false).ok());
        QVERIFY(WriteBoolSetting(QStringLiteral("bHEMI"), false).ok());
        QVERIFY(WriteIntSetting(QStringLiteral("nDFomat"), 3).ok());
        QVERIFY(WriteStringSetting(QStringLiteral("sCQ_Nick"), QStringLiteral("nick")).ok());
        QVERIFY(WriteIntSetting(QStringLiteral("nCQ_P_Type"), 2).ok());
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        if (!f.start(QStringLiteral("People.VTX")))
            return;
        form = &f.window->windows().optionsForm();
        // show() returns at once, so the test body can go on to drive the controls directly and
        // later ask isVisible() whether OK or Cancel closed the window.
        form->show(); // without a modal loop of its own
    }
    // Searches below the Preferences window only; controls of the main window are reached through
    // f.find instead. findChild gives null unless both the object name and the type T match, and
    // callers use the result straight away, so names and types here must follow the form.
    template <typename T> T* find(const char* name) const {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    // QPushButton::click() runs the connected slots before it returns, so the effect can be
    // compared on the next line.
    void click(const char* button) { find<QPushButton>(button)->click(); }
};

} // namespace

// QTest runs the private slots in order, and a slot whose name ends in _data supplies the rows for
// the slot it is named after. Each test, and each row, builds a fresh Started, so a change to its
// setup affects them all.
class TestOptionsForm : public QObject {
    Q_OBJECT
private slots:
    // Month and weekday names are compared as English text below ("05 Mar, 2004", "Monday"), so
    // the default locale is fixed before any window is made and does not depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Checks three places separately: the controls, the settings in force and the stored key.
    // Reset may change only the first, and Cancel must bring the controls back to the other two.
    void resetThenCancelChangesNothing() {
        Started s;
        QVERIFY(s.form);
        const QMap<QString, QVariant> before = storeContents();
        const int nPOS = currentSettings().nPOS;
        QCOMPARE(nPOS, -300);

        s.click("btnReset1");
        QCOMPARE(s.find<ColourPanel>("DIAGBK1")->colour(), 0);
        // Colours are whole numbers with blue in the high byte and red in the low one: 0xECFDFF is
        // blue 0xEC, green 0xFD, red 0xFF.
        QCOMPARE(s.find<ColourPanel>("CALNDBK1")->colour(), 0xECFDFF);
        QCOMPARE(s.find<QSlider>("TrackBar1")->value(), 0);
        QVERIFY(s.find<QRadioButton>("NorthernRadio1")->isChecked());
        QVERIFY(s.find<QCheckBox>("AwerChk1")->isChecked());
        QCOMPARE(s.find<QComboBox>("DateFormatCombo1")->currentIndex(), 0);
        // The ICQ page is not touched by Reset.
        QCOMPARE(s.find<QLineEdit>("ed_Nick")->text(), QStringLiteral("nick"));
        QCOMPARE(s.find<QComboBox>("cb_ProxyType")->currentIndex(), 2);
        QCOMPARE(storeContents(), before);

        s.click("btnCancel1");
        QVERIFY(!s.form->isVisible());
        // The form is hidden but still exists, so its controls can be read. They must show the
        // stored values again, or the next opening would start from the abandoned Reset values.
        QCOMPARE(s.find<ColourPanel>("DIAGBK1")->colour(), 0x123456);
        QCOMPARE(s.find<QSlider>("TrackBar1")->value(), -300);
        QVERIFY(s.find<QRadioButton>("SouthernRadio1")->isChecked());
        QVERIFY(!s.find<QCheckBox>("AwerChk1")->isChecked());
        QCOMPARE(s.find<QComboBox>("DateFormatCombo1")->currentIndex(), 3);
        QCOMPARE(currentSettings().nPOS, nPOS);
        QCOMPARE(currentSettings().cDIAGR, 0x123456);
        QCOMPARE(storeContents(), before);
    }

    // Which proxy fields can be edited, for each type with and without Authorize.
    void proxyRule_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("authorize");
        QTest::addColumn<bool>("common"); // Authorize, Resolve, Host, Port
        QTest::addColumn<bool>("user");
        QTest::addColumn<bool>("password");
        // The rows follow three conditions: the common fields need any type but 0, the user needs
        // type 2 or type 1 with Authorize, and the password needs type 2. For example, type 1 with
        // Authorize opens the user field but not the password.
        QTest::newRow("NONE") << 0 << false << false << false << false;
        QTest::newRow("NONE, authorize") << 0 << true << false << false << false;
        QTest::newRow("SOCKS4") << 1 << false << true << false << false;
        QTest::newRow("SOCKS4, authorize") << 1 << true << true << true << false;
        QTest::newRow("SOCKS5") << 2 << false << true << true << true;
        QTest::newRow("SOCKS5, authorize") << 2 << true << true << true << true;
    }
    void proxyRule() {
        QFETCH(int, type);
        QFETCH(bool, authorize);
        QFETCH(bool, common);
        QFETCH(bool, user);
        QFETCH(bool, password);
        Started s;
        QVERIFY(s.form);
        s.find<QComboBox>("cb_ProxyType")->setCurrentIndex(type);
        auto* authorizeBox = s.find<QCheckBox>("cb_ProxyAuth");
        // Set to the opposite first, because a click toggles: for authorize = true the box goes to
        // false here and the click turns it to true.
        authorizeBox->setChecked(!authorize);
        // click() does nothing on a disabled box, which is the case for type 0, so there the state
        // is set directly. The check below confirms that both ways end in the wanted state.
        if (authorizeBox->isEnabled())
            authorizeBox->click(); // the rule follows a click on Authorize
        else
            authorizeBox->setChecked(authorize);
        QCOMPARE(s.find<QCheckBox>("cb_ProxyAuth")->isChecked(), authorize);
        for (const char* name : {"cb_ProxyAuth", "cb_ProxyResolve", "ed_ProxyHost", "ed_ProxyPort",
                                 "lbProxyHost", "lbProxyPort"})
            QVERIFY2(s.find<QWidget>(name)->isEnabled() == common, name);
        QCOMPARE(s.find<QLineEdit>("ed_ProxyUser")->isEnabled(), user);
        QCOMPARE(s.find<QLabel>("lbProxyUser")->isEnabled(), user);
        QCOMPARE(s.find<QLineEdit>("ed_ProxyPass")->isEnabled(), password);
        QCOMPARE(s.find<QLabel>("lbProxyPass")->isEnabled(), password);
    }

    void previews_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("delay");
        // The slider position is the delay with its sign reversed, so -1000 is the longest delay
        // and 0 the shortest; -250 must read as 250 ms.
        QTest::newRow("slowest") << -1000 << "1000 ms. delay";
        QTest::newRow("fastest") << 0 << "0 ms. delay";
        QTest::newRow("between") << -250 << "250 ms. delay";
    }
    void previews() {
        QFETCH(int, position);
        QFETCH(QString, delay);
        Started s;
        QVERIFY(s.form);
        s.find<QSlider>("TrackBar1")->setValue(position);
        QCOMPARE(s.find<QLabel>("LabelDelay1")->text(), delay);
    }

    // The date pictures in the user's locale, on the main calendar's date; the week starts on
    // the locale's Monday or Sunday.
    void dateSamplesAndWeekStart() {
        Started s;
        QVERIFY(s.form);
        // The order is day, month, year. Day 5 and month 3 differ, so a sample that swapped them
        // would not match "05-03-04".
        s.f.window->setCalendarDate({5, 3, 2004});
        s.find<QComboBox>("DateFormatCombo1")->setCurrentIndex(4);
        QCOMPARE(s.find<QLabel>("CurrentDate1")->text(), QStringLiteral("05 Mar, 2004"));
        s.find<QComboBox>("ShortDateFormatCombo1")->setCurrentIndex(3);
        QCOMPARE(s.find<QLabel>("ShortDateLabel1")->text(), QStringLiteral("05-03-04"));
        auto* week = s.find<QComboBox>("StartWeekCombo1");
        // The order of the entries matters because the index is what is stored: okStoresAndApplies
        // picks index 1 and expects nSWeek 1 and a calendar starting on Sunday.
        QCOMPARE(week->itemText(0), QStringLiteral("Monday"));
        QCOMPARE(week->itemText(1), QStringLiteral("Sunday"));
    }

    // A number field that is not a whole number in its range stops OK with a message naming
    // the field and the text; nothing is stored or applied and the window stays open.
    void badNumberStopsOk_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("UIN letters") << "ed_UIN"
                                     << "12a"
                                     << "UIN";
        // 4294967296 is 2^32, one above the largest number that fits 32 unsigned bits;
        // okStoresAndApplies shows that 4294967295 is still accepted.
        QTest::newRow("UIN too large") << "ed_UIN"
                                       << "4294967296"
                                       << "UIN";
        QTest::newRow("UIN negative") << "ed_UIN"
                                      << "-1"
                                      << "UIN";
        // Empty text is refused for a number field, unlike the server field, which may be empty.
        QTest::newRow("UIN empty") << "ed_UIN"
                                   << ""
                                   << "UIN";
        // One above 65535, the highest port number.
        QTest::newRow("port too large") << "ed_Port"
                                        << "65536"
                                        << "Port";
        // The character after the first 8 is the letter o, so a reader that stopped at the first
        // bad character would take this for 8.
        QTest::newRow("proxy port") << "ed_ProxyPort"
                                    << "8o80"
                                    << "Proxy port";
    }
    void badNumberStopsOk() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        Started s;
        QVERIFY(s.form);
        const QMap<QString, QVariant> before = storeContents();
        // These two fields are valid. If OK stored values one by one as it checked them, one of
        // these could reach the key before the bad number was found, and the comparison with the
        // snapshot would show it.
        s.find<ColourPanel>("DIAGBK1")->setColour(0xABCDEF); // a change OK would store
        s.find<QLineEdit>("ed_Nick")->setText(QStringLiteral("changed"));
        s.find<QLineEdit>(qPrintable(field))->setText(text);
        // Called directly rather than by a click, to get the result: false means that OK was
        // refused.
        QVERIFY(!s.form->OkBtn1Click());
        QCOMPARE(s.f.errors.size(), 1);
        // The message must hold the caption, a colon and the quoted text, for example UIN: "12a",
        // or UIN: "" for the empty row.
        QVERIFY2(s.f.errors.first().contains(caption + QStringLiteral(": \"") + text + "\""),
                 qPrintable(s.f.errors.first()));
        QVERIFY(s.form->isVisible());
        QCOMPARE(storeContents(), before);
        QCOMPARE(currentSettings().sCQ_Nick, QStringLiteral("nick"));
    }

    // OK stores every value (the passwords only sealed) and applies the colours, the week start
    // and the ICQ settings.
    void okStoresAndApplies() {
        Started s;
        QVERIFY(s.form);
        // Sets the panel and then emits chosen with the same value, so that whatever is connected
        // to that signal runs as well.
        auto colour = [&](const char* name, int bgr) {
            s.find<ColourPanel>(name)->setColour(bgr);
            emit s.find<ColourPanel>(name)->chosen(bgr);
        };
        colour("DIAGBK1", 0x010203);
        colour("DIAGGRID1", 0x040506);
        colour("CALNDBK1", 0x102030);
        colour("CALNDTXT1", 0x0A0B0C);
        colour("BIOBK1", 0x111111);
        colour("BIOBK2", 0x222222);
        s.find<QSlider>("TrackBar1")->setValue(-650);
        s.find<QRadioButton>("NorthernRadio1")->setChecked(true);
        s.find<QCheckBox>("cbLunarHorosc1")->setChecked(false);
        s.find<QCheckBox>("AwerChk1")->setChecked(true);
        s.find<QCheckBox>("ckbCriticalDays1")->setChecked(false);
        s.find<QCheckBox>("ckbIChing1")->setChecked(false);
        s.find<QComboBox>("DateFormatCombo1")->setCurrentIndex(14);
        s.find<QComboBox>("ShortDateFormatCombo1")->setCurrentIndex(6);
        s.find<QComboBox>("StartWeekCombo1")->setCurrentIndex(1);
        s.find<QComboBox>("CodePageCombo1")->setCurrentText(QStringLiteral("windows-1251"));
        s.find<QCheckBox>("ckbSoundEffects")->setChecked(false);
        // The largest accepted UIN, with blanks around it that must be ignored: the field shows
        // the bare number after OK.
        s.find<QLineEdit>("ed_UIN")->setText(QStringLiteral(" 4294967295 "));
        s.find<QLineEdit>("ed_Nick")->setText(QStringLiteral("Nick Name"));
        s.find<QLineEdit>("ed_Port")->setText(QStringLiteral("5190"));
        s.find<QLineEdit>("ed_Server")->setText(QString()); // an empty server is accepted
        s.find<QLineEdit>("ed_Password")->setText(QStringLiteral("icq-secret"));
        // For type 1 proxyRule expects the password field to be disabled. setText works on a
        // disabled field too, and the proxy password set below must be stored all the same.
        s.find<QComboBox>("cb_ProxyType")->setCurrentIndex(1);
        s.find<QCheckBox>("cb_ProxyAuth")->setChecked(false);
        s.find<QCheckBox>("cb_ProxyResolve")->setChecked(false);
        s.find<QLineEdit>("ed_ProxyHost")->setText(QStringLiteral("proxy.example"));
        s.find<QLineEdit>("ed_ProxyPort")->setText(QStringLiteral("1080"));
        s.find<QLineEdit>("ed_ProxyUser")->setText(QStringLiteral("someone"));
        s.find<QLineEdit>("ed_ProxyPass")->setText(QStringLiteral("proxy-secret"));
        QVERIFY(s.form->OkBtn1Click());
        QVERIFY(s.f.errors.isEmpty());
        QVERIFY(!s.form->isVisible());

        const QList<QPair<const char*, int>> numbers = {
            {"cDIAGR", 0x010203},  {"cGRID", 0x040506},   {"cCND", 0x102030}, {"cCNDTXT", 0x0A0B0C},
            {"cBIOBK1", 0x111111}, {"cBIOBK2", 0x222222}, {"nPOS", -650},     {"nDFomat", 14},
            {"nSDFomat", 6},       {"nSWeek", 1},         {"nCQ_Port", 5190}, {"nCQ_P_Type", 1},
            {"nCQ_P_Port", 1080}};
        // The setting's name is passed as the failure message, since one check serves the whole
        // list.
        for (const auto& [name, value] : numbers)
            QVERIFY2(ReadIntSetting(QLatin1String(name)) == value, name);
        // Kept out of the list above because 4294967295 does not fit the signed int used there;
        // UinOf turns the setting as read back into the unsigned number.
        QCOMPARE(UinOf(ReadIntSetting(QStringLiteral("nCQ_UIN"))), 4294967295u);
        const QList<QPair<const char*, bool>> switches = {
            {"bHEMI", true},       {"bLunHrsc", false},     {"bAver", true},
            {"bIChing", false},    {"bCritDays", false},    {"bSoundEffects", false},
            {"bCQ_P_Auth", false}, {"bCQ_P_Resolve", false}};
        for (const auto& [name, value] : switches)
            QVERIFY2(ReadBoolSetting(QLatin1String(name)) == value, name);
        QCOMPARE(ReadStringSetting(QStringLiteral("sCQ_Nick")), QStringLiteral("Nick Name"));
        QCOMPARE(ReadStringSetting(QStringLiteral("sCQ_Server")), QString());
        QCOMPARE(ReadStringSetting(QStringLiteral("sCQ_P_Host")), QStringLiteral("proxy.example"));
        QCOMPARE(ReadStringSetting(QStringLiteral("sCQ_P_User")), QStringLiteral("someone"));
        QCOMPARE(ReadStringSetting(QStringLiteral("sCodePage")), QStringLiteral("windows-1251"));
        QCOMPARE(ReadSecretSetting(QStringLiteral("sCQ_Pass")), QStringLiteral("icq-secret"));
        QCOMPARE(ReadSecretSetting(QStringLiteral("sCQ_P_Pass")), QStringLiteral("proxy-secret"));
        // Reads the raw values, past ReadSecretSetting. Both test passwords contain the word
        // "secret", so one search finds either of them stored as plain text; new test passwords
        // must keep that word.
        for (const char* secret : {"sCQ_Pass", "sCQ_P_Pass"}) {
            const QByteArray stored = registry::value(QLatin1String(secret)).toByteArray();
            QVERIFY(!stored.contains("secret"));
        }

        // Applied: the settings in force, the controls' colours, the week start.
        const CurrentSettings& now = currentSettings();
        QCOMPARE(now.cCND, 0x102030);
        QCOMPARE(now.HighlightColour, HighlightColourOf(0x102030));
        QCOMPARE(now.sCQ_Pass.text(), QStringLiteral("icq-secret"));
        QCOMPARE(now.nCQ_P_Port, 1080);
        QCOMPARE(now.sCQ_P_Host, QStringLiteral("proxy.example"));
        QCOMPARE(s.f.find<QCalendarWidget>("CCalendar1")->firstDayOfWeek(), Qt::Sunday);
        // From here the main window's controls are checked. The calendar colour 0x102030 has red
        // in its low byte, so it becomes QColor(0x30, 0x20, 0x10); the diagram colour 0x010203 is
        // turned round in the same way for StatePanel1.
        QCOMPARE(s.f.find<QComboBox>("Combo1")->palette().color(QPalette::Base),
                 QColor(0x30, 0x20, 0x10));
        QCOMPARE(s.f.find<QFrame>("StatePanel1")->palette().color(QPalette::Window),
                 QColor(0x03, 0x02, 0x01));
        // The UIN field shows the number as stored.
        QCOMPARE(s.find<QLineEdit>("ed_UIN")->text(), QStringLiteral("4294967295"));
    }

    void opensFromTheMenuAndTheToolBar() {
        Started s;
        QVERIFY(s.form);
        // Started has already shown the form, so it is hidden first and the command has to open it
        // itself.
        s.form->hide();
        QAction* preferences = s.f.window->command(Command::Preferences);
        QCOMPARE(preferences->objectName(), QStringLiteral("Preferences1"));
        QVERIFY(s.f.window->findChild<QWidget*>(QStringLiteral("btnPref1")));
        bool opened = false;
        // Must be set up before trigger(), which does not return until the dialog is closed; the
        // handler closes it with reject(). The flag shows that the handler really ran, as a
        // command that opened nothing would also return.
        onModal(QStringLiteral("OptionsForm1"), [&opened](QDialog* d) {
            opened = true;
            d->reject();
        });
        preferences->trigger();
        QVERIFY(opened);
        QCOMPARE(s.form->windowTitle(), QStringLiteral("Preferences"));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because a class with Q_OBJECT is defined in this .cpp rather than in a header.
QTEST_MAIN(TestOptionsForm)
#include "test_options_form.moc"
