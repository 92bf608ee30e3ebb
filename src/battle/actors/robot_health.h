#pragma once

#include "engine/scene/node.h"

namespace dz {

class BarRenderer;
class HealingField;
class Player1;
class WorldText;

/// The robot's hit-point bar, and everything that heals it. Nothing heals a robot that has fallen.
class RobotHealth {
 public:
  explicit RobotHealth(Player1& robot);

  /// 0 for a small medikit and 1 for a big one.
  void medikit_event(int type);
  /// Hit points, raised by the robot's `heal_buff`.
  void healing_event(float amount);
  /// A share of the maximum.
  void healing_per(float share);
  void life_stolen_event(int damage, float share);

  void insert_healing_field_data(HealingField& field);
  void remove_healing_field_data(const HealingField& field);

  void refreshHP();
  void show_bar(bool shown) { bar_.set_active(shown); }
  void update(float dt);

 private:
  /// Returns how many it took to.
  float restore(float hit_points);
  void heal(float hit_points);
  void regenerate(float dt);

  Player1& robot_;
  Node& bar_;
  BarRenderer& hp_fill;
  WorldText& hp_text;
  RefList<HealingField> belong_healing_fields;
  float repair_timer = 0;
  float dmg_delay = 0;
  int shown_hp_ = -1;
};

}  // namespace dz
