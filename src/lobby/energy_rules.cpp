#include "lobby/energy_rules.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/math.h"
#include "engine/text/format.h"

namespace dz {
namespace {

/// The next point is due a whole wait after `now`; a clock that is not `trusted` only marks the wait as not begun.
void start_waiting(PlayerData& save, DateTime now, bool trusted = true) {
  save.target_battery_charge_time = now.add_minutes(kMinutesPerEnergy).text();
  save.battery_waits_for_clock = !trusted;
}

}  // namespace

std::string battery_text(int battery) { return format("{0}/{1}", battery, kEnergyCap); }

int chapter_cost(const PlayerData& save) { return save.epic_flag ? 20 : 10; }

int refill_price(int base_price, int bought_today) {
  const int surcharge = bought_today >= 10 ? bought_today * base_price / 3 : 0;
  return base_price * (bought_today * 3 / 4 + 1) + surcharge;
}

void add_energy(PlayerData& save, int amount, DateTime now, bool trusted) {
  const bool was_full = save.battery >= kEnergyCap;
  save.battery = saturating_add(save.battery, amount);
  if (!was_full || save.battery >= kEnergyCap) return;
  // On a clock that is not trusted no wait is kept either: what was stored cannot be judged now. The time written
  // beside the mark, by the clock's own count, is for a version that knows nothing of the mark.
  if (!trusted || save.battery_waits_for_clock || time_to_next_energy(save, now).total_seconds <= 0) {
    start_waiting(save, now, trusted);
  }
}

TimeSpan time_to_next_energy(const PlayerData& save, DateTime now) {
  return DataManager::ConvertStrToDateTime(save.target_battery_charge_time, now) - now;
}

std::string energy_wait_text(TimeSpan left) {
  const int64_t hours = left.total_seconds / kSecondsPerHour;
  if (hours == 0) return format("{0:D2} : {1:D2}", left.minutes(), left.seconds());
  return format("{0} : {1:D2} : {2:D2}", hours, left.minutes(), left.seconds());
}

bool regenerate_energy(PlayerData& save, DateTime now) {
  if (save.battery >= kEnergyCap) return false;
  if (save.battery_waits_for_clock) {
    start_waiting(save, now);
    return false;
  }
  const TimeSpan left = time_to_next_energy(save, now);
  if (left.total_seconds > 0) return false;
  const int64_t points = -left.total_minutes() / kMinutesPerEnergy + 1;
  save.battery = static_cast<int>(std::min<int64_t>(kEnergyCap, save.battery + points));
  start_waiting(save, now);
  return true;
}

}  // namespace dz
