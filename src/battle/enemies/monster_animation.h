#pragma once

namespace dz {

struct AnimatorController;

/// The values of the animator's "hide".
enum class Hiding { no, burrowed, stone };

/// Seconds from the "shockwave" trigger to the slam.
inline constexpr float kSlamDelay = 0.45f;
/// Seconds of the death animation before the body bursts.
inline constexpr float kDeathSeconds = 0.16f;

/// The one state machine of every monster and boss. It moves "rig", which stands on its feet, and the rig's parts.
/// The lengths of its states are how long an attack or a skill keeps a monster busy.
const AnimatorController& monster_controller();

}  // namespace dz
