#pragma once

#include <vector>

#include "data/design_data.h"
#include "data/save_record.h"

// The level of a run, and what a level-up may offer.

namespace dz {

class Random;

inline constexpr int kBaseLevelCap = 50;
inline constexpr int kOfferSlots = 5;

/// The sum of the run levels of all chipsets.
int run_level(const Player1Data& run);
/// Each equipped hchipset adds five levels.
int level_cap(const PlayerData& save);
/// How far the experience has come through the run's level, from 0 to 1.
float level_progress(const GameInform& rules, const Player1Data& run);
/// The experience at which a level begins; past the table's end, its last entry.
int level_threshold(const GameInform& rules, int level);

/// The ids in the selected chipset loadout and then the hchipset loadout, in slot order.
std::vector<int> equipped_chipsets(const PlayerData& save);
/// Those of them that are owned and can still be raised.
std::vector<int> get_placed_chipset_list(const PlayerData& save, const Player1Data& run);
/// Those of these that are not yet in the run, and those that are.
std::vector<int> get_placed_chipset_list_new_chipset(const PlayerData& save, const Player1Data& run);
std::vector<int> get_placed_chipset_list_upgrade_chipset(const PlayerData& save, const Player1Data& run);
/// At the cap, or with nothing left to raise.
bool level_capped(const PlayerData& save, const Player1Data& run);

/// Four different candidates, or with `extra_chance` percent five; fewer when there are no more. Below
/// `until_lvn_new_chipset` those not yet in the run come first.
std::vector<int> draw_offers(const PlayerData& save, const Player1Data& run, float extra_chance,
                             int until_lvn_new_chipset, Random& random);

/// A turret or a mine, which is placed as soon as it joins the run.
bool acts_at_once(const ChipsetInform& chipset);
/// A `chipset_timer` beyond every cooldown.
inline constexpr float kChipsetDue = 99;

}  // namespace dz
