/*
 * Places a badge near the edge of an area and turns its arrow toward a target out of view.
 * indicator_anchor works out the spot as a fraction of the view, and point_at scales it to the
 * area.
 */
#include "battle/flow/edge_indicator.h"

#include "engine/render/camera.h"

namespace dz {
namespace {

/// Half the angle of the top and bottom sectors: that of the corners of a portrait screen.
constexpr float defaultAngle = 29;
/// How far from the centre the indicator stays.
constexpr Vec2 kReach{0.44f, 0.46f};
constexpr float kArrowRoom = 28;

}  // namespace

Vec2 indicator_anchor(Vec2 robot_to_target, Vec2 viewport) {
  // Swapping x and y measures the angle from straight up: 0 is up, 90 is sideways, 180 is down.
  const float from_up = std::abs(angle_of({robot_to_target.y, robot_to_target.x}));
  const bool side = from_up > defaultAngle && from_up <= 180 - defaultAngle;
  const int out = side ? 0 : 1, along = 1 - out;
  const Vec2 seen = viewport - 0.5f;

  Vec2 anchor;
  anchor[out] = robot_to_target[out] < 0 ? -kReach[out] : kReach[out];
  // Follows the line from the centre to the target until it meets the edge. A target to the right
  // at viewport (1.5, 0.7) gives 0.2 * 0.44 / 1 = 0.088, so the anchor is (0.94, 0.588).
  anchor[along] = seen[out] == 0 ? 0 : std::clamp(seen[along] * anchor[out] / seen[out], -kReach[along], kReach[along]);
  return anchor + 0.5f;
}

EdgeIndicator::EdgeIndicator(Widget& area, Color color)
    : area_(area),

      badge_(skin::stack(area).size(72).at(kCentre).enters(Entrance::pop).hidden()),
      arrow_(skin::stack(badge_).size(72)) {
  skin::image(arrow_, "ui_play", 40).tinted(color).at(kCentre, {46, 0}).idles(Idle::pulse);
  skin::image(badge_, "ui_disc", 72).tinted(color);
  skin::image(badge_, "ui_disc", 62).tinted(skin::kInk);
  icon_ = skin::image(badge_, {}, 56).ptr();
}

void EdgeIndicator::point_at(Vec2 target, std::string_view sprite, Vec2 robot, const Camera& camera) {
  badge_.show();
  if (!icon_->sprite() || icon_->sprite()->name != sprite) icon_->set_sprite(sprite);

  const Vec2 anchor = indicator_anchor(target - robot, camera.world_to_viewport(target));
  badge_.node().set_position(badge_.home() + (anchor - 0.5f) * (area_.extent() - kArrowRoom));
  // Needs the badge's new position, so it must come after set_position.
  arrow_.node().set_rotation(angle_of(camera.world_to_screen(target) - badge_.node().world_position()));
}

}  // namespace dz
