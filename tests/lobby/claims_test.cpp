/*
 * Checks that the lobby's rewards pay once, when they are due, and that seasons and days turn only
 * by a clock that can be trusted. Payouts are measured as the change in the save's rubies over two
 * claims in a row, so a second payment shows in the sum. The clock tests take trust away by moving
 * the device's date or cutting the network, then let time pass so that open popups can follow.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/text/format.h"
#include "lobby/boss_challenge.h"
#include "lobby/calendar.h"
#include "lobby/modes/daily_bonus.h"
#include "lobby/quests.h"
#include "lobby/rewards.h"
#include "support/game_fixture.h"
#include "texts/common.h"

namespace dz {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Claims : public GameTest {
 protected:
  /// The rubies that two calls in one frame bring.
  int twice(const std::function<void()>& claim) {
    // No frame passes between the calls, so the claim itself has to refuse the second; a redrawn
    // button cannot do it.
    const int before = save().ruby;
    claim();
    claim();
    return save().ruby - before;
  }
  GameInform& rules() { return design().gameInform; }
  ServerTime& clock() { return driver.context().services.server_time; }
  /// The time service falls back to the start of 1970, as an app that returns from the background asks again.
  void answer_1970() {
    driver.device().set_local_time(DateTime(1970, 1, 1));
    clock().GetNetworkTime();
    driver.wait(1);
  }
};

TEST_F(Claims, RewardsPayOnlyWhenDueAndOnlyOnce) {
  Rewards& rewards = lobby().rewards();
  rules().daily_reward_datas[rules().daily_reward_ids[0]].rewards = {{REWARD_ITEM_ID::RUBY, 7}};
  // A day's extra reward is refused until its ordinary one has been taken, and day 6 until its
  // turn comes. Both are tried first, since claiming day 0 changes what is due.
  EXPECT_EQ(twice([&] { rewards.get_daily_reward_ads(0); }), 0);
  EXPECT_EQ(twice([&] { rewards.get_daily_reward(6); }), 0);
  EXPECT_EQ(twice([&] { rewards.get_daily_reward(0); }), 7);
  EXPECT_EQ(twice([&] { rewards.get_daily_reward_ads(0); }), 7);

  DailyBonus bonus(lobby());
  EXPECT_EQ(twice([&] { bonus.get_monthly_premium_reward(); }), 500);

  constexpr int kKills = ACHIEVE_ID::KILL_ENEMY_CNT;
  rules().achieve_datas[kKills].reward_datas = {{0, 10, {{REWARD_ITEM_ID::RUBY, 1}}},
                                                {1, 20, {{REWARD_ITEM_ID::RUBY, 5}}}};
  // 9 misses the first target of 10. 10 pays 1, and the second call already faces the target of
  // 20. 99 passes that and pays 5; no target is left after it, so 999 pays nothing.
  for (const auto& [kills, rubies] : {std::pair(9, 0), {10, 1}, {99, 5}, {999, 0}}) {
    save().achieve_current_cnt[kKills] = kills;
    EXPECT_EQ(twice([&] { rewards.get_achieve_reward(kKills); }), rubies) << kills;
  }
}

TEST_F(Claims, ASeasonPaysOnceForEachClearedTarget) {
  BossChallenge& challenge = lobby().boss_challenge();
  challenge.show_boss_chalenge();
  driver.wait(1);
  save().seasonList.at(0).clear_sec = {0, 60, 60};
  const int carbon = save().carbon_count();
  // A clear time of 0 stands for a target not yet beaten. The last target pays carbon instead of
  // rubies, and the count after the loop shows that it too came only once.
  for (const auto& [tier, rubies] : {std::pair(0, 0), {1, 2000}, {2, 0}}) {
    EXPECT_EQ(twice([&, tier = tier] { challenge.get_bc_reward(tier); }), rubies);
  }
  EXPECT_EQ(save().carbon_count(), carbon + 1);
}

TEST_F(Claims, ASeasonIsFoughtOnlyWhileATrustedClockSaysItRuns) {
  BossChallenge& challenge = lobby().boss_challenge();
  challenge.show_boss_chalenge();
  driver.wait(1);
  std::vector<MySeason>& seasons = save().seasonList;
  // Puts two past seasons before the running one, oldest first: s becomes s-1, s and then s-2,
  // s-1, s. The running season stays at the back, so both copies are made from it.
  for (const int earlier : {1, 2}) {
    MySeason over = seasons.back();
    over.season -= earlier;
    seasons.insert(seasons.begin(), over);
  }
  challenge.current_bc();
  driver.wait(1);
  challenge.prev_bc();
  ASSERT_THAT(driver.texts(), Contains("Expire Date"));
  save().battery = 50;

  answer_1970();
  challenge.prev_bc();
  EXPECT_FALSE(driver.can_tap("playBossChalenge(0)"));
  EXPECT_THAT(driver.texts(), Not(Contains(HasSubstr("Ends in"))));
  // Called directly, since the button cannot be tapped: the start has to refuse by itself, before
  // it takes any battery.
  challenge.playBossChalenge(0);
  driver.frame();
  EXPECT_FALSE(battle().play_flag);
  EXPECT_EQ(save().battery, 50);
  if (driver.alert()) driver.tap("close");

  // Nor is a season that runs fought while the clock is not trusted.
  driver.device().set_local_time(clock().Now);
  clock().GetNetworkTime();
  driver.wait(1);
  challenge.current_bc();
  driver.wait(1);
  ASSERT_TRUE(driver.can_tap("playBossChalenge(0)"));
  driver.set_network(false);
  // The button could be tapped a moment ago and no frame has passed since the network went, so the
  // call itself has to notice.
  challenge.playBossChalenge(0);
  driver.frame();
  EXPECT_FALSE(battle().play_flag);
  EXPECT_EQ(save().battery, 50);
  EXPECT_EQ(driver.alert(), driver.context().text(Text::need_network));
  driver.tap("close");

  // The open popup follows the clock's trust, both ways.
  driver.wait(1);
  EXPECT_FALSE(driver.can_tap("playBossChalenge(0)"));
  EXPECT_THAT(driver.texts(), Not(Contains(HasSubstr("Ends in"))));
  // Nor is a season offered that cannot be loaded without the time.
  EXPECT_FALSE(driver.can_tap("prev_bc"));
  EXPECT_FALSE(driver.can_tap("current_bc"));
  driver.set_network(true);
  ASSERT_TRUE(driver.wait_until([&] { return !clock().offlineFlag; }, 30));
  driver.wait(1);
  EXPECT_TRUE(driver.can_tap("playBossChalenge(0)"));
  EXPECT_THAT(driver.texts(), Contains(HasSubstr("Ends in")));

  // Nor is a season fought that a trusted clock has seen end while its popup was open.
  driver.skip_time(8 * kSecondsPerDay);
  ASSERT_GT(season_at(clock().Now), seasons.back().season);
  driver.tap("playBossChalenge(0)");
  EXPECT_FALSE(battle().play_flag);
  EXPECT_EQ(save().battery, 50);
  EXPECT_THAT(driver.texts(), Contains("Expire Date"));
  EXPECT_FALSE(driver.can_tap("playBossChalenge(0)"));
}

TEST_F(Claims, TheWeekWrapsAndTheDayTurnsOnlyByATrustedClock) {
  Rewards& rewards = lobby().rewards();
  for (const int day : {6, 2}) {
    driver.set_network(true);
    ASSERT_TRUE(driver.wait_until([&] { return !clock().offlineFlag; }, 30));
    save().daily_reward_index = day;
    // Dating the save to yesterday lets the panel open a new day, so that the claim below is due.
    // Claiming day 6 leaves the index at 7, past the end of the week; day 2 leaves it at 3.
    save().saved_date = clock().Now.add_days(-1).text();
    save().daily_reward_cnt = 0;
    rewards.show_reward_panel();
    rewards.get_daily_reward(day);
    ASSERT_EQ(save().daily_reward_index, day + 1);
    const std::string again = format("get_daily_reward_ads({0})", day);
    const std::string next = format("get_daily_reward({0})", day + 1);
    ASSERT_TRUE(driver.can_tap(again));

    answer_1970();
    EXPECT_EQ(save().daily_reward_index, day + 1);
    EXPECT_TRUE(driver.can_tap(again));

    // Midnight passes on a clock that goes on counting but is not trusted: the day stays the one it last trusted.
    driver.device().set_local_time(clock().Now);
    clock().GetNetworkTime();
    driver.wait(1);
    // Stops five seconds short of midnight; from noon that is a skip of 43,195 seconds. The
    // network is cut in that gap, and the ten seconds after it carry the clock into the next day
    // untrusted.
    driver.skip_time((clock().Now.date().add_days(1) - clock().Now).total_seconds - 5);
    driver.set_network(false);
    driver.wait(10);
    ASSERT_FALSE(is_today(save().saved_date, clock().Now));
    EXPECT_EQ(save().daily_reward_index, day + 1) << day;
    EXPECT_TRUE(driver.can_tap(again)) << day;
    EXPECT_FALSE(driver.can_tap(next)) << day;
  }
}

TEST_F(Claims, AFullPurseDoesNotOverflow) {
  // One below the limit, so adding 500 would overflow a 32-bit int if the sum were not capped.
  save().ruby = save().battery = INT32_MAX - 1;
  for (const int kind : {REWARD_ITEM_ID::RUBY, REWARD_ITEM_ID::BATTERY}) lobby().get_reward({kind, 500});
  EXPECT_EQ(std::pair(save().ruby, save().battery), std::pair(INT32_MAX, INT32_MAX));
}

TEST_F(Claims, TheBeginnerLineRunsInOrderAndThenEnds) {
  const std::map<int, std::function<void()>> chores{
      {0, [&] { save().stat_level[0] = 1; }},
      {1, [&] { save().chipset_plus[0] = 1; }},
      {3, [&] { save().novice_present = 1; }},
      {4, [&] { save().chipset_grade[0] = 1; }},
      {6, [&] { save().current_chipsets()[5] = CHIPSET_ID::POISON_GAS_MINE; }},
      {8, [&] { save().change_drone_cnt = 1; }},
      {10, [&] { save().drone_plus[0] = 1; }},
      {12, [&] { save().novice_present = 2; }},
      {13, [&] { save().drone_grade[0] = 1; }}};
  // The quests without a chore each need a chapter. These twelve and the loop's 18 to 39 make 34,
  // which with the nine chores fill the 43 quests.
  std::vector<int> chapters{1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 14, 16};
  while (chapters.back() < 39) chapters.push_back(std::max(chapters.back() + 1, 18));

  NoviceQuest& line = lobby().novice_quest();
  auto chapter = chapters.begin();
  for (int quest = 0; quest < 43; ++quest) {
    ASSERT_FALSE(line.check_novice_complete()) << quest;
    // Does the one thing that this quest waits for. The cast to void gives both branches the same
    // type, as the conditional operator needs.
    chores.contains(quest) ? chores.at(quest)() : void(save().chapter_opened[*chapter++] = 1);
    ASSERT_EQ(twice([&] { line.get_novice_reward(); }), rules().novice_rewards[quest]) << quest;
  }
  driver.restart();
  driver.wait(1);
  EXPECT_EQ(save().current_novice_quest, 43);
  EXPECT_FALSE(driver.can_tap("get_novice_reward"));
}

TEST_F(Claims, AnEpicQuestNeedsItsChapterClearedAndALabUpgrade) {
  const auto claim = [&] { lobby().epic_quest().get_epic_reward(); };
  save().epic_opened = {9, 1};
  EXPECT_EQ(twice(claim), 0);
  EXPECT_TRUE(driver.alert());
  save().stat_level[0] = 1;
  EXPECT_EQ(twice(claim), rules().epic_rewards[0]);
}

}  // namespace
}  // namespace dz
