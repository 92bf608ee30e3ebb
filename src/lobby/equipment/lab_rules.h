#pragma once

#include "data/game_inform.h"
#include "data/save_record.h"

namespace dz {

class Random;

// Stats

inline constexpr int kPlainStats = 16;
inline constexpr int kAllStats = 20;
inline constexpr int kStatsInGroup = 4;
/// This many upgrades end the first phase.
inline constexpr int kFirstPhaseUpgrades = 300;
inline constexpr int kHiddenStatsOnyx = 300;

enum class LabPhase { first, waiting, can_open_hidden, hidden };

/// `upgrades` is the sum of the stat levels and `chapter` the latest opened one, here and below.
LabPhase lab_phase(const PlayerData& save, int upgrades, int chapter);
/// How many upgrades the player's progress allows in all.
constexpr int allowed_upgrades(int chapter) { return chapter * 6 + 3; }
int stat_upgrade_price(const GameInform& rules, const PlayerData& save, int upgrades);

/// The first stat that the next upgrade could raise, or `kNone` when all of them are at their maximum.
int first_raisable_stat(const GameInform& rules, const PlayerData& save, int upgrades);
/// A stat of [m_min, m_max); the lowest is favoured.
int get_random_stat(const PlayerData& save, Random& random, int m_min, int m_max);
/// The stat that an upgrade raises, in the first phase and after it. Some stat must be raisable.
int get_m_t_r_num(const GameInform& rules, const PlayerData& save, Random& random);
int get_m_t_r_num_with_hidden(const GameInform& rules, const PlayerData& save, Random& random);

// Bodies

/// The body that is won, not built.
inline constexpr int kHeroBody = 6;

struct BodyCost {
  int rubies = 0;
  int germanium = 0;
  int carbon = 0;

  bool affordable(const PlayerData& save) const;
};

/// Null for a version that is not for sale.
const BodyCost* body_cost(int version);
/// The version that the player has after paying for `version`.
int body_after_building(int version, int chapter);

}  // namespace dz
