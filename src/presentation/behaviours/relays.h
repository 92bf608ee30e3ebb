#pragma once

#include "engine/scene/node.h"
#include "presentation/behaviours/link_event.h"

// Behaviours that pass on the showing, the hiding or the end of the animation of their node.

namespace dz {

/// Shows another node whenever its own is shown.
class ActiveOtherOn : public Component {
 public:
  ActiveOtherOn(Node& node, Ref<Node> target) : Component(node), targetObj(target) {}
  void on_enable() override;

  Ref<Node> targetObj;
};

/// Shows another node when its own is hidden, and then forgets it.
class DeactiveTimeOtherOn : public Component {
 public:
  explicit DeactiveTimeOtherOn(Node& node, Ref<Node> target = {}) : Component(node), targetObj(target) {}
  void on_disable() override;

  Ref<Node> targetObj;
};

class EnablePlayEvent : public Component {
 public:
  EnablePlayEvent(Node& node, LinkEvent event) : Component(node), targetEvent(std::move(event)) {}
  void on_enable() override { targetEvent.invoke(); }

  LinkEvent targetEvent;
};

class DisablePlayEvent : public Component {
 public:
  DisablePlayEvent(Node& node, LinkEvent event) : Component(node), targetEvent(std::move(event)) {}
  void on_disable() override { targetEvent.invoke(); }

  LinkEvent targetEvent;
};

class Animator;

/// Fires once a showing, when the animator of its node reaches the state "END". Add it after the animator.
class AnimStopEvent : public Component {
 public:
  AnimStopEvent(Node& node, LinkEvent event, bool hide = false)
      : Component(node), targetEvent(std::move(event)), hide_flag(hide) {}
  void on_enable() override;
  void update(float dt) override;

  LinkEvent targetEvent;
  bool hide_flag;

 private:
  const Animator* myAnim = nullptr;
  bool did_event_flag = false;
};

/// Hides its node when the node's animator reaches the state "END".
class AnimStopHide : public AnimStopEvent {
 public:
  explicit AnimStopHide(Node& node) : AnimStopEvent(node, {}, true) {}
};

}  // namespace dz
