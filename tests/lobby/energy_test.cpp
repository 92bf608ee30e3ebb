/*
 * Checks how battery energy is spent, comes back with time and is refilled, and how this behaves
 * while the clock is not trusted. The plain tests call the rules with a record and a fixed noon,
 * so each due time can be worked out by hand. The others play through the whole game, switching
 * the network off and on and skipping time. One point takes six minutes to come back, and the cap
 * is 50.
 */
#include <gmock/gmock.h>

#include "data/record_json.h"
#include "engine/text/format.h"
#include "lobby/energy_rules.h"
#include "platform/platform.h"
#include "services/services.h"
#include "support/game_fixture.h"
#include "texts/common.h"

namespace dz {
namespace {

const DateTime kNoon{2025, 1, 15, 12};

TEST(Energy, RefillsGrowDearerThroughTheDay) {
  // Refills already bought today, and the price of the next. The first two cost the base of 100;
  // later steps are uneven, as from 700 after nine to 1133 after ten.
  const std::pair<int, int> prices[] = {{0, 100}, {1, 100}, {2, 200}, {3, 300}, {9, 700}, {10, 1133}, {15, 1700}};
  for (const auto& [bought, price] : prices) EXPECT_EQ(refill_price(100, bought), price) << bought;
}

TEST(Energy, OnlyFallingBelowTheCapStartsANewWait) {
  const struct {
    int battery;
    int due_in;
    int due_afterwards;
  } cases[] = {{55, -3, 6}, {55, 2, 2}, {49, -3, -3}, {60, -3, -3}};
  // Ten points are spent each time. 55 falls to 45, below the cap: a due time already past becomes
  // a new wait of 6 minutes, while one still 2 minutes off stays. 49 was below already, and 60
  // stops at 50, which is not below, so their due times are left alone.
  for (const auto& [battery, due_in, due_afterwards] : cases) {
    PlayerData save;
    save.battery = battery;
    save.target_battery_charge_time = kNoon.add_minutes(due_in).text();
    add_energy(save, -10, kNoon, true);
    EXPECT_EQ(save.target_battery_charge_time, kNoon.add_minutes(due_afterwards).text()) << battery << ", " << due_in;
  }
}

TEST(Energy, AClockThatIsNotTrustedSetsNoWaitAndGrantsNothing) {
  // A launch that never had the time, and a clock that counts on from the last time it trusted.
  for (const DateTime untrusted : {DateTime{}, kNoon.add_minutes(-180)}) {
    for (const char* stored : {"", "2025/01/15 11:00:00", "2025/01/15 12:03:00"}) {
      PlayerData save;
      save.battery = 50;
      save.target_battery_charge_time = stored;
      add_energy(save, -10, untrusted, false);
      EXPECT_EQ(save.battery, 40);
      EXPECT_EQ(save.target_battery_charge_time, untrusted.add_minutes(6).text()) << "for a version without the mark";

      // The first point comes a whole wait after the clock is trusted again, however long it was away.
      EXPECT_FALSE(regenerate_energy(save, kNoon)) << stored;
      EXPECT_EQ(save.battery, 40) << stored;
      // The due time set without trust, such as 09:06 from the clock three hours behind, is long
      // past at noon, yet it brings no point: the wait starts again and ends at 12:06.
      EXPECT_EQ(save.target_battery_charge_time, kNoon.add_minutes(6).text()) << stored;
      EXPECT_TRUE(regenerate_energy(save, kNoon.add_minutes(6)));
      EXPECT_EQ(save.battery, 41);
    }
  }

  // Refilled past the cap before the clock came back, the store's next fall begins the wait by the trusted clock.
  PlayerData save;
  save.battery = 50;
  // The battery goes from 50 to 40, up to 70 and back to 40. Only the last step knows the time, so
  // it sets the wait and leaves no mark behind.
  add_energy(save, -10, DateTime{}, false);
  add_energy(save, 30, DateTime{}, false);
  add_energy(save, -30, kNoon, true);
  EXPECT_EQ(save.target_battery_charge_time, kNoon.add_minutes(6).text());
  EXPECT_FALSE(save.battery_waits_for_clock);
}

TEST(Energy, TheWaitShowsHoursOnlyWhenThereAreAny) {
  // 90061 seconds are 25 hours, 1 minute and 1 second: the hours run on past a day and are not
  // padded, while minutes and seconds take two digits.
  const std::pair<int64_t, const char*> waits[] = {
      {359, "05 : 59"}, {3599, "59 : 59"}, {3600, "1 : 00 : 00"}, {7199, "1 : 59 : 59"}, {90061, "25 : 01 : 01"}};
  for (const auto& [seconds, text] : waits) EXPECT_EQ(energy_wait_text(TimeSpan{seconds}), text) << seconds;
}

using Reminders = GameTest;

TEST_F(Reminders, AreReplacedOnAndroidEachTimeTheLobbyIsLeft) {
  const auto minutes_ahead = [&](int battery) {
    save().battery = battery;
    driver.game().set_background(true);
    driver.game().set_background(false);
    std::vector<int64_t> minutes;
    for (const Notification& notification : driver.platform().notifications->scheduled()) {
      minutes.push_back((notification.fire_time - driver.device().local_now()).total_minutes());
    }
    return minutes;
  };
  using Minutes = std::vector<int64_t>;
  EXPECT_EQ(minutes_ahead(20), Minutes{});

  driver.restart(kPastTheTutorial, Settings{.platform = PlatformKind::android});
  EXPECT_EQ(minutes_ahead(20), Minutes{}) << "not before the launch is complete";
  driver.wait(1);
  // From 20 up to 50 is 30 points of 6 minutes, so 180 minutes. From 31 it would be 114, and then
  // only the reminder at 1380 minutes, 23 hours, is set.
  EXPECT_EQ(minutes_ahead(20), (Minutes{180, 1380}));
  EXPECT_EQ(minutes_ahead(31), Minutes{1380});

  start_quiet_run();
  EXPECT_EQ(minutes_ahead(0), Minutes{1380}) << "a run pauses instead";
  EXPECT_TRUE(battle().pause_flag);
}

using Refills = GameTest;

TEST_F(Refills, ADayFoundAfterTheLaunchIsPricedAndCountedAsNew) {
  // Yesterday's refills, and a launch whose time answer comes only once the lobby is up.
  driver.set_network(false);
  driver.restart(R"({"tut_state":1,"current_novice_quest":0,"ruby":5000,"saved_date2":"2025/01/14 20:00:00",)"
                 R"("daily_recharge_cnt":15,"daily_recharge_cnt2":10})");
  driver.wait(1);
  driver.set_network(true);
  ASSERT_TRUE(driver.wait_until([&] { return !driver.context().services.server_time.offlineFlag; }, 5));

  driver.tap("show_charge_battery_panel");
  EXPECT_THAT(driver.texts(), testing::IsSupersetOf({"X100", "Free 0/15"}));
  driver.tap("charge_ruby");
  driver.tap("charge_ruby");
  driver.tap("charge_ads");
  // The new day starts with none bought, so both refills cost 100 and 5000 becomes 4800. Counted
  // on from yesterday's ten, the first alone would have cost 1133.
  EXPECT_EQ(save().ruby, 4800);
  EXPECT_EQ(std::pair(save().daily_recharge_cnt, save().daily_recharge_cnt2), std::pair(1, 2));
}

TEST_F(Refills, AnUntrustedClockShowsNoCountAndRefusesEveryRefill) {
  save().daily_recharge_cnt2 = 10;
  driver.set_network(false);
  driver.tap("show_charge_battery_panel");
  // The backslash breaks up three characters that older C++ standards read as a trigraph.
  EXPECT_THAT(driver.texts(), testing::IsSupersetOf({"X??", "Free ?\?/15"}));
  const auto before = day_tally();
  for (const char* refill : {"charge_ruby", "charge_ads"}) {
    driver.tap(refill);
    EXPECT_EQ(driver.alert(), lobby().game.text(Text::need_network)) << refill;
    driver.tap("close");
  }
  EXPECT_EQ(day_tally(), before);

  // The open panel learns the price as soon as the clock is trusted again.
  driver.set_network(true);
  driver.wait(1);
  EXPECT_THAT(driver.texts(), testing::Contains("X1133"));
}

using EnergyClock = GameTest;

TEST_F(EnergyClock, EnergySpentWithNoTimeComesBackOnlyAfterAWholeWaitOfTrustedTime) {
  const auto trusted = [&] { return !driver.context().services.server_time.offlineFlag; };
  for (const char* stored : {"", "2025/01/15 11:00:00"}) {
    driver.set_network(false);
    driver.restart(format(
        R"({{"tut_state":1,"current_novice_quest":0,"battery":50,"target_battery_charge_time":"{0}"}})", stored));
    driver.wait(1);
    ASSERT_FALSE(trusted());
    lobby().playGame();
    driver.frame();
    battle().quit_confirm_yes();
    driver.wait(1);
    EXPECT_EQ(save().battery, 40) << stored;

    driver.set_network(true);
    ASSERT_TRUE(driver.wait_until(trusted, 60));
    driver.wait(5);
    EXPECT_EQ(save().battery, 40) << stored;
    // With the 5 seconds before and the 1 after, about 356 of a wait's 360 seconds have passed, so
    // the point is still missing here and comes within the next 20.
    driver.skip_time(350);
    driver.wait(1);
    EXPECT_EQ(save().battery, 40) << stored;
    ASSERT_TRUE(driver.wait_until([&] { return save().battery == 41; }, 20)) << stored;

    // A launch with the time carries on from the same wait.
    driver.restart(to_json_text(save()));
    driver.wait(1);
    EXPECT_EQ(save().battery, 41) << stored;
  }
}

}  // namespace
}  // namespace dz
