/*
 * Finds the monster behind a body and rolls its hits from a live record.
 */
#include "battle/actors/combat.h"

#include "battle/actors/chipset_live_data.h"
#include "battle/actors/player1.h"
#include "battle/layers.h"
#include "engine/physics/body.h"

namespace dz {

EnemyMonster* monster_of(const Body& body) {
  return body.tag() == Tag::kEnemy ? body.node().get<EnemyMonster>() : nullptr;
}

Hit roll_hit(Random& random, const ChipsetLiveData& live, int damage) {
  const bool critical = random.real(0, 100) < live.crt_rate;
  // `crt_atk` is a factor: 1.5 turns 20 damage into 30.
  return {.m_damage = critical ? to_int(live.crt_atk * static_cast<float>(damage)) : damage,
          .m_critical_flag = critical,
          .attack_chipset_id = live.chipset_id};
}

void shock(EnemyMonster& monster, const ChipsetLiveData& live, Player1* robot) {
  Hit hit = roll_hit(monster.scene().random(), live, live.atk_dmg);
  hit.m_stun_time = 0.3f;
  // Life is stolen from what the monster reports as dealt, not from the damage rolled.
  const int dealt = monster.dmg_event(hit);
  if (robot) robot->life_stolen_event(dealt, live.life_stolen);
}

}  // namespace dz
