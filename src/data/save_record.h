#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ids.h"
#include "data/run_record.h"
#include "data/season_records.h"

namespace dz {

inline constexpr int kDroneIds = 50;
inline constexpr int kPetIds = 20;
inline constexpr int kLoadouts = 3;

/// An array whose first `count` elements are `first`, and the others `rest`.
template <size_t N>
constexpr std::array<int, N> filled(int rest, int first = 0, size_t count = 0) {
  std::array<int, N> values{};
  for (size_t i = 0; i < N; ++i) values[i] = i < count ? first : rest;
  return values;
}

/// A loadout. Slots hold ids or `kNone`; chapter clears fill those from 5 up.
struct PlacedChipsets {
  std::array<int, 11> chipsets{0, 1, 2, 7, 6, kNone, kNone, kNone, kNone, kNone, kNone};

  UnknownKeys unknown_keys;
  DZ_FIELDS(chipsets)
};

struct PlacedHChipsets {
  std::array<int, 3> hchipsets{kNone, kNone, kNone};

  UnknownKeys unknown_keys;
  DZ_FIELDS(hchipsets)
};

struct PlacedDrones {
  std::array<int, 3> drones{kNone, kNone, kNone};

  UnknownKeys unknown_keys;
  DZ_FIELDS(drones)
};

/// What a new record holds in the three drone sets that are never selected.
inline constexpr PlacedDrones kUnusedDroneSet{{100, 100, 100}};

/// Everything that is kept about a player, with a new player's values. Equipment is in arrays by id: `_plus` is the
/// enhancement level, `_grade` is `kNone` until the item is owned, `_cnt` counts spare copies. Dates are
/// `DateTime::text()` of the network clock, and empty for never.
struct PlayerData {
  std::string user_id;
  Player1Data player1_data;  ///< The checkpoint of the run in progress.
  int64_t datachip = 1000;
  int ruby = 10;
  int germanium = 0;  ///< Only in older saves; the live count is `germanium_count()`.
  int carbon = 0;     ///< Only in older saves; the live count is `carbon_count()`.
  int battery = 30;
  int onyx = 0;
  int gacha_cnt = 0;    ///< Chipset draws made.
  int d_gacha_cnt = 0;  ///< Drone draws made.

  std::array<PlacedChipsets, kLoadouts> placed_chipsets{};
  std::array<PlacedHChipsets, kLoadouts> placed_hchipsets{};
  std::array<int, kChipsetIds> chipset_plus{};
  std::array<int, kChipsetIds> chipset_grade = filled<kChipsetIds>(kNone, 0, 10);
  std::array<int, kChipsetIds> chipset_cnt{};
  std::array<int, kChipsetIds> chipset_extra = filled<kChipsetIds>(kNone);  ///< Index of `GameInform::mod_option`.
  int current_placed_chipset = 0;
  int current_placed_hchipset = 0;
  int current_ready_chipset_sort = 0;

  /// The last three sets are the loadouts. An older save has only those, until the lobby widens it.
  std::vector<PlacedDrones> placed_drones{kUnusedDroneSet, kUnusedDroneSet, kUnusedDroneSet, {}, {}, {}};
  std::array<int, kDroneIds> drone_plus{};
  std::array<int, kDroneIds> drone_grade = filled<kDroneIds>(kNone);
  std::array<int, kDroneIds> drone_cnt{};
  int current_placed_drone = kFirstDroneLoadout;
  int current_ready_drone_sort = 0;

  std::array<int, kLoadouts> placed_pets = filled<kLoadouts>(kNone);
  std::array<int, kPetIds> pet_plus{};
  std::array<int, kPetIds> pet_grade = filled<kPetIds>(kNone);
  std::array<int, kPetIds> pet_cnt{};
  int current_placed_pet = 0;
  int current_ready_pet_sort = 0;

  /// 0: locked. Otherwise the best wave reached: 1 when just opened, the number of waves once cleared.
  std::array<int, 50> epic_opened{1};
  std::array<int, 300> chapter_opened{1};
  std::array<int, 300> chapter_defeat_cnt{};
  std::array<int, 30> stat_level{};
  std::array<int, 30> achieve_reward_index{};  ///< Steps claimed, by `ACHIEVE_ID`.
  std::array<int, 30> achieve_current_cnt{};
  std::array<bool, 10> growth_fund_get_flag{};
  std::array<bool, 10> growth2_fund_get_flag{};
  std::array<bool, 10> growth3_fund_get_flag{};
  std::array<int, 3> daily_shop_target = filled<3>(kNone);  ///< `kNone` first: not drawn yet.
  std::array<bool, 3> daily_shop_get_flag{};

