/*
 * Reads and changes the player's save by the rules in the design tables. Listing, upgrading,
 * enhancing and extracting reach an item's numbers through `stock`, which picks the save arrays by
 * kind, while crafting goes to the arrays directly. `upgrade_item` and `craft` check the whole
 * price before they take anything. `enforce_item` and `extract_item` check nothing, so their
 * callers must first ask `enforce_price` and `plus_limit`, or `can_extract`.
 */
#include "lobby/equipment/item_rules.h"

#include <functional>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace dz {
namespace {

/// The step from this grade takes materials as well as copies.
constexpr int kMaterialGrade = 3;
constexpr int kUpgradeGermanium = 10;
constexpr int kHChipsetUpgradeMaterials = 8;
constexpr int kOnyxPerPetCopy = 9;
constexpr int kPetPriceFactor = 6;
// With an even draw of 0 to 99, 0 to 69 yields one, 70 to 92 two and 93 to 99 three: 70, 23 and 7
// chances in a hundred.
constexpr int kFirstDoubleYield = 70;
constexpr int kFirstTripleYield = 93;

// Holds references, so a change to a field lands in the save itself; `get_saved` copies the
// numbers out instead.
template <class Int>
struct Stock {
  Int& grade;
  Int& cnt;
  Int& plus;
};

// The id indexes the arrays unchecked, so `kNone` must be turned away before this call. A const
// save gives const references, which lets readers and writers share one lookup.
template <class Save>
auto stock(Save& save, Item item) {
  using Fields = Stock<std::conditional_t<std::is_const_v<Save>, const int, int>>;
  const int id = item.id;
  if (item.is_chipset()) return Fields{save.chipset_grade[id], save.chipset_cnt[id], save.chipset_plus[id]};
  if (item.kind == ItemKind::drone) return Fields{save.drone_grade[id], save.drone_cnt[id], save.drone_plus[id]};
  return Fields{save.pet_grade[id], save.pet_cnt[id], save.pet_plus[id]};
}

/// Pets count towards no achievement.
void count_achievement(PlayerData& save, Item item, int for_chipsets, int for_drones) {
  if (item.kind != ItemKind::pet) ++save.achieve_current_cnt[item.is_chipset() ? for_chipsets : for_drones];
}

// Ownership is a grade of 0 or more, not a count of copies: a new item at grade 0 with no copies
// is listed.
std::vector<SavedItem> owned(const DataSO& design, const PlayerData& save, ItemKind kind) {
  std::vector<SavedItem> rows;
  for (int id : item_ids(design, kind)) {
    if (const SavedItem row = get_saved(save, {kind, id}); row.grade >= 0) rows.push_back(row);
  }
  return rows;
}

// The sort is stable, so rows with equal keys keep their earlier order. Callers rely on this and
// sort by the least important key first.
void highest_first(std::vector<SavedItem>& rows, int SavedItem::*key) {
  std::ranges::stable_sort(rows, std::greater{}, key);
}

int copies_chosen(const std::vector<int>& chosen, int id) {
  return static_cast<int>(std::ranges::count(chosen, id)) * kCopiesPerExtraction;
}

}  // namespace

Item chipset_item(const DataSO& design, int id) {
  return {design.chipsets[id].is_hchipset() ? ItemKind::hchipset : ItemKind::chipset, id};
}

SavedItem get_saved(const PlayerData& save, Item item) {
  const auto [grade, cnt, plus] = stock(save, item);
  return {item.id, grade, cnt, plus};
}

// The span looks into the save, so writing to a slot changes the loadout. A pet loadout is a span
// of one.
std::span<int> loadout(PlayerData& save, ItemKind kind) {
  if (kind == ItemKind::chipset) return save.current_chipsets();
  if (kind == ItemKind::hchipset) return save.current_hchipsets();
  if (kind == ItemKind::drone) return save.current_drones();
  return {&save.current_pet(), 1};
}

bool is_placed(PlayerData& save, Item item) { return std::ranges::count(loadout(save, item.kind), item.id) > 0; }

int selected_loadout(const PlayerData& save, ItemKind kind) {
  if (kind == ItemKind::chipset) return save.current_placed_chipset;
  if (kind == ItemKind::hchipset) return save.current_placed_hchipset;
  if (kind == ItemKind::drone) return static_cast<int>(save.current_drone_set()) % kLoadouts;
  return save.current_placed_pet;
}

