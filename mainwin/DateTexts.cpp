#include "DateTexts.h"

#include "CurrentSettings.h"
#include "DateFormats.h"

namespace vantrel {

QString LongDateText(const Date& date) {
    return FormatDate(date, LongDatePictures(), currentSettings().nDFomat);
}

QString ShortDateText(const Date& date) {
    return FormatDate(date, ShortDatePictures(), currentSettings().nSDFomat);
}

} // namespace vantrel
