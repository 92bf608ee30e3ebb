#pragma once

#include <array>
#include <functional>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace dz {

class Body;
class Node;
class Scene;

/// Behaviour attached to a node by `Node::add<T>(args...)`, which calls `T(node, args...)`.
/// Override the calls you need, publicly: a component is visited only in the phases that it overrides, and only
/// while it is enabled on an active node.
class Component : public Object {
 public:
  explicit Component(Node& node);
  virtual ~Component() = default;

  Node& node() const { return node_; }
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);

  /// When it begins and ceases to be enabled on an active node; destruction counts as ceasing.
  virtual void on_enable() {}
  virtual void on_disable() {}
  /// Once, before its first frame.
  virtual void start() {}

  // The phases of a frame, in order. `dt` is game time: 0 while the time scale is 0.
  virtual void handle_input() {}
  virtual void fixed_update(float /*dt*/) {}
  virtual void update(float /*dt*/) {}
  virtual void animate(float /*dt*/) {}
  virtual void late_update(float /*dt*/) {}

  /// Contacts of a body on this node with `other`. Stays come only for a body that asks for them. An exit also
  /// comes when either side was switched off or destroyed, and then reaches both.
  virtual void on_trigger_enter(Body& /*other*/) {}
  virtual void on_trigger_stay(Body& /*other*/) {}
  virtual void on_trigger_exit(Body& /*other*/) {}

  /// Runs the routine up to its first wait. It ends when the node is deactivated or destroyed; on an inactive node
  /// it does not start.
  TaskId run(Routine routine);
  /// Calls after `delay` seconds of game time, even if the node is inactive by then.
  TaskId invoke(float delay, std::function<void()> call);
  TaskId invoke_repeating(float delay, float interval, std::function<void()> call);
  /// Ends a routine or cancels a delayed call; harmless when it is over.
  void stop(TaskId task);
  bool running(TaskId task) const;
  void stop_routines();
  void cancel_invokes();

 private:
  friend class Node;
  friend class Scene;
  enum Phase { kInput, kFixed, kUpdate, kAnimate, kLate, kPhaseCount };

  void refresh();

  Node& node_;
  std::array<int, kPhaseCount> places_{};
  unsigned phases_ = 0;
  bool enabled_ = true;
  bool attached_ = false;
  bool live_ = false;
  bool started_ = false;
};

}  // namespace dz
