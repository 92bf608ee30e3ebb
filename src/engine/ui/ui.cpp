/*
 * Lays out the interface, draws its tree, and turns touches into presses, drags, taps and
 * scrolling. Drawing and hit testing walk the children in the same order, so what is drawn last is
 * touched first. Each finger remembers the widget it came down on, and moves either that widget
 * or, once it drags, a list around it. Both render and widget_at refresh the layout before they
 * use it.
 */
#include "engine/ui/ui.h"

#include "engine/scene/scene.h"
#include "engine/ui/arranger.h"
#include "engine/ui/widgets.h"

namespace dz {
namespace {

// In design pixels.
/// A finger that travels farther is dragging.
constexpr float kTapTravel = 22;
constexpr float kWheelNotch = 110;
/// A touch on a list that moves faster, a second, only stops it.
constexpr float kFlingSpeed = 250;
/// How far a widget's descendants may stick out of it and still be drawn at the edge of a list.
constexpr float kOverhang = 120;

Vec2 to_local(const Widget& widget, Vec2 screen_point) {
  return widget.node().world_transform().inverse().point(screen_point);
}

Rect on_screen(Rect area, const Transform& to_screen) {
  return Rect::around(to_screen.point(area.centre()), area.size() * Vec2{length(to_screen.x), length(to_screen.y)});
}

/// The innermost list that is or holds `widget`, has somewhere to scroll, and is accepted.
template <class Accept>
ScrollList* list_around(Widget* widget, Accept accept) {
  for (; widget; widget = widget->parent()) {
    auto* list = dynamic_cast<ScrollList*>(widget);
    if (list && list->range() > 0 && accept(*list)) return list;
  }
  return nullptr;
}

}  // namespace

Ui::Ui(Node& node) : Widget(node), fonts_(Fonts::of(node.scene())) {
  scene().provide(*this);
  refresh();
}

void Ui::refresh() {
  if (std::exchange(fonts_version_, fonts_.version()) != fonts_.version()) invalidate_branch(node());
  const Screen& screen = scene().screen();
  const Vec2 safe = screen.safe_size();
  const float pixels = screen.design_scale();
  node().set_scale(pixels);
  // The height is that of the safe area in design pixels: 2160 screen pixels at a scale of 1.5
  // make 1440.
  Arranger::place(*this, safe * 0.5f + Vec2{0, screen.inset_bottom}, {kDesignSize.x, safe.y / pixels});
}

void Ui::invalidate_branch(const Node& branch) {
  if (Widget* widget = on(branch)) widget->invalidate();
  for (const Node& child : branch.children()) invalidate_branch(child);
}

Rect Ui::window() const { return {to_local(*this, {0, 0}), to_local(*this, scene().screen().size)}; }

void Ui::render(Canvas& canvas) {
  if (!node().active_in_hierarchy()) return;
  refresh();
  draw_branch(node(), {.view = node().transform()}, canvas, false);
}

void Ui::draw_branch(Node& branch, const DrawState& parent, Canvas& canvas, bool clipped) {
  DrawState state = parent.enter(branch);
  Widget* widget = on(branch);
  if (widget) widget->adjust(state);
  if (state.tint.a <= 0) return;
  // Inside a clip this skips the whole branch, so a descendant farther than the overhang from this
  // widget vanishes with it.
  if (clipped && widget &&
      !on_screen(widget->local_rect().grown(kOverhang), state.transform).overlaps(canvas.visible())) {
    return;
  }
  for (Drawable* drawable : branch.drawables()) {
    if (drawable->enabled()) drawable->draw(canvas, state);
  }

  const std::optional<Rect> clip = widget ? widget->clip() : std::nullopt;
  if (clip) canvas.push_clip(on_screen(*clip, state.transform));
  for (Node& child : branch.children()) {
    if (child.active()) draw_branch(child, state, canvas, clipped || clip);
  }
  if (clip) canvas.pop_clip();
}

Widget* Ui::widget_at(Vec2 screen_point) {
  refresh();
  return Rect{{0, 0}, scene().screen().size}.contains(screen_point) ? hit(*this, screen_point) : nullptr;
}

Widget* Ui::hit(Widget& widget, Vec2 point_in_parent) {
  const Node& branch = widget.node();
  if (!branch.active() || branch.tint.a <= 0 || branch.scale().x * branch.scale().y == 0) return nullptr;
  const Vec2 point = branch.transform().inverse().point(point_in_parent);
  Widget* found = widget.blocks_ && (widget.bleeds_ || widget.local_rect().contains(point)) ? &widget : nullptr;
  // The clip limits the children only; the widget itself may still be found.
  if (const auto clip = widget.clip(); clip && !clip->contains(point)) return found;
  // Later children are drawn on top, so the last hit wins, and a child beats its parent. A node
  // without a widget ends the search there, although draw_branch does draw what it holds.
  for (const Node& child : branch.children()) {
    Widget* inner = child.active() ? on(child) : nullptr;
    if (Widget* above = inner ? hit(*inner, point) : nullptr) found = above;
  }
  return found;
}

void Ui::handle_input() {
  for (Finger& finger : fingers_) {
    // Comes before the events, so a widget that was hidden or covered since its press is let go
    // and gets no tap from them.
    if (finger.pressed && !still_holds(finger)) let_go(finger);
  }
  for (const TouchEvent& event : scene().input().touch_events()) {
    const auto finger = std::ranges::find(fingers_, event.finger, &Finger::id);
    if (event.kind == TouchEvent::Kind::down) {
      touch_down(event);
    } else if (finger != fingers_.end() && event.kind == TouchEvent::Kind::move) {
      touch_move(*finger, event.position);
    } else if (finger != fingers_.end()) {
      Finger lifted = *finger;
      lifted.position = event.position;
      fingers_.erase(finger);
      touch_up(lifted);
    }
  }
  turn_wheel();
}

void Ui::turn_wheel() {
  const Input& input = scene().input();
  if (input.wheel() == 0) return;
  if (ScrollList* list = list_around(widget_at(input.pointer()), [](const ScrollList&) { return true; })) {
    list->scroll_to(list->scrolled() - input.wheel() * kWheelNotch);
  }
}

void Ui::touch_down(const TouchEvent& event) {
  Widget* widget = widget_at(event.position);
  // A widget takes one finger at a time. A second gets no entry, so its moves and its lift are
  // ignored too.
  if (!widget || std::ranges::count(fingers_, Ref<Widget>(widget), &Finger::origin) > 0) return;
  Finger finger{.id = event.finger, .start = event.position, .position = event.position, .origin = widget};
  // The count tells a widget that was hidden and shown again from one that stayed up.
  finger.deactivations = widget->node().deactivations();
  if (ScrollList* flung =
          list_around(widget, [](const ScrollList& list) { return std::abs(list.velocity_) > kFlingSpeed; })) {
    // The finger is still recorded, but with nothing pressed, so the touch can start a drag but
    // makes no tap.
    flung->velocity_ = 0;
  } else {
    finger.pressed = widget;
    widget->press(to_local(*widget, event.position));
  }
  fingers_.push_back(finger);
}

void Ui::touch_move(Finger& finger, Vec2 position) {
  const Vec2 step = position - std::exchange(finger.position, position);
  if (finger.origin && finger.origin->follows_drags()) {
    // A finger that stayed down while the stick was covered takes it up again.
    if (!finger.pressed && widget_at(position) == finger.origin.get()) {
      finger.pressed = finger.origin;
      // The test in still_holds uses the start, so it has to lie on the widget again.
      finger.start = position;
      finger.deactivations = finger.origin->node().deactivations();
    }
    if (finger.pressed) finger.pressed->drag(to_local(*finger.pressed, position));
    return;
  }
  // The travel is in screen pixels, so the limit is scaled: 33 at a scale of 1.5.
  if (!finger.dragged && distance(finger.start, position) > kTapTravel * scale()) begin_drag(finger);
  if (finger.list) finger.list->pull(dot(step / scale(), finger.list->axis()));
}

void Ui::begin_drag(Finger& finger) {
  finger.dragged = true;
  let_go(finger);
  const Vec2 travel = finger.position - finger.start;
  const bool sideways = std::abs(travel.x) > std::abs(travel.y);
  // The innermost list that runs the way of the travel comes first: (30, 10) is sideways. Failing
  // that, the innermost of either direction takes the drag.
  finger.list = list_around(finger.origin.get(), [&](const ScrollList& list) { return list.horizontal() == sideways; });
  if (!finger.list) finger.list = list_around(finger.origin.get(), [](const ScrollList&) { return true; });
  if (finger.list) finger.list->held_ = true;
}

void Ui::touch_up(Finger finger) {
  if (finger.list) finger.list->held_ = false;
  if (!finger.pressed) return;
  // The place of the lift counts too, so a finger that jumps as it lifts makes no tap.
  finger.pressed->release(distance(finger.start, finger.position) <= kTapTravel * scale() && still_holds(finger));
}

// Needs a pressed widget. It tests where the finger started, not where it is now, so a stick keeps
// a finger that slides off its rectangle.
bool Ui::still_holds(const Finger& finger) {
  return finger.pressed->node().deactivations() == finger.deactivations &&
         widget_at(finger.start) == finger.pressed.get();
}

void Ui::let_go(Finger& finger) {
  // Cleared before the call, so that the release happens once even if it leads back here.
  if (Widget* widget = std::exchange(finger.pressed, nullptr).get()) widget->release(false);
}

}  // namespace dz
