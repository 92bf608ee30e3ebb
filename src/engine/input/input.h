#pragma once

#include <bitset>
#include <vector>

#include "engine/core/math.h"

namespace dz {

enum class Key { back, digit1, digit2, digit3, left, right, up, down, kCount };

/// A finger, or the mouse as one. Positions are screen pixels from the lower left corner.
struct TouchEvent {
  enum class Kind { down, move, up };
  Kind kind = Kind::down;
  int64_t finger = 0;
  Vec2 position{0, 0};
};

struct Touch {
  int64_t finger = 0;
  Vec2 position{0, 0};
  /// Where it was a frame ago.
  Vec2 previous{0, 0};
};

/// What the player does. A window or a tool posts events at any time; they take effect at the start of the next frame.
class Input {
 public:
  void post(TouchEvent event) { posted_touches_.push_back(event); }
  void post_key(Key key, bool down) { posted_keys_.emplace_back(key, down); }
  /// Notches of the wheel, positive away from the player, with the mouse at `position`.
  void post_wheel(float notches, Vec2 position);
  /// Lifts every finger and key, as when the window loses the player's attention.
  void post_release_all();
  void begin_frame();

  /// This frame's events, in order.
  const std::vector<TouchEvent>& touch_events() const { return touch_events_; }
  /// The fingers that are down, the oldest first.
  const std::vector<Touch>& touches() const { return touches_; }

  /// The pointer is the oldest finger. It is pressed and released for one frame each.
  bool pointer_held() const { return !touches_.empty(); }
  bool pointer_pressed() const { return pointer_pressed_; }
  bool pointer_released() const { return pointer_released_; }
  Vec2 pointer() const { return pointer_; }
  float wheel() const { return wheel_; }

  bool held(Key key) const { return held_[static_cast<size_t>(key)]; }
  bool pressed(Key key) const { return pressed_[static_cast<size_t>(key)]; }
  bool released(Key key) const { return released_[static_cast<size_t>(key)]; }
  /// The raw horizontal and vertical axes of the arrows and WASD: -1, 0 or 1 each.
  Vec2 axes() const;

  /// The device's tilt, in multiples of gravity.
  Vec2 accelerometer{0, 0};

 private:
  using Keys = std::bitset<static_cast<size_t>(Key::kCount)>;
  void apply(const TouchEvent& event);

  std::vector<TouchEvent> posted_touches_, touch_events_;
  std::vector<std::pair<Key, bool>> posted_keys_;
  std::vector<Touch> touches_;
  Keys held_, pressed_, released_;
  Vec2 pointer_{0, 0};
  float posted_wheel_ = 0, wheel_ = 0;
  bool pointer_pressed_ = false, pointer_released_ = false;
};

}  // namespace dz
