/*
 * Maps reward ids to icons and draws reward lists as tiles.
 */
#include "lobby/reward_chips.h"

#include "engine/text/format.h"

namespace dz {

std::string_view reward_icon(int reward_id) {
  constexpr std::string_view kIcons[] = {"icon_ruby", "icon_datachip", "icon_battery", "box_chipset", "box_drone"};
  // An id out of range gets the nearest icon: 7 shows `box_drone`, -1 the ruby.
  return kIcons[std::clamp(reward_id, 0, count_of(kIcons) - 1)];
}

void show_rewards(Widget& place, const std::vector<IdAmount>& rewards, float size) {
  place.clear();
  for (const IdAmount& reward : rewards)
    skin::reward(place, reward_icon(reward.id), format("X{0}", reward.amount), size);
}

}  // namespace dz
