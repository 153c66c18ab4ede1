#pragma once
// The moon and sign pictures of a day, as the main window, the comparison, the calculator and
// the ICQ details window show them: the moon of a day number with its lunar day in a label,
// and the western sign, Chinese animal and Chinese element of a date with their names as hints.

#include "Date.h"

#include <cstdint>

class QLabel;
class QWidget;

namespace vantrel {

class ImageControl;

// The moon picture of the lunar day of dayNumber (for the hemisphere of the settings in force)
// and the lunar day's number in the label.
void ShowMoon(int32_t dayNumber, ImageControl* image, QLabel* label);
// The three sign pictures of the date with their names as hints. The western sign is shown for
// every date; for a year outside the table of Chinese years (1646 to 2644) the animal and
// element are cleared and SignYearsMessage is reported.
void ShowSigns(const Date& date, ImageControl* zodiac, ImageControl* animal, ImageControl* element);
// In the user's language: the signs and compatibility cover births from 1646 to 2644 and `date`
// lies outside them; `detail` (the table's index error) follows in parentheses.
QString SignYearsMessage(const Date& date, const QString& detail = {});
// The property of a sign picture that holds the text key of the sign it shows.
inline constexpr char kSignHintKey[] = "signHintKey";
// The lunar day a moon picture shows, so that its name follows a language change.
inline constexpr char kMoonDayKey[] = "moonDay";
// "Waxing moon, day 7": what a moon picture shows, for a screen reader.
QString MoonPhaseName(int moonDay);
// The property of a moon or sign picture that holds the name of the description page of what it
// shows ("Moon_07.html", "Zodiac_01.html").
inline constexpr char kDescriptionPageKey[] = "descriptionPage";
// Sets the hints of the sign pictures in window again, in the current language.
void RefreshSignHints(QWidget* window);

} // namespace vantrel