void select_loadout(PlayerData& save, ItemKind kind, int number) {
  if (kind == ItemKind::chipset) save.current_placed_chipset = number;
  if (kind == ItemKind::hchipset) save.current_placed_hchipset = number;
  if (kind == ItemKind::drone) save.current_placed_drone = kFirstDroneLoadout + number;
  if (kind == ItemKind::pet) save.current_placed_pet = number;
}

// Chipsets and hchipsets share one stored choice, so changing the order of one list changes the
// other too.
int& sort_choice(PlayerData& save, ItemKind kind) {
  if (kind == ItemKind::drone) return save.current_ready_drone_sort;
  return kind == ItemKind::pet ? save.current_ready_pet_sort : save.current_ready_chipset_sort;
}

// Both chipset classes live in one design array, so their ids are filtered by class and may have
// gaps; drone and pet ids run without any.
std::vector<int> item_ids(const DataSO& design, ItemKind kind) {
  const bool chipsets = Item{kind}.is_chipset();
  const int count =
      chipsets ? count_of(design.chipsets) : count_of(kind == ItemKind::drone ? design.drones : design.pets);
  std::vector<int> ids;
  for (int id = 0; id < count; ++id) {
    if (!chipsets || chipset_item(design, id).kind == kind) ids.push_back(id);
  }
  return ids;
}

std::vector<SavedItem> ready_list(const DataSO& design, PlayerData& save, ItemKind kind) {
  std::vector<SavedItem> rows = owned(design, save, kind);
  std::erase_if(rows, [&](const SavedItem& row) { return is_placed(save, {kind, row.id}); });
  const int choice = sort_choice(save, kind);
  // Sorting by grade first sorts by copies, to settle ties. Grade and copies of 2/5, 3/1 and 2/9
  // come out as 3/1, 2/9, 2/5.
  if (choice == kSortByGrade || choice == kSortByCopies) highest_first(rows, &SavedItem::cnt);
  if (choice == kSortByGrade) highest_first(rows, &SavedItem::grade);
  return rows;
}

bool UpgradeCost::affordable(const PlayerData& save, Item item) const {
  const auto has = [](int count, int needed) { return needed == 0 || count >= needed; };
  return get_saved(save, item).cnt >= copies && has(save.germanium_count(), germanium) &&
         has(save.carbon_count(), carbon) && has(save.onyx, onyx);
}

std::optional<UpgradeCost> upgrade_cost(const GameInform& rules, const PlayerData& save, Item item) {
  const int grade = get_saved(save, item).grade;
  const std::vector<int>& copies = item.is_chipset() ? rules.chipset_upgrade_cnt : rules.drone_upgrade_cnt;
  if (grade < 0) return UpgradeCost{};
  // The copies table is indexed by the current grade, so a table shorter than `kMaxGrade` ends the
  // upgrades early instead of being read past its end.
  if (grade >= std::min(count_of(copies), kMaxGrade)) return std::nullopt;

  UpgradeCost cost{.copies = copies[grade]};
  if (item.kind == ItemKind::pet) {
    // Pets pay onyx at every step and never germanium or carbon: a step of 10 copies also takes 90
    // onyx.
    cost.onyx = cost.copies * kOnyxPerPetCopy;
  } else if (grade == kMaterialGrade && item.kind == ItemKind::hchipset) {
    cost.germanium = cost.carbon = kHChipsetUpgradeMaterials;
  } else if (grade == kMaterialGrade) {
    cost.germanium = kUpgradeGermanium;
  }
  return cost;
}

bool upgrade_item(const GameInform& rules, PlayerData& save, Item item) {
  // The cost depends on the grade, so it is fixed here, before the grade goes up.
  const std::optional<UpgradeCost> cost = upgrade_cost(rules, save, item);
  if (!cost || !cost->affordable(save, item)) return false;

  save.germanium_count() -= cost->germanium;
  save.carbon_count() -= cost->carbon;
  save.onyx -= cost->onyx;
  stock(save, item).cnt -= cost->copies;
  ++stock(save, item).grade;
  count_achievement(save, item, ACHIEVE_ID::CHIPSET_UPGRADE_CNT, ACHIEVE_ID::DRONE_UPGRADE_CNT);
  return true;
}

int plus_limit(const GameInform& rules, const PlayerData& save, Item item) {
  const std::vector<int>& limits = rules.chipset_upgrade_limit;
  // All kinds read the chipset table. The clamp gives an item not owned the first entry and a
  // grade beyond the table the last; an entry of 9 allows level 10.
  return limits[std::clamp(get_saved(save, item).grade, 0, count_of(limits) - 1)] + 1;
}

