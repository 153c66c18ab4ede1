#pragma once
// What the main window shows in the current language beyond its fixed texts: the caption with
// the profile's name, and the menu titles with their Alt+letter keys; set again after a change
// of language.

#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

namespace vantrel {

// "Vantrel 5.07 - Profile: NAME" in the current language.
QString mainWindowCaption(const QString& profileName);

// The menu bar's titles with an Alt+letter each: the first letter of a title that no earlier
// title took ("&" marks it; an "&" of the text itself is doubled).
QStringList withMenuKeys(const QStringList& titles);

// The text without its "&" marks ("&&" stands for one "&").
QString withoutMenuKey(const QString& text);

// Gives every item of the menu and of its submenus an Alt+letter that no other item of the same
// menu has (withMenuKeys over the items in their order), in whatever language they are.
void giveMenuKeys(QMenu* menu);

// Every window takes the default locale (the language's, set when the language is applied):
// calendars show its month and weekday names and keep the first day of the week they had.
void followDefaultLocale();

// The smallest font a text is made: 8 points, what a person reads without effort (a font set
// in pixels takes the whole pixels at or above it: 11 at 96 dpi).
constexpr qreal kSmallestFontPoints = 8.0;

// Makes text fit the widget's width less margin: the font of the widget's parent, made smaller
// step by step where the text needs it (translations and the widest values run longer), never
// below kSmallestFontPoints; a text that needs more room than that must be given it.
void fitFontToWidth(QWidget* widget, const QString& text, int margin = 0);

} // namespace vantrel
