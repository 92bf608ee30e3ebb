#pragma once

#include <string>

#include "platform/date_time.h"

namespace dz {

/// Whether a date of the save record falls on the day of `now`. An empty one never does.
bool is_today(const std::string& stored_date, DateTime now);

TimeSpan until_midnight(DateTime now);

/// At least two digits.
std::string two_digits(int number);

}  // namespace dz
