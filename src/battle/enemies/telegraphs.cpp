/*
 * Draws the ground warnings that precede an attack: a circle that fills up, and a strip with
 * arrows flowing along it. A creation function puts each on its own hidden child at the telegraph
 * depth, and nothing appears until `warn` stores the parameters and shows the node. From then on
 * `draw` derives the whole animation from the scene clock, so no per-frame update is needed.
 */
#include "battle/enemies/telegraphs.h"

#include "battle/layers.h"
#include "engine/scene/scene.h"
#include "presentation/palette.h"

namespace dz {
namespace {

Transform scaled(float scale, Vec2 origin = {0, 0}) {
  return {{scale / kPixelsPerUnit, 0}, {0, scale / kPixelsPerUnit}, origin};
}

// Swings between 0.7 and 1.0, a little over twice a second.
float throb(double now) { return 0.85f + 0.15f * static_cast<float>(std::sin(now * 14)); }

Node& add_telegraph(Node& parent) {
  Node& node = parent.add_child("warning", false);
  node.sorting = Depth::kTelegraphs;
  return node;
}

}  // namespace

WarningRing::WarningRing(Node& node, float ring_radius)
    : Drawable(node), radius(ring_radius), sprite_(node.scene().art().sprite("enemy_warning")) {}

void WarningRing::warn(float seconds) {
  started_at_ = scene().time().now;
  seconds_ = seconds;
  node().show();
}

void WarningRing::draw(Canvas& canvas, const DrawState& state) {
  const double now = scene().time().now;
  canvas.sprite(sprite_, state.transform * scaled(field_scale(radius)), state.paint(kWhite.with_alpha(throb(now))));
  // Also keeps the division below away from zero.
  if (seconds_ <= 0) return;

  // The disc stops at 96% of the ring: with radius 2 and 1 s of 2 s gone, it is 2 * 0.96 * 0.5 =
  // 0.96 wide from the centre.
  const float filled = radius * 0.96f * clamp01(static_cast<float>(now - started_at_) / seconds_);
  std::array<Vec2, 32> disc;
  for (int corner = 0; corner < count_of(disc); ++corner) {
    disc[corner] = direction(360.f * corner / count_of(disc)) * filled;
  }
  canvas.polygon(disc, state.transform, state.paint(skin::kDanger.with_alpha(0.32f)));
}

WarningLane::WarningLane(Node& node, float width)
    : Drawable(node), arrow_(node.scene().art().sprite("enemy_arrow")), width_(width) {}

void WarningLane::warn(float length) {
  target_ = nullptr;
  length_ = length;
  node().show();
}

void WarningLane::warn(Node& target, float reach, float length) {
  warn(length);
  // Has to follow the other `warn`, which clears the target.
  target_ = target;
  reach_ = reach;
}

void WarningLane::draw(Canvas& canvas, const DrawState& state) {
  Transform lane = state.transform;
  float span = length_;
  if (target_) {
    const Vec2 way = target_->drawn_position() - node().drawn_position();
    const Vec2 axis = normalized(way);
    // Turns the lane's x axis towards the target, with the perpendicular as its y axis.
    lane = lane * Transform{axis, {-axis.y, axis.x}};
    span = std::min(span, length(way) * reach_);
  }

  const double now = scene().time().now;
  const float side = width_ / 2;
  canvas.fill({{0, -side}, {span, side}}, lane, state.paint(skin::kDanger.with_alpha(0.2f * throb(now))));
  for (const float y : {-side, side})
    canvas.line({0, y}, {span, y}, 0.05f, lane, state.paint(skin::kDanger.with_alpha(0.6f)));

  const float size = std::min(width_ * 0.65f, 1.2f);
  const float spacing = size * 1.6f;
  // The starting offset grows by 4 units a second and wraps at one spacing, so the row seems to
  // flow without a jump. An arrow fades over its last spacing before the end.
  for (auto x = static_cast<float>(std::fmod(now * 4, spacing)); x < span; x += spacing) {
    const float alpha = 0.75f * clamp01((span - x) / spacing);
    canvas.sprite(arrow_, lane * scaled(size, {x, 0}), state.paint(kWhite.with_alpha(alpha)));
  }
}

WarningRing& add_warning_ring(Node& parent, float radius) { return add_telegraph(parent).add<WarningRing>(radius); }
WarningLane& add_warning_lane(Node& parent, float width) { return add_telegraph(parent).add<WarningLane>(width); }

}  // namespace dz
