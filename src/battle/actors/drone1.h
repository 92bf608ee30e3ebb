#pragma once

#include "battle/actors/chipset_live_data.h"
#include "engine/scene/node.h"

namespace dz {

class Animator;
class Beam;
class PlayManager;
class Player1;

constexpr bool is_orbiting(int drone_id) {
  return is_one_of(drone_id, DRONE_ID::ORBIT, DRONE_ID::ORBIT2, DRONE_ID::ORBIT_ICE);
}

/// A new child of `parent` that shows a hovering drone. Its animator has the trigger "atk".
Node& add_drone_figure(Node& parent, int drone_id);

/// Moves a companion a frame's share of the way to its place beside the robot, and turns its figure the way it
/// travels or, once it is within `near` of that place, the way the robot faces.
void follow_robot(Node& companion, Node& figure, const Player1& robot, Vec2 place, float near, float dt);

/// One drone. It follows the robot and shoots, beams, heals or drops medikits; an orbiting one joins the robot's
/// rings instead, and a passive one only follows.
class Drone1 : public Component {
 public:
  Drone1(Node& node, PlayManager& play, int id);

  /// `m_index` is its slot in the set; the last two are its place among the orbiting drones and their number.
  void init_drone(Player1& m_p1, int m_index, int m_circle_index, int m_circle_cnt);
  void show_attack();

  void update(float dt) override;

 private:
  void act();
  void shoot();
  void fireBullet(Vec2 from, float angle);
  void drop_medikit();
  void drive_beam(float dt);
  void face(Vec2 point);

  PlayManager& _pM;
  const int drone_index;
  Node& figure_;
  Animator& animator_;
  Node& spell_effect_obj;
  Beam* d_beam = nullptr;
  Ref<Player1> player1;
  ChipsetLiveData chipset_live_data;
  /// From a robot that faces right.
  Vec2 place_{0, 0};
  float drone_timer = 0;
  /// For so many more seconds it keeps facing what it shot at.
  float aiming_ = 0;
  float aim_x_ = 1;
};

}  // namespace dz
