#pragma once
// The moon and sign pictures of a day, as the main window, the comparison, the calculator and
// the ICQ details window show them: the moon of a day number with its lunar day in a label,
// and the western sign, Chinese animal and Chinese element of a date with their names as hints.

#include "Date.h"

#include <cstdint>

class QLabel;

namespace vantrel {

class ImageControl;

// The moon picture of the lunar day of dayNumber (for the hemisphere of the settings in force)
// and the lunar day's number in the label.
void ShowMoon(int32_t dayNumber, ImageControl* image, QLabel* label);
// The three sign pictures of the date; a date outside the table of Chinese years clears them.
void ShowSigns(const Date& date, ImageControl* zodiac, ImageControl* animal, ImageControl* element);

} // namespace vantrel
