#pragma once

#include <optional>
#include <string_view>

#include "data/design_data.h"
#include "data/save_record.h"

namespace dz {

/// Brings every selector, id, grade and level of a record that was read into the range of the table it indexes, and
/// empties or shortens the texts and lists that are longer than any that play makes. Valid values stay, and so do the
/// marks of an older save, which the lobby's fix-up looks for.
void make_safe(PlayerData& record, const DataSO& design);

/// A published season; nothing unless it has three targets, none negative. A target may still be a boss that only a
/// newer version knows.
std::optional<SeasonData> read_season(std::string_view text);

/// The cloud copy of a player's seasons, without those that could not be shown; nothing when the list of seasons or a
/// list of one has a hole.
std::optional<PlayerSeasonData> read_player_seasons(std::string_view text);

}  // namespace dz
