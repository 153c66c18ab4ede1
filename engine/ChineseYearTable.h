#pragma once
// The built-in table of Chinese New Year dates, one text line per Gregorian year 1645..2644
// (line k belongs to year 1645 + k). Each line reads YYYY.MM.DD.AA.E: the date of the first day
// of the first Chinese month in that year, the animal (01-12) and the element (1-5) of the
// Chinese year that begins on it. ChineseYearTable.cpp is written by
// tools/chinese_years/chinese_years.py, which computes the dates astronomically.

#include <array>

namespace vantrel {

constexpr int kFirstChineseYear = 1645;
constexpr int kChineseYearCount = 1000;
constexpr int kLastChineseYear = kFirstChineseYear + kChineseYearCount - 1;

extern const std::array<const char*, kChineseYearCount> kChineseYearLines;

} // namespace vantrel
