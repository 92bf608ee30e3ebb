#pragma once

#include "engine/scene/node.h"

namespace dz {

class PlayManager;

/// `kind` is an `EnemyBullet`.
void build_bullet(Node& node, PlayManager& play, int kind);
void build_impact(Node& node, PlayManager& play, int kind);

}  // namespace dz
