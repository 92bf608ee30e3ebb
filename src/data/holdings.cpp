/*
 * Compares two save records by what they are worth to the player: a copy of each has the fields
 * that do not count reset, and the JSON texts of the copies are compared.
 */
#include "data/holdings.h"

#include "data/record_json.h"

namespace dz {
namespace {

// Resetting to the defaults of a fresh record makes such a field equal on both sides, whatever it
// held. The pack lets one call take members of different types.
template <class... Fields>
void forget(PlayerData& record, Fields... fields) {
  const PlayerData none;
  ((record.*fields = none.*fields), ...);
}

// Takes its record by value, so the caller's stays as it was. A new field that changes without
// gain or loss must be listed here, or it will make records differ.
PlayerData holdings_of(PlayerData record) {
  using P = PlayerData;
  forget(record, &P::user_id, &P::app_version, &P::player1_data);
  forget(record, &P::got_reward_date_monthly_premium, &P::target_battery_charge_time, &P::saved_date, &P::saved_date2,
         &P::daily_reward_cnt, &P::daily_recharge_cnt, &P::daily_recharge_cnt2, &P::login_cnt, &P::survival_cnt,
         &P::daily_shop_target, &P::daily_shop_get_flag, &P::battery, &P::battery_waits_for_clock);
  forget(record, &P::play_cnt, &P::fail_cnt, &P::chapter_defeat_cnt, &P::gacha_cnt, &P::d_gacha_cnt, &P::gacha_numbers,
         &P::gacha_numbers2);
  forget(record, &P::language_code, &P::musicVol, &P::soundVol, &P::musicOn, &P::soundOn, &P::statusOn, &P::vibrateOn,
         &P::pushOn, &P::vpadOn, &P::pad_type, &P::login_state, &P::did_review, &P::epic_flag, &P::play_type);
  forget(record, &P::placed_chipsets, &P::placed_hchipsets, &P::placed_drones, &P::placed_pets,
         &P::current_placed_chipset, &P::current_placed_hchipset, &P::current_placed_drone, &P::current_placed_pet,
         &P::current_ready_chipset_sort, &P::current_ready_drone_sort, &P::current_ready_pet_sort,
         &P::current_survival_bg, &P::current_gemmine, &P::current_chapter, &P::current_epic,
         &P::current_farming_dungeon, &P::current_skin);
  return record;
}

}  // namespace

bool hold_the_same(const PlayerData& one, const PlayerData& other) {
  return to_json_text(holdings_of(one)) == to_json_text(holdings_of(other));
}

}  // namespace dz
