#pragma once

#include "battle/actors/chipset_live_data.h"
#include "engine/scene/node.h"

namespace dz {

class Animator;
class BarRenderer;
class EnemyMonster;
class LightningArc;
class PlayManager;
class Player1;

/// A turret or a decoy that the robot has placed. It folds away when its time, or a decoy's hit points, run out.
class Turret1 : public Component {
 public:
  /// Builds the turret of the record's type on `node`. The record must outlive it; the robot need not.
  Turret1(Node& node, ChipsetLiveData& m_chipset_live_data, Player1& m_p1);

  /// Only a decoy is any the worse for it.
  void dmg_event(int m_damage);

  void update(float dt) override;
  void on_trigger_enter(Body& other) override;

 private:
  int type() const { return chipset_live_data.chipset_type; }
  bool is_decoy() const { return is_one_of(type(), CHIPSET_TYPE::TURRET_AGGRO, CHIPSET_TYPE::TURRET_DECOY); }
  bool within_earshot() const;

  /// Adds what its type works with.
  void init_turret(const Player1& m_p1);
  void add_field();
  /// Lays out the ring of a beam turret.
  void refreshCircleBullet();
  void DestroyMe() { node().destroy(); }
  void wear_out(float dt);
  void taunt();
  void aim_and_fire(float dt);
  void fireBullet(float angle);
  void discharge(EnemyMonster& target);
  Routine SwitchColor();

  PlayManager& _pM;
  Ref<Player1> player1;
  ChipsetLiveData& chipset_live_data;
  Node& figure_;
  Animator& animator_;
  BarRenderer& hp_fill;
  /// Null where its rig has none.
  Node* weapon_tr;
  Node* muzzle_;
  LightningArc* tesla_lightning = nullptr;
  float life_timer;
  float chipset_timer = 0;
  float current_hp = 0;
  float max_hp = 0;
};

}  // namespace dz
