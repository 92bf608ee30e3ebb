#pragma once

#include <array>
#include <vector>

#include "data/id_amount.h"

// A draw is an `IdAmount` of an item and a draw grade. That is not the item's own grade: it says how many copies come.

namespace dz {

class DataManager;
class Random;

enum class BoxKind { chipset, hchipset, drone, farming_chipset, farming_drone };

inline constexpr int kDrawGrades = 3;
inline constexpr std::array<int, kDrawGrades> kCopiesOfDraw{1, 3, 7};

/// The percentage of draws of each grade.
using Odds = std::array<int, kDrawGrades>;
inline constexpr Odds kShopOdds{71, 22, 7};
inline constexpr Odds kFarmingOdds{87, 10, 3};

/// What a free beginner draw always gives.
inline constexpr IdAmount kFreeDraw{0, 1};

constexpr bool holds_drones(BoxKind kind) { return kind == BoxKind::drone || kind == BoxKind::farming_drone; }

/// The grade that a number from 0 to 99 stands for.
int draw_grade(const Odds& odds, int number);
/// The chipset box gives ids below this.
int chipset_pool_size(int latest_chapter, int gacha_cnt);

/// Decides the next draw, using up a number of its queue. `abcd_gacha_good` picks the list of fixed first chipsets.
IdAmount roll_draw(BoxKind kind, DataManager& data, Random& random, int abcd_gacha_good);
/// Gives the player the item and its copies, and counts the draw.
void credit_draw(BoxKind kind, DataManager& data, IdAmount draw);

}  // namespace dz
