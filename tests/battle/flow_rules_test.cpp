/*
 * Checks the rules around a fight: chipset offers, experience and loot, the damage list, the edge
 * indicator, random events and first-clear rewards. The earlier tests pass hand-built data
 * straight to the rule functions, while those on the game fixture use its design data and save.
 * Random rules are repeated often enough for a wrong result to show.
 */
#include <gmock/gmock.h>

#include "battle/flow/deal_meter.h"
#include "battle/flow/drops.h"
#include "battle/flow/edge_indicator.h"
#include "battle/flow/first_clear.h"
#include "battle/flow/levels.h"
#include "battle/flow/random_events.h"
#include "support/game_fixture.h"

namespace dz {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Offers, AreFourOrFiveOfWhatCanBeRaisedWithNewcomersFirstWhenAsked) {
  PlayerData save;
  save.current_chipsets() = {0, 1, 2, 3, 4, 5, 6, 20, kNone, kNone, kNone};  // 20 is not owned.
  Player1Data run;
  // Chipset 0 is at its top level and drops out. That leaves 1 to 4, already raised in this run,
  // and the newcomers 5 and 6.
  run.chipset_level[0] = kMaxRunLevel;
  for (const int id : {1, 2, 3, 4}) run.chipset_level[id] = 2;
  Random random;

  for (int round = 0; round < 20; ++round) {
    EXPECT_EQ(draw_offers(save, run, 0, 0, random).size(), 4u);
    const std::vector<int> offers = draw_offers(save, run, 100, 30, random);
    // Must stop the test on failure, because the ranges below step two places into the list.
    ASSERT_EQ(offers.size(), 5u);
    EXPECT_THAT(std::vector(offers.begin(), offers.begin() + 2), UnorderedElementsAre(5, 6));
    EXPECT_THAT(std::vector(offers.begin() + 2, offers.end()), Each(AnyOf(1, 2, 3, 4)));
  }
}

