/*
 * Supplies the default correlation tables and moves the three tables between memory and their
 * files. A file is a square grid of fixed-width text cells, row by row, with a border of index
 * numbers around the values. Loading goes from the folder to each file, its bytes and its cells,
 * and records per table whether that worked; saving a folder relies on that record to leave unread
 * files alone. Failures travel as a Status for the message and a TableFileProblem for the details.
 */
#include "CorrelationTables.h"

#include "AtomicSave.h"
#include "MessageTexts.h"
#include "WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace vantrel {

namespace {

// Rows of the default tables, row 1 first.
constexpr int32_t kZodiacDefaults[12][12] = {
    {0, 0, 0, 0, 100, 0, 0, 100, 0, 0, 100, 0}, {0, 100, 100, 0, 0, 100, 0, 0, 0, 0, 100, 0},
    {0, 100, 0, 0, 0, 0, 100, 0, 0, 0, 100, 0}, {0, 0, 0, 0, 0, 100, 0, 100, 0, 100, 100, 0},
    {100, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 0, 100},
    {0, 100, 100, 0, 0, 0, 0, 0, 0, 0, 100, 0}, {100, 0, 0, 0, 0, 0, 0, 100, 0, 0, 100, 0},
    {0, 0, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0}, {0, 100, 0, 100, 100, 0, 0, 0, 0, 0, 0, 0},
    {100, 0, 100, 0, 0, 0, 0, 100, 0, 0, 0, 0}, {0, 0, 0, 100, 100, 100, 0, 0, 0, 100, 0, 0},
};

// Not symmetric: row 4, column 1 holds -100 while row 1, column 4 holds 0, so swapping the indexes
// changes the score.
constexpr int32_t kChineseDefaults[12][12] = {
    {0, 100, 0, 0, 100, 100, -100, 0, 100, 0, 0, 0},
    {100, 0, 0, 0, 0, 100, 0, -100, 0, 100, 0, 0},
    {0, 0, 0, 0, 0, -100, 100, -100, 0, -100, 100, 80},
    {-100, -100, 0, 0, 80, 0, 0, 100, 0, -100, 100, 100},
    {100, -100, 0, 0, 0, 80, 0, -100, 100, 0, -100, -100},
    {80, 100, -100, 80, 80, 0, 80, 80, -100, 80, 0, -100},
    {0, -100, 80, -100, 50, 50, -100, 100, 50, 50, 80, 0},
    {-100, -100, -50, 100, -50, -50, 100, -50, -50, -50, -100, 100},
    {100, 0, -100, 0, 100, 0, 0, 0, 100, 0, 0, -100},
    {-100, 100, 0, -100, 100, 100, 0, 0, 0, -100, -100, 0},
    {0, -100, 80, 80, -100, 0, 80, -100, 0, -100, 0, 0},
    {0, 0, 0, 100, 0, -100, 0, 100, -100, 0, 0, -100},
};

// Row = the man's element, column = the woman's (1 Metal, 2 Water, 3 Wood, 4 Fire, 5 Earth).
constexpr int32_t kElementDefaults[5][5] = {
    {-100, 100, 30, -100, -50}, {100, 30, 70, -100, -50}, {30, 70, -100, 30, 100},
    {-50, -100, 30, 100, 70},   {100, -50, -100, 70, 70},
};

// A cell holds decimal text, not a binary number. "-100" fills all four bytes and leaves no room
// for a terminator, so the parser has to accept a cell without one.
constexpr int kCellBytes = 4;

QString filePath(const QString& folder, CorrelationKind kind) {
    return QDir(folder).filePath(CorrelationFileName(kind));
}

// Builds the Failed kind of status, with the detail in brackets after the message when there is
// one. Damaged files get their status built directly, since they carry the other kind.
Status failure(const Phrase& message, const Phrase& detail = {}) {
    return Status::failure(
        TableProblem::Failed,
        detail.isEmpty() ? message : Phrase::joined(QStringLiteral("%1 (%2)"), {message, detail}));
}

// Far more than any table file; a larger file is not read at all.
constexpr qint64 kMaxTableFileBytes = 1 << 20;

} // namespace

