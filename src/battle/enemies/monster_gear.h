#pragma once

namespace dz {

class Blast;
class BulletSplash_e;
class EnemyBeam;
class EnemyMonster;
class Node;
class Turret1_e;
class WarningLane;
class WarningRing;

/// What a monster carries for its type and its skills. It has only what they use; the rest is null.
struct MonsterGear {
  /// A bomber's.
  Blast* explosion = nullptr;
  /// Ends a jump, and the dash of an elite or a boss.
  Blast* shockwave = nullptr;
  WarningLane* dash_lane = nullptr;
  /// Marks a landing, an arrival or a suction field that is about to open.
  WarningRing* ring = nullptr;
  EnemyBeam* beam = nullptr;
  BulletSplash_e* aura = nullptr;
  Node* vacuum = nullptr;
  Node* invincible_effect_obj = nullptr;
  Turret1_e* turret = nullptr;

  /// The parent of all but the explosion, which alone outlasts the monster's death.
  Node* holder = nullptr;
};

float shockwave_radius(const EnemyMonster& monster);
float vacuum_radius(const EnemyMonster& monster);

/// The monster's look and skills must be there already.
MonsterGear build_gear(EnemyMonster& monster);

}  // namespace dz
