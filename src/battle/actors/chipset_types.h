/*
 * Sorts chipset types into families; turrets and mines are ranges of numbers, so a type placed
 * between a range's two ends joins that family.
 */
#pragma once

#include "data/ids.h"

// Families of `CHIPSET_TYPE`.

namespace dz {

constexpr bool is_turret(int type) { return type >= CHIPSET_TYPE::TURRET_RIFLE && type <= CHIPSET_TYPE::TURRET_DECOY; }
constexpr bool is_mine(int type) {
  return type >= CHIPSET_TYPE::HIGHTECH_MINE && type <= CHIPSET_TYPE::BOMBARDING_MINE;
}
constexpr bool is_boost(int type) { return type == CHIPSET_TYPE::SHIELD || type == CHIPSET_TYPE::OVERCLOCK; }
constexpr bool has_cooldown_indicator(int type) { return is_boost(type) || is_turret(type) || is_mine(type); }

template <class... Values>
constexpr bool is_one_of(int value, Values... values) {
  // With no values to compare, the fold yields false.
  return ((value == values) || ...);
}

}  // namespace dz
