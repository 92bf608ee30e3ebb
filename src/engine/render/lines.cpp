/*
 * Draws three effects whose points lie in the world, so they go through `state.view` and leave the
 * transform of their own node out. The strip shows its public end points as they stand, the arc
 * shows for a moment after `fire`, and the trail draws the positions that `late_update` has
 * gathered. Arc and trail work out their age from the scene's clock while drawing, so `draw`
 * changes no member.
 */
#include "engine/render/lines.h"

#include "engine/scene/scene.h"

namespace dz {

void LineRenderer::draw(Canvas& canvas, const DrawState& state) {
  constexpr float kMostTiles = 200;
  const float tiles = std::min(texture_scale, kMostTiles);
  // Written as a negation so that NaN leaves here too; 0 must not reach the division below.
  if (!(tiles > 0)) return;
  const Vec2 side = normalized(Vec2{from.y - to.y, to.x - from.x}) * width;
  // In this space x counts tiles from `from`, and y runs from -0.5 to 0.5 across the width.
  const Transform to_screen = state.view * Transform{(to - from) / tiles, side, from};
  const float shift = texture_offset - std::floor(texture_offset);
  for (int tile = 0; tile < to_int(std::ceil(tiles + shift)); ++tile) {
    const float start = static_cast<float>(tile) - shift;
    // End tiles are cut to the line. With 2.5 tiles and an offset of 0.25, three cells cover 0 to
    // 0.75, 0.75 to 1.75 and 1.75 to 2.5, and the first begins a quarter into the texture.
    const Rect cell{{std::max(start, 0.f), -0.5f}, {std::min(start + 1, tiles), 0.5f}};
    const auto u = [&](float x) { return mix(tile_.uv.min.x, tile_.uv.max.x, x - start); };
    canvas.quad(*tile_.texture, {{u(cell.min.x), tile_.uv.min.y}, {u(cell.max.x), tile_.uv.max.y}}, cell, to_screen,
                state.paint(color, additive));
  }
}

void LightningArc::fire(Vec2 from, Vec2 to) {
  from_ = from;
  to_ = to;
  fired_at_ = scene().time().now;
}

void LightningArc::draw(Canvas& canvas, const DrawState& state) {
  constexpr float kSeconds = 0.22f;
  constexpr float kFlickersPerSecond = 30;
  const auto age = static_cast<float>(scene().time().now - fired_at_);
  // `fired_at_` starts at -1, so at clock 0 an arc that was never fired has an age of 1 and stays
  // hidden.
  if (age >= kSeconds) return;

  // Full strength for the first 0.11 seconds, then a linear fade.
  const float strength = clamp01(2 * (1 - age / kSeconds));
  const int joints = std::clamp(to_int(distance(from_, to_) * 2.2f), 3, 40);
  const Vec2 side = normalized(Vec2{from_.y - to_.y, to_.x - from_.x});
  // The seed changes 30 times a second, so frames within one flicker, or a frame drawn twice, show
  // the same shape.
  Random jitter(static_cast<uint64_t>(to_int(age * kFlickersPerSecond) + to_int(std::abs(to_.x) * 977)));
  Vec2 before = from_;
  for (int joint = 1; joint <= joints; ++joint) {
    Vec2 point = mix(from_, to_, static_cast<float>(joint) / static_cast<float>(joints));
    // The last point is not displaced, so the arc ends exactly at `to_`.
    if (joint < joints) point += side * jitter.real(-0.3f, 0.3f);
    canvas.line(before, point, 0.26f, state.view, state.paint(glow_.with_alpha(0.45f * strength), true));
    canvas.line(before, point, 0.08f, state.view, state.paint(kWhite.with_alpha(strength), true));
    before = point;
  }
}

void Trail::late_update(float /*dt*/) {
  const double now = scene().time().now;
  // The newest point rides on the node until it is old enough to be left behind.
  if (count_ < 2 || points_[0].time - points_[1].time >= seconds_ / (kPoints - 2)) {
    // Settled points are at least an eighth of `seconds_` apart. In a full list, points 1 to 9
    // thus span `seconds_` or more, and the one that drops off has already faded.
    count_ = std::min(count_ + 1, kPoints);
    std::shift_right(points_.begin(), points_.begin() + count_, 1);
  }
  points_[0] = {node().drawn_position(), now};
}

void Trail::draw(Canvas& canvas, const DrawState& state) {
  const auto strength = [&](const Point& point) {
    return clamp01(1 - static_cast<float>(scene().time().now - point.time) / seconds_);
  };
  // Starting at 1 draws nothing until there are two points to join.
  for (int index = 1; index < count_; ++index) {
    const Point& newer = points_[index - 1];
    const Point& older = points_[index];
    const Vec2 along = normalized(newer.position - older.position);
    const Vec2 side = Vec2{-along.y, along.x} * (width_ / 2);
    const std::array corners{newer.position + side * strength(newer), newer.position - side * strength(newer),
                             older.position - side * strength(older), older.position + side * strength(older)};
    canvas.polygon(corners, state.view, state.paint(color_.with_alpha(color_.a * strength(newer)), true));
  }
}

}  // namespace dz