CorrelationTable::CorrelationTable(CorrelationKind kind)
    : m_kind(kind), m_size(kind == CorrelationKind::Element ? 5 : 12) {}

CorrelationTable CorrelationTable::defaults(CorrelationKind kind) {
    CorrelationTable t(kind);
    // Tables count rows and columns from 1 and the arrays from 0, hence the - 1 on both indexes.
    for (int r = 1; r <= t.size(); ++r)
        for (int c = 1; c <= t.size(); ++c)
            t.setValue(r, c,
                       kind == CorrelationKind::Zodiac    ? kZodiacDefaults[r - 1][c - 1]
                       : kind == CorrelationKind::Chinese ? kChineseDefaults[r - 1][c - 1]
                                                          : kElementDefaults[r - 1][c - 1]);
    return t;
}

CorrelationTables CorrelationTables::defaults() {
    return {CorrelationTable::defaults(CorrelationKind::Zodiac),
            CorrelationTable::defaults(CorrelationKind::Chinese),
            CorrelationTable::defaults(CorrelationKind::Element)};
}

CorrelationTable& CorrelationTables::table(CorrelationKind kind) {
    return kind == CorrelationKind::Zodiac    ? zodiac
           : kind == CorrelationKind::Chinese ? chinese
                                              : element;
}

const CorrelationTable& CorrelationTables::table(CorrelationKind kind) const {
    // The cast only reuses the selection above, which changes nothing, and the result goes out as
    // const again.
    return const_cast<CorrelationTables*>(this)->table(kind);
}

QString CorrelationFileName(CorrelationKind kind) {
    switch (kind) {
    case CorrelationKind::Zodiac:
        return QStringLiteral("corZodiac.dat");
    case CorrelationKind::Chinese:
        return QStringLiteral("corChZodiac.dat");
    case CorrelationKind::Element:
        return QStringLiteral("corChElement.dat");
    }
    // Reached only by a value outside the enumeration; it yields a null string.
    return {};
}

int CorrelationGridSide(CorrelationKind kind) {
    // The table size plus a border cell at each end: 5 + 2 and 12 + 2.
    return kind == CorrelationKind::Element ? 7 : 14;
}

int CorrelationFileSize(CorrelationKind kind) {
    const int side = CorrelationGridSide(kind);
    // 14 * 14 * 4 = 784 bytes for the zodiac and Chinese tables, 7 * 7 * 4 = 196 for the element
    // table.
    return side * side * kCellBytes;
}

// Accepts one optional sign followed by decimal digits and nothing else, so spaces, an empty text
// or a lone sign fail. `value` is written only on success.
bool ParseIntegerText(const QString& text, int32_t& value) {
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return false;
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        if (ch < u'0' || ch > u'9')
            return false;
        magnitude = magnitude * 10 + (ch - u'0');
        // Testing after each digit keeps the 64-bit sum from overflowing on long input. The limit
        // is one above the largest int32_t so that -2147483648 still gets through; the check after
        // the loop turns down the same magnitude without a minus.
        if (magnitude > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            return false;
    }
    const int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(signedValue);
    return true;
}

QString NotAnIntegerMessage(const QString& text) {
    return NotAnIntegerPhrase(text).english();
}

Phrase NotAnIntegerPhrase(const QString& text) {
    return Phrase(msg::CellNotAnInteger, {text});
}

