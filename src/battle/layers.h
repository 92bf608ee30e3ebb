#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace dz {

class Physics;

/// What a body is, which decides whom it meets.
namespace Layer {
inline constexpr int kWall = 0;
/// The robot's small solid body, which only walls stop; everything else touches `kRobot`.
inline constexpr int kRobotFeet = 1;
inline constexpr int kRobot = 2;
inline constexpr int kMonster = 3;
inline constexpr int kShot = 4;
/// Rings, fields, blasts and the like: they hit monsters and pass through walls.
inline constexpr int kArea = 5;
inline constexpr int kEnemyShot = 6;
/// Enemy blasts, beams and auras, and suction fields.
inline constexpr int kEnemyArea = 7;
inline constexpr int kPickup = 8;
/// Healing and moving fields.
inline constexpr int kAid = 9;
inline constexpr int kShield = 10;
inline constexpr int kTurret = 11;
}  // namespace Layer

/// Joins the layers that need to meet. Call it before the first body is made.
void join_battle_layers(Physics& physics);

/// A node's role in contacts.
namespace Tag {
inline constexpr std::string_view kRobot = "player1";
inline constexpr std::string_view kEnemy = "enemy";
inline constexpr std::string_view kEnemyBullet = "ebullet";
inline constexpr std::string_view kWall = "wall2";
inline constexpr std::string_view kMedikit = "medikit";
inline constexpr std::string_view kBigMedikit = "medikit2";
inline constexpr std::string_view kBox = "box";
inline constexpr std::string_view kEventObject = "event_obj";
inline constexpr std::string_view kRuby = "ruby";
inline constexpr std::string_view kBigRuby = "ruby2";
inline constexpr std::string_view kOnyx = "onyx";
inline constexpr std::string_view kChipset = "chipset";
inline constexpr std::string_view kDrone = "drone";
inline constexpr std::string_view kGacha = "gacha";
}  // namespace Tag

/// The order of drawing, from the ground up.
namespace Depth {
inline constexpr Sorting kGround{0};
/// Our fields, and dust.
inline constexpr Sorting kGroundEffects{1};
/// What warns of an attack.
inline constexpr Sorting kTelegraphs{2};
inline constexpr Sorting kPickups{3};
inline constexpr Sorting kActors{4, true};
inline constexpr Sorting kShots{5};
inline constexpr Sorting kEffects{6};
/// The robot is never lost in a crowd or under its own fire.
inline constexpr Sorting kRobot{7};
inline constexpr Sorting kEnemyShots{8};
inline constexpr Sorting kBars{9};
inline constexpr Sorting kTexts{10};
}  // namespace Depth

}  // namespace dz
