/*
 * Tells the physics which pairs of layers meet, one `let_meet` for each pair; a pair left out,
 * such as `kWall` with `kArea`, is not joined here.
 */
#include "battle/layers.h"

#include "engine/physics/physics.h"

namespace dz {

void join_battle_layers(Physics& physics) {
  using namespace Layer;
  for (const int layer : {kRobotFeet, kMonster, kShot, kEnemyShot}) physics.let_meet(kWall, layer);
  for (const int layer : {kMonster, kEnemyShot, kEnemyArea, kPickup, kAid}) physics.let_meet(kRobot, layer);
  // `kMonster` stands in its own list, so monsters also meet each other.
  for (const int layer : {kMonster, kShot, kArea, kTurret}) physics.let_meet(kMonster, layer);
  for (const int layer : {kShield, kTurret}) physics.let_meet(kEnemyShot, layer);
  physics.let_meet(kEnemyArea, kTurret);
}

}  // namespace dz