TEST(Drops, ExperienceThinsOutAboveTheTopLevel) {
  // Reaching 60'000 exactly already halves the credit. At 75'000 about a quarter is left and at
  // 100'000 nothing.
  for (const auto& [run_exp, credit] : {std::pair{59'999, 113}, {60'000, 56}, {75'000, 28}, {100'000, 0}}) {
    EXPECT_EQ(experience_for_kill(100, 0.5f, run_exp, 60'000), credit) << run_exp;
  }
}

// Up to 150 rubies on the field the full rate of 50 applies, and one more cuts it to about a
// third, except in the gem mine. A big_jewel_rate of 20 turns a fifth of those 50 percent into big
// rubies, hence 10. In the farming dungeon, chipsets and drones share 40 percent as 30 and 10.
TEST(Drops, DependOnWhoFellAndWhere) {
  const struct {
    int id;
    Fallen fallen;
    DropOdds odds;
    Loot loot;
    int percent;
  } cases[] = {
      {0, Fallen::monster, {.field_ruby_cnt = 150}, Loot::ruby, 50},
      {0, Fallen::monster, {.field_ruby_cnt = 151}, Loot::ruby, 17},
      {0, Fallen::monster, {.epic = true, .add_ruby_buff = 1}, Loot::ruby, 40},
      {0, Fallen::monster, {.play_type = PLAY_TYPE::GEM_MINE, .field_ruby_cnt = 999}, Loot::ruby, 50},
      {0, Fallen::monster, {.big_jewel_rate = 20}, Loot::big_ruby, 10},
      {0, Fallen::summoned, {}, Loot::none, 100},
      {1000, Fallen::boss, {}, Loot::big_ruby, 50},
      {1000, Fallen::last_boss, {}, Loot::big_ruby, 100},
      {1000, Fallen::monster, {.play_type = PLAY_TYPE::SURVIVAL}, Loot::ruby, 50},
      {1001, Fallen::monster, {.play_type = PLAY_TYPE::SURVIVAL}, Loot::onyx, 100},
      {0, Fallen::monster, {.play_type = PLAY_TYPE::FARMING_DUNGEON}, Loot::chipset, 30},
      {0, Fallen::monster, {.play_type = PLAY_TYPE::FARMING_DUNGEON}, Loot::drone, 10},
  };
  Random random;
  for (const auto& each : cases) {
    const MonsterInform monster{.id = each.id, .ruby_drop_rate = 50, .chipset_drop_rate = 400};
    int hits = 0;
    for (int i = 0; i < 10'000; ++i) hits += roll_drops(monster, each.fallen, each.odds, random).loot == each.loot;
    // With 10'000 rolls, dividing by 100 gives percent. The spread is at most about half a point,
    // so a margin of 2 rarely fails by chance.
    EXPECT_NEAR(hits / 100., each.percent, 2) << "case " << &each - cases;
  }
}

TEST(DealMeter, ListsTheLargestShareFirstAndHasNoRateWithoutTime) {
  Player1Data run;
  run.chipset_deal[2] = 1000;
  run.chipset_deal[7] = 3000;
  // Only chipset 7 has time on record: 3000 / 0.9 gives 3333. Chipset 2 has none and must show 0
  // instead of dividing by it.
  run.chipset_etimer[7] = 0.9f;
  const std::vector<DealItem> items = deal_items(run);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(std::tuple(items[0].chipset_id, items[0].d_per, items[0].dps), std::tuple(7, 0.75f, 3333));
  EXPECT_EQ(std::tuple(items[1].chipset_id, items[1].d_per, items[1].dps), std::tuple(2, 0.25f, 0));
}

TEST(EdgeIndicator, SitsOnTheEdgeTowardItsTarget) {
  const std::pair<Vec2, Vec2> cases[] = {
      {{0, 20}, {0.5f, 0.96f}}, {{-2, -22}, {0.423f, 0.04f}}, {{12, 11}, {0.94f, 0.72f}}, {{-12, -11}, {0.06f, 0.28f}}};
  for (const auto& [way, anchor] : cases) {
    // The second argument is the target's place in the view, with 0.5 as the centre. For {12, 11}
    // the offset {1, 0.5} shrinks by 0.44 to {0.44, 0.22}, which gives {0.94, 0.72}.
    EXPECT_LT(distance(indicator_anchor(way, way / Vec2{12, 22} + 0.5f), anchor), 0.002f) << way.x << ' ' << way.y;
  }
}

using FlowRules = GameTest;

TEST_F(FlowRules, NoEventIsDrawnThatTheRunCannotUse) {
  Player1Data early, late;
  late.chipset_level[0] = 46;
  late.artifact_list = {1};
  Random random;
  for (int round = 0; round < 500; ++round) {
    EXPECT_NE(draw_event(design().gameInform, early, random), 2);
    EXPECT_THAT(draw_event(design().gameInform, late, random), testing::Not(AnyOf(2, 4, 11, 14, 15, 19)));
  }
}

TEST_F(FlowRules, AFirstClearFillsEachLoadoutOnItsOwnAndGrantsOnlyOnce) {
  save().chipset_grade[13] = 1;
  // The first loadout already holds 13, put in place of what was in slot 1. The grant therefore
  // fills its slot 8 with 1, while the second loadout gets 13 there.
  save().placed_chipsets[0].chipsets[1] = 13;
  NoticeMarkers notices;
  ASSERT_TRUE(grant_first_clear(driver.context().data, 3, notices));
  EXPECT_EQ(std::pair(notices.new_chapter, notices.new_chipset), std::pair(4, 13));
  EXPECT_EQ(save().placed_chipsets[0].chipsets[8], 1);
  EXPECT_EQ(save().placed_chipsets[1].chipsets[8], 13);

  EXPECT_FALSE(grant_first_clear(driver.context().data, 3, notices));
  // The refused second grant must leave both grade and count as they were.
  EXPECT_EQ(std::pair(save().chipset_grade[13], save().chipset_cnt[13]), std::pair(1, 1));
}

TEST_F(FlowRules, TheCampaignBringsTheDroneThePetTheHChipsetsAndTheNewBody) {
  save().dazevez_version = 5;
  std::vector<int> contents;
  for (int chapter = 0; chapter < 50; ++chapter) {
    // Fresh markers for each chapter, so that one chapter's notice is not collected again in the
    // next.
    NoticeMarkers notices;
    ASSERT_TRUE(grant_first_clear(driver.context().data, chapter, notices));
    if (notices.new_content >= 0) contents.push_back(notices.new_content);
  }
  EXPECT_THAT(contents, ElementsAre(0, 6, 1, 4, 2, 8, 3, 9, 10, 5, 7));
  EXPECT_EQ(std::pair(save().chipset_grade[24], save().chipset_grade[25]), std::pair(0, kNone));
  EXPECT_EQ(save().drone_grade[0], 0);
  EXPECT_THAT(save().placed_pets, Each(0));
  EXPECT_THAT(save().placed_hchipsets[2].hchipsets, ElementsAre(32, 33, 34));
  EXPECT_EQ(std::pair(save().dazevez_version, save().current_skin), std::pair(6, 6));
}

}  // namespace
}  // namespace dz
