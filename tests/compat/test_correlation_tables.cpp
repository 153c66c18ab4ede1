// Correlation table files (byte layout, load, save, damage) and the dialog's editing rules.
#include "CorrelationTableEditor.h"
#include "CorrelationTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vantrel;

namespace {

// A file that cannot be opened reads as empty, so comparing it with expected non-empty bytes fails
// instead of passing unnoticed.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the old content, and the QFile destructor closes the file before the caller loads it.
// QVERIFY returns only from this helper: the test is marked as failed, but the caller carries on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Cells are four bytes each and stored row by row. The side counts the border, so it is 14 for the
// twelve-sign tables and 7 for the elements: row 1, column 1 of a 14-wide grid starts at 4 * (14 *
// 1 + 1) = 60.
QByteArray cellAt(const QByteArray& file, int side, int row, int column) {
    return file.mid(4 * (side * row + column), 4);
}

} // namespace

// The tests go from raw bytes to whole folders and then to the editor. File tests work in their
// own temporary folder and build damaged input by patching serialized tables at a computed offset,
// so that the rest of the file stays valid.
class CorrelationTablesTest : public QObject {
    Q_OBJECT
private slots:
    // Values are addressed as (row, column), counted from 1, and swapping the two can change the
    // answer: Chinese (1, 7) is -100 but (7, 1) is 0.
    void defaultsAreNotSymmetrical() {
        const CorrelationTables t = CorrelationTables::defaults();
        QCOMPARE(t.ZodiacCorrelation(1, 5), 100);
        QCOMPARE(t.ZodiacCorrelation(5, 1), 100);
        QCOMPARE(t.ChineseCorrelation(1, 7), -100);
        QCOMPARE(t.ChineseCorrelation(7, 1), 0);
        QCOMPARE(t.ChineseCorrelation(12, 12), -100);
        QCOMPARE(t.ElementCorrelation(1, 2), 100);
        QCOMPARE(t.ElementCorrelation(5, 1), 100);
        QCOMPARE(t.ElementCorrelation(4, 1), -50);
        // Single pairs may still match, as zodiac (1, 5) and (5, 1) do. One differing pair in a
        // table is enough for this check.
        for (const CorrelationTable* table : {&t.zodiac, &t.chinese, &t.element}) {
            bool symmetrical = true;
            for (int r = 1; r <= table->size(); ++r)
                for (int c = 1; c <= table->size(); ++c)
                    symmetrical = symmetrical && table->value(r, c) == table->value(c, r);
            QVERIFY(!symmetrical);
        }
    }

    void cellLayout() {
        CorrelationTable t = CorrelationTable::defaults(CorrelationKind::Zodiac);
        t.setValue(1, 1, 5);
        t.setValue(2, 3, -100);
        t.setValue(12, 12, -7);
        const QByteArray file = SerializeCorrelationTable(t);
        // 14 * 14 cells of 4 bytes: the 12 by 12 values plus a border cell at each end of every
        // row and column.
        QCOMPARE(file.size(), 784);
        // The explicit length keeps the NUL in the expected bytes; without it the array would end
        // at "5".
        QCOMPARE(file.mid(60, 2), QByteArray("5\0", 2)); // row 1, column 1
        // "-100" fills the whole cell and leaves no room for a NUL, so a reader has to stop after
        // four characters even without a terminator.
        QCOMPARE(cellAt(file, 14, 2, 3), QByteArray("-100"));
        // Only the text and its NUL are compared; the byte after them is left out of this check.
        QCOMPARE(cellAt(file, 14, 12, 12).left(3), QByteArray("-7\0", 3));
        QCOMPARE(cellAt(file, 14, 1, 5).left(4), QByteArray("100\0", 4));
        // Border cells hold index numbers.
        QCOMPARE(cellAt(file, 14, 0, 0).left(2), QByteArray("0\0", 2));
        QCOMPARE(cellAt(file, 14, 0, 12).left(3), QByteArray("12\0", 3));
        // The bottom border repeats the column number, as the top one does, and the right border
        // holds the row number.
        QCOMPARE(cellAt(file, 14, 13, 5).left(2), QByteArray("5\0", 2));
        QCOMPARE(cellAt(file, 14, 4, 13).left(2), QByteArray("4\0", 2));
        const QByteArray element =
            SerializeCorrelationTable(CorrelationTable::defaults(CorrelationKind::Element));
        // Five elements plus the border give 7 * 7 cells of 4 bytes, which is 196.
        QCOMPARE(element.size(), 196);
        QCOMPARE(cellAt(element, 7, 1, 1), QByteArray("-100"));
        QCOMPARE(cellAt(element, 7, 5, 5).left(3), QByteArray("70\0", 3));
    }

