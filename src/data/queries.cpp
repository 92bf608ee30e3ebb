/*
 * Answers questions about the player's save by combining `myPlayerData` with the design tables in
 * `data_so`, and makes the small changes tied to them: gacha draws, the daily shop and the defeat
 * count. Draws come from number queues held in the player data, refilled when they run dry. Score,
 * rank and win percentage build on one another, over a ranking that is made up on first use.
 */
#include <algorithm>
#include <numeric>
#include <span>

#include "data/data_manager.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "texts/common.h"
#include "texts/system.h"

namespace dz {
namespace {

constexpr int kGachaRefill = 300;
constexpr int kFirstDrawnShopRow = 2;
constexpr int kFirstChapterCountingDefeats = 5;
constexpr int kRankedScores = 900;

void refill(std::vector<int>& queue, Random& random) {
  for (int i = 0; i < kGachaRefill; ++i) queue.push_back(random.integer(0, 100));
}

int take_next(std::vector<int>& queue, Random& random) {
  // Keeps `front` valid on an empty queue. Numbers leave in the order they were drawn, so those
  // still queued fix the coming results.
  if (queue.empty()) refill(queue, random);
  const int number = queue.front();
  queue.erase(queue.begin());
  return number;
}

/// The made-up players thin out toward a score of 800, and from there one holds each score.
RankingData made_up_ranking() {
  RankingData ranking;
  // Going up by score leaves the list sorted, which the binary search in `get_my_rank` needs.
  // Score 0 gets 80 entries, 790 gets one, 791 to 799 get none, and 800 to 899 one each.
  for (int score = 0; score < kRankedScores; ++score) {
    ranking.scores.insert(ranking.scores.end(), score < 800 ? (800 - score) / 10 : 1, score);
  }
  return ranking;
}

int latest_opened(std::span<const int> opened, const chapterInformData& line) {
  // Searches down from the last chapter that both the save and the design data have, so a locked
  // gap below an open chapter doesn't matter: {5, 0, 2} gives 2. With either list empty this
  // starts at -1, and the result is still 0.
  int index = std::min(count_of(opened), count_of(line.chapters)) - 1;
  while (index > 0 && opened[index] < 1) --index;
  return std::max(index, 0);
}

bool holds(std::span<const int> slots, int id) { return std::ranges::find(slots, id) != slots.end(); }

}  // namespace

NumberMarks DataManager::number_marks() const { return {text(Text::number_group), text(Text::number_decimal)}; }

const std::string& DataManager::m_atk_speed_str(float m_atk_speed) const {
  const auto& ranges = data_so.gameInform.atk_speed_ranges;
  // The limits must ascend. With limits {0.2, 0.5}, 0.3 gives the second name and 0.5 the third,
  // so the texts from `speed_very_fast` on need one more entry than there are limits.
  const auto range = std::ranges::find_if(ranges, [&](float limit) { return m_atk_speed < limit; });
  return text(Text::speed_very_fast + static_cast<int>(range - ranges.begin()));
}

int DataManager::get_gacha_num() { return take_next(myPlayerData.gacha_numbers, random_); }
int DataManager::get_gacha_num2() { return take_next(myPlayerData.gacha_numbers2, random_); }
void DataManager::create_gacha_num() { refill(myPlayerData.gacha_numbers, random_); }
void DataManager::create_gacha_num2() { refill(myPlayerData.gacha_numbers2, random_); }

void DataManager::init_daily_shop() {
  // Rows are drawn independently, so the same offer can appear twice.
  for (int& row : myPlayerData.daily_shop_target) {
    row = random_.integer(kFirstDrawnShopRow, count_of(data_so.gameInform.daily_shop_data));
  }
  myPlayerData.daily_shop_get_flag.fill(false);
}

DateTime DataManager::ConvertStrToDateTime(const std::string& target_date_str, DateTime rtnDate) {
  // No date gives the day before `rtnDate`, while a text that doesn't parse gives a default
  // `DateTime`.
  if (target_date_str.empty()) return rtnDate.add_days(-1);
  return DateTime::parse(target_date_str).value_or(DateTime());
}

int DataManager::get_my_score() const {
  const auto& opened = myPlayerData.chapter_opened;
  const auto first_locked = std::ranges::find_if(opened, [](int wave) { return wave <= 0; });
  // Adds up the waves until the first locked chapter, so {5, 3, 0, 4} scores 8. The sum saturates
  // because three chapters at 1,000,000,000 would already overflow an int.
  return std::accumulate(opened.begin(), first_locked, 0, saturating_add);
}

int DataManager::get_my_rank() const {
  if (local_ranking_data.scores.empty()) local_ranking_data = made_up_ranking();
  const std::vector<int>& scores = local_ranking_data.scores;
  // The search counts the scores below the player's, so a higher rank is better. In the made-up
  // ranking a score of 1 has 80 entries below it and ranks 79; a score of 0 stays at 0.
  return std::max(static_cast<int>(std::ranges::lower_bound(scores, get_my_score()) - scores.begin()) - 1, 0);
}

float DataManager::win_others_per() const {
  // This call must come first, since it fills an empty ranking and so keeps the division below
  // from being by zero.
  const auto rank = static_cast<float>(get_my_rank());
  return rank / static_cast<float>(local_ranking_data.scores.size()) * 100;
}

void DataManager::add_fail_cnt(bool offline, int ab_gr_cnt) {
  if (offline || get_latest_opened_chapter() < kFirstChapterCountingDefeats) return;
  // Runs from 0 up to and including `ab_gr_cnt`, then starts over: with 3 it goes 0, 1, 2, 3, 0.
  myPlayerData.fail_cnt = myPlayerData.fail_cnt < ab_gr_cnt ? myPlayerData.fail_cnt + 1 : 0;
}

int DataManager::get_latest_opened_chapter() const {
  return latest_opened(myPlayerData.chapter_opened, data_so.chapterInformData);
}

int DataManager::get_latest_opened_epic() const {
  return latest_opened(myPlayerData.epic_opened, data_so.epicInformData);
}

int DataManager::get_stat_up_cnt() const {
  return std::accumulate(myPlayerData.stat_level.begin(), myPlayerData.stat_level.end(), 0);
}

int DataManager::get_ready_chipset(int m_placed_chipset_index) const {
  for (int id = 0; id < kChipsetIds; ++id) {
    if (myPlayerData.chipset_grade[id] >= 0 && !is_chipset_placed(m_placed_chipset_index, id)) return id;
  }
  return kNone;
}

int DataManager::get_ready_hchipset(int m_placed_chipset_index) const {
  const auto& loadout = myPlayerData.placed_hchipsets[m_placed_chipset_index].hchipsets;
  // `id` indexes both the design rows and the saved grades, so the shorter of the two ends the
  // search.
  for (int id = 0; id < std::min(count_of(data_so.chipsets), kChipsetIds); ++id) {
    if (data_so.chipsets[id].is_hchipset() && myPlayerData.chipset_grade[id] >= 0 && !holds(loadout, id)) return id;
  }
  return kNone;
}

bool DataManager::is_chipset_placed(int m_placed_group_index, int m_target) const {
  return holds(myPlayerData.placed_chipsets[m_placed_group_index].chipsets, m_target);
}

bool DataManager::is_chipset_placed(int m_target) const { return holds(myPlayerData.current_chipsets(), m_target); }
bool DataManager::is_hchipset_placed(int m_target) const { return holds(myPlayerData.current_hchipsets(), m_target); }
bool DataManager::is_drone_placed(int m_target) const { return holds(myPlayerData.current_drones(), m_target); }

}  // namespace dz
