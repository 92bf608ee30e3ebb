#pragma once

#include "battle/actors/chipset_live_data.h"
#include "engine/physics/body.h"
#include "engine/scene/node.h"

// The weapons that work by touch.

namespace dz {

class EnemyMonster;
class PlayManager;
class Player1;

/// A body that hurts each monster that enters it: a flame, a field, a disk, a strike or a blast.
class BulletCircle : public Component {
 public:
  /// `shape` gives only the size. `impact` is the kind of its hit effect, or 0.
  BulletCircle(Node& node, PlayManager& play, BodyDef shape, int impact = 0);

  /// Above 0: everything inside is hit again that often, in seconds. Set it before the node is shown.
  float pulse = 0;

  /// With an `m_period` above 0 it hides after that many seconds, fading at the end. The record must outlive its use.
  void init_bullet(float m_period, ChipsetLiveData& m_chipset_live_data, Player1* m_player1);

  void on_enable() override;
  void update(float dt) override;
  void on_trigger_enter(Body& other) override;

 private:
  Routine col2d_on_off_loop(float wait);

  PlayManager& _pM;
  Body& my_col2d;
  int impact_num;
  Ref<Player1> player1;
  const ChipsetLiveData* my_chipset_live_data = nullptr;
  /// As the record was when it was armed.
  ChipsetLiveData armed_;
  float stun_time = 0;
  float life_ = 0;
};

/// The area of a black hole, which pulls, or of a gas cloud, which keeps hurting. Bosses are immune to both.
class BlackHole : public Component {
 public:
  BlackHole(Node& node, float radius, bool pulls);

  /// Damage a tick.
  int sec_dmg = 0;

  void update(float dt) override;
  void on_disable() override { enemy_monster_list.clear(); }
  void on_trigger_enter(Body& other) override;
  void on_trigger_exit(Body& other) override;

 private:
  RefList<EnemyMonster> enemy_monster_list;
  bool hole_flag;
  /// It carries over from one use to the next.
  float hole_strong = 0;
  float c_time = 0;
};

/// Spins its node, whose children form a ring.
class RotationCircle : public Component {
 public:
  RotationCircle(Node& node, float radius, bool upright) : Component(node), radius_(radius), child_ro_fixed(upright) {}

  /// The smaller, the faster: it turns 150 / `ro_speed` degrees a second.
  float ro_speed = 1;

  /// Makes a new `ro_speed` take effect.
  void refresh_ro_eular();

  /// Puts a child at one of `places` evenly spaced points, facing outward.
  void place(Node& child, int index, int places) const;
  /// Shows the first `count` children, evenly spaced, and hides the rest; with none, it hides itself.
  void lay_out(int count);

  void on_enable() override { refresh_ro_eular(); }
  void update(float dt) override;

 private:
  float radius_;
  /// The children stay upright.
  bool child_ro_fixed;
  /// Degrees a second.
  float ro_eular = 0;
};

/// A shield that ends the enemy bullets it touches.
class ProtectCircle : public Component {
 public:
  ProtectCircle(Node& node, float radius);
  void on_trigger_enter(Body& other) override;
};

/// The field of a repair station or of a speed pad. It lets go of the robot when it disappears.
class HealingField : public Component {
 public:
  enum class Kind { healing, moving };
  HealingField(Node& node, float radius, Kind kind);

  /// Hit points a second, or percent of speed.
  float healing_value = 1;

  void on_trigger_enter(Body& other) override;
  void on_trigger_exit(Body& other) override;

 private:
  Kind type;
};

}  // namespace dz
