// Every window in every language, read as a screen reader reads it: each interactive object has
// a name of its own, not none and not the title of the group box around it. A fault names
// window, object and language.
#include "AccessibleTree.h"
#include "MainFormFixture.h"
#include "ShippedLanguages.h"
#include "TextFit.h"

#include "AddProfile.h"
#include "ColourPanel.h"
#include "DateField.h"
#include "ImageControl.h"
#include "LanguageLocale.h"
#include "Languages.h"
#include "ModalDialog.h"
#include "Options.h"
#include "SearchForm.h"
#include "SkyPictures.h"
#include "StartUp.h"
#include "Uconstants.h"
#include "frmBaseManager.h"
#include "frmNewBase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>

#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The window of a row, shown over the started main window.
QWidget* openWindow(TMainForm1& main, const QString& window) {
    // The fixture has already shown the main window, so it is handed back as it is; the caller
    // compares against it to know that it must not be closed.
    if (window == QLatin1String("TMainForm1"))
        return &main;
    if (window == QLatin1String("TAddProfile1")) {
        auto* dialog = new TAddProfile1(main.session().table(), &main);
        // Made here with no other owner than its parent, so closing it is what deletes it before
        // the main window goes.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // The same person as row 2 of samplePeople(), the one selected when the fixture is started
        // with nCombo 2.
        dialog->prepareForEditing({3, 9, 1975}, QStringLiteral("Carla Stone"), false);
        dialog->show();
        return dialog;
    }
    if (window == QLatin1String("TSearchForm1")) {
        main.windows().searchForm()->show();
        return main.windows().searchForm();
    }
    if (window == QLatin1String("TfrmBaseManager1")) {
        // Looked up, not made: the main window must already have the manager as a child, so this
        // works only after the fixture's start(). The same holds for TfrmNewBase1 below.
        auto* manager = main.findChild<TfrmBaseManager1*>();
        manager->show();
        return manager;
    }
    if (window == QLatin1String("TfrmNewBase1")) {
        auto* newBase = main.findChild<TfrmNewBase1*>();
        newBase->show();
        return newBase;
    }
    StartOptions options;
    // Any other name must be one that ShowableWindows() lists, since the result of the search is
    // used directly; the rows of the data function are built from that list.
    return FindShowableWindow(window)->open(main, options);
}

} // namespace

