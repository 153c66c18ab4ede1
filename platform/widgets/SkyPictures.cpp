/*
 * Turns a day into pictures: a day number gives a lunar day and a date gives three signs, each of
 * these gives a picture name, and the picture is fetched for the control's pixel ratio. When a
 * picture cannot be had the control is left as it was, while the label or hint is still updated.
 */
#include "SkyPictures.h"

#include "CurrentSettings.h"
#include "ImageControl.h"
#include "Uconstants.h"
#include "Umoon.h"
#include "Uzodiac.h"
#include "VantrelLib.h"

#include <QLabel>

namespace vantrel {

void ShowMoon(int32_t dayNumber, ImageControl* image, QLabel* label) {
    const int moonDay = MoonDayOf(dayNumber);
    const PictureResult picture = VantrelLib::picture(
        MoonPictureName(moonDay, currentSettings().bHEMI), image->devicePixelRatioF());
    if (picture)
        image->setImage(*picture.image);
    label->setText(QString::number(moonDay));
}

void ShowSigns(const Date& date, ImageControl* zodiac, ImageControl* animal,
               ImageControl* element) {
    const auto signs = SignsOf(date);
    if (!signs) {
        // A date without signs must not go on showing the pictures and hints of the date before
        // it.
        for (ImageControl* c : {zodiac, animal, element}) {
            c->clear();
            SetHint(c, {});
        }
        return;
    }
    const qreal ratio = zodiac->devicePixelRatioF();
    auto show = [ratio](ImageControl* control, const QString& name, const QString& hintKey) {
        const PictureResult picture = VantrelLib::picture(name, ratio);
        if (picture)
            control->setImage(*picture.image);
        SetHint(control, Txt(hintKey));
    };
    show(zodiac, ZodiacPictureName(signs->zodiac), ZodiacTextKey(signs->zodiac));
    show(animal, AnimalPictureName(signs->animal), AnimalTextKey(signs->animal));
    show(element, ElementPictureName(signs->element), ElementTextKey(signs->element));
}

} // namespace vantrel
