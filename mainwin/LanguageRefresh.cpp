/*
 * Fits menus, caption, locale and fonts to the current language. giveMenuKeys() first strips the
 * old marks with withoutMenuKey() and then has withMenuKeys() choose new ones for the whole menu,
 * so running it again does not pile up marks. fitFontToWidth() likewise starts afresh from the
 * parent's font size at each call.
 */
#include "LanguageRefresh.h"

#include "ProductTitle.h"
#include "Uconstants.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QHash>
#include <QMenu>
#include <QWidget>

namespace vantrel {

// "&Save && Exit" gives "Save & Exit"; a single mark at the very end is dropped.
QString withoutMenuKey(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                plain += text[++i];
            continue;
        }
        plain += text[i];
    }
    return plain;
}

void giveMenuKeys(QMenu* menu) {
    QList<QAction*> items;
    QStringList texts;
    for (QAction* a : menu->actions()) {
        // Skipped entries go into neither list, so keyed[i] below still belongs to items[i].
        if (a->isSeparator() || a->text().isEmpty())
            continue;
        items << a;
        texts << withoutMenuKey(a->text());
        // A submenu starts with no letters taken, so it may use letters of its parent menu again.
        if (a->menu())
            giveMenuKeys(a->menu());
    }
    const QStringList keyed = withMenuKeys(texts);
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setText(keyed[i]);
}

void followDefaultLocale() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A change of locale sets a calendar's first weekday to the locale's.
        QHash<QCalendarWidget*, Qt::DayOfWeek> firstDays;
        for (QCalendarWidget* calendar : window->findChildren<QCalendarWidget*>())
            firstDays.insert(calendar, calendar->firstDayOfWeek());
        // findChildren() does not return the window itself, so a calendar that is a window is
        // added here.
        if (auto* calendar = qobject_cast<QCalendarWidget*>(window))
            firstDays.insert(calendar, calendar->firstDayOfWeek());
        window->setLocale(QLocale());
        for (auto it = firstDays.cbegin(); it != firstDays.cend(); ++it)
            it.key()->setFirstDayOfWeek(it.value());
    }
}

QString mainWindowCaption(const QString& profileName) {
    return QLatin1String(kProductTitle) + QStringLiteral(" - ") + Txt(tx::Profile) +
           QStringLiteral(": ") + profileName;
}

QStringList withMenuKeys(const QStringList& titles) {
    QStringList result;
    QString taken;
    for (const QString& title : titles) {
        qsizetype key = -1;
        // "File" takes F, so "Find" becomes "F&ind"; a following "If" finds both its letters taken
        // and gets no mark.
        for (qsizetype i = 0; i < title.size() && key < 0; ++i)
            if (title[i].isLetterOrNumber() && !taken.contains(title[i].toUpper()))
                key = i;
        QString marked;
        for (qsizetype i = 0; i < title.size(); ++i) {
            if (i == key)
                marked += QLatin1Char('&');
            marked += title[i];
            if (title[i] == QLatin1Char('&'))
                marked += QLatin1Char('&');
        }
        if (key >= 0)
            taken += title[key].toUpper();
        result << marked;
    }
    return result;
}

void fitFontToWidth(QWidget* widget, const QString& text, int margin) {
    const QFont base = widget->parentWidget() ? widget->parentWidget()->font() : QFont();
    QFont font = widget->font();
    // Each fit starts again from the widget's own weight and width of letters.
    const char* const boldProperty = "fitFontBold";
    // The weight is remembered at the first fit, because a later step may take the bold away and
    // the next fit could not tell that it was there.
    if (!widget->property(boldProperty).isValid())
        widget->setProperty(boldProperty, font.bold());
    font.setBold(widget->property(boldProperty).toBool());
    font.setStretch(QFont::Unstretched);
    // The parent's font decides whether sizes are pixels or points. In the pixel minimum, the 0.01
    // keeps a rounding error just above a whole number from adding a pixel.
    const bool pixels = base.pixelSize() > 0;
    qreal size = pixels ? base.pixelSize() : base.pointSizeF();
    // Never below what a person reads without effort: 8 points, in pixels at the widget's dpi.
    const qreal smallest =
        pixels ? std::ceil(kSmallestFontPoints * widget->logicalDpiY() / 72.0 - 0.01)
               : kSmallestFontPoints;
    const int room = widget->width() - margin;
    // Goes down by one pixel or half a point and never past the minimum, so the loop ends. A
    // parent font already at or below the minimum keeps its size.
    for (;;) {
        if (pixels)
            font.setPixelSize(int(size));
        else
            font.setPointSizeF(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= room || size <= smallest)
            break;
        size = std::max(smallest, size - (pixels ? 1 : 0.5));
    }
    // A text still too wide at the smallest size is set in the regular weight, then narrower
    // letters (a condensed face where the family has one).
    if (font.bold() && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setBold(false);
    if (QFontMetrics(font).horizontalAdvance(text) > room)
        font.setStretch(QFont::SemiCondensed);
    if (QFontMetrics(font).horizontalAdvance(text) > room)
        font.setStretch(QFont::Condensed);
    widget->setFont(font);
}

} // namespace vantrel
