#pragma once

#include "engine/scene/scene.h"

namespace dz {

inline constexpr float kFrame = 1.f / 60;

/// Runs that many seconds of frames, each `frame` long and preceded by `before`.
inline void play(
    Scene& scene, float seconds, float frame = kFrame, const std::function<void()>& before = [] {}) {
  for (int left = to_int(std::round(seconds / frame)); left > 0; --left) {
    before();
    scene.step(frame);
  }
}

}  // namespace dz