  int current_survival_bg = 0;
  int current_gemmine = 0;
  int current_chapter = 0;
  int current_epic = 0;
  int current_farming_dungeon = 0;
  int current_novice_quest = kNone;
  int current_epic_quest = 0;
  int daily_reward_index = 0;   ///< The login day last claimed, from 1.
  int daily_reward_cnt = 0;     ///< Login claims today.
  int daily_recharge_cnt = 0;   ///< Free energy refills today.
  int daily_recharge_cnt2 = 0;  ///< Energy refills bought today.
  int login_cnt = 0;            ///< Gem-mine results claimed today.
  int survival_cnt = 0;         ///< Survival runs started today.
  int novice_present = 0;       ///< Free beginner draws taken.
  int change_chipset_cnt = 0;
  int change_drone_cnt = 0;
  int tut_state = 0;  ///< 1 once the tutorial is finished or skipped.
  int dazevez_version = 0;
  int current_skin = kNone;
  int fail_cnt = 0;
  int pad_type = 1;
  int login_state = 0;  ///< The last provider seen: 0 none, 1 Google, 2 Apple.
  int play_cnt = 0;
  int highest_survival_score = 0;
  std::string app_version;  ///< Of the game that last wrote the record.
  std::vector<MySeason> seasonList;
  std::vector<int> gacha_numbers;  ///< Rolled ahead, so that a restart cannot change a draw.
  std::vector<int> gacha_numbers2;

  std::string got_reward_date_monthly_premium;
  std::string target_battery_charge_time;  ///< When the next energy point is due.
  std::string saved_date;                  ///< Of the last login reward.
  std::string saved_date2;                 ///< Of the last daily reset.

  std::string language_code;
  int musicVol = 3;
  int soundVol = 3;
  bool musicOn = true;
  bool soundOn = true;
  bool statusOn = true;   ///< Damage numbers.
  bool vibrateOn = true;  ///< Camera shake.
  bool pushOn = true;
  bool vpadOn = true;
  bool epic_flag = false;
  int play_type = PLAY_TYPE::CHAPTER;
  bool did_review = false;
  bool did_farhollow = false;  ///< The reward for looking at our other game was taken.
  /// The store fell below the cap while the network's clock was untrusted: its wait begins once the clock is trusted,
  /// whatever `target_battery_charge_time` says.
  bool battery_waits_for_clock = false;
  /// What a newer version wrote that this one does not read, which goes back with every save.
  UnknownKeys unknown_keys;

  /// The selected loadouts.
  auto& current_chipsets() { return placed_chipsets[current_placed_chipset].chipsets; }
  const auto& current_chipsets() const { return placed_chipsets[current_placed_chipset].chipsets; }
  auto& current_hchipsets() { return placed_hchipsets[current_placed_hchipset].hchipsets; }
  const auto& current_hchipsets() const { return placed_hchipsets[current_placed_hchipset].hchipsets; }
  auto& current_drones() { return placed_drones[current_drone_set()].drones; }
  const auto& current_drones() const { return placed_drones[current_drone_set()].drones; }
  int& current_pet() { return placed_pets[current_placed_pet]; }
  int current_pet() const { return placed_pets[current_placed_pet]; }
  /// Index of `placed_drones`; 0 for the selector of an older save.
  size_t current_drone_set() const {
    if (current_placed_drone < kFirstDroneLoadout) return 0;
    return placed_drones.size() - kLoadouts + (current_placed_drone - kFirstDroneLoadout);
  }

  int& germanium_count() { return drone_grade[kGermaniumSlot]; }
  int germanium_count() const { return drone_grade[kGermaniumSlot]; }
  int& carbon_count() { return drone_grade[kCarbonSlot]; }
  int carbon_count() const { return drone_grade[kCarbonSlot]; }

  DZ_FIELDS(user_id, player1_data, datachip, ruby, germanium, carbon, battery, onyx, gacha_cnt, d_gacha_cnt,
            placed_chipsets, placed_hchipsets, chipset_plus, chipset_grade, chipset_cnt, chipset_extra,
            current_placed_chipset, current_placed_hchipset, current_ready_chipset_sort, placed_drones, drone_plus,
            drone_grade, drone_cnt, current_placed_drone, current_ready_drone_sort, placed_pets, pet_plus, pet_grade,
            pet_cnt, current_placed_pet, current_ready_pet_sort, epic_opened, chapter_opened, chapter_defeat_cnt,
            stat_level, achieve_reward_index, achieve_current_cnt, growth_fund_get_flag, growth2_fund_get_flag,
            growth3_fund_get_flag, daily_shop_target, daily_shop_get_flag, current_survival_bg, current_gemmine,
            current_chapter, current_epic, current_farming_dungeon, current_novice_quest, current_epic_quest,
            daily_reward_index, daily_reward_cnt, daily_recharge_cnt, daily_recharge_cnt2, login_cnt, survival_cnt,
            novice_present, change_chipset_cnt, change_drone_cnt, tut_state, dazevez_version, current_skin, fail_cnt,
            pad_type, login_state, play_cnt, highest_survival_score, app_version, seasonList, gacha_numbers,
            gacha_numbers2, got_reward_date_monthly_premium, target_battery_charge_time, saved_date, saved_date2,
            language_code, musicVol, soundVol, musicOn, soundOn, statusOn, vibrateOn, pushOn, vpadOn, epic_flag,
            play_type, did_review, did_farhollow, battery_waits_for_clock)
};

}  // namespace dz