    void roundTripThroughFiles() {
        QTemporaryDir dir;
        CorrelationTables written = CorrelationTables::defaults();
        // Each table gets a different change in a different cell, so a mixed-up file or a swapped
        // row and column would show in the comparison.
        written.zodiac.setValue(3, 4, -42);
        written.chinese.setValue(12, 1, 7);
        written.element.setValue(5, 5, -1);
        QVERIFY(SaveCorrelationTables(dir.path(), written).ok());
        QCOMPARE(QFileInfo(dir.filePath("corZodiac.dat")).size(), 784);
        QCOMPARE(QFileInfo(dir.filePath("corChZodiac.dat")).size(), 784);
        QCOMPARE(QFileInfo(dir.filePath("corChElement.dat")).size(), 196);
        // Starts from a default-constructed object, so the changed values can only come from the
        // files.
        CorrelationTables read;
        QVERIFY(LoadCorrelationTables(dir.path(), read).ok());
        QCOMPARE(read, written);
    }

    // Cells may hold any four characters up to a NUL; junk after the NUL is ignored, and border
    // cells are parsed but not kept (whatever their value).
    void readsForeignCells() {
        // Each patch below replaces four bytes by four, so the file keeps its 196 bytes and no
        // length error gets in the way.
        QByteArray file = SerializeCorrelationTable(CorrelationTable(CorrelationKind::Element));
        // Row 1, column 2, at byte 4 * (7 + 2) = 36.
        file.replace(4 * (7 * 1 + 2), 4, QByteArray("-99\0", 4));
        file.replace(4 * (7 * 2 + 1), 4, QByteArray("7\0xy", 4));
        // A leading plus sign is accepted and read as 12.
        file.replace(4 * (7 * 3 + 3), 4, QByteArray("+12\0", 4));
        // The corner cell belongs to the border, so -999 passes although a value cell would be
        // refused for it.
        file.replace(0, 4, QByteArray("-999"));
        CorrelationTable t(CorrelationKind::Element);
        QVERIFY(ParseCorrelationTable(file, t).ok());
        QCOMPARE(t.value(1, 2), -99);
        QCOMPARE(t.value(2, 1), 7);
        QCOMPARE(t.value(3, 3), 12);
    }

