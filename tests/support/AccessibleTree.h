#pragma once
// Walks the accessibility tree Qt builds for a window, as a screen reader reads it, and finds the
// controls a user cannot tell apart by ear: an interactive object (button, check or radio box,
// edit, spin box, combo box, slider, list, tree, table, tab, menu item) that has no name of its
// own, or whose name is only the title of the group box around it. Hidden objects are skipped;
// the window's menus are read as they read when opened.
#include <QAccessible>
#include <QGroupBox>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QWidget>

namespace vantrel::testing {

struct AccessibleFaults {
    int interactive = 0;
    QStringList unnamed;   // no name of its own
    QStringList borrowing; // the name of the group box around it
};

inline bool isInteractiveRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
        return true;
    default:
        return false;
    }
}

inline QString withoutAmpersands(QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text.replace(QStringLiteral("&&"), QStringLiteral("&")).trimmed();
}

// The nearest widget of the object, for its group boxes and a readable path.
inline QWidget* widgetOf(QAccessibleInterface* iface) {
    for (QAccessibleInterface* i = iface; i; i = i->parent())
        if (auto* w = qobject_cast<QWidget*>(i->object()))
            return w;
    return nullptr;
}

inline QString accessiblePath(QAccessibleInterface* iface) {
    QWidget* w = widgetOf(iface);
    QString path;
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
            path = p->objectName() + (path.isEmpty() ? QString() : QLatin1Char('/') + path);
            if (path.count(QLatin1Char('/')) >= 1)
                break;
        }
    if (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))))
        path += QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className()) +
                QLatin1Char(' ') + w->objectName();
    if (!qobject_cast<QWidget*>(iface->object()))
        path += QStringLiteral(" [%1 \"%2\"]")
                    .arg(QString::number(int(iface->role()), 16), iface->text(QAccessible::Name));
    return path;
}

// The controls a user tabs to in the group box: a group of one names its control rightly.
inline int controlsIn(const QGroupBox* box) {
    int count = 0;
    for (const QWidget* w : box->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisibleTo(box))
            ++count;
    return count;
}

// A control that takes the focus but tells a screen reader nothing of what it is (a blank filler,
// a tab bar without tabs).
inline bool isBlankFocusable(QAccessibleInterface* iface) {
    auto* w = qobject_cast<QWidget*>(iface->object());
    const QAccessible::Role role = iface->role();
    return w && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
           (role == QAccessible::Client || role == QAccessible::Pane ||
            role == QAccessible::Grouping || role == QAccessible::Graphic ||
            role == QAccessible::PageTabList || role == QAccessible::NoRole) &&
           iface->text(QAccessible::Name).trimmed().isEmpty();
}

// inMenu: the items of a closed menu read as they read when it opens (hidden actions skipped).
inline void collectAccessibleFaults(QAccessibleInterface* iface, AccessibleFaults& faults,
                                    QSet<QAccessibleInterface*>& seen, bool inMenu = false) {
    if (!iface || !iface->isValid())
        return;
    if (auto* action = qobject_cast<QAction*>(iface->object())) {
        if (!action->isVisible())
            return;
    } else if (iface->state().invisible && !inMenu) {
        return;
    }
    const bool counted = seen.contains(iface);
    seen.insert(iface);
    if (counted) {
    } else if (isBlankFocusable(iface)) {
        ++faults.interactive;
        faults.unnamed << accessiblePath(iface) + QStringLiteral(" (a blank filler)");
    } else if (isInteractiveRole(iface->role()) && !iface->state().disabled) {
        ++faults.interactive;
        const QString name = iface->text(QAccessible::Name).trimmed();
        const QAccessible::Role role = iface->role();
        // A combo box's name on this desktop is its current value; a screen reader reads it by
        // its label (the object it is labelled by) or by the name its view gave it.
        auto* widget = qobject_cast<QWidget*>(iface->object());
        const bool labelled =
            !iface->relations(QAccessible::Label).isEmpty() ||
            (role != QAccessible::ComboBox && widget && !widget->accessibleName().isEmpty());
        const bool nameIsValue = (role == QAccessible::ComboBox || role == QAccessible::SpinBox ||
                                  role == QAccessible::EditableText) &&
                                 !labelled && !name.isEmpty() &&
                                 name == iface->text(QAccessible::Value).trimmed();
        bool borrowed = false;
        if (!name.isEmpty() && role != QAccessible::MenuItem)
            for (QWidget* p = widgetOf(iface); p; p = p->parentWidget())
                if (auto* box = qobject_cast<QGroupBox*>(p);
                    box && box != iface->object() && withoutAmpersands(box->title()) == name &&
                    controlsIn(box) > 1) {
                    borrowed = true;
                    break;
                }
        if ((name.isEmpty() || nameIsValue) && !(role == QAccessible::ComboBox && labelled))
            faults.unnamed << accessiblePath(iface);
        else if (borrowed)
            faults.borrowing << accessiblePath(iface) + QStringLiteral(" \"") + name +
                                    QLatin1Char('"');
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        collectAccessibleFaults(child, faults, seen,
                                inMenu && child && qobject_cast<QAction*>(child->object()));
    }
}

// The faults of a window, gathered over the pages it shows: its menus and every page of its
// page stacks are read at each add(); an object read before is not counted again.
class AccessibleWalk {
public:
    void add(QWidget* window) {
        collectAccessibleFaults(QAccessible::queryAccessibleInterface(window), faults, m_seen);
        for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
            if (!stack->isVisible())
                continue;
            const int shown = stack->currentIndex();
            for (int page = 0; page < stack->count(); ++page) {
                stack->setCurrentIndex(page);
                collectAccessibleFaults(QAccessible::queryAccessibleInterface(window), faults,
                                        m_seen);
            }
            stack->setCurrentIndex(shown);
        }
        for (QMenu* menu : window->findChildren<QMenu*>())
            if (menu->menuAction()->isVisible() && !menu->actions().isEmpty())
                collectAccessibleFaults(QAccessible::queryAccessibleInterface(menu), faults, m_seen,
                                        true);
    }
    AccessibleFaults faults;

private:
    QSet<QAccessibleInterface*> m_seen;
};

} // namespace vantrel::testing
