/*
 * Plays runs through the game's panels and checks what they show, pay and save. start_quiet begins
 * a run in which nothing attacks, so the test decides when levels, boxes, wins and deaths come.
 * The test then changes the run's record or calls the battle, waits until a control can be tapped,
 * and compares the save with values noted after the start. driver.restart stands for closing the
 * game and opening it again.
 */
#include <gmock/gmock.h>

#include "battle/actors/player1.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/field.h"
#include "battle/flow/farming_panels.h"
#include "battle/flow/level_ups.h"
#include "battle/flow/pickups.h"
#include "data/record_json.h"
#include "engine/render/camera.h"
#include "support/game_fixture.h"

namespace dz {
namespace {

class RunTest : public GameTest {
 protected:
  // Valid only while the battle has a robot: once a death is final, _player1 becomes empty.
  Player1& robot() { return *battle()._player1; }
  Player1Data& run() { return battle().run_record(); }

  void gain_levels(int levels) {
    run().exp = level_threshold(design().gameInform, battle().getLevel() + levels);
    battle().level_ups().offer_if_due();
  }
  // The robot may be invincible at this moment, so that is ended first. The loop then spends any
  // extra lives until it stays dead.
  void fall() {
    robot().invincible_time = 0;
    while (robot()._pMove.alive) robot().dmg_event(kUnavoidableDamage, 0, false, 0);
  }
  // Panels open with a delay, so this plays up to 12 s until the control can be tapped. A failed
  // ASSERT leaves just this helper, and the calling test goes on.
  void await(std::string_view control) {
    ASSERT_TRUE(driver.wait_until([&] { return driver.can_tap(control); }, 12)) << control;
  }
  void take_offers() {
    while (driver.shows("levelupSelectPanel")) driver.press(Key::digit1);
  }
  /// Replaces every event by one whose only answer has these outcomes.
  void script_events(std::vector<IdAmount> outcomes) {
    for (EventData& event : design().gameInform.event_datas) event.event_selects = {0};
    design().gameInform.event_select_datas[0].result_options = std::move(outcomes);
  }

