#pragma once

#include <array>

#include "battle/actors/robot_stats.h"
#include "engine/scene/node.h"

namespace dz {

class Animator;
class SpeechBubble;
class SpriteRenderer;

/// `ChipsetInform::weapon`
namespace Mount {
inline constexpr int kGun = 0;
inline constexpr int kBackpack = 1;
inline constexpr int kShoulder = 2;
inline constexpr int kEmitter = 3;
inline constexpr int kCount = 4;
}  // namespace Mount

/// What shows on or around the robot for as long as something lasts.
enum class Aura { invincible, overclock, slow, blind, defence_down, healing_field, moving_field, kCount };
/// What plays once.
enum class Flourish { life_stolen, terrarium, heart, mini, death, kCount };

/// The tint of everything that an overclock speeds up.
const Material& overclocked();

/// The robot's figure in its skin, with the weapons on its mounts, its auras and its speech bubble.
class RobotLooks {
 public:
  RobotLooks(Node& robot, int dazevez_skin);

  /// Shows each mount at the tier that the run levels of its chipsets add up to, and the eye of a high level.
  void refreshWeapon(const RobotBuild& build);

  /// Turns toward a movement along x; 0 changes nothing.
  void face(float x);
  bool faces_left() const { return figure_.scale().x < 0; }
  /// An offset that is given for a robot facing right, as it is now.
  Vec2 facing(Vec2 offset) const { return {faces_left() ? -offset.x : offset.x, offset.y}; }
  /// Points the gun in a direction of the world, and tells the direction it points in.
  void aim(float degrees);
  float aim() const { return angle_of(mount(Mount::kGun).world_transform().x); }

  Node& mount(int index) const { return *mounts_[index].joint; }
  /// Where its shots start.
  Node& tip(int index) const { return *mounts_[index].tip; }
  Node& eye_point() const { return *eye_pos_tr; }
  void recoil(int index);

  /// Has the booleans "alive" and "walking" and the trigger "dmg".
  Animator& body() const { return _pAnim; }
  void set_tint(Color tint) { figure_.tint = tint; }
  void show(Aura aura, bool shown);
  void hide_auras();
  void play(Flourish flourish);
  bool playing(Flourish flourish) const { return flourishes_[static_cast<size_t>(flourish)]->active(); }
  SpeechBubble& bubble() const { return bubble_; }

 private:
  struct WeaponMount {
    Node* joint;
    Node* tip;
    SpriteRenderer* weapon;
    Animator* kick;
  };

  /// Fits the weapon mounts to the joints of the skin's figure.
  void refresh_dazevez_skin(int dazevez_skin);
  void add_auras(Node& robot);
  void add_flourishes(Node& robot);

  Node& figure_;
  Animator& _pAnim;
  Node* eye_pos_tr;
  Node& eye_flare_;
  SpeechBubble& bubble_;
  std::array<WeaponMount, Mount::kCount> mounts_;
  std::array<Node*, static_cast<size_t>(Aura::kCount)> auras_;
  std::array<Node*, static_cast<size_t>(Flourish::kCount)> flourishes_;
  /// In some skins a backpack of the top tier throbs.
  bool lively_backpack_ = false;
};

}  // namespace dz
