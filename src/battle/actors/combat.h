#pragma once

#include <limits>

#include "battle/enemies/enemy_monster.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/flow/play_manager.h"

// What every weapon needs: a target, and the roll of a hit.

namespace dz {

struct ChipsetLiveData;

struct Target {
  EnemyMonster* monster = nullptr;
  float distance = std::numeric_limits<float>::infinity();
};

/// Neither hidden nor an illusion.
inline bool in_plain_sight(const EnemyMonster& monster) { return !monster.hide_flag && !monster.illusion_flag; }

/// A target lasts until its body has gone. That of a registered boss never goes, so there its death counts.
inline bool target_gone(const Ref<EnemyMonster>& monster) {
  return !monster || (monster->boss_flag && monster->die_flag);
}

/// The living monster nearest to `from` that `accepts` takes; the earlier of two that are as near.
template <class Accepts>
Target nearest_monster(const PlayManager& play, Vec2 from, Accepts accepts) {
  Target nearest;
  for (EnemyMonster& monster : play.spawner().spawned_enemy) {
    if (!accepts(monster)) continue;
    const Vec2 gap = monster.p1_targeting_position() - from;
    if (const float squared = dot(gap, gap); squared < nearest.distance) nearest = {&monster, squared};
  }
  nearest.distance = std::sqrt(nearest.distance);
  return nearest;
}

/// The monster that a body belongs to, or null.
EnemyMonster* monster_of(const Body& body);

/// Whether a draw of a whole number from 0 to 99 falls below `percent`.
inline bool chance(Random& random, float percent) { return static_cast<float>(random.integer(0, 100)) < percent; }

/// A hit of `damage` that is critical at the record's rate, and is credited to its chipset.
Hit roll_hit(Random& random, const ChipsetLiveData& live, int damage);

/// A stunning discharge into a monster, from which the robot, if there is one, steals life.
void shock(EnemyMonster& monster, const ChipsetLiveData& live, Player1* robot);

}  // namespace dz
