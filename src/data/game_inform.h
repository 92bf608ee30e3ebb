/*
 * Holds the balance data outside the stages and equipment as plain records gathered in
 * `GameInform`. The tables refer to one another by position: events point to their choices, and
 * chipsets to the mods they may roll. Each record names its members a second time in `DZ_FIELDS`,
 * so a new member belongs in both places. Lists start out empty, and `check_design` is what
 * rejects one too short for the ids that index it.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/id_amount.h"

namespace dz {

// The ids in `rewards` are `REWARD_ITEM_ID` values.
struct RewardData {
  int reward_id = 0;
  std::vector<IdAmount> rewards;

  DZ_FIELDS(reward_id, rewards)
};

/// A step of an achievement or of a growth fund.
struct AchieveRewardData {
  int index = 0;
  int target_value = 0;
  std::vector<IdAmount> rewards;

  DZ_FIELDS(index, target_value, rewards)
};

struct AchieveData {
  int achieve_id = 0;
  int achieve_categroy = 0;
  int achieve_name_num = 0;  ///< Index of its title text.
  std::vector<AchieveRewardData> reward_datas;

  DZ_FIELDS(achieve_id, achieve_categroy, achieve_name_num, reward_datas)
};

/// A random event in battle.
struct EventData {
  int event_id = 0;
  // These are positions, not `event_select_id` values: 2 and 5 offer `event_select_datas[2]` and
  // `event_select_datas[5]`.
  std::vector<int> event_selects;  ///< Indexes of `GameInform::event_select_datas`.

  DZ_FIELDS(event_id, event_selects)
};

struct EventSelectData {
  int event_select_id = 0;
  std::vector<IdAmount> result_options;  ///< `ITEM_OPTION_ID` and amount.

  DZ_FIELDS(event_select_id, result_options)
};

struct DailyShopItemData {
  int index = 0;
  int discount = 0;  ///< The percentage shown; none below 1.
  IdAmount buy_need;
  // What the player receives; its id is a `REWARD_ITEM_ID`.
  IdAmount buy_get;

  DZ_FIELDS(index, discount, buy_need, buy_get)
};

struct DialogTextInform {
  int id = 0;  ///< Index of the language list `dialog`.
  float delay_time = 0;
  float show_time = 0;

  DZ_FIELDS(id, delay_time, show_time)
};

struct DialogData {
  int d_id = 0;
  std::vector<DialogTextInform> d_texts;

  DZ_FIELDS(d_id, d_texts)
};

// The choices open to a chipset. The mod it really has is in the save's own `chipset_extra`, as
// one index of `mod_option`.
struct ChipsetExtra {
  int id = 0;
  std::vector<int> options;  ///< The indexes of `GameInform::mod_option` that this chipset may roll.

  DZ_FIELDS(id, options)
};

// A mod raises a single option. `chipset_mod` compares `target` with the option asked for, and
// `get_grade_amount` then adds `amount` to the sum from the grades, in the same unit. A mod with
// target 0 and amount 5 adds 5 to `ATK` and nothing to other options.
struct ModOption {
  int id = 0;
  int target = 0;  ///< `ITEM_OPTION_ID`
  float amount = 0;

  DZ_FIELDS(id, target, amount)
};

struct PetCraftIngredient {
  int id = 0;
  std::vector<IdAmount> ingredients;  ///< Chipset id and copies.

  DZ_FIELDS(id, ingredients)
};

/// What a farming level drops.
struct FarmingItems {
  // Farming levels count from 0: level 3 is entry 23 of `DataSO::bcInformData`, behind the
  // `kFirstFarmingStage` boss challenges.
  int farm_level = 0;
  std::vector<int> farming_chips;
  int farming_drone = 0;

  DZ_FIELDS(farm_level, farming_chips, farming_drone)
};

/// Prices, limits and reward tables.
struct GameInform {
  int version = 0;
  int charge_battery30_price = 0;
  std::vector<int> player1_level_exp;
  std::vector<int> novice_rewards;
  std::vector<int> epic_rewards;
  std::vector<int> stat_upgrade_prices;
  std::vector<int> chipset_upgrade_cnt;
  std::vector<int> chipset_upgrade_limit;
  std::vector<int> chipset_plus_prices;
  std::vector<int> hchipset_plus_prices;
  std::vector<int> drone_upgrade_cnt;
  std::vector<int> drone_plus_prices;
  std::vector<int> daily_reward_ids;
  std::vector<int> chapter_bgm_index;
  std::vector<int> epic_bgm_index;
  // Ordered by `ACHIEVE_ID`, as the save's achievement arrays are, so moving an entry would pair
  // it with another one's progress.
  std::vector<AchieveData> achieve_datas;
  std::vector<RewardData> daily_reward_datas;
  std::vector<EventData> event_datas;
  std::vector<EventSelectData> event_select_datas;
  // Unlike the vectors this has a fixed length, and the braces are needed to start its floats at
  // zero.
  std::array<float, 4> atk_speed_ranges{};
  std::vector<AchieveRewardData> growth_fund_data;
  std::vector<AchieveRewardData> growth2_fund_data;
  std::vector<AchieveRewardData> growth3_fund_data;
  std::vector<DailyShopItemData> daily_shop_data;
  std::vector<DialogData> dialog_data;
  std::vector<std::string> push_contents;
  std::vector<int> daily_gem_mine_open_chapter;
  std::vector<float> daily_gem_mine_big_jewel_rate;
  std::vector<int> max_stat_level;
  std::vector<int> max_stat_level2;
  std::vector<ChipsetExtra> chipset_extra;
  // Saves keep positions in this list, so inserting, removing or reordering entries changes the
  // mods of chipsets that players already own. New ones belong at the end.
  std::vector<ModOption> mod_option;
  std::vector<PetCraftIngredient> pet_craft_ingredients;
  std::vector<FarmingItems> farming_items;
  std::vector<IdAmount> first_fixed_chipset_1;
  std::vector<IdAmount> first_fixed_chipset_2;
  std::vector<IdAmount> first_fixed_chipset_3;

  DZ_FIELDS(version, charge_battery30_price, player1_level_exp, novice_rewards, epic_rewards, stat_upgrade_prices,
            chipset_upgrade_cnt, chipset_upgrade_limit, chipset_plus_prices, hchipset_plus_prices, drone_upgrade_cnt,
            drone_plus_prices, daily_reward_ids, chapter_bgm_index, epic_bgm_index, achieve_datas, daily_reward_datas,
            event_datas, event_select_datas, atk_speed_ranges, growth_fund_data, growth2_fund_data, growth3_fund_data,
            daily_shop_data, dialog_data, push_contents, daily_gem_mine_open_chapter, daily_gem_mine_big_jewel_rate,
            max_stat_level, max_stat_level2, chipset_extra, mod_option, pet_craft_ingredients, farming_items,
            first_fixed_chipset_1, first_fixed_chipset_2, first_fixed_chipset_3)
};

}  // namespace dz
