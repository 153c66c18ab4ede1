/*
 * Applies the dialog's edits to a table held by reference, so a stored value lands in the caller's
 * table at once. While the symmetrical mode is on, the lower triangle is the master: edits are
 * accepted there and on the diagonal, and copied across it.
 */
#include "CorrelationTableEditor.h"

namespace vantrel {

CorrelationTableEditor::CorrelationTableEditor(CorrelationTable& table) : m_table(table) {}

CorrelationTableEditor::Outcome CorrelationTableEditor::editText(int row, int column,
                                                                 const QString& text) {
    m_error = {};
    if (!canSelect(row, column))
        return Outcome::NoSuchCell;
    int32_t value = 0;
    if (!ParseIntegerText(text, value)) {
        m_error = NotAnIntegerPhrase(text);
        return Outcome::NotAnInteger;
    }
    if (value < kMinimum || value > kMaximum)
        return Outcome::OutOfRange;
    m_table.setValue(row, column, value);
    if (m_symmetrical && row != column)
        m_table.setValue(column, row, value);
    return Outcome::Stored;
}

void CorrelationTableEditor::setSymmetrical(bool on) {
    if (!supportsSymmetry())
        return;
    // Copies only on the change from off to on, so checking again after restoreSymmetrical(true)
    // leaves the upper triangle as loaded.
    if (on && !m_symmetrical) {
        for (int r = 1; r <= m_table.size(); ++r)
            for (int c = r + 1; c <= m_table.size(); ++c)
                m_table.setValue(r, c, m_table.value(c, r));
    }
    m_symmetrical = on;
}

void CorrelationTableEditor::restoreSymmetrical(bool on) {
    m_symmetrical = on && supportsSymmetry();
}

bool CorrelationTableEditor::canSelect(int row, int column) const {
    return m_table.contains(row, column) && !isMirrorCell(row, column);
}

bool CorrelationTableEditor::isMirrorCell(int row, int column) const {
    return m_symmetrical && m_table.contains(row, column) && row < column;
}

void CorrelationTableEditor::reset() {
    // Assigning through the reference replaces the caller's table; its kind stays the same.
    m_table = CorrelationTable::defaults(m_table.kind());
    m_symmetrical = false;
}

} // namespace vantrel
