/*
 * Holds the lab's rules for raising stats and building bodies, apart from any drawing. For stats,
 * the phase follows from the number of upgrades, the chapter and one slot of the save, and decides
 * which maxima and which draw apply. For bodies, a table gives the price of each version. Nothing
 * here changes the save; the callers take payment and store the results.
 */
#include "lobby/equipment/lab_rules.h"

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace dz {
namespace {

constexpr int kHiddenStatsChapter = 50;
constexpr int kHiddenPhasePrice = 999999;
constexpr int kPickAttempts = 1000;
/// From this chapter on, building the body before the hero's gives the hero's.
constexpr int kHeroBodyChapter = 49;

// Stops at the shorter of `stats` and the table, and returns the lowest index still under its
// maximum.
int first_below(const PlayerData& save, const std::vector<int>& maxima, int stats) {
  for (int stat = 0; stat < std::min(stats, count_of(maxima)); ++stat) {
    if (save.stat_level[stat] < maxima[stat]) return stat;
  }
  return kNone;
}

// Draws again until the stat is under its maximum. The attempts are limited, so when few stats are
// left the search still ends, with the first raisable one. If none is left the result is 0, which
// is why callers check `first_raisable_stat` beforehand.
template <class Attempt>
int pick_below(const PlayerData& save, const std::vector<int>& maxima, int stats, Attempt attempt) {
  for (int tries = 0; tries < kPickAttempts; ++tries) {
    const int stat = attempt();
    if (save.stat_level[stat] < maxima[stat]) return stat;
  }
  return std::max(first_below(save, maxima, stats), 0);
}

}  // namespace

LabPhase lab_phase(const PlayerData& save, int upgrades, int chapter) {
  // The order matters: below 300 upgrades the chapter plays no part, and the slot is read only
  // from chapter 50 on.
  if (upgrades < kFirstPhaseUpgrades) return LabPhase::first;
  if (chapter < kHiddenStatsChapter) return LabPhase::waiting;
  return save.stat_level[kHiddenStatsSlot] == 0 ? LabPhase::can_open_hidden : LabPhase::hidden;
}

int stat_upgrade_price(const GameInform& rules, const PlayerData& save, int upgrades) {
  if (save.stat_level[kHiddenStatsSlot] == 1) return kHiddenPhasePrice;
  // Upgrades beyond the end of the table cost as much as its last entry.
  return rules.stat_upgrade_prices[std::min(upgrades, count_of(rules.stat_upgrade_prices) - 1)];
}

int first_raisable_stat(const GameInform& rules, const PlayerData& save, int upgrades) {
  return upgrades < kFirstPhaseUpgrades ? first_below(save, rules.max_stat_level, kPlainStats)
                                        : first_below(save, rules.max_stat_level2, kAllStats);
}

int get_random_stat(const PlayerData& save, Random& random, int m_min, int m_max) {
  // About three draws in ten ignore the levels; the others go on to look for the lowest stat.
  if (random.integer(0, 100) < 30) return random.integer(m_min, m_max);

  const auto& levels = save.stat_level;
  int lowest = m_min;
  for (int stat = m_min; stat < m_max; ++stat) {
    if (levels[stat] < levels[lowest]) lowest = stat;
  }
  // A tie between the first two stats for the lowest level is settled by a fresh draw. Levels 2,
  // 2, 3, 3 can give any of the four, while 3, 2, 4, 4 gives the second.
  if (lowest != m_min || levels[m_min] < levels[m_min + 1]) return lowest;
  return random.integer(m_min, m_max);
}

int get_m_t_r_num(const GameInform& rules, const PlayerData& save, Random& random) {
  return pick_below(save, rules.max_stat_level, kPlainStats, [&] {
    // The roll picks a group of four stats, with early groups likelier. A roll of 85 gives group
    // 2, which is stats 8 to 11.
    const int roll = random.integer(0, 100);
    const int group = roll <= 50 ? 0 : roll <= 80 ? 1 : roll <= 95 ? 2 : 3;
    return get_random_stat(save, random, group * kStatsInGroup, (group + 1) * kStatsInGroup);
  });
}

int get_m_t_r_num_with_hidden(const GameInform& rules, const PlayerData& save, Random& random) {
  return pick_below(save, rules.max_stat_level2, kAllStats, [&] { return random.integer(0, kAllStats); });
}

bool BodyCost::affordable(const PlayerData& save) const {
  // Negative counts are treated as 0, so they cannot block a body that needs none of that
  // material.
  return save.ruby >= rubies && std::max(save.germanium_count(), 0) >= germanium &&
         std::max(save.carbon_count(), 0) >= carbon;
}

const BodyCost* body_cost(int version) {
  // The version is the index, so versions 0 and 6 keep empty entries that are never handed out.
  static constexpr BodyCost kCosts[kLastBodyVersion + 1] = {{},
                                                            {3500, 0, 0},
                                                            {7000, 0, 0},
                                                            {5000, 7, 0},
                                                            {7000, 7, 7},
                                                            {9000, 9, 9},
                                                            {},
                                                            {18000, 18, 18},
                                                            {27000, 24, 24},
                                                            {36000, 27, 27},
                                                            {36000, 30, 30},
                                                            {36000, 33, 33},
                                                            {36000, 36, 36}};
  if (version <= 0 || version > kLastBodyVersion || version == kHeroBody) return nullptr;
  return &kCosts[version];
}

int body_after_building(int version, int chapter) {
  // Paying for version 5 gives version 6 from chapter 49 on, and version 5 before that.
  return version == kHeroBody - 1 && chapter >= kHeroBodyChapter ? kHeroBody : version;
}

}  // namespace dz
