#pragma once
// Tabs round a window as a keyboard user does (Tab and Shift+Tab sent to the focused control,
// so the window's focus chain answers as it does for real keys) and says what is wrong with the
// round: a control Tab never reaches or reaches twice, a control Tab or Shift+Tab cannot leave,
// Shift+Tab not going back the way Tab came, and a step that goes against the screen's reading
// order. Reading order is judged between the two controls' nearest different containers (group
// boxes, panels, pages, the window's own parts), so Tab goes through a group before it leaves it
// and the groups themselves follow the screen: the next unit lies right of the last on the same
// row, or on a lower row.
#include "TextFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace vantrel::testing {

// A control Tab stops at: it takes the focus by Tab itself (not through another control) and is
// shown and enabled in this window.
inline bool isTabStop(const QWidget* w, const QWidget* window) {
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() &&
           w->isEnabled() && w->window() == window;
}

inline QList<QWidget*> tabStopsOf(QWidget* window) {
    QList<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (isTabStop(w, window))
            stops << w;
    return stops;
}

// Whether unit `next` comes after unit `last` when the screen is read line by line: on the same
// row (more than half of the shorter one beside the other) it lies to the right, else lower down.
inline bool followsInReadingOrder(const QRect& last, const QRect& next) {
    constexpr int kTolerance = 4;
    const int overlap = std::min(last.bottom(), next.bottom()) - std::max(last.top(), next.top());
    if (overlap > std::min(last.height(), next.height()) / 2)
        return next.center().x() >= last.center().x() - kTolerance;
    return next.center().y() >= last.center().y() - kTolerance;
}

// The place of a unit among its siblings: a control under the caption that names it (its buddy
// label) reaches up to the caption's line, so that it reads as one with what stands there.
inline QRect unitRect(const QWidget* unit) {
    QRect rect = unit->geometry();
    if (const QWidget* parent = unit->parentWidget())
        for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const QRect caption = label->geometry();
            if (label->isVisible() && label->buddy() &&
                (label->buddy() == unit || unit->isAncestorOf(label->buddy())) &&
                caption.bottom() <= rect.top() + 2 && caption.left() < rect.right() &&
                caption.right() > rect.left())
                rect.setTop(std::min(rect.top(), caption.top()));
        }
    return rect;
}

// The step from `from` to `to` against reading order, or an empty text: compared are the
// children of their nearest common container that hold each of them.
inline QString stepAgainstTheScreen(QWidget* from, QWidget* to) {
    QList<QWidget*> fromPath; // from, its parent, ... up to the window
    for (QWidget* w = from; w; w = w->isWindow() ? nullptr : w->parentWidget())
        fromPath << w;
    QWidget* toUnit = nullptr;
    for (QWidget* w = to; w; toUnit = w, w = w->isWindow() ? nullptr : w->parentWidget()) {
        const qsizetype at = fromPath.indexOf(w);
        if (at < 0)
            continue;
        if (w == from)
            return {}; // a container before what it holds
        if (w == to)
            return QStringLiteral("%1 comes after what it holds (%2)")
                .arg(widgetName(to), widgetName(from));
        QWidget* fromUnit = fromPath[at - 1];
        const QRect fromRect = unitRect(fromUnit), toRect = unitRect(toUnit);
        if (followsInReadingOrder(fromRect, toRect))
            return {};
        auto place = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        const QString units =
            fromUnit == from && toUnit == to
                ? QString()
                : QStringLiteral(": %1 before %2").arg(widgetName(toUnit), widgetName(fromUnit));
        return QStringLiteral("%1 -> %2 (%3 -> %4%5)")
            .arg(widgetName(from), widgetName(to), place(fromRect), place(toRect), units);
    }
    return QStringLiteral("%1 and %2 are in different windows")
        .arg(widgetName(from), widgetName(to));
}

struct TabRound {
    QList<QWidget*> stops; // in the order Tab reaches them, from the first
    QStringList faults;
};

inline QWidget* pressTab(bool forward) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return nullptr;
    if (forward)
        QTest::keyClick(focused, Qt::Key_Tab);
    else
        QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
    return QApplication::focusWidget();
}

