/*
 * Runs a monster's timed effects from per-frame calls. `tick` drains the slow, fire, poison and
 * shield timers and sends due fire and poison damage into the monster's damage routine. `hold`
 * reports whether a stun or busy time stops it.
 */
#include "battle/enemies/monster_status.h"

#include "battle/enemies/enemy_monster.h"

namespace dz {

void DamageOverTime::set(int m_dmg, float m_time, int m_chipset_id) {
  // Must read `timer` before it is overwritten. A running effect keeps its `c_timer`, so renewing
  // it every frame neither delays nor hastens the next tick.
  if (timer <= 0) c_timer = 1;
  dmg = m_dmg;
  timer = m_time;
  chipset_id = m_chipset_id;
}

bool DamageOverTime::advance(float dt) {
  if (timer <= 0) return false;
  timer -= dt;
  c_timer += dt;
  if (c_timer <= 1) return false;
  c_timer = 0;
  return true;
}

void MonsterStatus::add_stun_time(float add_amount) {
  stun_start_pos = monster_.position();
  stun_timer = std::max(stun_timer, add_amount);
}

void MonsterStatus::tick(float dt) {
  if (slow_timer > 0) slow_timer -= dt;
  if (fire.advance(dt)) suffer(fire, Hit::kBurn);
  if (poison.advance(dt)) suffer(poison, Hit::kPoison);
  if (invincible_time > 0) {
    invincible_time -= dt;
    if (Node* effect = monster_.gear.invincible_effect_obj) effect->set_active(invincible_time > 0);
  }
}

void MonsterStatus::suffer(const DamageOverTime& harm, int dot_flag) {
  monster_.run(monster_.dmg_event_co(
      {.m_damage = harm.dmg, .m_stun_time = 0.1f, .dot_flag = dot_flag, .attack_chipset_id = harm.chipset_id}));
}

bool MonsterStatus::hold(float dt) {
  // The busy time waits while a stun runs, so a 0.5 s stun over 1 s of busy time holds for about
  // 1.5 s.
  if (stun_timer > 0) {
    monster_.node().set_position(stun_start_pos);
    stun_timer -= dt;
    return true;
  }
  if (stop_timer <= 0) return false;
  stop_timer -= dt;
  return true;
}

}  // namespace dz
