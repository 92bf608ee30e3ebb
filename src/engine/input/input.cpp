/*
 * Turns input posted at any moment into a picture that begin_frame refreshes once a frame. Touches
 * and keys wait in queues until begin_frame drains them in order, passing touches to apply, which
 * keeps the list of fingers and derives the pointer from its first entry. Two things skip the
 * queues: the wheel moves an idle pointer at once, and post_release_all empties the held keys
 * directly.
 */
#include "engine/input/input.h"

#include <utility>

namespace dz {

void Input::post_wheel(float notches, Vec2 position) {
  posted_wheel_ += notches;
  if (touches_.empty()) pointer_ = position;
}

void Input::post_release_all() {
  // Lifted far away, so that no button takes it for a tap.
  constexpr Vec2 kNowhere{-10000, -10000};
  posted_touches_.clear();
  for (const Touch& touch : touches_) post({TouchEvent::Kind::up, touch.finger, kNowhere});
  posted_keys_.clear();
  // Cleared here and not through the queue, so the next begin_frame sees no change and reports
  // none of these keys as released.
  held_.reset();
}

void Input::begin_frame() {
  pointer_pressed_ = pointer_released_ = false;
  wheel_ = std::exchange(posted_wheel_, 0);
  for (Touch& touch : touches_) touch.previous = touch.position;
  touch_events_.clear();
  for (const TouchEvent& event : posted_touches_) apply(event);
  posted_touches_.clear();

  pressed_.reset();
  released_.reset();
  for (const auto& [key, down] : posted_keys_) {
    const auto bit = static_cast<size_t>(key);
    // A repeated down is no new press, but down and up within one frame set both flags.
    if (held_[bit] != down) (down ? pressed_ : released_).set(bit);
    held_[bit] = down;
  }
  posted_keys_.clear();
}

void Input::apply(const TouchEvent& event) {
  auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
  const bool known = touch != touches_.end();
  if (known == (event.kind == TouchEvent::Kind::down)) return;
  touch_events_.push_back(event);

  if (!known) touch = touches_.insert(touch, {event.finger, event.position, event.position});
  touch->position = event.position;
  if (touch == touches_.begin()) {
    pointer_ = event.position;
    pointer_pressed_ |= event.kind == TouchEvent::Kind::down;
    pointer_released_ |= event.kind == TouchEvent::Kind::up;
  }
  if (event.kind == TouchEvent::Kind::up) touches_.erase(touch);
}

Vec2 Input::axes() const { return {held(Key::right) - held(Key::left), held(Key::up) - held(Key::down)}; }

}  // namespace dz
