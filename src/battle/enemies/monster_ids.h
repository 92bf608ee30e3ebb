#pragma once

#include <algorithm>
#include <array>

/// The monsters and bosses that the rules single out.
namespace dz::MonsterId {

/// Summoned five at once, these appear in a ring.
inline constexpr int kFlurry = 113;
/// A remote value makes its chase a straight dash.
inline constexpr int kGorilla = 1007;
inline constexpr int kLastBoss = 1019;
/// Its arrival wakes every dormant monster.
inline constexpr int kWakingBell = 1059;
/// Its arrival kills every other monster.
inline constexpr int kHollowCrown = 1085;

/// They wake with a roar and every skill ready, and never sleep where bosses come in crowds.
constexpr bool is_sleeping_giant(int id) { return id == 1009 || id == 1020; }
constexpr bool never_turns(int id) { return id == 1031 || id == 1065; }
constexpr bool starts_awake_in_survival(int id) { return id >= 123 && id <= 126; }
constexpr bool stands_to_shoot(int id) {
  constexpr std::array kIds{4, 5, 10, 42, 46, 50, 1009, 1028};
  return std::ranges::find(kIds, id) != kIds.end();
}

}  // namespace dz::MonsterId
