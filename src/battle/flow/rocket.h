#pragma once

#include "engine/scene/node.h"

namespace dz {

/// The ship that lands beside the robot when a chapter is won. It is only seen: the result comes with or without it.
class Rocket : public Component {
 public:
  /// `node` starts hidden. `guide` is the hint of the display that goes with it.
  Rocket(Node& node, Node& guide);

  void launch_rocket(Vec2 robot);
  void arrived_rocket() { node().hide(); }

  void on_trigger_enter(Body& other) override;
  void on_disable() override;

 private:
  Routine show_go_rocket_guide_obj();

  Ref<Node> go_rocket_guide_obj;
};

}  // namespace dz