    // A value cell outside -100..100 is damage: the file and the cell are named, and a folder
    // load keeps the table unread while the other two are read.
    void valueOutsideTheRangeIsDamage_data() {
        // 101 and -101 are the first values beyond each limit. -101 also fills its cell without a
        // NUL, and 9999 is the largest number four characters can hold.
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<QString>("holds");
        QTest::newRow("101") << QByteArray("101\0", 4) << "holds 101,";
        QTest::newRow("-101") << QByteArray("-101") << "holds -101,";
        QTest::newRow("9999") << QByteArray("9999") << "holds 9999,";
    }
    void valueOutsideTheRangeIsDamage() {
        QFETCH(QByteArray, cell);
        QFETCH(QString, holds);
        QTemporaryDir dir;
        QVERIFY(SaveCorrelationTables(dir.path(), CorrelationTables::defaults()).ok());
        QByteArray file =
            SerializeCorrelationTable(CorrelationTable::defaults(CorrelationKind::Chinese));
        file.replace(4 * (14 * 3 + 5), 4, cell); // row 3, column 5
        const QString path = dir.filePath("corChZodiac.dat");
        writeAll(path, file);
        CorrelationTables t;
        const Status s = LoadCorrelationTables(dir.path(), t);
        // The cell holds a proper number that is out of range, so the kind is Damaged. Text that
        // is no number gives Failed instead, as badCellFailsTheLoad shows.
        QCOMPARE(s.kind<TableProblem>(), TableProblem::Damaged);
        QCOMPARE(s.message(),
                 QStringLiteral("File %1 is damaged: row 3, column 5 %2 outside -100 to 100")
                     .arg(QDir::toNativeSeparators(path), holds));
        // The flags stand in the order zodiac, Chinese, element. The extra parentheses keep the
        // comma inside the template arguments from splitting the macro's arguments.
        QCOMPARE(t.unread, (std::array<bool, 3>{false, true, false}));
        // The element table comes after the damaged one in the load order, so these two checks
        // show that the load goes on past the problem.
        QCOMPARE(t.zodiac, CorrelationTable::defaults(CorrelationKind::Zodiac));
        QCOMPARE(t.element, CorrelationTable::defaults(CorrelationKind::Element));
        // Saving leaves the damaged file as it is.
        QVERIFY(SaveCorrelationTables(dir.path(), t).ok());
        // The save succeeds and yet skips the table marked as unread. Writing it would replace the
        // user's damaged file, which might still be repaired, with values that never came from it.
        QCOMPARE(readAll(path), file);
    }

    // These texts are refused as a whole: there is no trimming of the leading space, and an empty
    // cell does not count as zero.
    void badCellFailsTheLoad_data() {
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << QByteArray("ab\0\0", 4) << "'ab' is not a valid integer value";
        QTest::newRow("empty") << QByteArray(4, '\0') << "'' is not a valid integer value";
        QTest::newRow("minus alone")
            << QByteArray("-\0\0\0", 4) << "'-' is not a valid integer value";
        QTest::newRow("space") << QByteArray(" 5\0\0", 4) << "' 5' is not a valid integer value";
    }
    void badCellFailsTheLoad() {
        QFETCH(QByteArray, cell);
        QFETCH(QString, message);
        const CorrelationTable before = CorrelationTable::defaults(CorrelationKind::Zodiac);
        QByteArray file = SerializeCorrelationTable(before);
        // Row 2, column 2 lies at 4 * (14 * 2 + 2) = 120, the offset the message has to name.
        file.replace(4 * (14 * 2 + 2), 4, cell);
        CorrelationTable t = before;
        const Status s = ParseCorrelationTable(file, t, QStringLiteral("corZodiac.dat"));
        QCOMPARE(s.kind<TableProblem>(), TableProblem::Failed);
        QVERIFY2(s.message().startsWith(message + " ("), qPrintable(s.message()));
        QVERIFY(s.message().contains(QStringLiteral("offset 120")));
        QCOMPARE(t, before);
    }

    // A short file loads its whole cells and reports the damage; a long one loads the grid.
    void wrongLengthIsReported() {
        QTemporaryDir dir;
        const QString path = dir.filePath("corZodiac.dat");
        CorrelationTable full = CorrelationTable::defaults(CorrelationKind::Zodiac);
        // The value 9 in the first and the last value cell shows afterwards how far the load got.
        full.setValue(1, 1, 9);
        full.setValue(12, 12, 9);
        // Keeps 4 * 28 + 2 = 114 bytes: the top border row, the whole of row 1 and half of the
        // first cell of row 2.
        writeAll(path, SerializeCorrelationTable(full).left(4 * (14 * 2) + 2));
        CorrelationTable t(CorrelationKind::Zodiac);
        Status s = LoadCorrelationTable(path, t);
        QCOMPARE(s.kind<TableProblem>(), TableProblem::Damaged);
        QVERIFY2(s.message().contains(QStringLiteral("114 bytes instead of 784")),
                 qPrintable(s.message()));
        QCOMPARE(t.value(1, 1), 9);
        QCOMPARE(t.value(1, 12), 0); // row 1 was whole in the file
        QCOMPARE(t.value(2, 1), 0);  // row 2 was cut off: kept as it was
        // Row 12 was never reached, so its 9 did not arrive and the zero of the new table remains.
        QCOMPARE(t.value(12, 12), 0);

        // The bytes after the 784 of the grid are not parsed, so the letters do no harm to the
        // values, but the file still counts as damaged.
        writeAll(path, SerializeCorrelationTable(full) + QByteArray(100, 'x'));
        s = LoadCorrelationTable(path, t);
        QCOMPARE(s.kind<TableProblem>(), TableProblem::Damaged);
        QVERIFY(s.message().contains(QStringLiteral("longer than 784 bytes")));
        QCOMPARE(t, full);

        // With no whole cell in the file, the table keeps what the load before it left there.
        writeAll(path, QByteArray());
        s = LoadCorrelationTable(path, t);
        QCOMPARE(s.kind<TableProblem>(), TableProblem::Damaged);
        QCOMPARE(t, full);
    }

