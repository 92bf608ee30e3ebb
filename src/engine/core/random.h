#pragma once

#include <cstdint>
#include <iterator>

namespace dz {

/// A small seeded random source whose sequence is the same on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}

  /// From `low` up to, not including, `high`; `low` when the range is empty.
  int integer(int low, int high) {
    if (high <= low) return low;
    return static_cast<int>(low + static_cast<int64_t>(next() % static_cast<uint64_t>(int64_t{high} - low)));
  }

  /// From `low` to `high`, both included.
  float real(float low, float high) { return low + (high - low) * (static_cast<float>(next() >> 40) / 16777215.f); }

  /// A position in a list that is not empty.
  template <class List>
  int index(const List& list) {
    return integer(0, static_cast<int>(std::size(list)));
  }

  uint64_t state() const { return state_; }

 private:
  uint64_t next() {  // SplitMix64
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
  }

  uint64_t state_;
};

}  // namespace dz