std::optional<int> enforce_price(const GameInform& rules, const PlayerData& save, Item item) {
  const std::vector<int>& prices = item.kind == ItemKind::chipset    ? rules.chipset_plus_prices
                                   : item.kind == ItemKind::hchipset ? rules.hchipset_plus_prices
                                                                     : rules.drone_plus_prices;
  const int plus = get_saved(save, item).plus;
  if (plus >= count_of(prices)) return std::nullopt;
  // The current level is the index of the price for the next one. Pets share the drone prices six
  // times over, so 100 becomes 600.
  return prices[plus] * (item.kind == ItemKind::pet ? kPetPriceFactor : 1);
}

void enforce_item(PlayerData& save, Item item) {
  ++stock(save, item).plus;
  count_achievement(save, item, ACHIEVE_ID::CHIPSET_ENFORCE_CNT, ACHIEVE_ID::DRONE_ENFORCE_CNT);
}

bool can_pay_for_mod(const PlayerData& save) {
  return save.datachip >= kModDatachips && save.germanium_count() >= kModMaterials &&
         save.carbon_count() >= kModMaterials;
}

std::vector<int> mod_candidates(const GameInform& rules, const PlayerData& save, int chipset_id) {
  std::vector<int> candidates = rules.chipset_extra[chipset_id].options;
  std::erase(candidates, save.chipset_extra[chipset_id]);
  return candidates;
}

int draw_mod(const std::vector<int>& candidates, int previous, Random& random) {
  // Without this test the loop below would never end when the list holds nothing but `previous`.
  const bool has_other = std::ranges::count(candidates, previous) < count_of(candidates);
  int draw = candidates[random.index(candidates)];
  while (has_other && draw == previous) draw = candidates[random.index(candidates)];
  return draw;
}

bool can_craft(const GameInform& rules, const PlayerData& save, int pet_id) {
  return std::ranges::all_of(rules.pet_craft_ingredients[pet_id].ingredients,
                             [&](IdAmount needed) { return save.chipset_cnt[needed.id] >= needed.amount; });
}

bool craft(const GameInform& rules, PlayerData& save, int pet_id) {
  if (!can_craft(rules, save, pet_id)) return false;
  for (IdAmount needed : rules.pet_craft_ingredients[pet_id].ingredients) save.chipset_cnt[needed.id] -= needed.amount;
  // The first craft unlocks the pet at grade 0 and adds no copy; later ones add a copy each.
  if (save.pet_grade[pet_id] == kNone) {
    save.pet_grade[pet_id] = 0;
  } else {
    ++save.pet_cnt[pet_id];
  }
  return true;
}

std::vector<SavedItem> extraction_list(const DataSO& design, const PlayerData& save, ItemKind kind,
                                       const std::vector<int>& chosen) {
  std::vector<SavedItem> rows = owned(design, save, kind);
  // The chosen copies come off before sorting, so the order follows what is left: 25 copies chosen
  // twice count as 5. For chipsets, grade then settles ties.
  for (SavedItem& row : rows) row.cnt -= copies_chosen(chosen, row.id);
  if (Item{kind}.is_chipset()) highest_first(rows, &SavedItem::grade);
  highest_first(rows, &SavedItem::cnt);
  return rows;
}

bool can_extract(const PlayerData& save, ItemKind kind, const std::vector<int>& chosen) {
  // Each id is checked against its total demand, so 15 copies fail for an item chosen twice, which
  // needs 20. An empty choice passes.
  return std::ranges::all_of(chosen, [&](int id) { return stock(save, {kind, id}).cnt >= copies_chosen(chosen, id); });
}

int extract_item(PlayerData& save, Item item, int gacha_number) {
  const int yield = gacha_number < kFirstDoubleYield ? 1 : gacha_number < kFirstTripleYield ? 2 : kMostYield;
  stock(save, item).cnt -= kCopiesPerExtraction;
  // An hchipset passes both tests and pays the full yield in germanium and again in carbon.
  if (yields_germanium(item.kind)) save.germanium_count() += yield;
  if (yields_carbon(item.kind)) save.carbon_count() += yield;
  ++save.achieve_current_cnt[ACHIEVE_ID::EXTRACT_CNT];
  return yield;
}

}  // namespace dz
