#pragma once

#include "engine/ui/widget.h"

namespace dz {

/// The on-screen stick. Its rectangle is where a finger can take hold of it; it lets go when covered or hidden.
class Joystick : public Chained<Joystick> {
 public:
  /// Floating, the pad comes to the finger; fixed, it stays at its rest.
  enum class Mode { floating, fixed };
  /// How far the knob travels, in design pixels.
  static constexpr float kReach = 90;

  Joystick(Node& node, const Sprite* pad, const Sprite* knob);

  Mode mode = Mode::floating;
  float pad_alpha = 0.77f;

  /// True from a finger's press to its release.
  bool on_joystick_flag() const { return held_; }
  /// At most 1 long, and zero inside the dead zone.
  Vec2 value() const;
  float horizontal() const { return value().x; }
  float vertical() const { return value().y; }
  /// Lets go, and returns the pad to its rest. A finger that stays down takes hold again when it next moves.
  void recentre();
  /// Where the pad rests, in its own space.
  Vec2 rest() const;
  /// The screen point at which a finger that came down on the rest gives `push`.
  Vec2 screen_point(Vec2 push = {0, 0}) const;

  void on_disable() override;
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  void press(Vec2 point) override;
  void drag(Vec2 point) override;
  void release(bool /*tap*/) override { recentre(); }
  bool follows_drags() const override { return true; }

  const Sprite* pad_;
  const Sprite* knob_;
  Vec2 centre_{0, 0};
  Vec2 push_{0, 0};
  bool held_ = false;
};

}  // namespace dz
