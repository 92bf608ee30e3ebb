/*
 * Holds the rules that decide what a wave brings, when progress is saved and which boss a summon
 * code stands for. The functions keep no state: apart from the tables here, results depend on the
 * arguments and, for the onyx draws, on the `Random` passed in. The waves chosen by
 * `draw_onyx_waves` are meant to be handed back to `wave_extras`.
 */
#include "battle/enemies/wave_rules.h"

#include <numeric>

#include "data/ids.h"
#include "engine/core/math.h"
#include "engine/text/format.h"

namespace dz {
namespace {

constexpr int kLastSurvivalExtraWave = 59;
constexpr int kLastEpicCheckpoint = 35;

struct OnyxRange {
  int below_chapter;
  int low;
  int high;
};
constexpr int kFirstOnyxChapter = 30;
// Ordered by chapter, since the first row whose bound lies above the chapter is used: chapter 34
// takes {36, -1, 3}. A draw of -1 is raised to 0, which makes a chapter without onyx likelier.
constexpr OnyxRange kOnyxRanges[] = {{33, -1, 2}, {36, -1, 3}, {39, 0, 3}, {43, 0, 4}, {46, 0, 5},
                                     {49, 0, 6},  {53, 1, 6},  {56, 1, 7}, {99, 3, 6}};

using Hp = BossSummon::Hp;
constexpr int kFirstSummonCode = 985;
// The position is the code minus 985, so rows must not be reordered: code 996 is row 11, which
// draws from 30 to 35.
constexpr BossSummon kBossSummons[] = {
    {84, 84, Hp::share_of_design, 0.333f},
    {82, 82, Hp::share_of_design, 0.666f},
    {88, 88, Hp::summoners},
    {81, 81, Hp::share_of_design, 0.444f},
    {80, 80, Hp::share_of_design, 0.444f},
    {84, 84, Hp::summoners},
    {79, 79, Hp::share_of_design, 0.18f},
    {78, 78, Hp::share_of_design, 0.18f},
    {65, 65, Hp::as_set_up},
    {69, 69, Hp::summoners},
    {68, 68, Hp::summoners},
    {30, 35, Hp::share_of_design, 0.6f},
    {37, 37, Hp::summoners},
    {29, 29, Hp::summoners},
    {10, 17, Hp::share_of_design, 0.5f, false},
};

}  // namespace

WaveExtras wave_extras(int play_type, int wave, const std::vector<int>& onyx_waves) {
  // Wave 0 is excluded, as it would otherwise be a multiple of everything.
  const auto every = [&](int waves) { return wave > 0 && wave % waves == 0; };
  if (play_type == PLAY_TYPE::SURVIVAL) {
    if (wave > kLastSurvivalExtraWave || !every(3)) return {};
    // Wave 6 brings two event objects and wave 9 a box, each with one onyx.
    return every(6) ? WaveExtras{.event_objects = 2, .onyx = 1} : WaveExtras{.boxes = 1, .onyx = 1};
  }
  WaveExtras extras{.onyx = static_cast<int>(std::ranges::count(onyx_waves, wave))};
  // Wave 8 brings an event object and wave 6 a box; in the gem mine wave 8 brings a box too.
  if (every(4) && play_type != PLAY_TYPE::GEM_MINE) {
    extras.event_objects = 1;
  } else if (every(2)) {
    extras.boxes = 1;
  }
  return extras;
}

bool writes_checkpoint(int play_type, bool epic, int waves_started, int wave_count) {
  if (play_type == PLAY_TYPE::BOSS_CHALENGE || play_type == PLAY_TYPE::FARMING_DUNGEON) return false;
  if (play_type == PLAY_TYPE::CHAPTER && epic) return waves_started <= kLastEpicCheckpoint;
  // With 20 waves, the 17th still saves and the 18th does not.
  return waves_started < wave_count - 2;
}

float wave_clock_speed(int spawn_speed_type) { return spawn_speed_type == 0 ? 1 : spawn_speed_type == 1 ? 2.3f : 3.6f; }

int get_onix_cnt(int m_target_chapter, Random& random) {
  if (m_target_chapter < kFirstOnyxChapter) return 0;
  for (const OnyxRange& range : kOnyxRanges) {
    if (m_target_chapter < range.below_chapter) return std::max(0, random.integer(range.low, range.high));
  }
  return 0;
}

std::vector<int> draw_onyx_waves(int count, int wave_count, Random& random) {
  std::vector<int> left(wave_count), drawn;
  std::iota(left.begin(), left.end(), 0);
  while (count_of(drawn) < count && !left.empty()) {
    const auto pick = left.begin() + random.index(left);
    drawn.push_back(*pick);
    // Removing the pick keeps the waves different. Asking for 5 out of 3 ends with all 3.
    left.erase(pick);
  }
  return drawn;
}

// Minutes are not carried into hours: 3700 seconds give "61:40".
std::string convert_sec_record(float m_sec) { return format("{0:D2}:{1:D2}", to_int(m_sec) / 60, to_int(m_sec) % 60); }

const BossSummon* boss_summon(int code) {
  const int index = code - kFirstSummonCode;
  // Points into the static table, so the caller must not free it.
  return index >= 0 && index < count_of(kBossSummons) ? &kBossSummons[index] : nullptr;
}

}  // namespace dz
