/*
 * Decides what a kill yields, from the monster's rates and the state of the run. Both rolls draw a
 * number from 0 up to a range and compare it with a buffed rate, so a wider range makes a drop
 * rarer.
 */
#include "battle/flow/drops.h"

#include "data/ids.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace dz {
namespace {

// A rate of 20 means about 20% with a range of 100, but 4% with 500. The ruby steps are tested
// before `epic`, which counts only up to 150.
float roll_range(const DropOdds& odds) {
  if (odds.play_type == PLAY_TYPE::GEM_MINE) return 100;
  if (odds.field_ruby_cnt > 300) return 500;
  if (odds.field_ruby_cnt > 200) return 400;
  if (odds.field_ruby_cnt > 150) return 300;
  return odds.epic ? 250 : 100;
}

Medikit roll_medikit(const MonsterInform& monster, const DropOdds& odds, Random& random) {
  const float range = odds.generous_medikits ? 85 : roll_range(odds);
  if (random.real(0, range) > monster.medikit_drop_rate * (1 + odds.add_medikit_buff)) return Medikit::none;
  return random.real(0, 100) <= 15 ? Medikit::big : Medikit::small;
}

Loot roll_loot(const MonsterInform& monster, Fallen fallen, const DropOdds& odds, Random& random) {
  if (fallen == Fallen::summoned) return Loot::none;
  if (odds.play_type == PLAY_TYPE::FARMING_DUNGEON) {
    if (random.real(0, 1000) >= monster.chipset_drop_rate) return Loot::none;
    return random.integer(0, 100) < 75 ? Loot::chipset : Loot::drone;
  }
  if (odds.play_type == PLAY_TYPE::SURVIVAL && monster.id > kFirstBossId) return Loot::onyx;

  // With a range of 1, the last boss drops a ruby for sure once the buffed rate reaches 1.
  const float range = fallen == Fallen::last_boss ? 1 : roll_range(odds);
  if (random.real(0, range) > monster.ruby_drop_rate * (1 + odds.add_ruby_buff)) return Loot::none;
  return random.real(0, 100) < odds.big_jewel_rate || fallen != Fallen::monster ? Loot::big_ruby : Loot::ruby;
}

}  // namespace

int experience_for_kill(int exp, float add_datachip_buff, int run_exp, int top_threshold) {
  const int credit = exp + (add_datachip_buff > 0 ? to_int(add_datachip_buff * static_cast<float>(exp) / 3.69f) : 0);
  // Below the threshold the credit is full. From there a credit of 110 becomes 55, then 27 from
  // 75,000 on, and 0 from 100,000.
  if (run_exp < top_threshold) return credit;
  if (run_exp < 75'000) return credit / 2;
  return run_exp < 100'000 ? credit / 4 : 0;
}

Drops roll_drops(const MonsterInform& monster, Fallen fallen, const DropOdds& odds, Random& random) {
  return {roll_medikit(monster, odds, random), roll_loot(monster, fallen, odds, random)};
}

}  // namespace dz
