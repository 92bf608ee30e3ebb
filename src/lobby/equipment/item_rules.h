#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/design_data.h"
#include "data/save_record.h"

// How chipsets, hchipsets, drones and pets are listed, grown and spent. Nothing here shows or saves anything.

namespace dz {

class Random;

enum class ItemKind { chipset, hchipset, drone, pet };
inline constexpr int kItemKinds = 4;

struct Item {
  ItemKind kind = ItemKind::chipset;
  int id = kNone;

  /// Of either class: they share their ids and their arrays in the save.
  bool is_chipset() const { return kind == ItemKind::chipset || kind == ItemKind::hchipset; }
};

/// The chipset or hchipset with that id.
Item chipset_item(const DataSO& design, int id);

/// What the player has of an item.
struct SavedItem {
  int id = kNone;
  int grade = kNone;
  int cnt = 0;
  int plus = 0;
};
SavedItem get_saved(const PlayerData& save, Item item);

// Loadouts and lists

/// The slots of the selected loadout.
std::span<int> loadout(PlayerData& save, ItemKind kind);
bool is_placed(PlayerData& save, Item item);
int selected_loadout(const PlayerData& save, ItemKind kind);
void select_loadout(PlayerData& save, ItemKind kind, int number);

/// The stored choices of order; any other leaves a list in the order of its ids.
inline constexpr int kSortByGrade = 0;
inline constexpr int kSortByCopies = 1;
int& sort_choice(PlayerData& save, ItemKind kind);

/// Every id of the kind, ascending.
std::vector<int> item_ids(const DataSO& design, ItemKind kind);
/// What is owned and not in the selected loadout, in the chosen order.
std::vector<SavedItem> ready_list(const DataSO& design, PlayerData& save, ItemKind kind);

// Grades and levels

/// What the next grade takes.
struct UpgradeCost {
  int copies = 0;
  int germanium = 0;
  int carbon = 0;
  int onyx = 0;

  bool affordable(const PlayerData& save, Item item) const;
};
/// None at the last grade. An item that is not owned costs nothing.
std::optional<UpgradeCost> upgrade_cost(const GameInform& rules, const PlayerData& save, Item item);
/// Pays and raises the grade, or returns false and changes nothing.
bool upgrade_item(const GameInform& rules, PlayerData& save, Item item);

/// The highest enhancement level that the item's grade allows.
int plus_limit(const GameInform& rules, const PlayerData& save, Item item);
/// Datachips for the next level, whatever the grade allows; none at the last level.
std::optional<int> enforce_price(const GameInform& rules, const PlayerData& save, Item item);
/// Adds a level, which the caller has paid for.
void enforce_item(PlayerData& save, Item item);

// Mods

inline constexpr int kModDatachips = 500'000;
/// Of germanium, and of carbon.
inline constexpr int kModMaterials = 2;

bool can_pay_for_mod(const PlayerData& save);
/// The chipset's mod list without the mod it has.
std::vector<int> mod_candidates(const GameInform& rules, const PlayerData& save, int chipset_id);
/// One of `candidates`, which must not be empty; not `previous` unless there is no other.
int draw_mod(const std::vector<int>& candidates, int previous, Random& random);

// Crafting

bool can_craft(const GameInform& rules, const PlayerData& save, int pet_id);
/// Spends the recipe's copies on the pet or on a copy of it, or returns false and changes nothing.
bool craft(const GameInform& rules, PlayerData& save, int pet_id);

// Extraction

inline constexpr int kCopiesPerExtraction = 10;
inline constexpr int kMostChosen = 3;
inline constexpr int kMostYield = 3;

constexpr bool yields_germanium(ItemKind kind) { return kind == ItemKind::chipset || kind == ItemKind::hchipset; }
constexpr bool yields_carbon(ItemKind kind) { return kind == ItemKind::hchipset || kind == ItemKind::drone; }

/// All that is owned, most copies first, less the copies that `chosen` will take.
std::vector<SavedItem> extraction_list(const DataSO& design, const PlayerData& save, ItemKind kind,
                                       const std::vector<int>& chosen);
bool can_extract(const PlayerData& save, ItemKind kind, const std::vector<int>& chosen);
/// Turns ten copies into materials and returns how many of each, as a draw of 0 to 99 decides.
int extract_item(PlayerData& save, Item item, int gacha_number);

}  // namespace dz
