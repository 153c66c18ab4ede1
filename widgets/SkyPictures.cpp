/*
 * Fills picture controls with the moon or the signs of a day and writes matching hints, labels and
 * accessible names. Each control also carries dynamic properties that say what it shows.
 * RefreshSignHints() later rebuilds the translated texts from those properties alone, so it needs
 * neither the date nor a new lookup. Code that changes a picture must therefore keep its
 * properties in step.
 */
#include "SkyPictures.h"

#include "CurrentSettings.h"
#include "ImageControl.h"
#include "Uconstants.h"
#include "Umoon.h"
#include "UserMessages.h"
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
    image->setProperty(kDescriptionPageKey, MoonPageName(moonDay));
    // RefreshSignHints() reads this number back to rebuild the accessible name; a control without
    // the property reads as 0 and is passed over there.
    image->setProperty(kMoonDayKey, moonDay);
    image->setAccessibleName(MoonPhaseName(moonDay));
}

void ShowSigns(const Date& date, ImageControl* zodiac, ImageControl* animal,
               ImageControl* element) {
    // One ratio, taken from the zodiac control, serves all three pictures.
    const qreal ratio = zodiac->devicePixelRatioF();
    // Each picture keeps the text key of its name, so that its hint follows a language change.
    auto show = [ratio](ImageControl* control, const QString& name, const QString& hintKey,
                        const QString& page) {
        const PictureResult picture = VantrelLib::picture(name, ratio);
        if (picture)
            control->setImage(*picture.image);
        // The key is stored, not the translated text, because the text is only right for the
        // language in force now.
        control->setProperty(kSignHintKey, hintKey);
        control->setProperty(kDescriptionPageKey, page);
        SetHint(control, Txt(hintKey));
        control->setAccessibleName(Txt(hintKey));
    };
    // The western sign needs no year table: it is shown for every date.
    if (const int sign = ZodiacSignOf(date.day, date.month); sign > 0)
        show(zodiac, ZodiacPictureName(sign), ZodiacTextKey(sign), ZodiacPageName(sign));
    QString error;
    // An empty result means that the date has no entry; error then holds the detail that goes into
    // the message.
    const auto signs = SignsOf(date, &error);
    if (!signs) {
        // The year table covers 1646 to 2644. The Chinese pictures are cleared rather than
        // left showing the signs of another date or person.
        for (ImageControl* control : {animal, element}) {
            control->clear();
            // An emptied key makes RefreshSignHints() skip the control; a key left here would
            // bring the old sign's name back at the next language change.
            control->setProperty(kSignHintKey, QString());
            control->setProperty(kDescriptionPageKey, QString());
            SetHint(control, QString());
            control->setAccessibleName(QString());
        }
        // The message comes after the clearing, so the window behind it already matches the new
        // date, with the western sign set and the other two blank.
        askUser(zodiac->window(), QMessageBox::Critical, SignYearsMessage(date, error),
                Txt(tx::Error));
        return;
    }
    show(animal, AnimalPictureName(signs->animal), AnimalTextKey(signs->animal),
         AnimalPageName(signs->animal));
    show(element, ElementPictureName(signs->element), ElementTextKey(signs->element),
         ElementPageName(signs->element));
}

QString SignYearsMessage(const Date& date, const QString& detail) {
    const QString text = Txt(tx::BirthOutsideSignYears).arg(date.toIso());
    // With an empty detail the parentheses are left out too.
    return detail.isEmpty() ? text : text + QStringLiteral(" (") + detail + u')';
}

void RefreshSignHints(QWidget* window) {
    // findChildren() searches all levels below window, so pictures in nested containers are
    // reached as well. The sign key is tested first, and the moon day counts only where that key
    // is missing or empty.
    for (ImageControl* control : window->findChildren<ImageControl*>())
        if (const QString key = control->property(kSignHintKey).toString(); !key.isEmpty()) {
            SetHint(control, Txt(key));
            control->setAccessibleName(Txt(key));
        } else if (const int moonDay = control->property(kMoonDayKey).toInt(); moonDay > 0) {
            control->setAccessibleName(MoonPhaseName(moonDay));
        }
}

// The cases are tested in order, so each needs only its upper bound: day 7 is waxing, 16 full, 17
// to 29 waning. Day 30 counts as new moon, as does any number below 1 or above 30, so every input
// gets a name.
QString MoonPhaseName(int moonDay) {
    // Lunar day 1 is the new moon, 15 and 16 the full moon.
    const TextKey key = moonDay <= 1 || moonDay >= 30 ? tx::NewMoonDay
                        : moonDay < 15                ? tx::WaxingMoonDay
                        : moonDay <= 16               ? tx::FullMoonDay
                                                      : tx::WaningMoonDay;
    return Txt(key).arg(moonDay);
}

} // namespace vantrel
