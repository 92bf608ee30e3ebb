#pragma once

#include "engine/scene/node.h"

namespace dz {

class PlayManager;
class Player1;

/// What fights on the robot's side and outlives any one robot: the pools of shots and effects, the turrets, the drones,
/// the pet and the interceptors. It also steers the homing shots and the mines, and raises the robot's step dust.
class Arsenal : public Component {
 public:
  /// `node` is a child of the battle's world. Nothing of `play` but its `game` may be used until the first frame.
  Arsenal(Node& node, PlayManager& play);

  /// A new robot at the origin of the battle's world, waiting for its `initPlayer1`.
  Player1& make_robot();
  /// Destroys the turrets and gives every shot and effect back to its pool.
  void clear();
  /// Stops or restarts what does not follow the time scale.
  void set_pause(bool paused);

  void drone_hide();
  void pet_hide();
  void interceptor_hide();
};

}  // namespace dz
