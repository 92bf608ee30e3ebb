/*
 * Shows single sprites, tiled areas and bars in the space of their node, dividing art pixels by
 * `kPixelsPerUnit` where sizes come from the art. The drawing methods take the transform and tint
 * from the `DrawState` they are given, while two helpers build the child nodes that carry sprite
 * renderers.
 */
#include "engine/render/sprites.h"

#include "engine/scene/scene.h"

namespace dz {

SpriteRenderer::SpriteRenderer(Node& node, std::string_view name)
    : SpriteRenderer(node, &node.scene().art().sprite(name)) {}

// Uses the rule's transform rather than the drawn one, so pose and glide do not count. The size
// follows the lengths of the axes, which keeps it positive under a mirroring scale. Without a
// sprite it is an empty area at the node's position.
Rect SpriteRenderer::bounds() const {
  const Transform world = node().world_transform();
  const Rect quad = sprite ? sprite->quad : Rect{};
  return Rect::around(world.point(quad.centre() / kPixelsPerUnit),
                      quad.size() / kPixelsPerUnit * Vec2{length(world.x), length(world.y)});
}

void SpriteRenderer::draw(Canvas& canvas, const DrawState& state) {
  if (!sprite) return;
  constexpr float kUnit = 1 / kPixelsPerUnit;
  const Transform& at = state.transform;
  // A flip negates one axis and leaves the origin, so the sprite mirrors about its pivot.
  canvas.sprite(*sprite, {at.x * (flip_x ? -kUnit : kUnit), at.y * (flip_y ? -kUnit : kUnit), at.origin},
                state.paint(color, additive));
}

SpriteRenderer& add_sprite(Node& parent, std::string_view name, Vec2 position, float scale) {
  Node& node = parent.add_child(std::string(name));
  node.set_position(position);
  node.set_scale(scale);
  return node.add<SpriteRenderer>(name);
}

void add_rig(Node& node, const Sprite& rig) {
  if (rig.parts.empty()) node.add_child("body").add<SpriteRenderer>(&rig);
  std::vector<Node*> made;
  for (const Sprite::Part& part : rig.parts) {
    // A negative parent means `node` itself. Any other is an index into `made`, so a part must
    // come after its parent in the list.
    Node& joint = (part.parent < 0 ? node : *made[part.parent]).add_child(part.name);
    joint.set_position(part.position / kPixelsPerUnit);
    if (part.sprite) joint.add<SpriteRenderer>(part.sprite);
    // Parts without a sprite are recorded too, which keeps the indices of `made` equal to those of
    // `parts`.
    made.push_back(&joint);
  }
}

void TiledSprite::draw(Canvas& canvas, const DrawState& state) {
  const Vec2 size = tile_.box.size() / kPixelsPerUnit;
  // Only the fraction matters, since the pattern repeats: -0.25 becomes 0.75.
  const Vec2 shift = texture_offset - Vec2{std::floor(texture_offset.x), std::floor(texture_offset.y)};
  const Vec2 start = area_.min - shift * size;
  // Along x, with an area from 0 to 3, tiles 2 wide and an offset of 0.25, `start` is -0.5 and
  // `count` 1.75. Two columns are drawn, cut to 0 to 1.5 and 1.5 to 3.
  const Vec2 count = (area_.max - start) / size;
  for (int row = 0; row < to_int(std::ceil(count.y)); ++row) {
    for (int column = 0; column < to_int(std::ceil(count.x)); ++column) {
      const Vec2 corner = start + Vec2{column, row} * size;
      const Rect cell = Rect{corner, start + Vec2{column + 1, row + 1} * size}.intersection(area_);
      // Measured from the uncut corner, so a cut cell shows part of the tile instead of squeezing
      // all of it in.
      const auto uv = [&](Vec2 point) { return tile_.uv.min + tile_.uv.size() * (point - corner) / size; };
      canvas.quad(*tile_.texture, {uv(cell.min), uv(cell.max)}, cell, state.transform, state.paint(color));
    }
  }
}

// Painted from back to front: the rim, the delayed fill, the fill, then the marks.
void BarRenderer::draw(Canvas& canvas, const DrawState& state) {
  constexpr Color kInk = Color::rgb(0x10121f);
  constexpr float kRim = 0.035f;
  const Rect bar = Rect::around({0, 0}, size_);
  const auto up_to = [&](float share) { return Rect{bar.min, {bar.min.x + size_.x * clamp01(share), bar.max.y}}; };

  canvas.fill(bar.grown(kRim), state.transform, state.paint(kInk));
  if (delayed_fill > fill) canvas.fill(up_to(delayed_fill), state.transform, state.paint());
  canvas.gradient(up_to(fill), state.transform, state.paint(mix(color, kInk, 0.25f)),
                  state.tint * mix(color, kWhite, 0.25f));
  // The ends get no mark: 4 steps give marks at 1/4, 1/2 and 3/4, and 1 step or fewer gives none.
  for (int mark = 1; mark < to_int(std::ceil(material.steps)); ++mark) {
    const float x = bar.min.x + size_.x * static_cast<float>(mark) / material.steps;
    canvas.line({x, 0}, {x, bar.max.y}, kRim / 3, state.transform, state.paint(kInk.with_alpha(0.6f)));
  }
}

}  // namespace dz
