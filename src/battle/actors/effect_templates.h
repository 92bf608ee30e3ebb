#pragma once

#include "engine/scene/pool.h"

namespace dz {

class PlayManager;

/// By `ShotKind`; each is empty for a kind that has none.
Template muzzle_template(int kind);
Template impact_template(int kind, PlayManager& play);

/// The air strike has its `BulletCircle` on its first child, and the lightning on its own node.
Template air_strike_template(PlayManager& play);
Template lightning_template(PlayManager& play);
Template heal_effect_template(PlayManager& play);
void build_step_dust(Node& node);

}  // namespace dz
