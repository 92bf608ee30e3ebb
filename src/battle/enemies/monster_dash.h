#pragma once

#include "data/stage_records.h"
#include "engine/scene/node.h"

namespace dz {

class EnemyMonster;

/// A monster's dashes: straight at a marker or after its target, and one after another if the skill says so.
class MonsterDash {
 public:
  explicit MonsterDash(EnemyMonster& monster) : monster_(monster) {}

  /// A dash is under way, at this many times its speed and with this contact damage.
  bool charge_flag = false;
  float charge_speed = 1;
  int charge_dmg = 0;

  /// `skill` must outlast the dashes.
  void start(const MonsterSkillInform& skill, int damage);
  /// Where a straight dash leads; null otherwise.
  const Node* marker() const { return target_pos_tr.get(); }
  /// Ends the dash with its shockwave; `arrive` then starts the next of a chain.
  void close();
  void arrive();
  void drop_marker();

 private:
  Routine charge_attack(int m_charge_dmg);
  void charge_attack_false();
  bool is_straight() const;

  EnemyMonster& monster_;
  const MonsterSkillInform* skill_ = nullptr;
  Ref<Node> target_pos_tr;
  TaskId charge_co;
  /// Dashes still to come after this one.
  int charge_cnt = 0;
};

}  // namespace dz
