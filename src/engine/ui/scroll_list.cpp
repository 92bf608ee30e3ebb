/*
 * Lays its children out at full length along one axis and shifts them by how far it is scrolled.
 * While a finger drags, Ui sets held_ and calls pull, and late_update turns the pulls into a
 * speed. After the release, late_update lets that speed run down and springs an overrun back.
 */
#include "engine/scene/scene.h"
#include "engine/ui/arranger.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"

namespace dz {
namespace {

constexpr float kUnbounded = 1e6f;
/// How quickly a flung list slows down, and one pulled past its end springs back, a second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kShortest = 120;
constexpr float kSlowestSpeed = 12;
constexpr float kFarthestOverrun = 140;
/// Badges and glows may stick out at the sides by this much.
constexpr float kSideRoom = 24;

}  // namespace

ScrollList::ScrollList(Node& node) : Chained(node) {
  layout_.flow = Flow::column;
  layout_.gravity = kTop;
}

Vec2 ScrollList::least_content(bool /*pinched*/) { return horizontal() ? Vec2{kShortest, -1} : Vec2{-1, kShortest}; }

void ScrollList::arrange_children() {
  Arranger arranger(*this);
  Rect area = padded_rect();
  const Vec2 room = area.size();
  range_ = horizontal() ? arranger.measure(kUnbounded).x - room.x : arranger.needed_height(room.x) - room.y;
  if (range_ < 0.5f) range_ = 0;
  // A list in hand may be past an end. Otherwise the position is clamped, as new content may have
  // shortened the range.
  if (!held_) scrolled_ = std::clamp(scrolled_, 0.f, range_);
  blocks_ = range_ > 0;
  if (horizontal()) {
    area.max.x += range_;
  } else {
    area.min.y -= range_;
  }
  arranger.arrange({area.min + axis() * scrolled_, area.max + axis() * scrolled_});
}

std::optional<Rect> ScrollList::clip() const {
  if (range_ == 0) return std::nullopt;
  return Rect::around({0, 0}, extent() + (horizontal() ? Vec2{0, 2} : Vec2{2, 0}) * kSideRoom);
}

void ScrollList::shift_to(float distance) {
  const Vec2 shift = axis() * (distance - std::exchange(scrolled_, distance));
  for (Node& child : node().children()) {
    Widget* widget = Widget::on(child);
    if (widget && !widget->layout().anchor) Arranger::shift(*widget, shift);
  }
}

void ScrollList::lay_out() {
  if (Ui* ui = scene().find<Ui>()) ui->refresh();
}

void ScrollList::scroll_to(float distance) {
  // Brings range_ up to date, or the clamp below would use the old one.
  lay_out();
  velocity_ = 0;
  shift_to(std::clamp(distance, 0.f, range_));
}

void ScrollList::scroll_to(const Widget& descendant) {
  lay_out();
  const Vec2 place = node().world_transform().inverse().point(descendant.node().world_position());
  // Brings the widget to the middle: one that lies 300 from it against axis(), with 100 scrolled,
  // asks for 400, which is then clamped.
  scroll_to(scrolled_ - dot(place, axis()));
}

void ScrollList::pull(float distance) {
  const bool overrun = scrolled_ < 0 || scrolled_ > range_;
  pulled_ += distance;
  // Past an end, a pull of 100 moves the list 35, and it stops 140 beyond.
  shift_to(std::clamp(scrolled_ + distance * (overrun ? 0.35f : 1), -kFarthestOverrun, range_ + kFarthestOverrun));
}

void ScrollList::late_update(float /*dt*/) {
  const float dt = scene().time().real_dt;
  // Without time nothing can be divided by it; the pulls stay gathered in pulled_ for a later
  // frame.
  if (dt <= 0) return;
  const float pulled = std::exchange(pulled_, 0);
  if (held_) {
    // In 0.016 seconds a pull of 16 is a speed of 1000, blended in with a weight of 0.4. A finger
    // that rests before it lifts thus lets the speed die away.
    velocity_ = mix(velocity_, pulled / dt, clamp01(dt * 25));
    return;
  }
  const float inside = std::clamp(scrolled_, 0.f, range_);
  const float overrun = scrolled_ - inside;
  if (velocity_ == 0 && overrun == 0) return;
  velocity_ *= std::exp(-dt * (overrun == 0 ? kFriction : kSpring * 3));
  if (std::abs(velocity_) < kSlowestSpeed) velocity_ = 0;
  // In 0.016 seconds an overrun of 100 shrinks to about 80; below half a pixel it is dropped, so
  // that the list comes to rest.
  shift_to(inside + (std::abs(overrun) < 0.5f ? 0 : overrun * std::exp(-dt * kSpring)) + velocity_ * dt);
}

void ScrollList::draw(Canvas& canvas, const DrawState& state) {
  Widget::draw(canvas, state);
  if (range_ == 0 || horizontal()) return;
  // A thin thumb beside the list tells that there is more.
  const Rect area = local_rect();
  // A list 600 high with 600 more to scroll gets a thumb of 300, its visible share.
  const float thumb = std::max(extent().y * extent().y / (extent().y + range_), 32.f);
  const float top = area.max.y - (extent().y - thumb) * clamp01(scrolled_ / range_);
  canvas.fill({{area.max.x + 5, top - thumb}, {area.max.x + 10, top}}, state.transform,
              state.paint(kWhite.with_alpha(held_ || velocity_ != 0 ? 0.5f : 0.22f)));
}

}  // namespace dz
