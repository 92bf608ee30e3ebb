#pragma once

#include "engine/render/drawable.h"

namespace dz {

/// Shows a sprite about its pivot, at `kPixelsPerUnit` art pixels to a unit of its node. Under the interface, whose
/// unit is a pixel, put it below a node scaled by `kPixelsPerUnit`.
class SpriteRenderer : public Drawable {
 public:
  SpriteRenderer(Node& node, const Sprite* shown) : Drawable(node), sprite(shown) {}
  SpriteRenderer(Node& node, std::string_view name);

  const Sprite* sprite;
  Color color;
  bool additive = false;
  bool flip_x = false;
  bool flip_y = false;

  /// What it covers in the world.
  Rect bounds() const;
  void draw(Canvas& canvas, const DrawState& state) override;
};

/// A new child of `parent`, named after the sprite, that shows it.
SpriteRenderer& add_sprite(Node& parent, std::string_view name, Vec2 position = {0, 0}, float scale = 1);

/// Builds a rig's parts as descendants of `node`, each named after its part. A plain sprite becomes the part "body".
void add_rig(Node& node, const Sprite& rig);

/// Repeats a tile over an area of its node's space.
class TiledSprite : public Drawable {
 public:
  TiledSprite(Node& node, const Sprite& tile, Rect area) : Drawable(node), tile_(tile), area_(area) {}

  Color color;
  /// Shifts the pattern, in tiles.
  Vec2 texture_offset{0, 0};

  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  const Sprite& tile_;
  Rect area_;
};

/// A bar in the world, centred on its node.
class BarRenderer : public Drawable {
 public:
  BarRenderer(Node& node, Vec2 size, Color fill_color) : Drawable(node), color(fill_color), size_(size) {}

  Color color;
  /// The filled share, and the share of a pale fill behind it.
  float fill = 1;
  float delayed_fill = 0;
  /// Its "_Steps" marks segments.
  Material material;

  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  Vec2 size_;
};

}  // namespace dz
