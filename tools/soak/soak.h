#pragma once

#include <functional>
#include <string>

#include "drive/saves.h"
#include "engine/core/random.h"

// Long trials of the whole game. Each throws at the first fault, with what is needed to repeat it.
namespace dz::soak {

/// Random inputs, shared out over the three saves and the three platforms.
void monkey(int inputs, uint64_t seed);

/// Kills a process that does nothing but save, and checks what the next start finds.
void kills(int count, uint64_t seed);

/// Kills a game at random moments of play (runs, results, notices, the victory pause, the tutorial, a draw's reveal,
/// and between two changes of the store in one frame) and checks what the next start finds: nothing that the screen had
/// shown as the player's is gone, nothing is paid out again, and no won run is offered to be taken up again.
void played_kills(int count, uint64_t seed);

/// Feeds spoilt texts to a reader ("save", "season", "settings", "format" or "markup") for as long as `go_on`.
/// Returns how many.
int fuzz(const std::string& reader, uint64_t seed, const std::function<bool(int done)>& go_on);

}  // namespace dz::soak
