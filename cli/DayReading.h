#pragma once
#include "Date.h"
#include "Json.h"

namespace vantrel::cli {
// The object `vantrel-cli day` prints for one birth date and date.
JsonObject dayReading(const Date& birth, const Date& date);
} // namespace vantrel::cli
