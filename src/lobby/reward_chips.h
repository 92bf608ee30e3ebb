#pragma once

#include "data/id_amount.h"
#include "presentation/skin.h"

namespace dz {

/// The picture of a `REWARD_ITEM_ID`.
std::string_view reward_icon(int reward_id);

/// Replaces the children of `place` by a tile for each reward.
void show_rewards(Widget& place, const std::vector<IdAmount>& rewards, float size);

}  // namespace dz
