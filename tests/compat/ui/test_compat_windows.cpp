// The correlation tables, best-fit and calculator windows, driven through their object names.
#include "BaseSession.h"
#include "BestFitForm.h"
#include "Calculator.h"
#include "CorrTables.h"
#include "CurrentSettings.h"
#include "DateField.h"
#include "TypeDate.h"
#include "Uregistry.h"
#include "UserMessages.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>
#include <utility>

using namespace vantrel;

namespace {

// Searches the whole tree below the parent and stops the program when nothing matches, so callers
// may use the pointer unchecked. The tests depend on the object names: renaming a control breaks
// them at run time, not at compile time.
template <typename T> T* child(QObject* parent, const char* name) {
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// A file that cannot be opened gives an empty array.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the displayed text. An index outside the model gives an empty string, so row counts are
// checked separately. In the correlation grids row 0 and column 0 are border, so (2, 5) here is
// value (2, 5) of the table.
QString cell(QTableView* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}

// Saves a picture of the window into $VANTREL_GRAB_DIR, when set, for looking at it.
void grabIfAsked(QWidget* window) {
    const QString dir = qEnvironmentVariable("VANTREL_GRAB_DIR");
    if (!dir.isEmpty())
        window->grab().save(dir + QLatin1Char('/') + window->objectName() + QStringLiteral(".png"));
}

} // namespace

// Each test builds its own window and drives it by its controls or its model, while the temporary
// folder, the settings and the message hook are shared. The correlation tests also share one set
// of table files, so a test that saves to it has to put the defaults back.
class TestCompatWindows : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Texts that would have appeared in message boxes, collected by the hook from initTestCase and
    // emptied by init().
    QStringList m_messages;

    // Writes the default tables on the first call and afterwards returns the folder as the earlier
    // tests left it. The zodiac file stands for all three in the existence check.
    QString tablesFolder() {
        const QString folder = m_dir.filePath(QStringLiteral("tables"));
        QDir().mkpath(folder);
        if (!QFile::exists(folder + QStringLiteral("/corZodiac.dat")))
            if (!SaveCorrelationTables(folder, CorrelationTables::defaults()))
                qFatal("cannot write the tables");
        return folder;
    }

private slots:
    void initTestCase() {
        // The colours the Options dialog puts in force at start-up.
        currentSettings().cCND = 0xFFFFFF;
        // The highlight colour below is derived from the same background value, so change the two
        // together.
        currentSettings().cCNDTXT = 0;
        currentSettings().HighlightColour = HighlightColourOf(0xFFFFFF);
        // Answers Ok at once instead of opening a box. A real modal box would wait for a click
        // that never comes and hang the run.
        setMessageAsker([this](QWidget*, QMessageBox::Icon, const QString& text, const QString&,
                               QMessageBox::StandardButtons) {
            m_messages << text;
            return QMessageBox::Ok;
        });
    }
    // Runs before each test function and also before each of its data rows, so message counts
    // concern only the current row.
    void init() { m_messages.clear(); }

    // The two 14-day rows differ only in the sign of the days and years; the three percentages are
    // the same in both directions. They match the cosine over cycles of 23, 28 and 33 days, cut
    // toward zero: cos(2 * pi * 14 / 23) is about -0.776 and shows as -77, where rounding would
    // give -78.
    void calculator_data() {
        QTest::addColumn<QDate>("second");
        QTest::addColumn<QStringList>("shown"); // Days1, Years1, Prof3SP, Prof3SE, Prof3SN
        QTest::newRow("same day") << QDate(2020, 3, 1)
                                  << QStringList{"0", "0.00", "100", "100", "100"};
        QTest::newRow("14 after") << QDate(2020, 3, 15)
                                  << QStringList{"14", "0.04", "-77", "-100", "-88"};
        // 2020 is a leap year, so 16 February to 1 March is 13 + 1 = 14 days.
        QTest::newRow("14 before")
            << QDate(2020, 2, 16) << QStringList{"-14", "-0.04", "-77", "-100", "-88"};
    }
    void calculator() {
        QFETCH(QDate, second);
        QFETCH(QStringList, shown);
        // The date is given as day, month, year.
        TCalculator1 calc({20, 3, 2020});
        calc.show();
        auto* first = child<DateField>(&calc, "DateTimePicker1");
        QCOMPARE(first->date(), QDate(2020, 3, 20)); // the main window's date, and the latest
        QCOMPARE(first->sections().last(), QDate(2020, 3, 20));
        // The first date is moved to 1 March 2020 so that the data rows count from there: second
        // minus first.
        testing::typeDate(first, 1, 3, 2020);
        testing::typeDate(child<DateField>(&calc, "DateTimePicker2"), second.day(), second.month(),
                          second.year());
        QStringList got;
        for (const char* name : {"Days1", "Years1", "Prof3SP", "Prof3SE", "Prof3SN"})
            got << child<QLabel>(&calc, name)->text();
        QCOMPARE(got, shown);
        // A label without its picture would still show no error, so the sign and moon images are
        // checked for being present.
        QVERIFY(!child<QLabel>(&calc, "ZodIm2")->pixmap().isNull());
        QVERIFY(!child<QLabel>(&calc, "MoonIm1")->pixmap().isNull());
    }

