#pragma once

#include "engine/render/drawable.h"

namespace dz {

/// A circle on the ground, about its node, in which something is about to hurt.
class WarningRing : public Drawable {
 public:
  WarningRing(Node& node, float ring_radius);

  float radius;

  /// Shows its node. The ring fills up in `seconds`; with 0 it only throbs.
  void warn(float seconds);
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  const Sprite& sprite_;
  double started_at_ = 0;
  float seconds_ = 0;
};

/// A strip on the ground, from its node, along which something is about to come.
class WarningLane : public Drawable {
 public:
  WarningLane(Node& node, float width);

  /// Shows it along its node's x axis.
  void warn(float length);
  /// Shows it following `target`, as long as `reach` times the way there but no longer than `length`.
  void warn(Node& target, float reach, float length);
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  const Sprite& arrow_;
  float width_;
  float length_ = 0;
  float reach_ = 1;
  Ref<Node> target_;
};

/// Each on a new, hidden child of `parent`.
WarningRing& add_warning_ring(Node& parent, float radius);
WarningLane& add_warning_lane(Node& parent, float width);

/// The scale at which a field's picture has that radius.
constexpr float field_scale(float radius) { return radius / 2; }

}  // namespace dz
