#pragma once
// The editing rules of the correlation tables dialog, kept apart from its grids so that they
// can be tested without a window. The dialog owns one editor per table, forwards the in-place
// editor's text on every change and once more when the editor closes, and repaints after each
// call.
//
//   grid text --editText--> parse --range check--> cell (+ mirror cell when symmetrical)

#include "CorrelationTables.h"

#include <QString>

namespace vantrel {

class CorrelationTableEditor {
public:
    enum class Outcome {
        Stored,       // the value (and its mirror) is in the table
        OutOfRange,   // an integer outside -100..100: ignored without a message
        NotAnInteger, // the conversion error; errorMessage() holds its text
        NoSuchCell,   // row or column outside the table, or a cell that cannot be selected
    };

    static constexpr int kMinimum = -100;
    static constexpr int kMaximum = 100;

    explicit CorrelationTableEditor(CorrelationTable& table);

    const CorrelationTable& table() const { return m_table; }
    // Only the zodiac and Chinese tables have a symmetrical mode.
    bool supportsSymmetry() const { return m_table.kind() != CorrelationKind::Element; }

    // The text of the in-place editor of cell (row, column), 1-based.
    Outcome editText(int row, int column, const QString& text);
    QString errorMessage() const { return m_error.english(); }
    // The same, for the window to say in the user's language.
    const Phrase& errorPhrase() const { return m_error; }

    bool symmetrical() const { return m_symmetrical; }
    // Checking copies every lower cell (c, r), r < c, into (r, c); unchecking changes nothing.
    void setSymmetrical(bool on);
    // Sets the mode as stored in the settings without touching any value: a table loaded with
    // the mode on shows its upper triangle as the file has it until the mode is toggled.
    void restoreSymmetrical(bool on);

    // While symmetrical, cells above the diagonal are mirrors: they cannot be selected and are
    // drawn shaded.
    bool canSelect(int row, int column) const;
    bool isMirrorCell(int row, int column) const;

    // The default table; the symmetrical mode goes off. Nothing is written to disk.
    void reset();

private:
    CorrelationTable& m_table;
    bool m_symmetrical = false;
    Phrase m_error;
};

} // namespace vantrel
