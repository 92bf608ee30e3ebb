/*
 * Runs a state machine of keyed animations and writes the result into node poses. Parameters and
 * triggers go through follow_transitions, which calls play to switch states; animate moves the
 * clocks, fires events and handles the end of a state. Nothing is posed until before_draw, which
 * rebuilds the poses from the current state and then the ambient one. Each named part is looked up
 * once and remembered in parts_, which is also the list that reset_poses clears.
 */
#include "engine/motion/animator.h"

#include "engine/core/files.h"
#include "engine/motion/ease.h"
#include "engine/scene/scene.h"

namespace dz {
namespace {

float sample(const Track& track, float share) {
  // Finds the first key past the share, so last.at <= share < next->at below and the division is
  // never by zero. Outside the keys the nearest value holds. For keys 0 at 0 and 10 at 1, a share
  // of 0.25 gives 1.5625 eased, or 2.5 for a spin.
  const auto next = std::ranges::upper_bound(track.keys, share, {}, &Track::Key::at);
  if (next == track.keys.begin()) return next->value;
  const Track::Key& last = *(next - 1);
  if (next == track.keys.end()) return last.value;
  const float t = (share - last.at) / (next->at - last.at);
  return mix(last.value, next->value, track.property == Track::spin ? t : t * t * (3 - 2 * t));
}

void apply_value(Track::Property property, float value, Pose& pose) {
  switch (property) {
    case Track::x:
      pose.offset.x += value;
      break;
    case Track::y:
      pose.offset.y += value;
      break;
    case Track::rotation:
    case Track::spin:
      pose.rotation += value;
      break;
    case Track::scale:
      pose.scale *= value;
      break;
    case Track::scale_x:
      pose.scale.x *= value;
      break;
    case Track::scale_y:
      pose.scale.y *= value;
      break;
    case Track::alpha:
      pose.alpha *= value;
      break;
  }
}

}  // namespace

Animator::Animator(Node& node, const AnimatorController& controller)
    : Drawable(node), controller_(controller), state_(&controller.states.at(0)), parameters_(controller.defaults) {}

void Animator::on_enable() { ambient_time_ = scene().looks().real(0, controller_.ambient.length); }

void Animator::on_disable() {
  parameters_ = controller_.defaults;
  play(controller_.states[0].name);
  reset_poses();
}

int Animator::get_integer(std::string_view name) const {
  for (const auto& [parameter, value] : parameters_) {
    if (parameter == name) return value;
  }
  return 0;
}

void Animator::set_integer(std::string_view name, int value) {
  // A parameter that is not stored reads as 0, so setting it to 0 ends here, and setting the same
  // value again starts no transition.
  if (get_integer(name) == value) return;
  std::erase_if(parameters_, [&](const auto& parameter) { return parameter.first == name; });
  parameters_.emplace_back(name, value);
  follow_transitions({});
}

void Animator::play(std::string_view state) {
  const auto entry = std::ranges::find(controller_.states, state, &AnimationState::name);
  if (entry == controller_.states.end()) throw ContentError("no animation state is named " + std::string(state));
  state_ = &*entry;
  time_ = 0;
  next_event_ = 0;
  ++plays_;
}

void Animator::follow_transitions(std::string_view trigger) {
  const auto applies = [&](const Transition& way) {
    // A trigger may restart the state it is in; without one, a way back to the same state is
    // skipped, or it would apply again on each hop.
    if (way.trigger != trigger || (trigger.empty() && way.to == state_->name)) return false;
    if (!way.from.empty() && std::ranges::find(way.from, state_->name) == way.from.end()) return false;
    return way.parameter.empty() || get_integer(way.parameter) == way.equals;
  };
  // One change may lead on to the next, but never round in a circle.
  for (size_t hop = 0; hop < controller_.states.size(); ++hop, trigger = {}) {
    // Only the first hop sees the trigger. Later ones look at transitions without a trigger, which
    // depend on parameters alone.
    const auto way = std::ranges::find_if(controller_.transitions, applies);
    if (way == controller_.transitions.end()) return;
    play(way->to);
  }
}

void Animator::animate(float dt) {
  const float step = (real_time ? scene().time().real_dt : dt) * speed;
  time_ += step;
  ambient_time_ += step;
  if (ambient_time_ >= controller_.ambient.length) ambient_time_ = std::fmod(ambient_time_, controller_.ambient.length);

  const uint32_t plays = plays_;
  while (next_event_ < state_->events.size() && state_->events[next_event_].time <= time_) {
    const std::string_view event = state_->events[next_event_++].name;
    if (on_event) on_event(event);
    // The handler may have called play, directly or by a trigger. The clock and the event index
    // then belong to the new state, so the rest of this step is dropped.
    if (plays != plays_) return;
  }
  if (time_ < state_->length) return;
  if (state_->loop) {
    // The overshoot carries over: with a length of 1, a time of 1.3 becomes 0.3. Events within
    // that 0.3 fire on the next call.
    time_ = std::fmod(time_, state_->length);
    next_event_ = 0;
  } else if (!state_->next.empty()) {
    play(state_->next);
    follow_transitions({});
  }
}

void Animator::before_draw() {
  // Tracks add to or multiply what the pose holds, so without a reset the values would pile up
  // from draw to draw.
  reset_poses();
  apply(*state_, time_);
  apply(controller_.ambient, ambient_time_);
}

void Animator::reset_poses() {
  for (const auto& [name, target] : parts_) {
    if (target) target->pose = {};
  }
}

void Animator::apply(const AnimationState& state, float time) {
  const float share = clamp01(time / state.length);
  for (const Track& track : state.tracks) {
    if (Node* target = part(track.part)) apply_value(track.property, sample(track, share), target->pose);
  }
}

Node* Animator::part(std::string_view name) {
  for (const auto& [known, target] : parts_) {
    if (known == name) return target.get();
  }
  // A failed lookup is remembered too, so a descendant that gets this name later is not picked up.
  return parts_.emplace_back(name, name.empty() ? &node() : node().find(name)).second.get();
}

}  // namespace dz
