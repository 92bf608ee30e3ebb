#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/fields.h"

namespace dz {

/// A season has one boss for each tier.
inline constexpr int kSeasonTiers = 3;

/// A boss-challenge season as the backend publishes it.
struct SeasonData {
  int season = 0;
  std::vector<int> target;  ///< Entries of `DataSO::bcInformData`, by tier.

  DZ_FIELDS(season, target)
};

/// The player's results in one season.
struct MySeason {
  int season = 0;
  std::vector<int> target;
  std::array<bool, kSeasonTiers> get_reward_flag{};
  std::array<float, kSeasonTiers> clear_sec{};  ///< 0: not cleared.
  UnknownKeys unknown_keys;

  DZ_FIELDS(season, target, get_reward_flag, clear_sec)
};

/// The cloud copy of the player's seasons.
struct PlayerSeasonData {
  std::string player_id;
  std::vector<MySeason> seasonList;

  DZ_FIELDS(player_id, seasonList)
};

/// The ranking score as it is uploaded.
struct ScoreClass {
  int score = 0;

  DZ_FIELDS(score)
};

}  // namespace dz
