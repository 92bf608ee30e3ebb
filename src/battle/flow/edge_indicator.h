#pragma once

#include "presentation/skin.h"

namespace dz {

class Camera;

/// Where on the edge of the view to point at a target, from (0, 0) at the lower left to (1, 1). The edge is chosen by
/// the way from the robot to the target, the place on it by the target's `viewport` position.
Vec2 indicator_anchor(Vec2 robot_to_target, Vec2 viewport);

/// A badge on the edge of the screen with an arrow toward something out of view.
class EdgeIndicator {
 public:
  /// It moves along the edges of `area`.
  EdgeIndicator(Widget& area, Color color);

  void point_at(Vec2 target, std::string_view sprite, Vec2 robot, const Camera& camera);
  void hide() { badge_.hide(); }

 private:
  Widget& area_;
  Box& badge_;
  Box& arrow_;
  Image* icon_;
};

}  // namespace dz
