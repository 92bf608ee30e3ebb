/*
 * Checks the rules for starting vitals, wave extras and onyx by calling them directly, with no
 * battle running. Fixed rules are compared with tables, random ones are drawn repeatedly.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/enemies/monster_rules.h"
#include "battle/enemies/wave_rules.h"
#include "data/ids.h"

namespace dz {
namespace {

TEST(MonsterRules, SurvivalAndRemoteValuesSetTheVitals) {
  // The speed gains 0.3 before its factor applies. Health multiplies up: 1000 x (1 + 1) x 1.5
  // gives 3000. With ab_starting_hard at 2, chapter 11 lowers health to 850 but chapter 12 leaves
  // it alone.
  const struct {
    float design_speed;
    Toughness toughness;
    Vitals expected;
  } cases[] = {
      {4, {.sur_add_per = 2}, {3000, 4.3f}},
      {4, {.sur_add_per = 1, .enemy_all_hp_per = 50}, {3000, 4.3f}},
      {4, {.ab_starting_hard = 1}, {1000, 4.3f * 1.059f}},
      {4, {.ab_starting_hard = 3, .current_chapter = 11}, {1150, 4.3f * 1.059f}},
      {4, {.ab_starting_hard = 2, .current_chapter = 11}, {850, 4.3f * 0.941f}},
      {10, {.ab_starting_hard = 2, .current_chapter = 12}, {1000, 10.3f * 0.965f}},
  };
  for (const auto& [design_speed, toughness, expected] : cases) {
    const Vitals vitals = starting_vitals({.hp = 1000, .move_speed = design_speed}, 0.3f, toughness);
    EXPECT_EQ(vitals.max_hp, expected.max_hp);
    EXPECT_FLOAT_EQ(vitals.move_speed, expected.move_speed);
  }
}

TEST(WaveRules, ExtrasComeOnTheirWaves) {
  using namespace PLAY_TYPE;
  // Among the chapter rows only wave 5, which is in the list passed below, gets onyx. Survival
  // waves 9 and 12 get it without being listed.
  const struct {
    int play_type, wave;
    WaveExtras expected;
  } cases[] = {
      {CHAPTER, 0, {}},
      {CHAPTER, 3, {}},
      {CHAPTER, 4, {.event_objects = 1}},
      {CHAPTER, 5, {.onyx = 1}},
      {CHAPTER, 6, {.boxes = 1}},
      {GEM_MINE, 4, {.boxes = 1}},
      {SURVIVAL, 4, {}},
      {SURVIVAL, 9, {.boxes = 1, .onyx = 1}},
      {SURVIVAL, 12, {.event_objects = 2, .onyx = 1}},
      {SURVIVAL, 60, {}},
  };
  for (const auto& [play_type, wave, expected] : cases) {
    EXPECT_TRUE(wave_extras(play_type, wave, {5}) == expected) << "play type " << play_type << ", wave " << wave;
  }
}

TEST(WaveRules, OnyxStartsAtChapterThirtyAndNeverSharesAWave) {
  Random random;
  const auto counts = [&](int chapter) {
    std::set<int> seen;
    // 200 draws make it very likely that every possible count turns up, so the sets check both the
    // limits and the values between.
    for (int draw = 0; draw < 200; ++draw) seen.insert(get_onix_cnt(chapter, random));
    return seen;
  };
  EXPECT_THAT(counts(29), testing::ElementsAre(0));
  EXPECT_THAT(counts(30), testing::ElementsAre(0, 1));
  EXPECT_THAT(counts(55), testing::ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_THAT(counts(56), testing::ElementsAre(3, 4, 5));
  // Six are asked for but there are four waves, so each wave is drawn once and the rest are
  // dropped.
  EXPECT_THAT(draw_onyx_waves(6, 4, random), testing::UnorderedElementsAre(0, 1, 2, 3));
}

}  // namespace
}  // namespace dz