QByteArray SerializeCorrelationTable(const CorrelationTable& table) {
    const int side = CorrelationGridSide(table.kind());
    // The zero bytes are the padding: a cell shorter than four characters keeps them behind its
    // text.
    QByteArray bytes(side * side * kCellBytes, '\0');
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            // Border cells carry the index number of their row or column.
            const bool border = i == 0 || j == 0 || i == side - 1 || j == side - 1;
            // The top and bottom rows, corners included, hold the column number; the left and
            // right columns between them hold the row number. With side 14 the last row therefore
            // reads 0 to 13.
            const int32_t v = border ? (i == 0 || i == side - 1 ? j : i) : table.value(i, j);
            const QByteArray text = QByteArray::number(v);
            // A value wider than a cell cannot be written whole; the dialog keeps values within
            // -100..100, which always fit.
            const QByteArray cell = text.left(kCellBytes);
            // Replaces exactly as many bytes as it inserts, so the array keeps its length and
            // later cells their offsets. Row 1, column 1 of a 14-wide grid is cell 15, at byte 60.
            bytes.replace((side * i + j) * kCellBytes, cell.size(), cell);
        }
    }
    return bytes;
}

// Reads the cells into a copy and reports the first problem it meets. A cell that is not an
// integer leaves `table` unchanged; a value out of range or a wrong length is reported after
// `table` has taken over the cells read. `problem` may be null.
Status ParseCorrelationTable(const QByteArray& bytes, CorrelationTable& table,
                             const QString& fileName, TableFileProblem* problem) {
    TableFileProblem unused;
    TableFileProblem& p = problem ? *problem : unused;
    p = {};
    const int side = CorrelationGridSide(table.kind());
    const int expected = side * side * kCellBytes;
    // Bytes past the expected size and an incomplete last cell are ignored here; the length check
    // at the end reports them. A zodiac file of 130 bytes gives 32 whole cells, which ends at row
    // 2, column 3.
    const int wholeCells = std::min<qsizetype>(bytes.size(), expected) / kCellBytes;
    // Starting from the caller's table means that cells a short file does not reach keep their
    // earlier values.
    CorrelationTable loaded = table;
    for (int cell = 0; cell < wholeCells; ++cell) {
        const QByteArray raw = bytes.mid(cell * kCellBytes, kCellBytes);
        const qsizetype nul = raw.indexOf('\0');
        // Text ends at the first zero byte, or fills the cell if there is none. A cell that starts
        // with a zero byte gives an empty text and fails as not an integer, and this holds for
        // border cells too, although their numbers are not used.
        const QString text = QString::fromLatin1(nul < 0 ? raw : raw.left(nul));
        int32_t v = 0;
        if (!ParseIntegerText(text, v)) {
            p.kind = TableFileProblem::NotAnInteger;
            p.text = text;
            p.offset = cell * kCellBytes;
            return failure(
                NotAnIntegerPhrase(text),
                QStringLiteral("file %1, byte offset %2").arg(fileName).arg(cell * kCellBytes));
        }
        loaded.setValue(cell / side, cell % side, v); // border cells fall outside and are dropped
    }
    table = loaded;
    // The scores are percentages: a value cell outside -100..100 is damage, not a score.
    for (int r = 1; r <= table.size(); ++r) {
        // Goes over the merged table, so values kept from before a short read are checked as well.
        for (int c = 1; c <= table.size(); ++c) {
            const int32_t v = table.value(r, c);
            if (v < kMinimumCell || v > kMaximumCell) {
                p.kind = TableFileProblem::OutOfRange;
                p.row = r;
                p.column = c;
                p.value = v;
                return Status::failure(
                    TableProblem::Damaged,
                    QStringLiteral(
                        "File %1 is damaged: row %2, column %3 holds %4, outside %5 to %6")
                        .arg(fileName)
                        .arg(r)
                        .arg(c)
                        .arg(v)
                        .arg(kMinimumCell)
                        .arg(kMaximumCell));
            }
        }
    }
    // Comes last, so a file with both a value out of range and a wrong length is described by the
    // value.
    if (bytes.size() != expected) {
        p.kind = TableFileProblem::WrongLength;
        p.size = bytes.size();
        p.expected = expected;
        return Status::failure(
            TableProblem::Damaged,
            QStringLiteral("File %1 is damaged: %2 bytes instead of %3; %4 of %5 cells read")
                .arg(fileName)
                .arg(bytes.size())
                .arg(expected)
                .arg(wholeCells)
                .arg(side * side));
    }
    return Status::success();
}

