#pragma once

#include "engine/render/particles.h"
#include "engine/render/sprites.h"

// Small things that are only seen. Each is a function of time, and costs nothing unless it is drawn.

namespace dz {

/// The colours of the robot's side.
namespace Glow {
inline constexpr Color kCyan = Color::rgb(0x00ffea);
inline constexpr Color kBlue = Color::rgb(0x5cb2ff);
inline constexpr Color kIce = Color::rgb(0xbdeaff);
inline constexpr Color kGreen = Color::rgb(0x6dff8a);
inline constexpr Color kLime = Color::rgb(0xc4ff5c);
inline constexpr Color kViolet = Color::rgb(0xc08cff);
inline constexpr Color kGold = Color::rgb(0xffd35c);
inline constexpr Color kPink = Color::rgb(0xff7aa2);
}  // namespace Glow

struct FlashStyle {
  std::string_view sprite;
  Color color;
  /// Its scale when it appears and when it has faded.
  float size = 0.4f;
  float end_size = 1;
  float seconds = 0.2f;
  bool additive = true;
  Vec2 offset{0, 0};
  /// How far it rises.
  float rise = 0;
};

/// A sprite that swells and fades each time its node is shown.
class Flash : public Drawable {
 public:
  Flash(Node& node, const FlashStyle& style);

  void on_enable() override;
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  FlashStyle style_;
  const Sprite& sprite_;
  double shown_at_ = 0;
};

struct WhirlStyle {
  /// Degrees a second.
  float spin = 0;
  /// The share by which it swells and shrinks, and how often a second.
  float throb = 0;
  float rate = 1;
  /// The seconds it takes to pop up when it is shown.
  float entrance = 0;
};

/// Keeps the pose of its node turning and throbbing.
class Whirl : public Drawable {
 public:
  Whirl(Node& node, const WhirlStyle& style) : Drawable(node), style_(style) {}

  void on_enable() override;
  void before_draw() override;

 private:
  WhirlStyle style_;
  double shown_at_ = 0;
};

/// A new child of `parent` that shows a whirling sprite.
SpriteRenderer& add_whirling(Node& parent, std::string_view sprite, float scale, const WhirlStyle& style);
/// The same for one of the round field pictures, drawn at that radius.
SpriteRenderer& add_field(Node& parent, std::string_view sprite, float radius, const WhirlStyle& style);

/// The same for a field that stays a while: it is faint, since several may lie under the fight.
void add_lasting_field(Node& parent, std::string_view sprite, float radius, const WhirlStyle& style);

/// A flash and a spray of sparks, about `size` units across.
void add_sparks(Node& node, Color color, float size = 1);
/// A fireball with smoke and a shock ring of that radius. It lasts `kExplosionSeconds`.
void add_explosion(Node& node, float radius, Color ring);
inline constexpr float kExplosionSeconds = 0.5f;
/// The same in ice.
void add_frost_burst(Node& node, float radius);

}  // namespace dz
