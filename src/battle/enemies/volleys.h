#pragma once

#include "data/stage_records.h"
#include "engine/scene/routine.h"

namespace dz {

class EnemyMonster;

/// How the bullets of a volley are aimed. The first five are also the skill types that fire them.
enum class VolleyType { aimed, fixed, alternating, scattered, four_way, guided, guided_from_screen, strike };

/// Volleys of bullets, each a fan.
struct MultiShot {
  VolleyType m_type = VolleyType::aimed;
  /// An `EnemyBullet`.
  int m_bullet_num = 0;
  int m_bullet_cnt = 1;
  int m_bullet_dmg = 0;
  float m_bullet_speed = 0;
  int m_fire_cnt = 1;
  float m_fire_interval = 0;
  float m_fire_angle = 0;

  static MultiShot of(const MonsterSkillInform& skill, VolleyType type, int damage);
};

/// Winds up and fires each volley in turn. Run it on the monster.
Routine fire_multiShot(EnemyMonster& monster, MultiShot shot);
/// Fires every volley at once.
void fire_multishot_func(EnemyMonster& monster, const MultiShot& shot);
/// Lobs the skill's bullets at the robot or, at a speed of 0, leaves them where the monster stands.
Routine throw_bullet(EnemyMonster& monster, MonsterSkillInform skill, int m_bullet_dmg);

}  // namespace dz
