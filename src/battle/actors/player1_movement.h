#pragma once

#include "engine/scene/node.h"

namespace dz {

class HealingField;
class PlayManager;
class Player1;

/// Walks the robot by the joystick or the keys, and keeps what hinders it.
class Player1Movement : public Component {
 public:
  Player1Movement(Node& node, PlayManager& play, Player1& robot);

  /// What pulls the robot, while it is inside a suction field.
  Ref<Node> vacuum_tr;
  float move_speed = 5;
  /// Stops all movement, once the run is won.
  bool clear_flag = false;
  /// It walked in the last physics step.
  bool move_flag = false;
  bool alive = false;
  /// Seconds left.
  float stun_timer = 0;
  float slow_timer = 0;

  void set_move_speed();
  /// Neither extends one that is running.
  void set_slow(float amount);
  void set_stun(float amount);

  void insert_moving_field_data(HealingField& field);
  void remove_moving_field_data(const HealingField& field);
  /// The percent of speed that the fields it stands in add.
  float field_bonus() const;

  void update(float dt) override;
  void fixed_update(float dt) override;

 private:
  Vec2 read_input() const;

  PlayManager& _pM;
  Player1& _p1;
  Body& rb;
  Vec2 movement{0, 0};
  RefList<HealingField> belong_moving_fields;
};

}  // namespace dz
