#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "presentation/audio_clips.h"

namespace dz {

class PlayManager;
class WarningLane;
class WarningRing;
struct BodyDef;

/// What happens farther from the robot than this is not heard.
inline constexpr float kEarshot = 11.5f;
/// Also true when there is no robot.
bool near_robot(const PlayManager& play, Vec2 position, float range = kEarshot);

/// An area that hurts the robot and the turrets that stay in it. It adds a body of that shape to its node.
class BulletSplash_e : public Component {
 public:
  BulletSplash_e(Node& node, PlayManager& play, BodyDef shape);

  int atk_dmg = 0;
  float slow_amount = 0;
  /// Hits the robot again and again. An area that neither lasts nor slows is spent by its first hit.
  bool lasting = false;

  void set_armed(bool armed);

  void on_enable() override;
  void update(float dt) override;
  void on_trigger_stay(Body& other) override;

 private:
  PlayManager& play_;
  Body& body_;
  /// Seconds until it may hit the robot again.
  float interval = 0;
};

/// Each time its node is shown: warns, hurts for an instant, and hides the node.
class Blast : public Component {
 public:
  enum class Look { fire, quake, lightning };
  Blast(Node& node, PlayManager& play, float radius, Look look);

  BulletSplash_e& area;
  float warning_seconds = 0;
  /// Shown while it warns.
  Node& fuse;

  void on_enable() override { run(go_off()); }

 private:
  Routine go_off();

  PlayManager& play_;
  WarningRing& ring_;
  Node& flash_;
  std::optional<Clip> clip_;
};

/// Each time its node is shown: marks a line along the node's x axis, burns along it, and hides the node.
class EnemyBeam : public Component {
 public:
  static constexpr float kWarningSeconds = 0.9f;
  static constexpr float kBurnSeconds = 0.6f;

  EnemyBeam(Node& node, PlayManager& play, Vec2 size);

  BulletSplash_e& area;

  void on_enable() override { run(fire()); }

 private:
  Routine fire();
  void play_laser_sound();

  PlayManager& play_;
  WarningLane& lane_;
  float length_;
};

/// Pulls the robot toward its node while the robot is inside.
class Vacuum : public Component {
 public:
  Vacuum(Node& node, PlayManager& play, float radius);

  void on_trigger_enter(Body& other) override;
  void on_trigger_exit(Body& other) override;
  void on_disable() override { let_go(); }

 private:
  void let_go();

  PlayManager& play_;
};

/// A harmful ring on a new child of `parent`, whose scale is its radius.
BulletSplash_e& add_aura(Node& parent, PlayManager& play, float radius);

}  // namespace dz
