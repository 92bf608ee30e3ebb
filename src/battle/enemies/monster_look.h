#pragma once

#include "engine/render/drawable.h"

namespace dz {

class Animator;
class BarRenderer;
class EnemyMonster;

/// What is seen of a monster: its rig, its tints and its hit-point bar. It reads the monster's state only when it is
/// drawn.
class MonsterLook : public Drawable {
 public:
  /// `node` is the monster's.
  MonsterLook(Node& node, const EnemyMonster& monster);

  Animator& my_anim;
  /// The part that leaves the ground in a jump.
  Node& lift;

  /// Fires a trigger, and returns the length of the state that it is in then.
  float play(std::string_view trigger);
  void set_walking(bool walking);
  void face(bool left);
  bool faces_left() const { return left_; }
  /// Where shots leave, in the world.
  Vec2 muzzle() const;
  /// Null when the rig has no such part.
  Node* part(std::string_view name) const { return lift.find(name); }

  void show_hp_bar(bool shown);
  void set_hp_fill(float share);
  /// The red flash of a hit.
  void SwitchColor();
  /// Plays the death, stretched over `seconds`.
  void die(float seconds);
  void vanish() { figure_.hide(); }

  void before_draw() override;

 private:
  Color base_tint() const;
  const Material* base_material() const;

  const EnemyMonster& monster_;
  Node& figure_;
  BarRenderer& hp_bar_;
  Node* snore_ = nullptr;
  double flashed_at_ = -1;
  bool left_ = false;
  bool walking_ = false;
};

}  // namespace dz
