#pragma once

#include "data/stage_records.h"

// What a monster's death is worth.

namespace dz {

class Random;

/// The experience that a kill worth `exp` adds to a run that has `run_exp`. It thins out from `top_threshold` on.
int experience_for_kill(int exp, float add_datachip_buff, int run_exp, int top_threshold);

/// The state of the run that the drop rolls depend on.
struct DropOdds {
  int play_type = 0;
  bool epic = false;
  /// The worth of the rubies dropped so far: the more, the rarer every drop.
  int field_ruby_cnt = 0;
  float big_jewel_rate = 0;
  float add_medikit_buff = 0;
  float add_ruby_buff = 0;
  bool generous_medikits = false;
};

enum class Fallen { monster, summoned, boss, last_boss };
enum class Medikit { none, small, big };
enum class Loot { none, ruby, big_ruby, onyx, chipset, drone };

struct Drops {
  Medikit medikit = Medikit::none;
  Loot loot = Loot::none;
};

Drops roll_drops(const MonsterInform& monster, Fallen fallen, const DropOdds& odds, Random& random);

}  // namespace dz
