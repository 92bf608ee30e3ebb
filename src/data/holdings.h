#pragma once

#include "data/save_record.h"

namespace dz {

/// Whether two records hold the same for the player: the same stock, equipment, progress, claims and season results.
/// What moves without the player gaining or losing anything is not compared: whose and which version's the record is,
/// the checkpoint of a run, the clocks and the day's counters, tallies of runs, defeats and draws, the energy (which
/// grows by the clock), the draws rolled ahead, and the settings, loadouts and selections of the screens. Every other
/// field counts, so that one added later is compared too.
bool hold_the_same(const PlayerData& one, const PlayerData& other);

}  // namespace dz
