/*
 * Measures widgets, keeps the results, and plays entrances, punches and idles while drawing. A
 * changed setting invalidates the widget and those above it; until then measure answers from two
 * kept sizes, and otherwise measure_anew combines the widget's own content with its children. The
 * motions alter only the state of the current drawing, so layout and touches see the widget at
 * rest.
 */
#include "engine/ui/widget.h"

#include "engine/motion/ease.h"
#include "engine/scene/scene.h"
#include "engine/ui/arranger.h"

namespace dz {
namespace {

constexpr float kUnbounded = 1e6f;
constexpr float kEntranceTime = 0.28f;
constexpr float kPunchTime = 0.25f;

/// `time` runs from 0 to 1.
Pose entrance_pose(Entrance entrance, float time) {
  const float rest = 1 - eased(Ease::out_cubic, time);
  Pose pose{.alpha = entrance == Entrance::dim || entrance == Entrance::pop ? 1 : clamp01(time * 2)};
  if (entrance == Entrance::pop) pose.scale *= mix(0.7f, 1.f, eased(Ease::out_back, time));
  if (entrance == Entrance::stamp) pose.scale *= 1 + rest * 1.4f;
  if (entrance == Entrance::rise) pose.offset.y = -70 * rest;
  if (entrance == Entrance::drop) pose.offset.y = 70 * rest;
  if (entrance == Entrance::from_left) pose.offset.x = -360 * rest;
  if (entrance == Entrance::from_right) pose.offset.x = 360 * rest;
  return pose;
}

void add_idle(Pose& pose, Idle idle, double now) {
  const auto wave = static_cast<float>(std::sin(now * 5));
  if (idle == Idle::pulse) pose.scale *= 1 + wave * 0.04f;
  if (idle == Idle::bob) pose.offset.y += wave * 7;
  // Reduced to one turn, which takes 18 seconds, while still a double, as a float would lose the
  // small steps of a large time.
  if (idle == Idle::spin) pose.rotation -= static_cast<float>(std::fmod(now * 20, 360));
  if (idle == Idle::blink) pose.alpha *= 0.72f + wave * 0.28f;
}

}  // namespace

Widget* Widget::on(const Node& node) {
  for (Drawable* drawable : node.drawables()) {
    if (auto* widget = dynamic_cast<Widget*>(drawable)) return widget;
  }
  return nullptr;
}

Widget* Widget::parent() const { return node().parent() ? on(*node().parent()) : nullptr; }

void Widget::clear() {
  for (Node& child : node().children()) child.destroy();
  invalidate();
}

void Widget::bring_to_front() {
  node().set_parent(*node().parent());
  invalidate();
}

double Widget::real_now() const { return scene().time().real_now; }

void Widget::punch() { punched_at_ = real_now(); }

void Widget::set_background(std::string_view sprite, Color color) {
  background_ = sprite.empty() ? nullptr : &scene().art().sprite(sprite);
  background_color_ = background_ ? color : color.with_alpha(0);
}

void Widget::set_background(Color color) {
  background_ = nullptr;
  background_color_ = color;
}

// Asks for the new layout in advance, so write through the reference at once; a change through one
// kept for later asks for none.
Layout& Widget::edit_layout() {
  invalidate();
  return layout_;
}

void Widget::invalidate() {
  // The widgets above may be sized by this one. A parent node without a widget ends the climb.
  for (Widget* widget = this; widget; widget = widget->parent()) {
    widget->dirty_ = true;
    widget->natural_.reset();
    widget->measured_width_ = -1;
  }
}

void Widget::on_enable() {
  shown_at_ = real_now();
  invalidate();
}

Rect Widget::screen_rect() const {
  const Transform world = node().world_transform();
  return Rect::around(world.origin, extent_ * Vec2{length(world.x), length(world.y)});
}

Vec2 Widget::measure(float width) {
  if (!natural_) natural_ = measure_anew(kUnbounded);
  // With room enough, or a fixed width, the natural size holds: 300 by 40 stays so in 500, and is
  // measured again only for less than 300.
  if (width >= natural_->x || layout_.size.x > 0) return *natural_;
  // Kept from going negative, as -1 marks an empty cache.
  width = std::max(width, 0.f);
  if (std::exchange(measured_width_, width) != width) measured_ = measure_anew(width);
  return measured_;
}

Vec2 Widget::measure_anew(float width) {
  if (layout_.size.x > 0 && layout_.size.y > 0) return layout_.size;
  const Vec2 padding = layout_.pad_min + layout_.pad_max;
  const float inner = std::max((layout_.size.x > 0 ? layout_.size.x : width) - padding.x, 0.f);
  const Vec2 own = content_size(inner);
  const Vec2 children = Arranger(*this).measure(inner);
  Vec2 size = layout_.size;
  for (const int axis : {0, 1}) {
    // Only an axis left at 0 is worked out. With a width of 200 and padding of 10 all round,
    // content gets 180; if it is 60 high and the children 90, the height is 110.
    if (size[axis] == 0)
      size[axis] = std::max(std::max(own[axis], children[axis]) + padding[axis], layout_.min_size[axis]);
  }
  return size;
}

void Widget::arrange_children() { Arranger(*this).arrange(padded_rect()); }

void Widget::adjust(DrawState& state) {
  const double now = real_now();
  // Stays 0 during the delay, which holds the widget in its first pose.
  const float entered = clamp01((static_cast<float>(now - shown_at_) - entrance_delay_) / kEntranceTime);
  const float punched = clamp01(static_cast<float>(now - punched_at_) / kPunchTime);
  const bool entering = entrance_ != Entrance::none && entered < 1;
  if (!entering && punched == 1 && idle_ == Idle::none) return;

  Pose pose = entering ? entrance_pose(entrance_, entered) : Pose{};
  // The factor is 1 at both ends of the punch and swells to 1.25 halfway.
  pose.scale *= 1 + 0.25f * 4 * punched * (1 - punched);
  add_idle(pose, idle_, now);
  const Vec2 axis = direction(pose.rotation);
  // Applied in the widget's own space, so it turns and swells about its centre, and draw_branch
  // hands it on to the children.
  state.transform = state.transform * Transform{axis * pose.scale.x, Vec2{-axis.y, axis.x} * pose.scale.y, pose.offset};
  state.tint.a *= pose.alpha;
}

Rect Widget::painted_rect(const Canvas& canvas, const DrawState& state) const {
  if (!bleeds_) return local_rect();
  const Transform to_local = state.transform.inverse();
  return {to_local.point(canvas.visible().min), to_local.point(canvas.visible().max)};
}

void Widget::draw(Canvas& canvas, const DrawState& state) {
  if (background_color_.a <= 0) return;
  Color color = background_color_;
  if (entrance_ == Entrance::dim) {
    // Full 0.14 seconds after the delay. The pose keeps its alpha at 1 for this entrance, so the
    // children do not fade along.
    color.a *= clamp01((static_cast<float>(real_now() - shown_at_) - entrance_delay_) / kEntranceTime * 2);
  }
  const Rect area = painted_rect(canvas, state);
  if (background_) return canvas.sprite_in(*background_, area, state.transform, state.paint(color));
  canvas.fill(area, state.transform, state.paint(color));
}

}  // namespace dz
