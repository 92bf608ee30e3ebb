#pragma once

#include <optional>

#include "engine/core/math.h"

namespace dz {

class EnemyMonster;

/// Where a monster is going, and whether it goes: waking, hiding and turning to stone depend on distance too.
class MonsterMovement {
 public:
  explicit MonsterMovement(EnemyMonster& monster) : monster_(monster) {}

  float move_speed = 5;
  /// It makes for this offset from its target, so that a crowd spreads out.
  Vec2 zero_point{0, 0};

  /// Picks its heading for the coming steps. False when that ended a dash, which uses up the frame.
  bool steer();
  /// One physics step; `robot` is where the robot is.
  void step(float dt, Vec2 robot);
  /// Puts it at a point, or at the nearest one of the field.
  void place(Vec2 position);

 private:
  Vec2 wander_point();
  void wake_if_disturbed(Vec2 robot);
  /// Tells whether it stays where it is, hidden or as stone.
  bool keep_hiding(float dt, Vec2 robot);

  EnemyMonster& monster_;
  Vec2 movement{0, 0};
  std::optional<Vec2> moveTarget;
};

}  // namespace dz
