#pragma once

#include "drive/driver.h"

namespace dz {

/// The heaviest scene that the game can reach: survival, with a crowd held round a robot whose 11 chipsets,
/// 3 hchipsets, 3 drones and pet are all at work. A wave starts, and so a checkpoint is saved, every few seconds.
class Crowd {
 public:
  explicit Crowd(int monsters);

  void frame();
  void play(int seconds);
  Driver& driver() { return driver_; }

 private:
  Driver driver_;
  int monsters_;
  Random random_;
};

}  // namespace dz