// The radio buttons that go with `button` (Tab stops at the checked one of a group, the arrow
// keys move within it).
inline QList<QAbstractButton*> radioGroupOf(QAbstractButton* button) {
    if (QButtonGroup* group = button->group(); group && group->exclusive())
        return group->buttons();
    QList<QAbstractButton*> group;
    if (button->autoExclusive() && button->parentWidget())
        for (QAbstractButton* other :
             button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (other->autoExclusive() && !other->group())
                group << other;
    return group;
}

// The stops from `first` round to it again by Tab (forward) or Shift+Tab, with the faults of
// a walk that cannot go on: a control the key cannot leave, leaving the window, coming back to
// a control before `first`.
inline QList<QWidget*> walkRound(QWidget* window, QWidget* first, bool forward, int limit,
                                 QStringList& faults) {
    const QString key = forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
    QList<QWidget*> stops{first};
    first->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (QApplication::focusWidget() != first) {
        faults << QStringLiteral("%1 does not take the focus").arg(widgetName(first));
        return stops;
    }
    for (int step = 0; step < limit; ++step) {
        QWidget* last = stops.last();
        QWidget* now = pressTab(forward);
        if (now == first)
            return stops;
        if (!now || now->window() != window) {
            faults << QStringLiteral("%1 from %2 leaves the window").arg(key, widgetName(last));
            return stops;
        }
        if (now == last) {
            faults << QStringLiteral("%1 does not leave %2").arg(key, widgetName(last));
            return stops;
        }
        if (stops.contains(now)) {
            faults << QStringLiteral("%1 from %2 comes back to %3 before reaching %4")
                          .arg(key, widgetName(last), widgetName(now), widgetName(first));
            return stops;
        }
        stops << now;
    }
    faults << QStringLiteral("%1 does not come back to %2").arg(key, widgetName(first));
    return stops;
}

inline bool reachedIn(QWidget* w, const QList<QWidget*>& stops) {
    if (stops.contains(w))
        return true;
    if (auto* radio = qobject_cast<QRadioButton*>(w))
        for (QAbstractButton* other : radioGroupOf(radio))
            if (stops.contains(other))
                return true;
    return false;
}

// Tabs round the window from its first stop in the focus chain (where Tab goes from the window
// itself), and round again backwards with Shift+Tab; the window must be active. A control that
// the focus enables or disables on its way (the Search window's favourites buttons follow the
// list in use) need only be reached in one direction; every other one in both, and when both
// rounds meet the same controls, Shift+Tab goes back the way Tab came.
inline TabRound tabRound(QWidget* window) {
    TabRound round;
    const QList<QWidget*> atStart = tabStopsOf(window);
    if (atStart.isEmpty())
        return round;
    QWidget* first = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w != window && !first; w = w->nextInFocusChain())
        if (isTabStop(w, window))
            first = w;
    if (!first) {
        round.faults << QStringLiteral("no control of the window is in its focus chain");
        return round;
    }
    const int limit = int(atStart.size()) * 2 + 4;
    round.stops = walkRound(window, first, true, limit, round.faults);
    const QList<QWidget*> afterTab = tabStopsOf(window);
    const QList<QWidget*> backwards = walkRound(window, first, false, limit, round.faults);
    const QList<QWidget*> afterShiftTab = tabStopsOf(window);
    if (!round.faults.isEmpty())
        return round;
    QList<QWidget*> all = atStart;
    for (QWidget* w : afterTab + afterShiftTab)
        if (!all.contains(w))
            all << w;
    for (QWidget* w : all) {
        const bool always =
            atStart.contains(w) && afterTab.contains(w) && afterShiftTab.contains(w);
        const bool byTab = reachedIn(w, round.stops), byShiftTab = reachedIn(w, backwards);
        if (!byTab && !byShiftTab)
            round.faults << QStringLiteral("Tab never reaches %1").arg(widgetName(w));
        else if (always && !byTab)
            round.faults << QStringLiteral("only Shift+Tab reaches %1").arg(widgetName(w));
        else if (always && !byShiftTab)
            round.faults << QStringLiteral("only Tab reaches %1").arg(widgetName(w));
    }
    if (QSet<QWidget*>(round.stops.begin(), round.stops.end()) ==
        QSet<QWidget*>(backwards.begin(), backwards.end()))
        for (qsizetype i = 1; i < backwards.size(); ++i)
            if (backwards[i] != round.stops[round.stops.size() - i]) {
                round.faults << QStringLiteral("Shift+Tab from %1 goes to %2, not back to %3")
                                    .arg(widgetName(backwards[i - 1]), widgetName(backwards[i]),
                                         widgetName(round.stops[round.stops.size() - i]));
                break;
            }
    auto checkOrder = [&round](const QList<QWidget*>& inOrder) {
        for (qsizetype i = 1; i < inOrder.size(); ++i) {
            const QString fault = stepAgainstTheScreen(inOrder[i - 1], inOrder[i]);
            if (!fault.isEmpty())
                round.faults << QStringLiteral("out of screen order: ") + fault;
        }
    };
    checkOrder(round.stops);
    // Shift+Tab read back to front, from first: the order it goes back over.
    QList<QWidget*> reversed{first};
    for (qsizetype i = backwards.size() - 1; i > 0; --i)
        reversed << backwards[i];
    checkOrder(reversed);
    round.faults.removeDuplicates();
    return round;
}

} // namespace vantrel::testing
