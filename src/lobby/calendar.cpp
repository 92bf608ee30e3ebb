/*
 * Date helpers that work from the `now` the caller passes in; at midnight exactly, the time left
 * is a whole day.
 */
#include "lobby/calendar.h"

#include "data/data_manager.h"
#include "engine/text/format.h"

namespace dz {

bool is_today(const std::string& stored_date, DateTime now) {
  return DataManager::ConvertStrToDateTime(stored_date, now).date() == now.date();
}

TimeSpan until_midnight(DateTime now) { return now.date().add_days(1) - now; }

std::string two_digits(int number) { return format("{0:D2}", number); }

}  // namespace dz
