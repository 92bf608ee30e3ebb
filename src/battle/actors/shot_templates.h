#pragma once

#include "engine/scene/pool.h"

namespace dz {

class PlayManager;

/// The kind of a shot, a muzzle flash or a hit effect is the id of its chipset, or one of these.
namespace ShotKind {
inline constexpr int kDrone = 3;
inline constexpr int kInterceptor = 4;
inline constexpr int kDroneSniper = 21;
inline constexpr int kKnife = 49;
inline constexpr int kCount = 50;
}  // namespace ShotKind

/// Each is empty for a kind that has none.
Template shot_template(int kind, PlayManager& play);
Template muzzle_template(int kind);
Template impact_template(int kind, PlayManager& play);

/// The air strike has its `BulletCircle` on its first child, and the lightning on its own node.
Template air_strike_template(PlayManager& play);
Template lightning_template(PlayManager& play);
Template heal_effect_template(PlayManager& play);
void build_step_dust(Node& node);

}  // namespace dz
