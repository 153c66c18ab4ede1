#pragma once
// Finds the texts of a window that do not fit their widgets, measured with each widget's own
// font metrics: labels, buttons, check boxes, radio buttons, group box titles, tabs and column
// headers, the cells of item views, the fonts of lists, fields and calendars; text widgets that run
// into a sibling or out of their parent; captions that touch the value beside them; fonts smaller
// than a person reads without effort. Each fault names the widget and the text.
#include "LanguageRefresh.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

namespace vantrel::testing {

// The smallest font allowed: 8 points, 10.67 pixels at 96 dpi; a font set in pixels takes 11.
constexpr qreal kSmallestFontPoints = 8.0;

// A caption as it is drawn: its menu-key marks left out.
inline QString plainText(const QString& text) {
    return withoutMenuKey(text);
}

inline QString widgetName(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
            name = p->objectName() + QLatin1Char('/') + name;
            break;
        }
    return name;
}

// The size of the widget's font in points, at the widget's dpi.
inline qreal fontPoints(const QWidget* w) {
    const QFont f = w->font();
    return f.pixelSize() > 0 ? f.pixelSize() * 72.0 / w->logicalDpiY() : f.pointSizeF();
}

// The width a single-line text needs in the widget, and where it stands in the widget.
inline QRect labelInk(const QLabel* label) {
    const QFontMetrics fm = label->fontMetrics();
    const QString text = plainText(label->text());
    const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const QRect needed = fm.boundingRect(area, int(label->alignment()) | Qt::TextSingleLine, text);
    return needed;
}

// The cells of an item view whose text does not fit, measured as the view's own delegate
// measures the cell. A cell that shows its whole text in its tool tip may be cut (a text the
// user chose can be any length). Only the rows in sight are measured.
inline QStringList unfitCells(const QAbstractItemView* view) {
    QStringList cut;
    const QAbstractItemModel* model = view->model();
    if (!model || !view->itemDelegate())
        return cut;
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.decorationSize =
        view->iconSize().isValid()
            ? view->iconSize()
            : QSize(view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view),
                    view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view));
    const QRect sight = view->viewport()->rect();
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex index = model->index(r, c);
            const QRect cell = view->visualRect(index);
            if (!cell.isValid() || !sight.intersects(cell))
                continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || index.data(Qt::ToolTipRole).toString().contains(text))
                continue;
            option.rect = cell;
            const QSize needed = view->itemDelegate()->sizeHint(option, index);
            if (needed.width() > cell.width() + 1 || needed.height() > cell.height() + 1)
                cut << QStringLiteral("%1 (cell %2,%3: %4 x %5 px in %6 x %7)")
                           .arg(text)
                           .arg(r)
                           .arg(c)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(cell.width())
                           .arg(cell.height());
        }
    }
    return cut;
}

// Menus of the window (pop-up menus too) in which two items take the same Alt+letter.
inline QStringList repeatedMenuKeys(const QWidget* window) {
    QStringList faults;
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        QHash<QChar, QString> keys;
        for (const QAction* a : menu->actions()) {
            const QString text = a->text();
            const qsizetype amp = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
            if (a->isSeparator() || amp < 0)
                continue;
            const QChar key = text[amp + 1].toUpper();
            if (keys.contains(key))
                faults << QStringLiteral("%1: \"%2\" and \"%3\" share Alt+%4")
                              .arg(widgetName(menu), keys[key], text, QString(key));
            keys.insert(key, text);
        }
    }
    return faults;
}