Status LoadCorrelationTable(const QString& path, CorrelationTable& table,
                            TableFileProblem* problem) {
    const QString shown = QDir::toNativeSeparators(path);
    const Result<QByteArray> bytes = readWholeFile(path, kMaxTableFileBytes);
    if (!bytes) {
        if (problem) {
            // Any failed read of a file that exists counts as CannotOpen; only an absent path
            // counts as Missing.
            problem->kind =
                QFileInfo::exists(path) ? TableFileProblem::CannotOpen : TableFileProblem::Missing;
            // The system's reason, without the read's own naming of the path.
            const QString prefix = QStringLiteral("Cannot open %1: ").arg(path);
            problem->reason = bytes.message().startsWith(prefix)
                                  ? bytes.message().mid(prefix.size())
                                  : bytes.message();
        }
        return failure(Phrase(msg::CannotOpenTableFile, {shown}), bytes.phrase());
    }
    const Status status = ParseCorrelationTable(*bytes, table, shown, problem);
    // For a file that is too long, this shorter message replaces the parser's, even if that one
    // named a cell; `problem` keeps the parser's details. A cell that is not an integer has the
    // Failed kind and passes through unchanged.
    if (status.kind<TableProblem>() == TableProblem::Damaged &&
        bytes->size() > CorrelationFileSize(table.kind()))
        return Status::failure(TableProblem::Damaged,
                               QStringLiteral("File %1 is damaged: longer than %2 bytes")
                                   .arg(shown)
                                   .arg(CorrelationFileSize(table.kind())));
    return status;
}

Status SaveCorrelationTable(const QString& path, const CorrelationTable& table) {
    if (Status s = saveWholeFile(path, SerializeCorrelationTable(table)); !s)
        return failure(Phrase(msg::CannotCreateTableFile, {QDir::toNativeSeparators(path)}),
                       s.phrase());
    return Status::success();
}

// Tries each of the three files even after a failure, so one bad file does not keep the others
// from loading. The messages are joined with "; " into a single status.
Status LoadCorrelationTables(const QString& folder, CorrelationTables& tables,
                             std::array<TableFileProblem, 3>* problems) {
    QList<Phrase> messages;
    TableProblem worst = TableProblem::None;
    for (CorrelationKind kind : kCorrelationKinds) {
        TableFileProblem problem;
        const Status s = LoadCorrelationTable(filePath(folder, kind), tables.table(kind), &problem);
        // Set on every load, in both directions, so a later successful load clears the mark. A
        // damaged file counts as unread even though some of its cells may be in the table.
        tables.unread[size_t(kind)] = !s.ok();
        if (!s.ok()) {
            messages << s.phrase();
            // Failed outranks Damaged whatever the order: Damaged then Failed ends as Failed, and
            // so does Failed then Damaged. Damaged is taken only while nothing else was recorded.
            if (s.kind<TableProblem>() == TableProblem::Failed || worst == TableProblem::None)
                worst = s.kind<TableProblem>();
        }
        // Written for successful loads too, which overwrites an entry left from an earlier call.
        if (problems)
            (*problems)[size_t(kind)] = problem;
    }
    if (messages.isEmpty())
        return Status::success();
    return Status::failure(worst, Phrase::listed(QStringLiteral("; "), messages));
}

Status SaveCorrelationTables(const QString& folder, const CorrelationTables& tables) {
    for (CorrelationKind kind : kCorrelationKinds) {
        if (!tables.isRead(kind))
            continue; // its file was not read whole: what is on disk stays
        // Stops at the first failure; files saved before it in the loop stay saved. If no table
        // was read, nothing is written and the result is still success.
        if (Status s = SaveCorrelationTable(filePath(folder, kind), tables.table(kind)); !s)
            return s;
    }
    return Status::success();
}

} // namespace vantrel
