#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/scene.h"

namespace dz {

struct Tween {
  float time = 1;
  /// For a move: units a second, in place of `time`.
  float speed = 0;
  float delay = 0;
  Ease ease = Ease::out_expo;
  bool real_time = false;
  std::function<void()> on_complete;
};

/// Changes things over time. A tween ends, without completing, when its node is deactivated or destroyed. A node has
/// at most one on each channel: a new one replaces the old, unless both lead to the same place.
class Tweens {
 public:
  enum class Channel { position, scale, value };

  explicit Tweens(const Time& time) : time_(time) {}

  /// To a point of the world, to a point of the parent's space, and by a distance.
  void move_to(Node& node, Vec2 target, Tween tween);
  void move_local(Node& node, Vec2 target, Tween tween);
  void move_by(Node& node, Vec2 distance, Tween tween);
  void scale_to(Node& node, Vec2 target, Tween tween);
  /// Any number, such as a volume; always replaces the node's earlier one.
  void value(Node& node, float from, float to, std::function<void(float)> set, Tween tween);

  void stop(const Node& node);
  bool running(const Node& node, Channel channel) const;

  void advance();

 private:
  struct Entry {
    Ref<Node> node;
    uint32_t deactivations;
    Channel channel;
    Vec2 from;
    Vec2 to;
    Tween tween;
    std::function<void(float)> set;
    float elapsed = 0;
    bool runs_on(const Node& owner) const { return node.get() == &owner && owner.deactivations() == deactivations; }
  };
  void add(Node& node, Channel channel, Vec2 from, Vec2 to, Tween tween, std::function<void(float)> set = {});

  const Time& time_;
  std::vector<Entry> entries_;
};

}  // namespace dz
