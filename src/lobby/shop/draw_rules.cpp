/*
 * Decides what comes out of a box and books it in the save. The item is picked at random, while
 * its draw grade comes from a number taken from one of the queues of the data manager and compared
 * with the odds. Rolling leaves the draw counters alone and crediting raises them, so each draw
 * must be credited before the next is rolled.
 */
#include "lobby/shop/draw_rules.h"

#include "data/data_manager.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace dz {
namespace {

// Splits the chipset ids: the chipset box stays below it, and the hchipset box starts at it.
constexpr int kFirstHChipset = 32;
constexpr int kBoxedHChipsets = 8;
constexpr int kBoxedDrones = 12;

/// The draw that a new player gets in place of `drawn`.
IdAmount with_fixed_first_draws(IdAmount drawn, const GameInform& rules, int abcd_gacha_good, int gacha_cnt) {
  const std::array lists{&rules.first_fixed_chipset_1, &rules.first_fixed_chipset_2, &rules.first_fixed_chipset_3};
  if (abcd_gacha_good < 1 || abcd_gacha_good > count_of(lists)) return drawn;
  const std::vector<IdAmount>& list = *lists[abcd_gacha_good - 1];
  if (gacha_cnt < 0 || gacha_cnt >= count_of(list)) return drawn;
  const IdAmount fixed = list[gacha_cnt];
  // An entry with id 0 and amount 0 counts as blank and leaves the random draw in place. {0, 1} is
  // a real entry.
  return fixed.id > 0 || fixed.amount >= 1 ? fixed : drawn;
}

int get_random_grade(DataManager& data) { return draw_grade(kShopOdds, data.get_gacha_num()); }
// The hchipset box and both farming boxes take from this one queue, so a draw from one moves the
// others on.
int get_random_grade_h(DataManager& data) { return draw_grade(kShopOdds, data.get_gacha_num2()); }
int get_random_grade_f(DataManager& data) { return draw_grade(kFarmingOdds, data.get_gacha_num2()); }

}  // namespace

// With odds of 71, 22 and 7, the numbers 0 to 70 give grade 0, 71 to 92 grade 1, and 93 to 99
// grade 2.
int draw_grade(const Odds& odds, int number) { return number < odds[0] ? 0 : number < odds[0] + odds[1] ? 1 : 2; }

int chipset_pool_size(int latest_chapter, int gacha_cnt) {
  // Every ten draws add an id: chapter 5 after 30 draws gives 5 + 3 + 10 = 18, so ids 0 to 17.
  return std::min(latest_chapter + gacha_cnt / 10 + 10, kFirstHChipset);
}

IdAmount roll_draw(BoxKind kind, DataManager& data, Random& random, int abcd_gacha_good) {
  const PlayerData& save = data.myPlayerData;
  const GameInform& rules = data.data_so.gameInform;
  const auto farm = [&]() -> const FarmingItems& { return rules.farming_items[save.current_farming_dungeon]; };
  switch (kind) {
    case BoxKind::chipset: {
      const int pool = chipset_pool_size(data.get_latest_opened_chapter(), save.gacha_cnt);
      // Rolled even when a fixed draw then replaces it, so the queue moves on either way.
      const IdAmount drawn{random.integer(0, pool), get_random_grade(data)};
      return with_fixed_first_draws(drawn, rules, abcd_gacha_good, save.gacha_cnt);
    }
    case BoxKind::hchipset:
      return {random.integer(kFirstHChipset, kFirstHChipset + kBoxedHChipsets), get_random_grade_h(data)};
    case BoxKind::drone:
      return {random.integer(0, kBoxedDrones), get_random_grade(data)};
    case BoxKind::farming_chipset:
      return {farm().farming_chips[random.integer(0, 2)], get_random_grade_f(data)};
    case BoxKind::farming_drone:
      return {farm().farming_drone, get_random_grade_f(data)};
  }
  return {};
}

void credit_draw(BoxKind kind, DataManager& data, IdAmount draw) {
  PlayerData& save = data.myPlayerData;
  const bool drone = holds_drones(kind);
  int& grade = drone ? save.drone_grade[draw.id] : save.chipset_grade[draw.id];
  int& copies = drone ? save.drone_cnt[draw.id] : save.chipset_cnt[draw.id];
  // Chipsets of every box count in `gacha_cnt`, so farming draws also widen the chipset pool and
  // move the place in the fixed lists.
  int& draws = drone ? save.d_gacha_cnt : save.gacha_cnt;
  // A negative grade marks an item not yet owned. It becomes 0, and a grade already reached stays.
  grade = std::max(grade, 0);
  // `amount` is the draw grade here and must be 0 to 2: grade 2 adds 7 copies.
  copies = saturating_add(copies, kCopiesOfDraw[draw.amount]);
  draws = saturating_add(draws, 1);
}

}  // namespace dz
