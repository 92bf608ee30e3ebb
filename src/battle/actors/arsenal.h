#pragma once

#include <memory>
#include <optional>

#include "battle/actors/chipset_live_data.h"
#include "battle/actors/shot_templates.h"

namespace dz {

class Companions;
class PlayManager;
class Player1;

/// A straight shot.
struct Shot {
  int kind = 0;
  /// The kind of its hit effect.
  int impact = kind;
  Vec2 from{0, 0};
  float angle = 0;
  float speed = 20;
  /// Seconds of flight; 0 for as long as it takes.
  float period = 0;
};

/// What fights on the robot's side and outlives any one robot: the pools of shots and effects, the turrets and the
/// companions. It also raises the robot's step dust.
class Arsenal : public Component {
 public:
  /// `node` is a child of the battle's world. Nothing of `play` but its `game` may be used until the first frame.
  Arsenal(Node& node, PlayManager& play);
  ~Arsenal() override;

  /// The robot's chipset records. They are kept here because its shots and turrets go on after it has fallen.
  ChipsetRecords chipset_live_data;

  /// A new robot at the origin of the battle's world, waiting for its `initPlayer1`.
  Player1& make_robot();
  /// Destroys the turrets and gives every shot and effect back to its pool.
  void clear();
  /// Stops or restarts what does not follow the time scale.
  void set_pause(bool paused);

  Companions& companions() const { return *companions_; }
  void drone_hide();
  void pet_hide();
  void interceptor_hide();

  /// A shot, a muzzle flash or a hit effect, placed and shown; null for a kind that has none, or when refused.
  Node* get_pbullet(int m_target, Vec2 m_pos, float m_eular = 0);
  Node* get_pbullet_m(int m_target, Vec2 m_pos, float m_eular);
  Node* get_pbullet_i(int m_target, Vec2 m_pos);

  /// Each of these launches and arms one shot. The record must outlive it, and the robot may be null.
  void shoot(const Shot& shot, ChipsetLiveData& live, Player1* robot);
  void shoot_guided(const Shot& shot, ChipsetLiveData& live, Player1* robot);
  /// A strike is dropped while all of its kind are in the air.
  void drop_bomb(Vec2 position, ChipsetLiveData& live, Player1& robot);
  void call_lightning(Vec2 position, ChipsetLiveData& live, Player1& robot);
  void place_turret(Vec2 position, ChipsetLiveData& live, Player1& robot);

  /// The shots of a kind that has them, for those who count or watch them.
  const Pool& shots(int kind) const { return *p_bullet_group_tr[kind]; }

  /// Draws a sniper's streak behind a shot.
  void trace(Node& shot);
  void show_heal_effect(Vec2 position) { healing_effect_group_tr.take_if_free(position); }

 private:
  using Pools = std::array<std::optional<Pool>, ShotKind::kCount>;

  void StepEffectLoop();
  void make_room_for_drill();

  PlayManager& _pM;
  Pools p_bullet_group_tr;
  Pools p_bullet_m_group_tr;
  Pools p_bullet_i_group_tr;
  Pool bombarding_group_tr;
  Pool call_lightning_group_tr;
  Pool healing_effect_group_tr;
  Pool step_effect_ptr;
  Pool tracers_;
  Node& turret_ptr;
  std::unique_ptr<Companions> companions_;
};

}  // namespace dz
