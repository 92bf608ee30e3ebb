/*
 * Fits a monster with the nodes that its attacks switch on later. build_gear makes the holder
 * first, adds what the monster's type and aura call for, then walks the skill slots so that each
 * brings its own pieces. Pieces that several skills share are made once. The two radius functions
 * also size the warnings shown before a skill strikes, so mark and effect agree.
 */
#include "battle/enemies/monster_gear.h"

#include "battle/enemies/enemy_effects.h"
#include "battle/enemies/enemy_monster.h"
#include "battle/enemies/hazards.h"
#include "battle/enemies/telegraphs.h"
#include "battle/enemies/turret1_e.h"

namespace dz {
namespace {

constexpr float kExplosionRadius = 1.6f;

void add_skill_gear(MonsterGear& gear, EnemyMonster& monster, int skill_type) {
  const float radius = monster.traits.radius;
  const auto add_child = [&](const char* name) -> Node& { return gear.holder->add_child(name, false); };
  // Jumps, teleports and vacuums share one ring, made by whichever of their slots comes first.
  const auto need_ring = [&] {
    if (!gear.ring) gear.ring = &add_warning_ring(*gear.holder, radius);
  };
  const auto need_shockwave = [&] {
    if (gear.shockwave) return;
    gear.shockwave = &add_child("shockwave").add<Blast>(monster._pM, shockwave_radius(monster), Blast::Look::quake);
  };

  switch (skill_type) {
    case MONSTER_SKILL_TYPE::CHARGE:
    case MONSTER_SKILL_TYPE::CHARGE_CHASE:
    case MONSTER_SKILL_TYPE::CHARGE_TORNADO:
      gear.dash_lane = &add_warning_lane(*gear.holder, radius * 1.8f);
      // An ordinary monster's dash adds no shockwave, so gear.shockwave may still be null on a
      // monster that dashes.
      if (monster.is_boss() || monster.traits.elite_flag) need_shockwave();
      break;
    case MONSTER_SKILL_TYPE::JUMP_ATTACK:
      need_ring();
      need_shockwave();
      break;
    case MONSTER_SKILL_TYPE::TELEPORT:
      need_ring();
      break;
    case MONSTER_SKILL_TYPE::BEAM:
      gear.beam = &add_child("beam").add<EnemyBeam>(monster._pM, monster.is_boss() ? Vec2{16, 1.5f} : Vec2{9, 0.7f});
      break;
    case MONSTER_SKILL_TYPE::VACCUM:
      need_ring();
      gear.vacuum = &add_child("vacuum");
      gear.vacuum->add<Vacuum>(monster._pM, vacuum_radius(monster));
      break;
    case MONSTER_SKILL_TYPE::INVINCIBLE:
      gear.invincible_effect_obj = &add_child("shield");
      build_shield(*gear.invincible_effect_obj, radius * 1.55f);
      break;
    default:
      break;
  }
}

}  // namespace

// The reach counts from the body's edge: an ordinary monster of radius 0.5 gets 1.55, a boss of
// radius 1 gets 2.4.
float shockwave_radius(const EnemyMonster& monster) {
  return monster.traits.radius + (monster.is_boss() ? 1.4f : 1.05f);
}
float vacuum_radius(const EnemyMonster& monster) { return monster.is_boss() ? 6 : 4; }

MonsterGear build_gear(EnemyMonster& monster) {
  MonsterGear gear{.holder = &monster.node().add_child("gear")};
  const int type = monster.my_monster_inform.type;
  if (type == MONSTER_TYPE::SUITSIDE_BOMB) {
    Node& node = monster.node().add_child("explosion", false);
    gear.explosion = &node.add<Blast>(monster._pM, kExplosionRadius, Blast::Look::fire);
    // The ring takes the blast's own radius, so the two must change together.
    WarningRing& reach = add_warning_ring(*gear.holder, kExplosionRadius);
    reach.node().tint.a = 0.4f;
    reach.warn(0);
  }
  if (type == MONSTER_TYPE::ETURRET) gear.turret = &gear.holder->add<Turret1_e>(monster);
  if (monster.traits.aura_radius > 0) gear.aura = &add_aura(*gear.holder, monster._pM, monster.traits.aura_radius);
  for (const MonsterSkills::Slot& slot : monster.skills.my_skills) add_skill_gear(gear, monster, slot.skill.type);
  return gear;
}

}  // namespace dz
