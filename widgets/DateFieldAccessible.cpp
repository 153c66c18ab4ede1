/*
 * Presents a DateField to screen readers as an editable text. Qt asks the factory for an
 * interface, and the object it returns reads text and problem from the field at each request, so
 * it holds no copy that could go stale. News of a change comes from DateField::announce(), whose
 * events lead a reader to ask here.
 */
#include "DateFieldAccessible.h"

#include "DateField.h"

#include <QAccessibleWidget>

namespace vantrel {

namespace {

class DateFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DateFieldAccessible(DateField* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: with two base classes the text interface lies at its own address
        // within the object, and a void pointer to anything else would be misread.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shown();
        if (t == QAccessible::Description) {
            // The problem is added after a description the view has set, so neither hides the
            // other; with only one of them, that one is returned alone.
            const QString problem = field()->problem();
            const QString own = QAccessibleWidget::text(t);
            return problem.isEmpty() ? own
                   : own.isEmpty()   ? problem
                                     : own + QLatin1Char(' ') + problem;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.focusable = true;
        return s;
    }

    // The text interface: the shown text, with the caret at its end; no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return int(shown().size()); }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        // The end is exclusive and a negative one means the rest: in "31.12.2024", (3, 5) gives
        // "12" and (3, -1) gives "12.2024".
        return shown().mid(start, end < 0 ? -1 : end - start);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    // The cast holds because the constructor accepts nothing but a DateField.
    DateField* field() const { return static_cast<DateField*>(widget()); }
    QString shown() const { return field()->sections().text(); }
};

} // namespace

QAccessibleInterface* DateFieldAccessibleFactory(const QString& className, QObject* object) {
    // Qt asks with the class names of an object from the most derived upwards, so a subclass is
    // matched once its base name comes up. Null leaves other objects to the other factories.
    if (auto* field = qobject_cast<DateField*>(object);
        field && className == QLatin1String(DateField::staticMetaObject.className()))
        return new DateFieldAccessible(field);
    return nullptr;
}

} // namespace vantrel
