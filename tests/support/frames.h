#pragma once

#include "engine/scene/scene.h"

namespace dz {

inline constexpr float kFrame = 1.f / 60;

/// Runs that many seconds of frames.
inline void play(Scene& scene, float seconds) {
  for (int frame = to_int(std::round(seconds / kFrame)); frame > 0; --frame) scene.step(kFrame);
}

}  // namespace dz
