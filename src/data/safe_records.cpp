/*
 * Forces records that were read from outside into ranges the rest of the game can index with.
 * `make_safe` repairs a player record in place, one area after another, using the sizes of the
 * design tables as limits: numbers are clamped, while ids that name nothing are emptied or
 * dropped. The two season readers work differently and may refuse a text altogether, because a
 * null inside a list would otherwise pass as a real value. They look at the parsed JSON as well as
 * the finished record to notice that.
 */
#include "data/safe_records.h"

#include <algorithm>
#include <span>

#include "data/record_json.h"
#include "engine/core/math.h"
#include "platform/json_records.h"

namespace dz {
namespace {

constexpr int kLoginRewardDays = 7;
constexpr int kGachaNumbers = 100;
/// Far beyond what play can reach, and far enough below the end of an int to be counted on from.
constexpr int kHighestCount = 1'000'000'000;
/// Longer than any id, date, version or language code that a record holds.
constexpr size_t kLongestText = 256;
/// Far more than a list of a record holds: a refill of draws is 300 numbers, and a season comes each week.
constexpr size_t kMostListed = 2000;

bool is_index(int value, int count) { return value >= 0 && value < count; }

// `low` wins when the range is empty, which `std::clamp` doesn't allow. Callers rely on this for
// empty tables: a count of 0 gives the range 0 to -1, and the value becomes 0.
void keep_within(int& value, int low, int high) { value = std::max(low, std::min(value, high)); }

void keep_all_within(std::span<int> values, int low, int high = kHighestCount) {
  for (int& value : values) keep_within(value, low, high);
}

void keep_index(int& value, int count) { keep_within(value, 0, count - 1); }

void drop_unknown(std::vector<int>& ids, int count) {
  // Bad ids are removed, not clamped, since clamping would turn them into some other item.
  std::erase_if(ids, [&](int id) { return !is_index(id, count); });
}

/// Keeps the first `kMostListed`.
template <class T>
void keep_few(std::vector<T>& list) {
  if (list.size() > kMostListed) list.resize(kMostListed);
}

/// One kind of equipment: its grades by id, and how many of those ids the design data has.
struct Owned {
  // A span over the record's own array, so the const methods below still change the record.
  std::span<int> grades;
  int known;

  void limit() const {
    // An id without a design row can only have the grade `kNone`, meaning not owned. Other grades
    // stay between `kNone` and `kMaxGrade`.
    for (int id = 0; id < count_of(grades); ++id) keep_within(grades[id], kNone, id < known ? kMaxGrade : kNone);
  }