inline QStringList unfitTexts(QWidget* window) {
    QStringList faults;
    auto fault = [&](const QWidget* w, const QString& what, const QString& text) {
        faults << QStringLiteral("%1: %2 \"%3\"").arg(widgetName(w), what, text);
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (w->objectName().startsWith(QLatin1String("qt_calendar")))
            continue; // the month calendar's own parts are checked as the calendar
        const QFontMetrics fm = w->fontMetrics();
        QString text;
        bool needsFont = false;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
            if (text.isEmpty() || Qt::mightBeRichText(text) || !label->pixmap().isNull())
                continue;
            needsFont = true;
            const QRect area = label->contentsRect();
            if (label->wordWrap()) {
                const QRect wrapped = fm.boundingRect(
                    area, int(label->alignment()) | Qt::TextWordWrap, plainText(text));
                if (wrapped.height() > area.height() + 1)
                    fault(w, QStringLiteral("wrapped text taller than the label"), text);
            } else if (fm.horizontalAdvance(plainText(text)) > area.width() - 2 * label->margin() ||
                       fm.height() > area.height() + 2) {
                fault(w,
                      QStringLiteral("text of %1 x %2 px in a label of %3 x %4")
                          .arg(fm.horizontalAdvance(plainText(text)))
                          .arg(fm.height())
                          .arg(area.width() - 2 * label->margin())
                          .arg(area.height()),
                      text);
            }
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            text = box->text();
            needsFont = !text.isEmpty();
            if (!text.isEmpty() && box->sizeHint().width() > box->width())
                fault(w, QStringLiteral("check box text cut"), text);
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            text = radio->text();
            needsFont = !text.isEmpty();
            if (!text.isEmpty() && radio->sizeHint().width() > radio->width())
                fault(w, QStringLiteral("radio button text cut"), text);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            text = button->text();
            needsFont = !text.isEmpty();
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            if (!text.isEmpty() &&
                fm.horizontalAdvance(plainText(text)) + icon + 8 > button->width())
                fault(w, QStringLiteral("button text cut"), text);
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            text = tool->text();
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                continue;
            needsFont = !text.isEmpty();
            if (!text.isEmpty() && fm.horizontalAdvance(plainText(text)) + 4 > tool->width())
                fault(w, QStringLiteral("tool button text cut"), text);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            text = group->title();
            needsFont = !text.isEmpty();
            const int check = group->isCheckable() ? 20 : 0;
            if (!text.isEmpty() &&
                fm.horizontalAdvance(plainText(text)) + check + 8 > group->width())
                fault(w, QStringLiteral("group title cut"), text);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QString tab = tabs->tabText(i);
                const QRect r = tabs->tabRect(i);
                if (!tab.isEmpty() && fm.horizontalAdvance(plainText(tab)) + 8 > r.width())
                    fault(w, QStringLiteral("tab text cut"), tab);
                if (!tab.isEmpty() && !tabs->rect().contains(r))
                    fault(w, QStringLiteral("tab out of sight"), tab);
            }
            needsFont = tabs->count() > 0;
        } else if (auto* cells = qobject_cast<QAbstractItemView*>(w);
                   cells && !qobject_cast<QHeaderView*>(w)) {
            for (const QString& cell : unfitCells(cells))
                fault(w, QStringLiteral("cell text cut"), cell);
            if (cells->model() && cells->model()->rowCount() > 0 &&
                fontPoints(w) < kSmallestFontPoints - 0.01)
                fault(w, QStringLiteral("cells in a font of %1 pt").arg(fontPoints(w), 0, 'f', 2),
                      QString());
            continue;
        } else if (qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                   qobject_cast<QAbstractSpinBox*>(w)) {
            // Their texts are the user's or the list's: only the font is checked here.
            if (qobject_cast<QLineEdit*>(w) && qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                continue; // a spin box's own field, checked as the spin box
            if (fontPoints(w) < kSmallestFontPoints - 0.01)
                fault(w,
                      QStringLiteral("text field in a font of %1 pt").arg(fontPoints(w), 0, 'f', 2),
                      QString());
            continue;
        } else if (qobject_cast<QCalendarWidget*>(w)) {
            // Its days, weekday names and month bar, drawn in its font.
            if (fontPoints(w) < kSmallestFontPoints - 0.01)
                fault(w, QStringLiteral("days in a font of %1 pt").arg(fontPoints(w), 0, 'f', 2),
                      QString());
            continue;
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            if (header->orientation() != Qt::Horizontal || !header->model())
                continue;
            for (int s = 0; s < header->count(); ++s) {
                if (header->isSectionHidden(s) || header->sectionSize(s) <= 0)
                    continue;
                const QString title =
                    header->model()->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
                const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin) + 2;
                if (!title.isEmpty() &&
                    fm.horizontalAdvance(title) + margin > header->sectionSize(s))
                    fault(w, QStringLiteral("column header cut"), title);
            }
            needsFont = header->count() > 0;
        } else {
            continue;
        }
        if (needsFont && fontPoints(w) < kSmallestFontPoints - 0.01)
            fault(w, QStringLiteral("font of %1 pt").arg(fontPoints(w), 0, 'f', 2), text);
        // Text widgets stay inside their parent and clear of their text-bearing siblings.
        QWidget* parent = w->parentWidget();
        if (!parent || w == window || w->isWindow())
            continue;
        if (!parent->rect().contains(w->geometry()) && !qobject_cast<QTabBar*>(w) &&
            !qobject_cast<QHeaderView*>(w))
            fault(w, QStringLiteral("reaches out of %1").arg(widgetName(parent)), text);
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
            const QRect ink = labelInk(label).translated(label->pos());
            for (QObject* o : parent->children()) {
                auto* sibling = qobject_cast<QWidget*>(o);
                if (!sibling || sibling == w || !sibling->isVisibleTo(window))
                    continue;
                const bool hasText = (qobject_cast<QLabel*>(sibling) &&
                                      !qobject_cast<QLabel*>(sibling)->text().isEmpty() &&
                                      qobject_cast<QLabel*>(sibling)->pixmap().isNull()) ||
                                     qobject_cast<QAbstractButton*>(sibling);
                if (!hasText)
                    continue;
                const QRect other =
                    qobject_cast<QLabel*>(sibling)
                        ? labelInk(qobject_cast<QLabel*>(sibling)).translated(sibling->pos())
                        : sibling->geometry();
                if (ink.intersects(other) && (!qobject_cast<QLabel*>(sibling) || w < sibling))
                    faults << QStringLiteral("%1: runs into %2 \"%3\"")
                                  .arg(widgetName(w), widgetName(sibling), text);
                // A caption and the value on its right, on one line, read as one word unless
                // at least a space parts them.
                const int space = fm.horizontalAdvance(QLatin1Char(' '));
                const bool sameLine = ink.top() < other.bottom() && other.top() < ink.bottom();
                const int gap = other.left() - ink.right() - 1;
                if (plainText(text).endsWith(QLatin1Char(':')) && qobject_cast<QLabel*>(sibling) &&
                    sameLine && !ink.intersects(other) && gap >= 0 && gap < space)
                    faults << QStringLiteral("%1: touches %2 \"%3\" (%4 px apart, a space is %5)")
                                  .arg(widgetName(w), widgetName(sibling), text)
                                  .arg(gap)
                                  .arg(space);
            }
        }
    }
    return faults;
}

} // namespace vantrel::testing
