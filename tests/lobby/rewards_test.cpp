/*
 * Checks that everything limited to so many times a day is counted against the right day. The
 * tests steer the clock through the driver, by cutting the network so that the server time becomes
 * untrusted or by skipping a whole day, and then compare the day's counters in the save. An action
 * must be refused while the time is untrusted, yet a gem mine run already under way must still be
 * paid and counted.
 */
#include <gmock/gmock.h>

#include "battle/flow/pickups.h"
#include "lobby/rewards.h"
#include "lobby/side_modes.h"
#include "support/game_fixture.h"
#include "texts/common.h"

namespace dz {
namespace {

class DayCounts : public GameTest {
 protected:
  // The second wave of each gem mine stage starts so late that a run does not end by itself; the
  // test ends it with boss_die().
  DayCounts() {
    save().chapter_opened[30] = 1;
    for (chapterInform& stage : design().gemmineInformData.chapters) {
      stage.waves = {{.wave_time = 0}, {.wave_time = 9999}};
    }
  }
  bool trusted() { return !driver.context().services.server_time.offlineFlag; }
};

TEST_F(DayCounts, NothingCountedAgainstADayIsDoneWhileTheClockIsUntrusted) {
  const struct {
    const char* what;
    std::function<void()> open;
    const char* control;
  } actions[] = {
      {"survival", [&] { lobby().side_modes().show_survival_panel(); }, "play_survival"},
      {"gem mine", [&] { lobby().side_modes().show_daily_gem_mine(); }, "play_daily_gem_mine(0)"},
      {"daily shop", [&] { lobby().bot_btn_event(Tab::kShop); }, "get_daily_shop(1)"},
      {"free rubies", [&] { lobby().bot_btn_event(Tab::kShop); }, "get_daily_shop(0)"},
  };
  // Yesterday's runs used up, and a launch with no answer from the time server.
  driver.set_network(false);
  for (const auto& action : actions) {
    SCOPED_TRACE(action.what);
    driver.restart(R"({"tut_state":1,"current_novice_quest":0,"ruby":100000,"datachip":100000,)"
                   R"("saved_date2":"2025/01/14 20:00:00","survival_cnt":3,"login_cnt":8})");
    driver.wait(1);
    // The restart replaced the save that the constructor had prepared, so the chapter must be
    // opened again.
    save().chapter_opened[30] = 1;
    // Taken before the page opens, so neither opening it nor the tap may change a counter.
    const auto before = day_tally();
    action.open();
    driver.tap(action.control);
    EXPECT_EQ(driver.alert(), lobby().game.text(Text::need_network));
    EXPECT_FALSE(battle().playPanel().active());
    EXPECT_EQ(day_tally(), before);
  }
  driver.tap("close");
  lobby().side_modes().show_survival_panel();
  // Without a trusted time it is unknown whether the three runs used belong to today, so no number
  // is shown.
  EXPECT_THAT(driver.texts(), testing::Contains("Runs left today: ??"));

  driver.set_network(true);
  // The panel stays open meanwhile and must redraw itself once the time is known. A new day has
  // begun, so the 3 used runs are dropped, 3 are left, and the next start makes the count 1.
  driver.wait(1);
  EXPECT_THAT(driver.texts(), testing::Contains("Runs left today: 3"));
  driver.tap("play_survival");
  EXPECT_EQ(save().survival_cnt, 1);
}

TEST_F(DayCounts, ATapThatFindsANewDayBuysOnlyWhatIsShown) {
  // Comes before the offers are set by hand, so that a day change found here cannot replace them.
  lobby().rewards().check_reward_getable_alert();
  save().ruby = save().datachip = 100000;
  // Row 1 is never drawn, so the new day is sure to put another offer in its place.
  save().daily_shop_target = {2, 1, 2};
  lobby().bot_btn_event(Tab::kShop);
  driver.wait(1);

  // Midnight passes between the last redraw and the tap.
  driver.skip_time(24 * 3600);
  const auto before = day_tally();
  driver.tap("get_daily_shop(1)");
  // The first tap only brings in the new day's offer. Buying it at once would charge the player
  // for something not yet on the page.
  EXPECT_EQ(day_tally(), before);
  EXPECT_NE(save().daily_shop_target[1], 1);

  // The new offer, now on the page, can be taken.
  driver.tap("get_daily_shop(1)");
  EXPECT_TRUE(save().daily_shop_get_flag[1]);
}

TEST_F(DayCounts, AGemMineRunIsPaidAndCountedOnTheDayOfItsResultWhateverTheClock) {
  const struct {
    const char* what;
    std::function<void()> during_the_run;
    // The count is set to 7 before the run. After midnight it starts again from 0 and this run
    // makes it 1; with the clock untrusted the day goes on and it becomes 8.
    int counted;
  } cases[] = {{"midnight passes", [&] { driver.skip_time(24 * 3600); }, 1},
               {"the clock goes untrusted", [&] { driver.set_network(false); }, 8}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // The clock must be trusted again before each case, since a gem mine run is refused without
    // it.
    driver.set_network(true);
    ASSERT_TRUE(driver.wait_until([&] { return trusted(); }, 5));
    lobby().rewards().check_reward_getable_alert();
    save().login_cnt = 7;
    const int rubies = save().ruby;
    lobby().side_modes().play_daily_gem_mine(0);
    ASSERT_TRUE(driver.wait_until([&] { return battle().play_flag; }, 5));
    // Rubies picked up during the run would add to the 30 set below and spoil the exact sum.
    battle().pickups().clear();

    // The change happens before the boss dies, so it is the result that has to deal with it.
    each.during_the_run();
    battle().run_record().got_ruby = 30;
    battle().boss_die();
    ASSERT_TRUE(driver.wait_until([&] { return driver.can_tap("get_result_reward"); }, 12));
    driver.tap("get_result_reward");
    EXPECT_EQ(save().ruby, rubies + 30);
    EXPECT_EQ(save().login_cnt, each.counted);
  }
}

}  // namespace
}  // namespace dz
