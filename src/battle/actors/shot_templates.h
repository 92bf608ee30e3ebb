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

/// Empty for a kind that has none.
Template shot_template(int kind, PlayManager& play);

}  // namespace dz
