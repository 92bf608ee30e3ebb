#pragma once

#include "drive/driver.h"

namespace dz {

/// Gives the game `count` random inputs: taps, drags, keys, waits and lifecycle events. It never quits the app.
/// Throws `DriveError` when a stock goes below zero or the game is left with no way out.
void monkey(Driver& driver, Random& random, int count);

}  // namespace dz
