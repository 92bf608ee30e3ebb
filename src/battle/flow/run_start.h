#pragma once

#include "battle/lobby_link.h"
#include "data/design_data.h"
#include "data/save_record.h"

// What a run starts with.

namespace dz {

/// Not one of the side modes; a play type that does not exist counts as a chapter.
bool is_chapter_run(int play_type);

/// The stage that the save's play type and selections name.
const chapterInform& chosen_stage(const DataSO& design, const PlayerData& save, ChallengeChoice challenge);

/// The percentage of dropped rubies that are big.
float big_jewel_rate(const GameInform& rules, const PlayerData& save, int chapter);

/// The run level that a body version gives every equipped chipset at the start; 0 for no such perk.
int starting_run_level(int dazevez_version);

/// Whether the pet, or one of the drones, brings an extra life.
bool has_pet_bonus(const PlayerData& save);
bool has_drone_bonus(const PlayerData& save);

struct GemSeeding {
  int big = 0;
  int basic = 0;
};
/// The rubies that lie in a level of the gem mine at the start.
GemSeeding gem_seeding(int gemmine);

}  // namespace dz