    // The pickers take four-digit years down to 1646, the first year the signs are known for,
    // and say so for an earlier one instead of freezing or bringing it in.
    void calculatorTakesEveryYearOfTheSigns() {
        TCalculator1 calc({20, 3, 2020});
        calc.show();
        auto* first = child<DateField>(&calc, "DateTimePicker1");
        testing::typeDate(first, 1, 1, 1646);
        QCOMPARE(first->date(), QDate(1646, 1, 1));
        // The second date is still 20 March 2020. From 1 January 1646 that is 374 * 365 + 90 leap
        // days + 79 days = 136679.
        QCOMPARE(child<QLabel>(&calc, "Days1")->text(), QStringLiteral("136679"));
        testing::typeDate(first, 31, 12, 1645);
        // The refused year leaves the field without a valid date, and the tooltip tells the user
        // the first year allowed.
        QVERIFY(!first->date().isValid());
        QVERIFY(first->toolTip().contains(QStringLiteral("1646")));
        // The values stay those of the last date the typing made, 31 December 1646.
        QCOMPARE(child<QLabel>(&calc, "Days1")->text(), QStringLiteral("136315"));
    }

    void calculatorDetails() {
        TCalculator1 calc({20, 3, 2020});
        calc.show();
        auto* details = child<QPushButton>(&calc, "DetailsBtn1");
        // Closed, the window is 104 high; the button opens it to 225, and a second click has to
        // restore both the height and the caption.
        QCOMPARE(calc.height(), 104);
        QCOMPARE(details->text(), QStringLiteral("Details >>"));
        details->click();
        QCOMPARE(calc.height(), 225);
        grabIfAsked(&calc);
        QCOMPARE(details->text(), QStringLiteral("Details <<"));
        details->click();
        QCOMPARE(calc.height(), 104);
        QCOMPARE(details->text(), QStringLiteral("Details >>"));
    }

    void correlationSymmetry() {
        // The dialog takes the mode from the stored setting. It is set to off before the dialog is
        // built, so that the click below switches the mode on and not off.
        QVERIFY(WriteBoolSetting(QStringLiteral("bSymmetryZodiac"), false).ok());
        TfrmCorrTables1 dialog(tablesFolder());
        dialog.show();
        auto* grid = child<QTableView>(&dialog, "dgZodiac");
        child<QCheckBox>(&dialog, "cbZodiacSymm")->click();
        // Upper cells mirror the lower ones and cannot be selected.
        QCOMPARE(cell(grid, 2, 5), cell(grid, 5, 2));
        QVERIFY(!(grid->model()->flags(grid->model()->index(2, 5)) & Qt::ItemIsSelectable));
        // setData() returns true only for an accepted value, and it takes the same path as an edit
        // made in the grid.
        QVERIFY(grid->model()->setData(grid->model()->index(5, 2), QStringLiteral("40")));
        QCOMPARE(cell(grid, 5, 2), QStringLiteral("40"));
        QCOMPARE(cell(grid, 2, 5), QStringLiteral("40"));
        // Remembered to show that an edit on the diagonal does not reach the cell next to it.
        const QString beside = cell(grid, 3, 4);
        QVERIFY(grid->model()->setData(grid->model()->index(3, 3), QStringLiteral("-7")));
        QCOMPARE(cell(grid, 3, 3), QStringLiteral("-7"));
        QCOMPARE(cell(grid, 3, 4), beside);
        grabIfAsked(&dialog);
    }

