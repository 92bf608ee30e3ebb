#pragma once

#include "engine/render/drawable.h"

namespace dz {

struct Range {
  float low = 0;
  float high = 0;
};

/// Lengths are in the node's units; a size of 1 is the sprite as `SpriteRenderer` would show it.
struct ParticleStyle {
  std::string_view sprite;
  /// All at once when it starts or, with `loop`, spread evenly and for ever.
  int count = 8;
  bool loop = false;
  Range life{0.3f, 0.5f};
  Range speed{1, 3};
  Range angle{0, 360};
  /// Half the size of the area in which they appear.
  Vec2 spread{0, 0};
  Vec2 gravity{0, 0};
  /// How quickly they lose their speed, a second.
  float drag = 0;
  float size = 1;
  float end_size = 0.2f;
  Color color;
  /// By default they keep their colour. They always fade out at the end.
  std::optional<Color> end_color;
  /// Up to this many degrees a second either way; with 0 they point the way they fly.
  float spin = 0;
  bool additive = true;
  bool real_time = false;
};

/// Particles that start whenever their node is shown and move with it. Each is a function of the time since then, so
/// they cost nothing unless they are drawn.
class Particles : public Drawable {
 public:
  Particles(Node& node, const ParticleStyle& style);

  ParticleStyle style;

  /// Starts over.
  void play();
  void on_enable() override { play(); }
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  double clock() const;

  const Sprite& sprite_;
  double started_at_ = 0;
  uint64_t seed_ = 0;
};

}  // namespace dz