  /// A run of that play type on a stage where nothing comes.
  void start_quiet(int play_type) {
    for (auto* stages :
         {&design().chapterInformData, &design().epicInformData, &design().bcInformData, &design().gemmineInformData}) {
      // The second wave is due at 9999 s, beyond what these tests reach, even the one that sets
      // the clock to 2400.
      for (chapterInform& stage : stages->chapters) stage.waves = {{.wave_time = 0}, {.wave_time = 9999}};
    }
    save().seasonList = {{.target = {0, 1, 2}}};
    save().play_type = play_type;
    lobby().start_run(chapter_backdrop(0), 0, false);
    battle().pickups().clear();
    take_offers();
    driver.frame();
  }
};

TEST_F(RunTest, FromChapterTwelveOnTheBattleIsSeenWider) {
  const auto view_at = [&](int latest_chapter) {
    save().chapter_opened[latest_chapter] = 1;
    driver.restart(to_json_text(save()));
    driver.wait(1);
    start_quiet_run();
    const float size = battle().cvCam().orthographic_size;
    battle().quit_confirm_yes();
    return size;
  };
  EXPECT_EQ(view_at(11), 11);
  EXPECT_EQ(view_at(12), 13.2f);
  EXPECT_EQ(view_at(13), 13.2f);
}

TEST_F(RunTest, LevelUpsFollowEachOtherUntilNothingIsLeftToRaise) {
  start_quiet_run();
  gain_levels(2);
  driver.tap("levelup_select_event(3)");
  EXPECT_TRUE(battle().pause_flag);
  driver.press(Key::digit1);
  EXPECT_EQ(battle().getLevel(), 3);
  EXPECT_FALSE(battle().pause_flag);

  // 40 more levels would make 43, but the offers end at 25, when nothing is left to raise, and the
  // pause has to end with them.
  gain_levels(40);
  take_offers();
  EXPECT_EQ(battle().getLevel(), 25);
  EXPECT_FALSE(battle().pause_flag);
  EXPECT_THAT(driver.texts(), testing::Contains("Lv.MAX"));
}

TEST_F(RunTest, TwoRerollsALevelAtRisingPrices) {
  start_quiet_run();
  save().ruby = 59;
  gain_levels(1);
  EXPECT_FALSE(driver.can_tap("reroll_event"));
  await("reroll_event");
  driver.tap("reroll_event");
  await("reroll_event");
  driver.tap("reroll_event");
  EXPECT_TRUE(driver.alert());
  // The first reroll cost 20 of the 59. The second costs 40, one more than the 39 left, so it
  // raises an alert and takes nothing.
  EXPECT_EQ(save().ruby, 39);

  // With 40 rubies the second reroll goes through and leaves 0. The third is refused although 100
  // would pay for it.
  ++save().ruby;
  battle().level_ups().reroll_event();
  save().ruby += 100;
  battle().level_ups().reroll_event();
  EXPECT_EQ(save().ruby, 100);
}

TEST_F(RunTest, ThePauseLastsUntilTheLastPanelCloses) {
  start_quiet_run();
  battle().pickups().spawn_box(robot().position());
  await("artifact_get_event");
  gain_levels(1);
  // The pause panel now joins the artifact and level-up panels. Closing two of the three must not
  // end the pause while the artifact still waits.
  driver.press(Key::back);
  driver.tap("hidePausePanel");
  driver.tap("levelup_select_event(0)");
  EXPECT_TRUE(battle().pause_flag);
  driver.tap("artifact_get_event");
  EXPECT_FALSE(battle().pause_flag);
  EXPECT_EQ(run().artifact_list.size(), 1u);
}

TEST_F(RunTest, AnAnswerAppliesItsOutcomesAndNeverRaisesAChipsetPastTheTop) {
  save().current_chipsets().fill(kNone);
  save().current_chipsets()[0] = 0;
  // The copy comes first, when no artifact is held, and must add nothing. With chipset 0 alone in
  // the loadout both level-ups fall to it, and 9 + 1 would carry it past the top.
  script_events({{ITEM_OPTION_ID::RANDOM_ARTIFACT_COPY, 0},
                 {ITEM_OPTION_ID::RANDOM_CHIPSET_LEVELUP, 9},
                 {ITEM_OPTION_ID::RANDOM_CHIPSET_LEVELUP, 1},
                 {ITEM_OPTION_ID::RANDOM_ARTIFACT_GET, 0},
                 {ITEM_OPTION_ID::DODGE, 7}});
  start_quiet_run();
  battle().show_event_panel();
  driver.tap("event_select_event(0)");
  driver.tap("hide_event_panel");

  EXPECT_EQ(run().chipset_level[0], kMaxRunLevel);
  EXPECT_EQ(run().exp, design().gameInform.player1_level_exp[kMaxRunLevel]);
  EXPECT_EQ(run().artifact_list.size(), 1u);
  EXPECT_GE(robot().dodge_rate, 7);
  EXPECT_FALSE(battle().pause_flag);
}

TEST_F(RunTest, TheBodyVersionDecidesWhatLootIsPulled) {
  // At distance 3 lie a ruby worth 1, a ruby2 worth 5 and an onyx; another ruby lies at 12.
  // Version 2 pulls the first, 4 adds the second (1 + 5 = 6), 5 the onyx, and 7 the far ruby as
  // well.
  for (const auto& [version, rubies, onyx] : {std::tuple{1, 0, 0}, {2, 1, 0}, {4, 6, 0}, {5, 6, 1}, {7, 7, 1}}) {
    save().dazevez_version = version;
    start_quiet(PLAY_TYPE::CHAPTER);
    battle().pickups().spawn_ruby_obj({3, 0});
    battle().pickups().spawn_ruby2_obj({-3, 0});
    battle().pickups().spawn_onyx_obj({0, 3});
    battle().pickups().spawn_ruby_obj({12, 0});
    driver.wait(2);
    EXPECT_EQ(std::pair(run().got_ruby, run().got_onyx), std::pair(rubies, onyx)) << version;
    battle().quit_confirm_yes();
  }
}

TEST_F(RunTest, EveryResultPaysExactlyOnceHoweverItIsClaimed) {
  const auto lose = [this] {
    fall();
    await("retire_event");
    driver.tap("retire_event");
  };
  const struct {
    int play_type;
    std::function<void()> end;
    const char* panel;
  } cases[] = {
      {PLAY_TYPE::CHAPTER, lose, "gameover_result_panel"},
      {PLAY_TYPE::GEM_MINE, [this] { battle().boss_die(); }, "chapter_clear_panel"},
      {PLAY_TYPE::BOSS_CHALENGE, lose, "gameover_result_panel_bc"},
      {PLAY_TYPE::BOSS_CHALENGE, [this] { battle().bc_clear(); }, "chapter_clear_panel_bc"},
      {PLAY_TYPE::SURVIVAL, [this] { battle().spawner().spawning_flag = false; }, "gameover_result_panel_survival"},
      {PLAY_TYPE::FARMING_DUNGEON, lose, "gameover_result_panel_fd"},
      {PLAY_TYPE::FARMING_DUNGEON,
       [this] {
         battle().show_farming_reward_panel(true);
         battle().farming().hide_farming_reward_popup();
       },
       "gameover_result_panel_fd"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.panel);
    start_quiet(each.play_type);
    const PlayerData before = save();
    // A boss challenge starts with experience that earns nothing, so the 1200 have to come on top
    // of it.
    run().exp = (each.play_type == PLAY_TYPE::BOSS_CHALENGE ? battle().bc_start_exp : 0) + 1200;
    run().got_ruby = 30;
    run().got_onyx = 2;
    each.end();
    ASSERT_TRUE(driver.wait_until([&] { return driver.shows(each.panel); }, 6));

    // With the result open, these calls try to quit, revive, lose or win again before the claim.
    // Together they may pay one tripled reward: 3 * 1200 = 3600 datachips, 3 * 30 rubies and 3 * 2
    // onyx.
    battle().quit_confirm_yes();
    battle().revive_event();
    battle().show_gameover_result();
    battle().boss_die();
    battle().press_back([] { return false; });
    battle().press_back([] { return false; });
    battle().get_result_reward2x();
    driver.wait(6);

    EXPECT_EQ(save().datachip - before.datachip, 3600);
    EXPECT_EQ(save().ruby - before.ruby, 90);
    EXPECT_EQ(save().onyx - before.onyx, 6);
    EXPECT_EQ(save().play_cnt - before.play_cnt, 1);
    EXPECT_FALSE(driver.shows(each.panel));
    EXPECT_TRUE(driver.shows("mainPanel"));
  }
  EXPECT_EQ(save().login_cnt, 1);
  EXPECT_EQ(save().chapter_defeat_cnt[0], 1);
}

TEST_F(RunTest, AWinWhileTheRobotIsDownIsTheRunsOneResult) {
  // Three seconds are enough for the revive panel to open, and the win then has to replace it.
  for (const float seconds_down : {0.5f, 3.f}) {
    start_quiet(PLAY_TYPE::CHAPTER);
    const int ruby = save().ruby;
    run().got_ruby = 4;
    fall();
    driver.wait(seconds_down);
    battle().boss_die();
    await("get_result_reward");
    EXPECT_THAT(driver.panels(), testing::UnorderedElementsAre("playPanel", "chapter_clear_panel"));
    driver.tap("get_result_reward");
    EXPECT_EQ(save().ruby - ruby, 4);
  }
}

TEST_F(RunTest, NothingInTheVictoryPauseThrowsTheWinAway) {
  start_quiet_run();
  const int ruby = save().ruby;
  run().got_ruby = 4;
  battle().boss_die();
  // Between the win and its result the game can still be paused, but quitting is neither offered
  // nor carried out when called directly.
  driver.press(Key::back);
  EXPECT_TRUE(driver.shows("pausePanel"));
  EXPECT_FALSE(driver.can_tap("show_quit_confirm_panel"));
  battle().quit_confirm_yes();
  driver.tap("hidePausePanel");
  await("get_result_reward");
  driver.tap("get_result_reward");
  EXPECT_EQ(save().ruby - ruby, 4);
  EXPECT_EQ(save().chapter_opened[1], 1);
}

TEST_F(RunTest, AWonRunKilledInItsPauseOrOnItsResultKeepsWhatItWonOnceAndIsNotResumed) {
  const struct {
    const char* name;
    int play_type;
    bool epic;
    std::function<void()> win;
    std::function<bool(const PlayerData&)> kept;
  } cases[] = {
      {"chapter", PLAY_TYPE::CHAPTER, false, [this] { battle().boss_die(); },
       [](const PlayerData& kept) { return kept.chapter_opened[1] == 1 && kept.chipset_grade[10] == 0; }},
      {"epic", PLAY_TYPE::CHAPTER, true, [this] { battle().epic_clear(); },
       [](const PlayerData& kept) { return kept.epic_opened[1] == 1; }},
      {"challenge", PLAY_TYPE::BOSS_CHALENGE, false,
       [this] {
         battle().bc_elapsed_time = 42;
         battle().bc_clear();
       },
       [](const PlayerData& kept) { return kept.seasonList.at(0).clear_sec[0] == 42; }},
      {"farming box", PLAY_TYPE::FARMING_DUNGEON, false, [this] { battle().show_farming_reward_panel(true); },
       [](const PlayerData&) { return true; }},
  };
  for (const auto& each : cases) {
    // The result takes a while to appear: 1 s ends the game in the victory pause, 6 s with the
    // result open.
    for (const float after_the_win : {1.f, 6.f}) {
      SCOPED_TRACE(testing::Message() << each.name << " killed " << after_the_win << " s after the win");
      driver.restart(std::string(kPastTheTutorial));
      driver.wait(1);
      save().epic_flag = each.epic;
      start_quiet(each.play_type);
      const PlayerData before = save();
      // Gives the save a checkpoint. Without one there would be nothing to resume, and the check
      // on the missing panel would prove little.
      save().player1_data.current_wave = 1;
      run().exp = battle().bc_start_exp + 1200;
      run().got_ruby = 30;
      each.win();
      driver.wait(after_the_win);
      driver.restart();
      driver.wait(1);

      EXPECT_FALSE(driver.shows("loadconfirmPanel"));
      EXPECT_EQ(save().datachip - before.datachip, 1200);
      EXPECT_EQ(save().ruby - before.ruby, 30);
      EXPECT_TRUE(each.kept(save()));
    }
  }
}

TEST_F(RunTest, SurvivalScoresTimeAndKillsAndKeepsOnlyABetterScore) {
  // Both rounds last 2400 s. 10,000 kills lift the first to 4400; the second has its time alone,
  // stays below that and leaves the best score as it was.
  for (const auto& [kills, best] : {std::pair{10'000, 4400}, {0, 4400}}) {
    start_quiet(PLAY_TYPE::SURVIVAL);
    battle().elapsed_time = 2400;
    run().survival_score = kills;
    battle().spawner().spawning_flag = false;
    await("get_result_reward2x");
    EXPECT_EQ(std::ranges::count(driver.texts(), "NEW BEST"), kills > 0);
    driver.tap("get_result_reward2x");
    EXPECT_EQ(save().highest_survival_score, best);
  }
}

}  // namespace
}  // namespace dz