    // The last row is a proper integer and fails on its range, so it gets a different message from
    // the texts that are no integer.
    void correlationRefusesBadText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "abc"
                                 << "'abc' is not a valid integer value";
        QTest::newRow("minus alone") << "-"
                                     << "'-' is not a valid integer value";
        QTest::newRow("empty") << ""
                               << "'' is not a valid integer value";
        QTest::newRow("fraction") << "2.5"
                                  << "'2.5' is not a valid integer value";
        QTest::newRow("too large") << "150"
                                   << "'150' is outside the range -100 to 100";
    }
    void correlationRefusesBadText() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        TfrmCorrTables1 dialog(tablesFolder());
        dialog.show();
        auto* grid = child<QTableView>(&dialog, "dgChElement");
        const QString before = cell(grid, 2, 3);
        // A refused entry returns false, leaves the old value in the cell and tells the user
        // exactly once.
        QVERIFY(!grid->model()->setData(grid->model()->index(2, 3), text));
        QCOMPARE(cell(grid, 2, 3), before);
        QCOMPARE(m_messages.size(), 1);
        // Only the start is compared, since the message may go on after this text.
        QVERIFY2(m_messages[0].startsWith(message), qPrintable(m_messages[0]));
    }

    // Cancel drops edits and resets; OK writes the three files.
    // Why a table file was not read, said in the user's language, with the file's name.
    void correlationTableNotRead_data() {
        QTest::addColumn<QByteArray>("bytes"); // "-": no file
        QTest::addColumn<QString>("reason");
        QByteArray outOfRange =
            SerializeCorrelationTable(CorrelationTable(CorrelationKind::Element));
        // Row 2, column 3 of the 7-wide grid is at 4 * (14 + 3) = 68. Both patches use this cell,
        // which is why one reason names the row and column and the other byte 68.
        outOfRange.replace(4 * (7 * 2 + 3), 4, "-101");
        QByteArray letters = SerializeCorrelationTable(CorrelationTable(CorrelationKind::Element));
        letters.replace(4 * (7 * 2 + 3), 4, QByteArray("x1\0\0", 4));
        QTest::newRow("missing") << QByteArray("-") << "The file does not exist.";
        QTest::newRow("out of range")
            << outOfRange << "Row 2, column 3 holds -101, outside -100 to 100.";
        QTest::newRow("not a number")
            << letters << "The cell at byte 68 holds \"x1\", which is not a whole number.";
        // The content is harmless, since the bytes make 25 whole cells of "0000", so the length is
        // the only thing to report.
        QTest::newRow("short") << QByteArray(100, '0') << "The file has 100 bytes instead of 196.";
    }
    void correlationTableNotRead() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(SaveCorrelationTables(dir.path(), CorrelationTables::defaults()));
        const QString path = dir.filePath(QStringLiteral("corChElement.dat"));
        // The other two files stay valid, so the test can show that only the element table is
        // marked as unread.
        QVERIFY(QFile::remove(path));
        if (bytes != "-") {
            // The braces end the life of the file object, so the bytes are on disk before the
            // dialog loads them.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        TfrmCorrTables1 dialog(dir.path());
        // The tables are loaded by the constructor, so the result is known without showing the
        // dialog.
        QVERIFY(!dialog.tables().isRead(CorrelationKind::Element));
        QVERIFY(dialog.tables().isRead(CorrelationKind::Zodiac));
        // The path is put in before the reason is added, so a percent sign in the reason could not
        // be taken for a placeholder.
        QCOMPARE(dialog.unreadMessage(),
                 QStringLiteral("The correlation table %1 could not be read, so its scores are not "
                                "shown. Restore the file, or reset the table in Horoscope "
                                "Correlations and press OK.\n")
                         .arg(QDir::toNativeSeparators(path)) +
                     reason);
    }

    void correlationCancelAndOk() {
        const QString folder = tablesFolder();
        // Holds the default Chinese table, as no earlier test saves a change to it. The last check
        // of this test relies on that.
        const QByteArray saved = readFile(folder + QStringLiteral("/corChZodiac.dat"));
        {
            TfrmCorrTables1 dialog(folder);
            dialog.show();
            auto* grid = child<QTableView>(&dialog, "dgChZodiac");
            grid->model()->setData(grid->model()->index(1, 1), QStringLiteral("33"));
            child<QPushButton>(&dialog, "btnCancel")->click();
            // Cancel has to undo the edit in the grid, in the dialog's tables and for the file
            // alike.
            QCOMPARE(cell(grid, 1, 1), QStringLiteral("0"));
            QCOMPARE(dialog.tables().chinese.value(1, 1), 0);
            QCOMPARE(readFile(folder + QStringLiteral("/corChZodiac.dat")), saved);

            // The same dialog is opened again, as a window that is only hidden on closing must
            // start clean after a Cancel.
            dialog.show();
            grid->model()->setData(grid->model()->index(1, 1), QStringLiteral("33"));
            child<QPushButton>(&dialog, "btnOk")->click();
            QCOMPARE(dialog.tables().chinese.value(1, 1), 33);
        }
        // Read afresh from disk after the dialog is gone, so the 33 must really have been written.
        CorrelationTables reread;
        QVERIFY(LoadCorrelationTables(folder, reread).ok());
        QCOMPARE(reread.chinese.value(1, 1), 33);
        {
            TfrmCorrTables1 dialog(folder);
            dialog.show();
            child<QPushButton>(&dialog, "btnResetChZodiac")->click();
            QCOMPARE(dialog.tables().chinese, CorrelationTable::defaults(CorrelationKind::Chinese));
            child<QPushButton>(&dialog, "btnCancel")->click();
            // Cancel goes back to the last saved values, here the 33 in the file, and not to the
            // defaults that the reset had just shown.
            QCOMPARE(dialog.tables().chinese.value(1, 1), 33);
            dialog.show();
            child<QPushButton>(&dialog, "btnResetChZodiac")->click();
            child<QPushButton>(&dialog, "btnOk")->click();
        }
        // The file is byte for byte what it was at the start, which leaves the shared folder ready
        // for other tests.
        QCOMPARE(readFile(folder + QStringLiteral("/corChZodiac.dat")), saved);
    }

    void bestFit() {
        // The slash at the end is needed, because the file name is simply appended to this path.
        const QString data = m_dir.filePath(QStringLiteral("Data/"));
        QDir().mkpath(data);
        ProfileTable table;
        for (auto [name, d, m, y, male] :
             {std::tuple{"Ann Lee", 1, 1, 1980, false}, std::tuple{"Bob Lee", 12, 1, 1980, true},
              std::tuple{"Cy Moor", 13, 12, 2006, true}, std::tuple{"Di Moor", 2, 2, 1990, false}})
            QVERIFY(table
                        .append({QString::fromLatin1(name), int16_t(d), int16_t(m), int32_t(y),
                                 male, 0})
                        .ok());
        QVERIFY(table.save(data + QStringLiteral("Family.VTX")).ok());
        BaseSession session;
        QVERIFY(session.openBase(data, QStringLiteral("Family.VTX")).ok());
        // A fixed today keeps the ages, and with them the filtered results, the same on any day
        // the test runs.
        session.setToday({14, 12, 2026});
        session.selectProfile(session.profileList().idAt(0));
        const CorrelationTables tables = CorrelationTables::defaults();
        TBestFitForm1 form(session, tables);
        form.show();
        // The search finishes only after the event loop has run, so the test polls here instead of
        // checking at once.
        QTRY_VERIFY(!form.result().ranked.empty());
        auto* grid = child<QTableView>(&form, "dgFound");
        QCOMPARE(grid->model()->rowCount(), 4);
        QCOMPARE(child<QLabel>(&form, "LabFirstLast")->text(), QStringLiteral("Ann Lee"));
        QCOMPARE(cell(grid, 0, 2), QStringLiteral("Ann Lee"));
        // The same figure as the command line test expects for Ann on this date; a difference
        // would mean the two programs score differently.
        QCOMPARE(cell(grid, 0, 1), QStringLiteral("41"));
        // Headings without the labels' colons.
        QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(child<QGroupBox>(&form, "gbAge")->title(),
                 QStringLiteral("Profile's Age (In years)"));
        grabIfAsked(&form);

        // Not in compare mode a click changes nothing; in compare mode it picks the partner.
        grid->clicked(grid->model()->index(2, 2));
        // Emitting the signal stands in for a mouse click on the row; -1 means that no partner is
        // chosen.
        QCOMPARE(session.partnerRow(), -1);
        session.setCompareMode(true);
        // The name is taken from the grid because rows follow the ranking, not the order in the
        // base.
        const QString third = cell(grid, 2, 2);
        grid->clicked(grid->model()->index(2, 2));
        QCOMPARE(session.partner().name, third);

        const QString csv = m_dir.filePath(QStringLiteral("found.csv"));
        QVERIFY(form.saveCsv(csv).ok());
        // The export has a fixed header and CRLF line ends, and its first data line is the top of
        // the ranking.
        QVERIFY(readFile(csv).startsWith("rank,name,percentage,birth date,sex\r\n1,Ann Lee,41,"));

        // Both limits are inclusive. Only Cy, who turned 20 the day before the session's date,
        // passes 20 to 20.
        child<QSpinBox>(&form, "CSpinEdit1")->setValue(20);
        child<QSpinBox>(&form, "CSpinEdit2")->setValue(20);
        child<QPushButton>(&form, "btnGo")->click();
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(cell(grid, 0, 2), QStringLiteral("Cy Moor"));
        // With both sexes unchecked nobody can match; that is a valid search with an empty result,
        // not an error.
        child<QCheckBox>(&form, "ckbMale")->setChecked(false);
        child<QCheckBox>(&form, "ckbFemale")->setChecked(false);
        child<QPushButton>(&form, "btnGo")->click();
        QVERIFY(form.result().ranked.empty());
        QCOMPARE(grid->model()->rowCount(), 1); // one empty row
        QCOMPARE(cell(grid, 0, 0), QString());
    }

    // Results belong to one base, person and day: a change behind the window drops them, and
    // the next showing searches again.
    void bestFitResultsGoWithTheirBase() {
        const QString data = m_dir.filePath(QStringLiteral("Other/"));
        QDir().mkpath(data);
        for (auto [file, names] : {std::pair{"Four.VTX", QStringList{"Al", "Bo", "Cy", "Di"}},
                                   std::pair{"Two.VTX", QStringList{"Xena", "Yuri"}}}) {
            ProfileTable table;
            // Everyone shares one birth date, so the ranking is tied. The name's length sets the
            // sex: two letters make the people of Four.VTX male and those of Two.VTX female.
            for (const QString& name : names)
                QVERIFY(table.append({name, 1, 2, 1980, name.size() == 2, 0}).ok());
            QVERIFY(table.save(data + QString::fromLatin1(file)).ok());
        }
        BaseSession session;
        QVERIFY(session.openBase(data, QStringLiteral("Four.VTX")).ok());
        session.setToday({14, 12, 2026});
        session.selectProfile(session.profileList().idAt(0));
        // Switched on early so that the click on the emptied grid further down could pick a
        // partner if the row still stood for someone.
        session.setCompareMode(true);
        const CorrelationTables tables = CorrelationTables::defaults();
        TBestFitForm1 form(session, tables);
        QCOMPARE(form.windowModality(), Qt::ApplicationModal);
        form.show();
        auto* grid = child<QTableView>(&form, "dgFound");
        QTRY_COMPARE(grid->model()->rowCount(), 4);
        auto* saveCsv = child<QPushButton>(&form, "btnSaveCsv");
        QVERIFY(saveCsv->isEnabled());
        // A name typed without an extension is saved as CSV with one.
        QTemporaryDir out;
        // Takes the place of the file dialog, which would otherwise wait for the user.
        form.setCsvFileChooser([&] { return out.filePath(QStringLiteral("ranking")); });
        saveCsv->click();
        QVERIFY(QFile::exists(out.filePath(QStringLiteral("ranking.csv"))));
        QVERIFY(!QFile::exists(out.filePath(QStringLiteral("ranking"))));

        QVERIFY(session.openBase(data, QStringLiteral("Two.VTX")).ok());
        session.selectProfile(session.profileList().idAt(1));
        // The old results vanish as soon as the base and person change, before any new search, so
        // nobody from Four.VTX can be picked or exported under Two.VTX.
        QVERIFY(form.result().ranked.empty());
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(cell(grid, 0, 2), QString());
        QVERIFY(!saveCsv->isEnabled());
        grid->clicked(grid->model()->index(0, 2));
        // The single empty row stands for no profile, so clicking it chooses no partner even in
        // compare mode.
        QVERIFY(!session.partnerId().isValid());

        // Showing the window again starts the new search, for the person now selected.
        form.hide();
        form.show();
        QCOMPARE(child<QLabel>(&form, "LabFirstLast")->text(), QStringLiteral("Yuri"));
        QTRY_COMPARE(grid->model()->rowCount(), 2);
        QStringList names{cell(grid, 0, 2), cell(grid, 1, 2)};
        // With equal births the order of the two is left open, so the names are sorted before they
        // are compared.
        names.sort();
        QCOMPARE(names, (QStringList{"Xena", "Yuri"}));
    }
};

// These are real widgets, so a full QApplication and a platform plugin are needed, unlike in the
// tests that use the guiless main.
QTEST_MAIN(TestCompatWindows)
#include "test_compat_windows.moc"
