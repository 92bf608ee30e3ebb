/*
 * Runs an action on a tap and shows the press as a dip. press and release record held_ and the
 * real time of the change, and adjust works out scale and shade from these two alone, so no
 * animation has to be advanced.
 */
#include "engine/motion/ease.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"

namespace dz {
namespace {

/// How far its longer side gives, in design pixels, and at most as a share.
constexpr float kDip = 18;
constexpr float kDeepestDip = 0.08f;
constexpr float kDipTime = 0.06f;
constexpr float kSpringTime = 0.2f;

}  // namespace

Button::Button(Node& node, std::string control_name, std::function<void()> action)
    : Chained(node), control(std::move(control_name)), on_tap(std::move(action)) {
  blocks_ = true;
}

Button& Button::bind(std::string control_name, std::function<void()> action) {
  control = std::move(control_name);
  on_tap = std::move(action);
  return *this;
}

Button& Button::disabled_background(std::string_view sprite) {
  disabled_background_ = &scene().art().sprite(sprite);
  return *this;
}

void Button::press(Vec2 /*point*/) {
  // A press that finds the button disabled leaves held_ false, so the release after it does
  // nothing, even if the button is enabled by then.
  held_ = interactable;
  if (held_) changed_at_ = real_now();
}

void Button::release(bool tap) {
  if (!std::exchange(held_, false)) return;
  changed_at_ = real_now();
  // A copy, since the action may bind the button anew.
  if (const auto action = on_tap; tap && interactable && action) action();
}

void Button::adjust(DrawState& state) {
  Widget::adjust(state);
  if (!interactable || dull)
    state.tint = state.tint * (disabled_background_ ? Color{0.8f, 0.8f, 0.85f} : Color{0.55f, 0.55f, 0.62f});
  const auto since = static_cast<float>(real_now() - changed_at_);
  if (!dips_ || (!held_ && since >= kSpringTime)) return;
  // out_back overshoots 1, so depth drops below 0 on the way back and the button swells briefly;
  // the shade clamps depth so as not to brighten.
  const float depth = held_ ? clamp01(since / kDipTime) : 1 - eased(Ease::out_back, since / kSpringTime);
  // A longer side of 600 gives 18 / 600 = 0.03, the full 18 pixels; one of 100 would give 0.18 and
  // is held to 0.08.
  const float scale = 1 - depth * std::min(kDip / std::max({extent().x, extent().y, 1.f}), kDeepestDip);
  const float shade = 1 - 0.12f * clamp01(depth);
  state.transform = state.transform * Transform{{scale, 0}, {0, scale}, {0, -2 * depth}};
  state.tint = state.tint * Color{shade, shade, shade};
}

void Button::draw(Canvas& canvas, const DrawState& state) {
  if ((interactable && !dull) || !disabled_background_) return Widget::draw(canvas, state);
  canvas.sprite_in(*disabled_background_, local_rect(), state.transform, state.paint());
}

}  // namespace dz
