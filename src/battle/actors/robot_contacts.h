#pragma once

namespace dz {

class Body;
class Player1;

/// What happens when the robot begins to touch something: a bullet, a pickup or a monster.
void robot_touches(Player1& robot, Body& other);

}  // namespace dz
