// Sanity check of the generated new-year table against ICU's Chinese calendar for 1900-2100.
// ICU computes without the difference between dynamical and universal time, so a rare year
// whose new moon falls within minutes of midnight may differ; everything else must agree.
//
//   g++ -std=c++20 -O2 icu_check.cpp -o icu_check $(pkg-config --cflags --libs icu-i18n)
//   python3 chinese_years.py | ./icu_check
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

int main() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> chinese(
        icu::Calendar::createInstance(icu::Locale("en@calendar=chinese"), status));
    icu::GregorianCalendar gregorian(status);
    if (U_FAILURE(status))
        return 2;
    int differences = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        int year = 0, month = 0, day = 0;
        if (std::sscanf(line.c_str(), "%d.%d.%d", &year, &month, &day) != 3)
            return 2;
        if (year < 1900 || year > 2100)
            continue;
        // Walk from 20 January to the first day whose Chinese month is 1, day 1, not leap.
        gregorian.clear();
        gregorian.set(year, UCAL_JANUARY, 20);
        for (int i = 0; i < 40; ++i) {
            chinese->setTime(gregorian.getTime(status), status);
            if (chinese->get(UCAL_MONTH, status) == 0 && chinese->get(UCAL_DATE, status) == 1 &&
                chinese->get(UCAL_IS_LEAP_MONTH, status) == 0)
                break;
            gregorian.add(UCAL_DATE, 1, status);
        }
        const int m = gregorian.get(UCAL_MONTH, status) + 1;
        const int d = gregorian.get(UCAL_DATE, status);
        if (m != month || d != day) {
            std::printf("%d: table %02d.%02d, ICU %02d.%02d\n", year, month, day, m, d);
            ++differences;
        }
    }
    std::printf("%d differences\n", differences);
    return differences == 0 ? 0 : 1;
}
