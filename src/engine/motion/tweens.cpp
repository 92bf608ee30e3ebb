/*
 * Keeps a list of running tweens and moves each one along whenever advance is called. The public
 * starters work out the two ends and hand them to add, which settles conflicts on a channel and
 * appends an entry. An entry is bound to its node's deactivation count, so it goes stale once the
 * node has been switched off, even if it is active again. Ended entries only lose their node;
 * advance removes them before its next pass.
 */
#include "engine/motion/tweens.h"

namespace dz {

void Tweens::move_to(Node& node, Vec2 target, Tween tween) {
  move_local(node, node.parent()->world_transform().inverse().point(target), std::move(tween));
}

void Tweens::move_local(Node& node, Vec2 target, Tween tween) {
  // 300 units at a speed of 150 take 2 seconds. No distance gives a time of 0, which completes at
  // the first step without dividing by it.
  if (tween.speed > 0) tween.time = distance(node.position(), target) / tween.speed;
  add(node, Channel::position, node.position(), target, std::move(tween));
}

void Tweens::move_by(Node& node, Vec2 distance, Tween tween) {
  move_to(node, node.world_position() + distance, std::move(tween));
}

void Tweens::scale_to(Node& node, Vec2 target, Tween tween) {
  add(node, Channel::scale, node.scale(), target, std::move(tween));
}

void Tweens::value(Node& node, float from, float to, std::function<void(float)> set, Tween tween) {
  add(node, Channel::value, {from, 0}, {to, 0}, std::move(tween), std::move(set));
}

void Tweens::add(Node& node, Channel channel, Vec2 from, Vec2 to, Tween tween, std::function<void(float)> set) {
  if (!node.active_in_hierarchy()) return;
  for (Entry& entry : entries_) {
    if (!entry.runs_on(node) || entry.channel != channel) continue;
    // The running tween keeps its own timing and callback; those of the new one are dropped.
    if (channel != Channel::value && entry.to == to) return;
    // Cleared, not erased, because a callback inside advance can lead here, and erasing would
    // shift the entries that its index walks over.
    entry.node = nullptr;
  }
  entries_.push_back({node, node.deactivations(), channel, from, to, std::move(tween), std::move(set)});
}

void Tweens::stop(const Node& node) {
  for (Entry& entry : entries_) {
    if (entry.runs_on(node)) entry.node = nullptr;
  }
}

bool Tweens::running(const Node& node, Channel channel) const {
  return std::ranges::any_of(entries_,
                             [&](const Entry& entry) { return entry.runs_on(node) && entry.channel == channel; });
}

void Tweens::advance() {
  std::erase_if(entries_, [](const Entry& entry) { return !entry.node || !entry.runs_on(*entry.node); });
  // A callback may add tweens and so move the list: nothing of an entry is touched after one.
  for (size_t index = 0, count = entries_.size(); index < count; ++index) {
    Entry& entry = entries_[index];
    Node* node = entry.node.get();
    const float dt = entry.tween.real_time ? time_.real_dt : time_.dt;
    if (!node || !entry.runs_on(*node) || dt <= 0) continue;
    entry.elapsed += dt;
    const float played = entry.elapsed - entry.tween.delay;
    if (played < 0) continue;

    const bool done = played + 1e-5f >= entry.tween.time;
    const Vec2 now = done ? entry.to : mix(entry.from, entry.to, eased(entry.tween.ease, played / entry.tween.time));
    std::function<void()> on_complete;
    if (done) {
      on_complete = std::move(entry.tween.on_complete);
      // Cleared before any callback runs, so running is already false for this tween, and a
      // follow-up on the same channel does not collide with it.
      entry.node = nullptr;
    }
    if (entry.channel == Channel::position) {
      node->set_position(now);
    } else if (entry.channel == Channel::scale) {
      node->set_scale(now);
    } else {
      // Calls a copy, since the setter may add a tween, and a growing list would move the function
      // while it runs.
      std::function(entry.set)(now.x);
    }
    if (on_complete) on_complete();
  }
}

}  // namespace dz
