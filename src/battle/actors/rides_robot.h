#pragma once

#include "battle/actors/player1.h"
#include "battle/flow/play_manager.h"

namespace dz {

/// Keeps its node on the robot, and hides it when there is none.
class RidesRobot : public Component {
 public:
  RidesRobot(Node& node, PlayManager& play) : Component(node), play_(play) {}

  void late_update(float /*dt*/) override {
    if (!play_._player1) return node().hide();
    const Node& robot = play_._player1->node();
    node().set_world_position(robot.world_position());
    node().pose.offset = robot.drawn_position() - robot.world_position();
  }

 private:
  PlayManager& play_;
};

}  // namespace dz