    void missingFileAndFolder() {
        QTemporaryDir dir;
        CorrelationTables t;
        Status s = LoadCorrelationTables(dir.path(), t);
        // A missing file is Failed, not Damaged, and the message names the zodiac file, the first
        // of the three.
        QCOMPARE(s.kind<TableProblem>(), TableProblem::Failed);
        QVERIFY(s.message().startsWith(
            QStringLiteral("Cannot open file %1 (")
                .arg(QDir::toNativeSeparators(dir.filePath("corZodiac.dat")))));
        // The reason in parentheses is the system's own error text, so this check depends on its
        // wording and language.
        QVERIFY2(s.message().endsWith("No such file or directory)"), qPrintable(s.message()));
        // Saving into a folder that does not exist fails on the first file and writes nothing.
        const QString missing = dir.filePath("no/such/folder");
        s = SaveCorrelationTables(missing, CorrelationTables::defaults());
        QCOMPARE(s.kind<TableProblem>(), TableProblem::Failed);
        QVERIFY2(s.message().startsWith(
                     QStringLiteral("Cannot create file %1 (")
                         .arg(QDir::toNativeSeparators(QDir(missing).filePath("corZodiac.dat")))),
                 qPrintable(s.message()));
    }

    // A failing write keeps the files written before it and leaves the failing one intact.
    void saveStopsAtTheFirstFailure() {
        QTemporaryDir dir;
        QVERIFY(SaveCorrelationTables(dir.path(), CorrelationTables::defaults()).ok());
        // The element file is written last, so its bytes show whether the save went on after the
        // failure.
        const QByteArray elementBefore = readAll(dir.filePath("corChElement.dat"));
        // A folder in the place of the Chinese file cannot be replaced.
        QVERIFY(QFile::remove(dir.filePath("corChZodiac.dat")));
        // The folder takes the file's name, which makes the second of the three writes fail.
        QVERIFY(QDir(dir.path()).mkdir("corChZodiac.dat"));
        CorrelationTables changed = CorrelationTables::defaults();
        // The same change is made on both sides of the failing table: the zodiac file must show
        // the 42, the element file must not.
        changed.zodiac.setValue(1, 1, 42);
        changed.element.setValue(1, 1, 42);
        const Status s = SaveCorrelationTables(dir.path(), changed);
        QCOMPARE(s.kind<TableProblem>(), TableProblem::Failed);
        QVERIFY(s.message().startsWith(QStringLiteral("Cannot create file ")));
        QVERIFY2(s.message().contains(QStringLiteral("corChZodiac.dat (")),
                 qPrintable(s.message()));
        QVERIFY2(s.message().endsWith(QStringLiteral("it is not a regular file)")),
                 qPrintable(s.message()));
        CorrelationTable zodiac(CorrelationKind::Zodiac);
        QVERIFY(LoadCorrelationTable(dir.filePath("corZodiac.dat"), zodiac).ok());
        QCOMPARE(zodiac.value(1, 1), 42);
        QCOMPARE(readAll(dir.filePath("corChElement.dat")), elementBefore);
    }

