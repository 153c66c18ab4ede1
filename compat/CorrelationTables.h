#pragma once
// The three correlation tables of the horoscope scores and their files.
//
//   corZodiac.dat / corChZodiac.dat / corChElement.dat  --LoadCorrelationTables-->
//   CorrelationTables (in memory, read by the scoring)  --SaveCorrelationTables--> files
//
// File layout (no header): a square grid of (N + 1) x (N + 1) cells of 4 bytes in row-major
// order, N = 13 for the zodiac and Chinese tables (784 bytes) and 6 for the element table
// (196 bytes). A cell holds its value as decimal ASCII at its start, followed by one NUL when
// shorter than 4 characters. Entry (r, c) is grid cell (r, c); row and column 0 and the last
// row and column are border cells that hold index numbers.

#include "Result.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace vantrel {

enum class CorrelationKind { Zodiac, Chinese, Element };
constexpr CorrelationKind kCorrelationKinds[] = {CorrelationKind::Zodiac, CorrelationKind::Chinese,
                                                 CorrelationKind::Element};

// The range of a value cell: the scores are percentages.
constexpr int32_t kMinimumCell = -100;
constexpr int32_t kMaximumCell = 100;

class CorrelationTable {
public:
    static constexpr int kMaxSize = 12;

    explicit CorrelationTable(CorrelationKind kind = CorrelationKind::Zodiac);

    CorrelationKind kind() const { return m_kind; }
    // Indices run 1..size(): 12 for the zodiac and Chinese tables, 5 for the element table.
    int size() const { return m_size; }
    bool contains(int row, int column) const {
        return row >= 1 && row <= m_size && column >= 1 && column <= m_size;
    }
    // Values out of range read as 0 and are not written.
    int32_t value(int row, int column) const {
        return contains(row, column) ? m_cells[(row - 1) * kMaxSize + (column - 1)] : 0;
    }
    void setValue(int row, int column, int32_t v) {
        if (contains(row, column))
            m_cells[(row - 1) * kMaxSize + (column - 1)] = v;
    }
    // Unchecked read for the scoring's hot path; row and column must be in 1..size().
    int32_t at(int row, int column) const { return m_cells[(row - 1) * kMaxSize + (column - 1)]; }

    // The shipped defaults of this kind of table.
    static CorrelationTable defaults(CorrelationKind kind);

    friend bool operator==(const CorrelationTable&, const CorrelationTable&) = default;

private:
    CorrelationKind m_kind;
    int m_size;
    std::array<int32_t, kMaxSize * kMaxSize> m_cells{};
};

struct CorrelationTables {
    CorrelationTable zodiac{CorrelationKind::Zodiac};
    CorrelationTable chinese{CorrelationKind::Chinese};
    CorrelationTable element{CorrelationKind::Element};

    // True for a table whose file could not be read whole (missing, unreadable or damaged):
    // its values are no scores, so nothing is scored from it and it is never saved.
    // Resetting it to the defaults makes it a table again.
    std::array<bool, 3> unread{};

    static CorrelationTables defaults();
    CorrelationTable& table(CorrelationKind kind);
    const CorrelationTable& table(CorrelationKind kind) const;
    bool isRead(CorrelationKind kind) const { return !unread[size_t(kind)]; }
    bool allRead() const { return !unread[0] && !unread[1] && !unread[2]; }

    // The first profile's sign is the row, the second's the column.
    int32_t ZodiacCorrelation(int row, int column) const { return zodiac.value(row, column); }
    int32_t ChineseCorrelation(int row, int column) const { return chinese.value(row, column); }
    // The man's element is the row, the woman's the column.
    int32_t ElementCorrelation(int man, int woman) const { return element.value(man, woman); }

    friend bool operator==(const CorrelationTables&, const CorrelationTables&) = default;
};

// "corZodiac.dat", "corChZodiac.dat", "corChElement.dat".
QString CorrelationFileName(CorrelationKind kind);
// Grid side of the file (14 or 7) and its length in bytes (784 or 196).
int CorrelationGridSide(CorrelationKind kind);
int CorrelationFileSize(CorrelationKind kind);

// The file image of a table; border cells hold their index numbers.
QByteArray SerializeCorrelationTable(const CorrelationTable& table);

// The kinds of a failed load or save. A Damaged table was loaded (what the file held) and the
// damage is reported; a Failed one was not.
//
// Messages as the user sees them: "Cannot open file %s", "'%s' is not a valid integer value",
// "Cannot create file %s", or the damage of a file with the wrong length or with a value cell
// outside -100..100 (naming its row and column); followed by the
// details in parentheses where there are some (the system's reason, or "file ..., byte
// offset ..." for a cell that is not a number).
enum class TableProblem { None, Damaged, Failed };

// What kept one table file from being read, in parts, so that a window can say it in the
// user's language.
struct TableFileProblem {
    enum Kind { None, Missing, CannotOpen, NotAnInteger, OutOfRange, WrongLength };
    Kind kind = None;
    QString reason;    // CannotOpen: the system's reason
    QString text;      // NotAnInteger: what the cell holds
    qint64 offset = 0; // NotAnInteger: the cell's byte offset in the file
    int row = 0;       // OutOfRange: the cell (1-based) and its value
    int column = 0;
    int32_t value = 0;
    qint64 size = 0; // WrongLength: the file's length and the length it should have
    qint64 expected = 0;
};

// Parses a file image into `table`. A cell that does not parse fails the load and leaves
// `table` unchanged. An image of the wrong length loads the whole cells it holds (the others
// keep their values) and reports the damage. `fileName` only names the file in messages.
// `problem`, when given, receives what went wrong in parts.
Status ParseCorrelationTable(const QByteArray& bytes, CorrelationTable& table,
                             const QString& fileName = {}, TableFileProblem* problem = nullptr);

// One file; the load leaves `table` unchanged when it fails.
Status LoadCorrelationTable(const QString& path, CorrelationTable& table,
                            TableFileProblem* problem = nullptr);
// Replaces the file atomically; on failure the old file stays as it was.
Status SaveCorrelationTable(const QString& path, const CorrelationTable& table);

// The three files of `folder` (with or without a trailing '/'). Every file is tried; each one
// that fails or is damaged marks its table unread, and the result reports them all, joined
// with "; " (Failed when any file failed). `problems`, when given, receives each file's problem.
Status LoadCorrelationTables(const QString& folder, CorrelationTables& tables,
                             std::array<TableFileProblem, 3>* problems = nullptr);
// Writes zodiac, Chinese, element in that order, leaving out unread tables, and stops at the
// first failure; files written before it stay written.
Status SaveCorrelationTables(const QString& folder, const CorrelationTables& tables);

// The signed decimal integer of a text ("-" alone, "", "+", "1a" and numbers outside 32 bits are
// not integers). The conversion the table files and the grid editor share.
bool ParseIntegerText(const QString& text, int32_t& value);
QString NotAnIntegerMessage(const QString& text);
Phrase NotAnIntegerPhrase(const QString& text);

} // namespace vantrel