// Each test that needs a window builds its own MainFormFixture, so folder, settings and main
// window start afresh. The language texts are not part of the fixture, so a test that changes them
// puts them back at its end. The three counters belong to the test object, which lives through all
// rows: everyControlHasItsOwnName adds to them and cleanupTestCase prints the sums.
class TestAccessibleNames : public QObject {
    Q_OBJECT
    int m_interactive = 0, m_unnamed = 0, m_borrowing = 0;
private slots:
    void everyControlHasItsOwnName_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        // The names that openWindow() handles in branches of its own; the rest come from the
        // program's list and go through its last lines.
        QStringList windows{QStringLiteral("TMainForm1"), QStringLiteral("TAddProfile1"),
                            QStringLiteral("TSearchForm1"), QStringLiteral("TfrmBaseManager1"),
                            QStringLiteral("TfrmNewBase1")};
        for (const ShowableWindow& w : ShowableWindows())
            if (qstrcmp(w.name, "HReadings1") != 0) // a picture of the page, no widgets
                windows << QString::fromLatin1(w.name);
        // A name that stands in both lists is still opened by its own branch in openWindow(),
        // because those branches are tried first.
        windows.removeDuplicates(); // the dialogs a picture can show now as well
        // Fills the two columns declared above, in that order: language, then window.
        addLanguageWindowRows(windows);
    }
    void everyControlHasItsOwnName() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        MainFormFixture f;
        // Combo row 2 is Carla Stone, the person openWindow() also puts into the profile dialog.
        QVERIFY(startSamplePeopleIn(f, language, 2));
        QWidget* shown = openWindow(*f.window, window);
        QVERIFY(shown);
        // Waits until the window is really on screen, then lets queued events run, so that the
        // walk reads the finished controls and not a half-built window.
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QApplication::processEvents();
        // One walk takes the window and then each page of its tree, so the faults of all of them
        // end in one verdict for the row.
        AccessibleWalk walk;
        walk.add(shown);
        // The pages of Preferences are chosen in its page tree.
        if (auto* pages = shown->findChild<QTreeWidget*>(QStringLiteral("TreeView1"))) {
            // Goes over the top-level items only. The page that was open at the start was already
            // walked with the window and is visited again here.
            for (int page = 0; page < pages->topLevelItemCount(); ++page) {
                pages->setCurrentItem(pages->topLevelItem(page));
                // Lets the page change take effect before the controls are read.
                QApplication::processEvents();
                walk.add(shown);
            }
        }
        const AccessibleFaults& faults = walk.faults;
        // Added before the check below, which leaves the function when it fails, so rows with
        // faults count in the totals too.
        m_interactive += faults.interactive;
        m_unnamed += int(faults.unnamed.size());
        m_borrowing += int(faults.borrowing.size());
        qInfo("%s/%s: %d interactive, %d without a name, %d borrowing a name", qPrintable(language),
              qPrintable(window), faults.interactive, int(faults.unnamed.size()),
              int(faults.borrowing.size()));
        for (const QString& fault : faults.unnamed + faults.borrowing)
            qInfo("  %s", qPrintable(fault));
        // The four texts go into one arg() call, which fills all places in a single pass: a
        // percent sign with a digit inside a control's name is not taken for a placeholder.
        QVERIFY2(
            faults.unnamed.isEmpty() && faults.borrowing.isEmpty(),
            qPrintable(QStringLiteral("%1, %2:\n  without a name: %3\n  with the name of "
                                      "their group box: %4")
                           .arg(window, language, faults.unnamed.join(QStringLiteral("\n    ")),
                                faults.borrowing.join(QStringLiteral("\n    ")))));
        // The main window belongs to the fixture, which destroys it; any other window is closed
        // while its parent still exists.
        if (shown != f.window.get())
            shown->close();
        // The text table is reached through a static instance and outlives the fixture, so without
        // this the row's language would be left to the next row or test.
        UseLanguageLocale(QString());
        TextTable::instance().resetToDefaults();
    }
    // The cycle boxes are read by their cycle with the day's value, the diagram as a sentence
    // about the day, both again when the diagram's arrow key moves the date.
    void theSelectedDayIsReadOut() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 2)); // Carla Stone, 3 September 1975
        // Fixes the day that the counts in the loop are reckoned from, independent of the
        // fixture's default for today.
        f.window->session().setCurrentDate({14, 12, 2026});
        // Builds the expected wording. The value is narrowed to float and then cut toward zero,
        // not rounded: 18730 days leave 8 of a 23-day cycle, the sine gives 81.7, and the text is
        // "plus 81 percent". A value cut to 0 reads as plus.
        auto spoken = [](int days, double period) {
            const int value = int(float(100.0 * std::sin(2.0 * M_PI * days / period)));
            return (value < 0 ? QStringLiteral("minus ") : QStringLiteral("plus ")) +
                   QString::number(std::abs(value)) + QStringLiteral(" percent");
        };
        // Both interfaces are fetched once and asked again after each key, so the test also shows
        // that their texts follow the date.
        auto* physical = QAccessible::queryAccessibleInterface(f.find<QCheckBox>("ckbPhys"));
        auto* diagram = QAccessible::queryAccessibleInterface(f.find<ImageControl>("Image1"));
        // 3 September 1975 to 3 September 2026 is 51 years with 13 leap days, 18628 days; 102 more
        // reach 14 December. The second pass relies on the key press that ends the first.
        for (const int days : {18730, 18731}) { // from the birth to 14 and 15 December 2026
            // The name stays the bare caption on both days; only the description carries the
            // value.
            QCOMPARE(physical->text(QAccessible::Name), QStringLiteral("Physical"));
            QCOMPARE(physical->text(QAccessible::Description),
                     QStringLiteral("Physical, ") + spoken(days, 23));
            // The sentence gives the bare signed number, "physical 81" on the first day and
            // "physical 63" on the second, without the plus or minus words of the cycle box.
            const QString sentence = diagram->text(QAccessible::Description);
            QVERIFY2(sentence.contains(QStringLiteral("December")) &&
                         sentence.contains(QStringLiteral("physical ") +
                                           QString::number(int(
                                               float(100.0 * std::sin(2.0 * M_PI * days / 23))))) &&
                         sentence.contains(QStringLiteral("Colour of the day: red ")),
                     qPrintable(sentence));
            f.find<ImageControl>("Image1")->setFocus();
            QTest::keyClick(f.find<ImageControl>("Image1"), Qt::Key_Right);
        }
        // Two passes, two presses of Right: from the 14th to the 16th. Left then goes back to the
        // 15th, the day 18731 that the bars are checked against below.
        QCOMPARE(f.window->currentDate(), (Date{16, 12, 2026}));
        QTest::keyClick(f.find<ImageControl>("Image1"), Qt::Key_Left);
        QCOMPARE(f.window->currentDate(), (Date{15, 12, 2026}));
        QCOMPARE(diagram->text(QAccessible::Name), QStringLiteral("Biorhythm diagram"));
        // The day's bars and the pictures name what they show.
        const QString bars = f.find<ImageControl>("ImageBars")->accessibleDescription();
        QVERIFY2(
            bars.contains(QStringLiteral("physical ") +
                          QString::number(int(float(100.0 * std::sin(2.0 * M_PI * 18731 / 23))))),
            qPrintable(bars));
        QVERIFY(f.find<ImageControl>("HexImage1")
                    ->accessibleName()
                    .startsWith(QStringLiteral("Hexagram ")));
        // The sign belongs to the birth date, 3 September; the selected day in December would give
        // another one.
        QCOMPARE(f.find<ImageControl>("ZodIm1")->accessibleName(), QStringLiteral("Virgo"));
        // A focus policy is a set of bits, so the test asks for the Tab bit and accepts a wider
        // policy that also takes clicks.
        QVERIFY(f.find<ImageControl>("Image1")->focusPolicy() & Qt::TabFocus);
        // The diagram and the pictures read as graphics, the diagram still taking the focus.
        QCOMPARE(diagram->role(), QAccessible::Graphic);
        QVERIFY(diagram->state().focusable);
        for (const char* picture : {"MoonIm1", "HexImage1", "ZodIm1"}) {
            auto* iface = QAccessible::queryAccessibleInterface(f.find<ImageControl>(picture));
            QCOMPARE(iface->role(), QAccessible::Graphic);
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), picture);
        }
    }

    // A change of language names the controls again in the new language.
    void namesFollowTheLanguage() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        // The fixture must exist first, because its constructor sets the program folder that
        // receives the language's texts. The language is not stored as a setting here, unlike in
        // startSamplePeopleIn(), so the change happens while the window is open.
        installLanguage(QStringLiteral("Deutsch"));
        QVERIFY(f.start(QStringLiteral("People.VTX"), 2));
        QVERIFY(ChooseLanguage(QStringLiteral("Deutsch")).ok());
        QApplication::processEvents();
        auto* physical = QAccessible::queryAccessibleInterface(f.find<QCheckBox>("ckbPhys"));
        QCOMPARE(physical->text(QAccessible::Name), QStringLiteral("Körperlich"));
        // Only the beginning and the end are compared; the number between them is the matter of
        // theSelectedDayIsReadOut().
        QVERIFY(
            physical->text(QAccessible::Description).startsWith(QStringLiteral("Körperlich, ")));
        QVERIFY(physical->text(QAccessible::Description).endsWith(QStringLiteral(" Prozent")));
        // A name the naming pass gives: the calendar's month arrow.
        auto* previous =
            f.window->findChild<QAbstractButton*>(QStringLiteral("qt_calendar_prevmonth"));
        // QCalendarWidget makes this button itself, so it is found by the object name Qt gives it.
        QCOMPARE(previous->accessibleName(), QStringLiteral("Voriger Monat"));
        // Tool buttons of commands that have no menu item are read in the language too.
        const std::pair<const char*, const char*> toolButtons[] = {
            {"btnCalc1", "Rechner"},
            {"btnCompGraph1", "Biorhythmus-Diagramm"},
            {"btnSave1", "Grafik speichern"}};
        for (const auto& [button, name] : toolButtons) {
            auto* iface = QAccessible::queryAccessibleInterface(
                f.window->findChild<QToolButton*>(QString::fromLatin1(button)));
            // The query gives null for a null object as well, so this catches both a button that
            // is not found and one without an interface, and names it.
            QVERIFY2(iface, button);
            QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(name));
        }
        UseLanguageLocale(QString());
        TextTable::instance().resetToDefaults();
    }

    // The birth date field of Add Profile is an editable text that a screen reader hears
    // typed, named by its label.
    void theDateFieldIsReadAsText() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 2));
        auto* dialog = new TAddProfile1(f.window->session().table(), f.window.get());
        // close() at the end of the test deletes the dialog, so neither the field nor its
        // interface may be used after that.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QApplication::processEvents();
        auto* field = dialog->findChild<DateField*>(QStringLiteral("DateTimePicker1"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Birth Date"));
        field->setDate(QDate(1988, 4, 23));
        // Only year and day are looked for, which leaves the order of the parts and the form of
        // the month open.
        QVERIFY2(iface->text(QAccessible::Value).contains(QStringLiteral("1988")) &&
                     iface->text(QAccessible::Value).contains(QStringLiteral("23")),
                 qPrintable(iface->text(QAccessible::Value)));
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        // A screen reader may read the field through its value or through its text interface; both
        // must give the same characters over the whole length.
        QCOMPARE(text->text(0, text->characterCount()), iface->text(QAccessible::Value));
        // Typed over: the year section cleared reads as what is left, and says why it is no date.
        field->setFocus();
        // End puts the cursor behind the last character, so Backspace acts on the year, which
        // stands last in the field.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Backspace);
        QVERIFY(!iface->text(QAccessible::Value).contains(QStringLiteral("1988")));
        dialog->close();
    }

    // A colour panel of Preferences is a button for the keyboard and a screen reader: named by
    // its caption, its colour as value, Space opens the colour dialog.
    void colourPanelsAreButtons() {
        MainFormFixture f;
        f.writeBase(QStringLiteral("People.VTX"), samplePeople());
        QVERIFY(f.start(QStringLiteral("People.VTX"), 2));
        TOptionsForm1& options = f.window->windows().optionsForm();
        options.show();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        QApplication::processEvents();
        auto* panel = options.findChild<ColourPanel*>(QStringLiteral("DIAGBK1"));
        QVERIFY(panel->focusPolicy() & Qt::TabFocus);
        panel->setColour(0x0000FF); // red, as 0x00BBGGRR
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(panel);
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Diagram Background Color"));
        // The panel keeps red in the lowest byte while the spoken value puts it first, so 0x0000FF
        // must read as #FF0000; without the swap of bytes it would read as blue.
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("#FF0000"));
        QCOMPARE(QAccessible::queryAccessibleInterface(
                     options.findChild<ColourPanel*>(QStringLiteral("BIOBK2")))
                     ->text(QAccessible::Name),
                 QStringLiteral("Program's Background Base Color 2"));
        // Must be set up before the key press: Space opens the dialog in a loop of its own, and
        // the handler has to be waiting there to choose the colour and accept.
        onModal(QStringLiteral("ColorDialog1"), [](QDialog* dialog) {
            static_cast<QColorDialog*>(dialog)->setCurrentColor(QColor(0, 0x80, 0));
            dialog->accept();
        });
        panel->setFocus();
        QTest::keyClick(panel, Qt::Key_Space);
        // Read directly after the key press, which returns once the dialog has been accepted.
        // Green is the middle byte, so it has the same place in both byte orders.
        QCOMPARE(panel->colour(), 0x008000);
        options.close();
    }

    // The lunar month begins and ends with the new moon: day 1 and day 30 share the phase and
    // differ only in the number.
    void moonPicturesNameThePhase_data() {
        QTest::addColumn<int>("moonDay");
        QTest::addColumn<QString>("name");
        QTest::newRow("new") << 1 << "New moon, day 1";
        QTest::newRow("waxing") << 7 << "Waxing moon, day 7";
        QTest::newRow("full") << 15 << "Full moon, day 15";
        QTest::newRow("waning") << 22 << "Waning moon, day 22";
        QTest::newRow("last day") << 30 << "New moon, day 30";
    }
    void moonPicturesNameThePhase() {
        QFETCH(int, moonDay);
        QFETCH(QString, name);
        // Needs no window, but the names are English, so the tests before it must have put the
        // default texts back.
        QCOMPARE(MoonPhaseName(moonDay), name);
    }

    // QtTest calls this once after the last test. It only reports the sums; the verdicts were
    // given row by row.
    void cleanupTestCase() {
        qInfo("all windows and languages: %d interactive, %d without a name, %d borrowing a name",
              m_interactive, m_unnamed, m_borrowing);
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