  /// Empties the slots that name no item. What stays placed is owned, since its grade picks a row.
  void check_slots(std::span<int> slots) const {
    for (int& id : slots) {
      // The id must fit the design table and the saved grades alike, as the next line indexes the
      // grades with it.
      if (!is_index(id, std::min(known, count_of(grades)))) id = kNone;
      // An item that is placed but not owned becomes owned at grade 0 instead of leaving its slot.
      if (id != kNone) grades[id] = std::max(grades[id], 0);
    }
  }
};

void make_chipsets_safe(PlayerData& record, const DataSO& design) {
  const Owned chipsets{record.chipset_grade, count_of(design.chipsets)};
  // Grades are limited before the slots are checked, so a grade raised for a placed item is not
  // lowered again.
  chipsets.limit();
  for (PlacedChipsets& loadout : record.placed_chipsets) chipsets.check_slots(loadout.chipsets);
  for (PlacedHChipsets& loadout : record.placed_hchipsets) chipsets.check_slots(loadout.hchipsets);
  keep_within(record.chipset_grade[CHIPSET_ID::DEFUALT_GUN], 0, kMaxGrade);  // Every run starts with it.
  keep_all_within(record.chipset_plus, 0, kMaxPlus);
  keep_all_within(record.chipset_cnt, 0);
  for (int& mod : record.chipset_extra) {
    if (!is_index(mod, count_of(design.gameInform.mod_option))) mod = kNone;
  }
  keep_index(record.current_placed_chipset, kLoadouts);
  keep_index(record.current_placed_hchipset, kLoadouts);
}

void make_drones_safe(PlayerData& record, const DataSO& design) {
  // Both counts are taken before `limit` and written back after it, so that clamping the grades
  // leaves them as they were, apart from their own bounds.
  const int germanium = std::clamp(record.germanium_count(), kNone, kHighestCount);
  const int carbon = std::clamp(record.carbon_count(), kNone, kHighestCount);
  const Owned drones{record.drone_grade, count_of(design.drones)};
  drones.limit();
  record.germanium_count() = germanium;
  record.carbon_count() = carbon;

  // The list ends up with either `kLoadouts` entries or twice that many, so the last `kLoadouts`
  // taken below exist.
  record.placed_drones.resize(count_of(record.placed_drones) > kLoadouts ? 2 * kLoadouts : kLoadouts);
  for (PlacedDrones& loadout : std::span(record.placed_drones).last(kLoadouts)) drones.check_slots(loadout.drones);
  keep_all_within(record.drone_plus, 0, kMaxPlus);
  keep_all_within(record.drone_cnt, 0);
  // Two ranges are valid here: 0 to `kLoadouts` - 1, and as many values from `kFirstDroneLoadout`
  // on. Anything outside the first is clamped into the second, which leaves values already there
  // unchanged.
  if (!is_index(record.current_placed_drone, kLoadouts)) {
    keep_within(record.current_placed_drone, kFirstDroneLoadout, kFirstDroneLoadout + kLoadouts - 1);
  }
}

void make_pets_safe(PlayerData& record, const DataSO& design) {
  const Owned pets{record.pet_grade, count_of(design.pets)};
  pets.limit();
  pets.check_slots(record.placed_pets);
  keep_all_within(record.pet_plus, 0, kMaxPlus);
  keep_all_within(record.pet_cnt, 0);
  keep_index(record.current_placed_pet, kLoadouts);
}

void make_progress_safe(PlayerData& record, const DataSO& design) {
  const GameInform& game = design.gameInform;
  keep_all_within(record.chapter_opened, 0);
  keep_all_within(record.epic_opened, 0);
  // The first chapter stays open whatever was saved, so `get_my_score` is at least 1 after this.
  keep_within(record.chapter_opened[0], 1, INT_MAX);
  keep_within(record.epic_opened[0], 1, INT_MAX);
  keep_index(record.current_chapter, count_of(design.chapterInformData.chapters));
  keep_index(record.current_epic, count_of(design.epicInformData.chapters));
  keep_index(record.current_gemmine, count_of(game.daily_gem_mine_open_chapter));
  keep_index(record.current_farming_dungeon, count_of(game.farming_items));
  keep_within(record.play_type, PLAY_TYPE::CHAPTER, PLAY_TYPE::FARMING_DUNGEON);

  for (int id = 0; id < count_of(record.stat_level); ++id) {
    // A stat with 10 level values may have levels 0 to 9. One without a design row has no levels,
    // and its range of 0 to -1 leaves 0. The hidden slot is a 0 or 1 switch and ignores the table.
    const int levels = id < count_of(design.stats) ? count_of(design.stats[id].level_value) : 0;
    keep_within(record.stat_level[id], 0, id == kHiddenStatsSlot ? 1 : levels - 1);
  }
  keep_within(record.dazevez_version, 0, kLastBodyVersion);
  keep_within(record.current_skin, kNone, kLastBodyVersion);
}

void make_rewards_safe(PlayerData& record, const GameInform& game) {
  for (int id = 0; id < count_of(record.achieve_reward_index); ++id) {
    const int steps = id < count_of(game.achieve_datas) ? count_of(game.achieve_datas[id].reward_datas) : 0;
    // The upper end is `steps` itself, one past the last index: with 5 rewards, 5 is still valid.
    keep_within(record.achieve_reward_index[id], 0, steps);
  }
  keep_within(record.current_novice_quest, kNone, INT_MAX);
  keep_within(record.current_epic_quest, kNone, INT_MAX);
  keep_within(record.daily_reward_index, 0, kLoginRewardDays);
  const auto is_offer = [&](int row) { return is_index(row, count_of(game.daily_shop_data)); };
  // One bad row empties all offers, since clamping it would put up a row that was never drawn.
  if (!std::ranges::all_of(record.daily_shop_target, is_offer)) record.daily_shop_target.fill(kNone);
  for (std::vector<int>* numbers : {&record.gacha_numbers, &record.gacha_numbers2}) {
    // Unusable numbers go first, so they don't take up places in the shortened list. What remains
    // is the front of the queue, the draws that come next, and an emptied queue is refilled by the
    // next draw.
    drop_unknown(*numbers, kGachaNumbers);
    keep_few(*numbers);
  }
}

void make_texts_safe(PlayerData& record) {
  for (std::string* text :
       {&record.user_id, &record.app_version, &record.got_reward_date_monthly_premium,
        &record.target_battery_charge_time, &record.saved_date, &record.saved_date2, &record.language_code}) {
    // A text that is too long is cleared, not cut, because part of an id or a date would still
    // read as one. Exactly 256 bytes is allowed.
    if (text->size() > kLongestText) text->clear();
  }
}

void make_counts_safe(PlayerData& record) {
  // Half the range leaves room to add to the amount without overflow.
  record.datachip = std::clamp<int64_t>(record.datachip, 0, INT64_MAX / 2);
  for (int* stock : {&record.ruby, &record.battery, &record.onyx}) keep_within(*stock, 0, INT_MAX);
  for (int* count : {&record.germanium, &record.carbon, &record.gacha_cnt, &record.d_gacha_cnt, &record.fail_cnt,
                     &record.play_cnt, &record.daily_reward_cnt, &record.daily_recharge_cnt,
                     &record.daily_recharge_cnt2, &record.login_cnt, &record.survival_cnt, &record.novice_present}) {
    keep_within(*count, 0, kHighestCount);
  }
  keep_all_within(record.chapter_defeat_cnt, 0);
  keep_all_within(record.achieve_current_cnt, 0);
}

void make_run_safe(Player1Data& run, const DataSO& design) {
  for (int id = 0; id < kChipsetIds; ++id) {
    // The highest level is the last row of `level_data`. A chipset without a design row gets 0,
    // which means not active in this run. The per-chipset arrays are shared with copies of the
    // record, so a copy sees these changes too, unlike those to the lists and plain numbers.
    keep_index(run.chipset_level[id], id < count_of(design.chipsets) ? count_of(design.chipsets[id].level_data) : 0);
  }
  drop_unknown(run.drop_chipsets, count_of(design.chipsets));
  drop_unknown(run.drop_drones, count_of(design.drones));
  drop_unknown(run.artifact_list, count_of(design.artifacts));
  keep_few(run.drop_chipsets);
  keep_few(run.drop_drones);
  keep_few(run.artifact_list);
  keep_few(run.event_buff_list);
  for (int* count : {&run.exp, &run.survival_score, &run.got_ruby, &run.got_onyx})
    keep_within(*count, 0, kHighestCount);
  keep_all_within(run.chipset_deal, 0);
  // A negative wave becomes 0, which marks a checkpoint that can't be resumed.
  keep_within(run.current_wave, 0, INT_MAX);
}

bool has_targets_below(const std::vector<int>& targets, int limit) {
  // The count is checked as well as the ids, so a list that is too short or too long fails even if
  // its ids are good.
  return count_of(targets) == kSeasonTiers && std::ranges::all_of(targets, [&](int id) { return is_index(id, limit); });
}

/// Also drops the oldest of more seasons than a save keeps.
void drop_malformed(std::vector<MySeason>& seasons) {
  // Malformed seasons go before the length is checked, so they can't push out good ones. The cut
  // is then made at the front, unlike in `keep_few`: of 2005 seasons the first 5 go.
  std::erase_if(seasons, [](const MySeason& entry) {
    return entry.season < 0 || !has_targets_below(entry.target, kFirstFarmingStage);
  });
  if (seasons.size() > kMostListed) seasons.erase(seasons.begin(), seasons.end() - kMostListed);
}

/// Whether the list at `key` has a hole, which the database hands back as a null there, and which would read as the
/// element's default: target 0, a tier not cleared, a reward not claimed.
bool has_hole(const json::Value& object, const char* key, const json::Place& place) {
  const auto list = object.find(key);
  // A missing or null list is no hole, since the record then keeps its default. Within the list,
  // `json::elements` gives a null pointer for a null element, and those are counted.
  return list != object.end() && !list->is_null() && std::ranges::count(json::elements(*list, place), nullptr) > 0;
}

}  // namespace

void make_safe(PlayerData& record, const DataSO& design) {
  // `design` must be loaded by now. With empty tables every loadout slot would be emptied and
  // nearly every grade reset to `kNone`.
  make_chipsets_safe(record, design);
  make_drones_safe(record, design);
  make_pets_safe(record, design);
  make_progress_safe(record, design);
  make_counts_safe(record);
  make_rewards_safe(record, design.gameInform);
  make_texts_safe(record);
  make_run_safe(record.player1_data, design);
  drop_malformed(record.seasonList);

  // Selectors whose upper end only their own screen knows.
  for (int* value : {&record.current_survival_bg, &record.current_ready_chipset_sort, &record.current_ready_drone_sort,
                     &record.current_ready_pet_sort}) {
    keep_within(*value, 0, INT_MAX);
  }
  keep_within(record.musicVol, 1, 3);
  keep_within(record.soundVol, 1, 3);
  keep_within(record.pad_type, 0, 2);
  keep_within(record.login_state, 0, 2);
}

std::optional<SeasonData> read_season(std::string_view text) {
  std::optional<SeasonData> season = try_from_json_text<SeasonData>(text, "season");
  // With `INT_MAX` as the limit, boss ids this version doesn't know still pass, and negative ones
  // don't.
  if (!season || !has_targets_below(season->target, INT_MAX)) return {};
  // The text is parsed again because in `season` a null target already looks like target 0. This
  // comes after the guarded read, so a text that can't be read has been logged and turned away by
  // now.
  const json::Place place{.name = "season"};
  return has_hole(json::parse(text, place), "target", place) ? std::nullopt : season;
}

std::optional<PlayerSeasonData> read_player_seasons(std::string_view text) {
  std::optional<PlayerSeasonData> seasons = try_from_json_text<PlayerSeasonData>(text, "season results");
  if (!seasons) return {};
  const json::Place place{.name = "season results"};
  const json::Value stored = json::parse(text, place);
  // Holes refuse the whole copy, whereas a complete season with bad targets is only dropped from
  // it further down.
  if (has_hole(stored, "seasonList", place)) return {};
  const auto list = stored.find("seasonList");
  // Without a list there is nothing to check, so the loop runs over an empty one.
  for (const json::Value* entry :
       list == stored.end() || list->is_null() ? std::vector<const json::Value*>() : json::elements(*list, place)) {
    const auto holed = [&](const char* key) { return entry && has_hole(*entry, key, place); };
    if (holed("target") || holed("get_reward_flag") || holed("clear_sec")) return {};
  }
  drop_malformed(seasons->seasonList);
  return seasons;
}

}  // namespace dz
