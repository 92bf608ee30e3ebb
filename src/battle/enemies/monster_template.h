#pragma once

#include <string>
#include <vector>

#include "data/ids.h"
#include "platform/fields.h"

namespace dz {

/// What a monster's design record does not say about its body.
struct MonsterTemplate {
  float radius = 0;
  /// The speed that it gains every five seconds.
  float time_move_up_amount = 0;
  /// Of the harmful ring that it carries; 0 for none.
  float aura_radius = 0;
  bool elite_flag = false;
  bool no_headshot_flag = false;
  bool fast_recovery = false;
  bool illusion_flag = false;
  /// Neither moves nor is pushed.
  bool rooted = false;
  int split_count = 0;

  DZ_FIELDS(radius, time_move_up_amount, aura_radius, elite_flag, no_headshot_flag, fast_recovery, illusion_flag,
            rooted, split_count)
};

struct MonsterTemplates {
  std::vector<MonsterTemplate> monsters;
  std::vector<MonsterTemplate> bosses;
  /// The entry of `bosses` on each chapter's card.
  std::vector<int> chapter_boss;

  const MonsterTemplate& of(int id) const { return id < kFirstBossId ? monsters.at(id) : bosses.at(id - kFirstBossId); }

  DZ_FIELDS(monsters, bosses, chapter_boss)
};

/// Throws `ContentError`.
MonsterTemplates load_monster_templates(const std::string& assets);

}  // namespace dz