    // The parser takes the full 32-bit range; the limits of -100 to 100 are applied elsewhere.
    // 2147483648 is one above the largest value and is refused rather than wrapped round.
    void integerTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("0") << "0" << true << 0;
        QTest::newRow("-100") << "-100" << true << -100;
        QTest::newRow("+7") << "+7" << true << 7;
        QTest::newRow("int min") << "-2147483648" << true << int(INT32_MIN);
        QTest::newRow("beyond int max") << "2147483648" << false << 0;
        QTest::newRow("-") << "-" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("trailing letter") << "12a" << false << 0;
        QTest::newRow("hex") << "0x10" << false << 0;
    }
    void integerTexts() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        int32_t parsed = 0;
        QCOMPARE(ParseIntegerText(text, parsed), ok);
        // For refused texts the expected value is only a filler, so it is not compared.
        if (ok)
            QCOMPARE(parsed, value);
    }

    // The in-place editor passes its text on every keystroke and once more at close.
    void typingIntoACell() {
        CorrelationTable t = CorrelationTable::defaults(CorrelationKind::Chinese);
        // The editor works on this very table, so stored edits show in t at once, without a
        // separate commit.
        CorrelationTableEditor editor(t);
        using O = CorrelationTableEditor::Outcome;
        // Each keystroke that gives a valid number is stored straight away, so "1" is already in
        // the cell before "15" replaces it.
        QCOMPARE(editor.editText(4, 4, QStringLiteral("1")), O::Stored);
        QCOMPARE(editor.editText(4, 4, QStringLiteral("15")), O::Stored);
        QCOMPARE(editor.editText(4, 4, QStringLiteral("150")), O::OutOfRange);
        QCOMPARE(editor.editText(4, 4, QStringLiteral("150")), O::OutOfRange); // at close
        // The refused 150 leaves the last stored keystroke, 15, and not the value the cell had
        // before typing began.
        QCOMPARE(t.value(4, 4), 15);

        // A lone minus is a normal step on the way to "-100", so it is reported as an outcome
        // while the cell keeps its 80.
        QCOMPARE(editor.editText(4, 5, QStringLiteral("-")), O::NotAnInteger);
        QCOMPARE(editor.errorMessage(), QStringLiteral("'-' is not a valid integer value"));
        QCOMPARE(t.value(4, 5), 80);
        QCOMPARE(editor.editText(4, 5, QStringLiteral("-1")), O::Stored);
        QCOMPARE(editor.editText(4, 5, QStringLiteral("-10")), O::Stored);
        QCOMPARE(editor.editText(4, 5, QStringLiteral("-100")), O::Stored);
        QCOMPARE(t.value(4, 5), -100);
        QCOMPARE(t.value(5, 4), 0); // not symmetrical: no mirror

        QCOMPARE(editor.editText(6, 6, QString()), O::NotAnInteger); // closed while empty
        QCOMPARE(editor.errorMessage(), QStringLiteral("'' is not a valid integer value"));
        QCOMPARE(t.value(6, 6), 0);
        // Rows 0 and 13 are the border of the grid: the file has cells there, but the user cannot
        // edit them.
        QCOMPARE(editor.editText(0, 6, QStringLiteral("5")), O::NoSuchCell);
        QCOMPARE(editor.editText(13, 1, QStringLiteral("5")), O::NoSuchCell);
    }

    void symmetricalMode() {
        CorrelationTable t = CorrelationTable::defaults(CorrelationKind::Zodiac);
        CorrelationTableEditor editor(t);
        // Switching the mode on copies the lower triangle over the upper one, so upper values that
        // differed are lost.
        editor.setSymmetrical(true);
        for (int r = 1; r <= 12; ++r)
            for (int c = r + 1; c <= 12; ++c)
                QCOMPARE(t.value(r, c), t.value(c, r));
        QCOMPARE(t.value(1, 2), 0); // copied up from (2, 1)
        QCOMPARE(t.value(2, 1), 0);
        // Cells with a column above their row are the mirrors. They take no direct edits; the
        // diagonal and the lower triangle remain selectable.
        QVERIFY(!editor.canSelect(2, 5));
        QVERIFY(editor.isMirrorCell(2, 5));
        QVERIFY(editor.canSelect(5, 2));
        QVERIFY(editor.canSelect(3, 3));
        QCOMPARE(editor.editText(5, 2, QStringLiteral("40")),
                 CorrelationTableEditor::Outcome::Stored);
        // An edit at (5, 2) is written to (2, 5) in the same call.
        QCOMPARE(t.value(2, 5), 40);
        QCOMPARE(editor.editText(2, 5, QStringLiteral("30")),
                 CorrelationTableEditor::Outcome::NoSuchCell);
        QCOMPARE(t.value(2, 5), 40);
        // A diagonal cell is its own mirror, so comparing the whole table proves that nothing else
        // moved.
        const CorrelationTable beforeDiagonal = t;
        editor.editText(3, 3, QStringLiteral("-20"));
        CorrelationTable expected = beforeDiagonal;
        expected.setValue(3, 3, -20);
        QCOMPARE(t, expected);
        // Unchecking changes no value; later edits are no longer mirrored.
        editor.setSymmetrical(false);
        QCOMPARE(t, expected);
        editor.editText(7, 1, QStringLiteral("9"));
        QCOMPARE(t.value(1, 7), expected.value(1, 7));
    }

    // The mode restored from the settings leaves the file's upper triangle as it is.
    void restoredModeKeepsValues() {
        CorrelationTable t = CorrelationTable::defaults(CorrelationKind::Chinese);
        const CorrelationTable loaded = t;
        CorrelationTableEditor editor(t);
        // Unlike setSymmetrical(true), this sets only the mode. Merely opening the dialog must not
        // alter values loaded from a file.
        editor.restoreSymmetrical(true);
        QVERIFY(editor.symmetrical());
        // The Chinese defaults differ at (1, 7) and (7, 1), -100 against 0, so a copy upwards
        // would be noticed here.
        QCOMPARE(t, loaded);
        QVERIFY(editor.isMirrorCell(1, 7));
    }

    void resetAndElementTable() {
        CorrelationTable t = CorrelationTable::defaults(CorrelationKind::Zodiac);
        CorrelationTableEditor editor(t);
        editor.setSymmetrical(true);
        editor.editText(9, 1, QStringLiteral("-3"));
        // Reset both leaves symmetrical mode and brings back the default values, including upper
        // cells that the mirroring had overwritten.
        editor.reset();
        QVERIFY(!editor.symmetrical());
        QCOMPARE(t, CorrelationTable::defaults(CorrelationKind::Zodiac));

        CorrelationTable e = CorrelationTable::defaults(CorrelationKind::Element);
        CorrelationTableEditor elementEditor(e);
        QVERIFY(!elementEditor.supportsSymmetry());
        // The element table has no symmetrical mode, so the request is ignored and its values stay
        // untouched.
        elementEditor.setSymmetrical(true);
        QVERIFY(!elementEditor.symmetrical());
        QCOMPARE(e, CorrelationTable::defaults(CorrelationKind::Element));
        // The editable area follows the size of the table: row 5 is the last one here, and row 6
        // is already border.
        QCOMPARE(elementEditor.editText(5, 5, QStringLiteral("6")),
                 CorrelationTableEditor::Outcome::Stored);
        QCOMPARE(elementEditor.editText(6, 5, QStringLiteral("6")),
                 CorrelationTableEditor::Outcome::NoSuchCell);
    }

    // The shipped files are exactly what the program writes for the defaults.
    void shippedFilesHoldTheDefaults() {
        const QString data = QStringLiteral(VANTREL_SOURCE_DIR "/data");
        const CorrelationTables defaults = CorrelationTables::defaults();
        // The comparison is byte for byte, so it also covers the border cells and what follows
        // each NUL. After a change to the defaults or to the cell format the shipped files have to
        // be written again.
        for (CorrelationKind kind :
             {CorrelationKind::Zodiac, CorrelationKind::Chinese, CorrelationKind::Element})
            QCOMPARE(readAll(QDir(data).filePath(CorrelationFileName(kind))),
                     SerializeCorrelationTable(defaults.table(kind)));
    }
};

// Tables, files and the editor need no window, so no display is required.
QTEST_GUILESS_MAIN(CorrelationTablesTest)
#include "test_correlation_tables.moc"
