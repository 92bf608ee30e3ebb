#pragma once

#include "engine/render/drawable.h"

namespace dz {

/// A strip between two points of the world, along which a tile repeats.
class LineRenderer : public Drawable {
 public:
  LineRenderer(Node& node, const Sprite& tile) : Drawable(node), tile_(tile) {}

  Vec2 from{0, 0};
  Vec2 to{0, 0};
  float width = 0.3f;
  Color color;
  bool additive = false;
  /// How often the tile repeats, and how far it is shifted, in tiles.
  float texture_scale = 1;
  float texture_offset = 0;

  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  const Sprite& tile_;
};

/// A jagged flash between two points of the world.
class LightningArc : public Drawable {
 public:
  LightningArc(Node& node, Color glow) : Drawable(node), glow_(glow) {}

  void fire(Vec2 from, Vec2 to);
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  Color glow_;
  Vec2 from_{0, 0};
  Vec2 to_{0, 0};
  double fired_at_ = -1;
};

/// A ribbon that tapers and fades along the way its node came.
class Trail : public Drawable {
 public:
  Trail(Node& node, Color color, float width, float seconds)
      : Drawable(node), color_(color), width_(width), seconds_(seconds) {}

  void on_enable() override { count_ = 0; }
  void late_update(float dt) override;
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  static constexpr int kPoints = 10;
  struct Point {
    Vec2 position;
    double time;
  };

  Color color_;
  float width_;
  float seconds_;
  std::array<Point, kPoints> points_;
  int count_ = 0;
};

}  // namespace dz
