#pragma once

#include "drive/driver.h"

namespace dz {

enum class Legs { moving, still };

/// Plays a battle as a fair player would, through the joystick and the controls: steers clear of danger, collects what
/// lies about, and answers offers, artifacts and events. Stops when a revive, farming-reward or result panel shows, and
/// returns whether one did before `seconds` had passed.
bool autoplay(Driver& driver, float seconds, Legs legs = Legs::moving);

}  // namespace dz
