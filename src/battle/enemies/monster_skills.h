#pragma once

#include <vector>

#include "data/stage_records.h"
#include "engine/scene/routine.h"
#include "presentation/audio_clips.h"

namespace dz {

class EnemyMonster;
class WarningRing;

/// A monster's skills: their cooldowns, and what each does when its time has come.
class MonsterSkills {
 public:
  struct Slot {
    MonsterSkillInform skill;
    /// Seconds since it was last used.
    float timer = 0;
  };

  explicit MonsterSkills(EnemyMonster& monster);

  std::vector<Slot> my_skills;
  /// A skill is under way that no other may interrupt.
  bool skill_ing = false;

  void skill_loop(float dt);

 private:
  void use(const MonsterSkillInform& skill);
  /// Runs a routine during which no other skill starts.
  void perform(Routine routine);
  Routine exclusively(Routine routine);

  Routine jump_attack(int m_dmg);
  Routine spawn_enemy(MonsterSkillInform skill);
  void begin_heal(Clip clip);
  Routine my_heal(int m_heal_amount, float m_heal_delay);
  Routine other_heal(int m_heal_amount, float m_heal_delay, float m_heal_range);
  Routine vacuum_skill(float m_target_time);
  Routine teleport_skill(float m_target_time);
  WarningRing& warn(float radius, float time);

  EnemyMonster& monster_;
};

}  // namespace dz
