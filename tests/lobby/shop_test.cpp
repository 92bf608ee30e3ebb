/*
 * Checks the draw boxes and the growth fund of the shop. Draws are made predictable through the
 * queues of numbers in the save: a roll takes its number from the front of the queue, and the
 * number decides the grade. Most tests call the draw rules directly on the save, while the last
 * one goes through a whole farming run, from the lobby to the result.
 */
#include <gmock/gmock.h>

#include <set>

#include "lobby/shop/draw_rules.h"
#include "lobby/shop/growth_fund.h"
#include "lobby/shop/shop_manager.h"
#include "support/game_fixture.h"
#include "texts/shop.h"

namespace dz {
namespace {

class ShopTest : public GameTest {
 protected:
  DataManager& data() { return driver.context().data; }
  IdAmount roll(BoxKind kind, int fixed_list = 0) { return roll_draw(kind, data(), random_, fixed_list); }

 private:
  Random random_;
};

TEST_F(ShopTest, EachBoxReadsItsOwnQueueWithTheOddsThatAreShown) {
  const struct {
    BoxKind kind;
    // Refers to the queue inside the save, so filling it here sets what the next roll reads.
    std::vector<int>& queue;
    Odds odds;
  } boxes[] = {{BoxKind::chipset, save().gacha_numbers, {71, 22, 7}},
               {BoxKind::drone, save().gacha_numbers, {71, 22, 7}},
               {BoxKind::hchipset, save().gacha_numbers2, {71, 22, 7}},
               {BoxKind::farming_chipset, save().gacha_numbers2, {87, 10, 3}},
               {BoxKind::farming_drone, save().gacha_numbers2, {87, 10, 3}}};
  for (const auto& box : boxes) {
    Odds seen{};
    // Each number from 0 to 99 is rolled once, so the counts are the exact percentages and not an
    // estimate.
    for (int number = 0; number < 100; ++number) {
      box.queue = {number};
      // The amount of a roll is its grade, 0 to 2, and not a number of copies; kCopiesOfDraw turns
      // one into the other.
      ++seen.at(roll(box.kind).amount);
      ASSERT_TRUE(box.queue.empty());
    }
    EXPECT_EQ(seen, box.odds);
    for (int grade = 0; grade < kDrawGrades; ++grade) {
      // The odds printed in the shop must agree with the counted ones, so a change to either alone
      // fails here.
      EXPECT_THAT(data().text(Text::shop_odds),
                  testing::ContainsRegex(format("{0} cop[a-z]+: {1}%", kCopiesOfDraw[grade], seen[grade])));
    }
  }
}

TEST_F(ShopTest, PoolsGrowWithProgressAndNeverMix) {
  const struct {
    BoxKind kind;
    // The tenth draw adds id 10 to the chipset pool, which later stops at 31, just below the first
    // hchipset at 32.
    int gacha_cnt, first, last;
  } pools[] = {{BoxKind::chipset, 9, 0, 9},
               {BoxKind::chipset, 10, 0, 10},
               {BoxKind::chipset, 5000, 0, 31},
               {BoxKind::hchipset, 0, 32, 39},
               {BoxKind::drone, 0, 0, 11}};
  for (const auto& pool : pools) {
    save().gacha_cnt = pool.gacha_cnt;
    std::set<int> ids;
    // Among 32 evenly likely ids, 1000 rolls practically never miss the first or the last.
    for (int made = 0; made < 1000; ++made) ids.insert(roll(pool.kind).id);
    EXPECT_EQ(*ids.begin(), pool.first);
    EXPECT_EQ(*ids.rbegin(), pool.last);
  }
}

TEST_F(ShopTest, FixedFirstDrawsReplaceTheRollButStillUseItsNumber) {
  // The entry {0, 0} fixes nothing and leaves the second draw to the roll.
  design().gameInform.first_fixed_chipset_2 = {{14, 1}, {0, 0}, {7, 2}};
  // If a fixed draw left its number in the queue, the second draw would read 0 instead of 99 and
  // miss the top grade. Three draws use three numbers, so 42 remains.
  save().gacha_numbers = {0, 99, 0, 42};
  std::vector<IdAmount> draws;
  // Each draw is credited before the next roll, which therefore sees the save as the last draw
  // left it.
  for (int made = 0; made < 3; ++made)
    credit_draw(BoxKind::chipset, data(), draws.emplace_back(roll(BoxKind::chipset, 2)));

  EXPECT_EQ(draws[0], (IdAmount{14, 1}));
  EXPECT_EQ(draws[1].amount, 2);
  EXPECT_EQ(draws[2], (IdAmount{7, 2}));
  EXPECT_THAT(save().gacha_numbers, testing::ElementsAre(42));
  EXPECT_EQ(save().chipset_grade[14], 0);
  EXPECT_EQ(save().chipset_cnt[14], 3);
}

TEST_F(ShopTest, AFundStepPaysOnlyWhenReachedAndOnlyOnce) {
  design().gameInform.growth2_fund_data = {{0, 3, {{0, 100}}}, {1, 4, {{0, 5000}}}};
  save().chapter_opened[3] = 1;
  save().ruby = 0;
  GrowthFund fund(lobby());
  fund.show_growth_fund_panel(1);
  // Step 0 pays 100 the first time and nothing the second. Step 1 needs chapter 4, which is
  // closed, and 2 and -1 lie outside the two steps, so the sum stays at 100.
  for (const int step : {0, 0, 1, 2, -1}) fund.get_growth_fund(step);
  EXPECT_EQ(save().ruby, 100);
  EXPECT_FALSE(save().growth2_fund_get_flag[1]);
}

TEST_F(ShopTest, SkippingAFarmingBoxLeadsToTheResultWithItsCopies) {
  save().chapter_opened[30] = 1;
  save().battery = 50;
  lobby().show_main_panel(LobbyReturn::plain);
  driver.tap("show_farming_dungeon_panel");
  driver.tap("play_farming_dungeon(0)");
  ASSERT_TRUE(driver.wait_until([&] { return battle().play_flag; }, 10));

  // At the farming odds of 87, 10 and 3 this number falls in the rarest grade, which brings 7
  // copies.
  save().gacha_numbers2 = {97};
  battle().show_farming_reward_panel(false);
  driver.tap("get_farming_reward_complete");
  driver.tap("skip_gacha");

  const int drone = design().gameInform.farming_items[0].farming_drone;
  // The run record lists one entry for each copy, so seven copies are the same id seven times.
  EXPECT_EQ(battle().run_record().drop_drones, std::vector(7, drone));
  EXPECT_EQ(save().drone_cnt[drone], 7);
  EXPECT_FALSE(driver.shows("mainPanel"));
  EXPECT_EQ(battle().phase, RunPhase::result);
}

}  // namespace
}  // namespace dz
