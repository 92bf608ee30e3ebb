#pragma once

#include <string>

#include "platform/date_time.h"

namespace dz {

struct PlayerData;

/// Energy comes back by itself up to this; refills and rewards may go beyond.
inline constexpr int kEnergyCap = 50;
inline constexpr int kMinutesPerEnergy = 6;

/// "30/50"
std::string battery_text(int battery);
/// What a run of the selected line of chapters costs.
int chapter_cost(const PlayerData& save);
/// Rubies for the next refill; each one bought today makes the next dearer.
int refill_price(int base_price, int bought_today);

/// Adds or spends. Falling below the cap starts the wait for the next point, unless one is still running; on a clock
/// that is not `trusted`, the wait is left to begin once one is.
void add_energy(PlayerData& save, int amount, DateTime now, bool trusted);
/// By a trusted `now`.
TimeSpan time_to_next_energy(const PlayerData& save, DateTime now);
/// "05 : 59", or "1 : 05 : 59" when the wait is an hour or longer.
std::string energy_wait_text(TimeSpan left);
/// Grants the points that are due by a trusted `now`, and tells whether there were any. A wait that was left for a
/// trusted clock begins at `now`.
bool regenerate_energy(PlayerData& save, DateTime now);

}  // namespace dz
