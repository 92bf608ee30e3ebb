#include "drive/monkey.h"

#include "soak/soak.h"

namespace dz::soak {
namespace {

/// After this many the game is started afresh, so that a fault can be repeated quickly.
constexpr int kLongestSitting = 1500;

}  // namespace

void monkey(int inputs, uint64_t seed) {
  const int sitting = std::clamp(inputs / 9, 1, kLongestSitting);
  for (int done = 0; done < inputs; done += sitting, ++seed) {
    try {
      Random random(seed);
      Driver driver({.save = save_at(static_cast<Progress>(seed % 3)),
                     .settings = {.platform = static_cast<PlatformKind>(seed / 3 % 3)},
                     .seed = seed});
      dz::monkey(driver, random, sitting);
      // Whatever it left behind must start again.
      driver.restart();
      dz::monkey(driver, random, 10);
    } catch (const std::exception& error) {
      throw std::runtime_error(format("{0} (repeat with: soak monkey {1} --seed {2})", error.what(), sitting * 9,
                                      static_cast<int64_t>(seed)));
    }
  }
}

}  // namespace dz::soak
