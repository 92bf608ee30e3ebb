#pragma once

#include "engine/core/math.h"

namespace dz {

enum class Ease { linear, in_cubic, out_cubic, in_out_sine, out_back, out_expo };

/// Maps the share of the time that has passed to the share of the way.
inline float eased(Ease ease, float t) {
  const float rest = 1 - t;
  switch (ease) {
    case Ease::linear:
      return t;
    case Ease::in_cubic:
      return t * t * t;
    case Ease::out_cubic:
      return 1 - rest * rest * rest;
    case Ease::in_out_sine:
      return t >= 1 ? 1 : (1 - std::cos(t * kPi)) / 2;
    case Ease::out_back:
      return 1 - 2.70158f * rest * rest * rest + 1.70158f * rest * rest;
    case Ease::out_expo:
      return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
  }
  return t;
}

}  // namespace dz
