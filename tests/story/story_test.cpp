/*
 * Plays the story parts of the whole game through its controls: the ending after the fiftieth
 * chapter and the tutorial's fight. The helpers bring the game to a known point, either a won run
 * with its reward claimed or the start of the tutorial's fight, and the tests go on from there.
 * Saved progress is written straight into save() before a run starts, since the run is chosen from
 * it.
 */
#include "battle/actors/player1.h"
#include "battle/enemies/enemy_spawner.h"
#include "drive/bot.h"
#include "support/game_fixture.h"

namespace dz {
namespace {

class StoryTest : public GameTest {
 protected:
  bool offers(const char* control, float within) {
    return driver.wait_until([&] { return driver.can_tap(control); }, within);
  }
  // Wins by calling boss_die() on a field without monsters, so no fight is played. A failed ASSERT
  // leaves only this helper, not the test that called it.
  void win_and_claim() {
    start_quiet_run();
    battle().boss_die();
    ASSERT_TRUE(offers("get_result_reward2x", 20));
    driver.tap("get_result_reward2x");
  }
  /// Starts the tutorial from the lobby and reads its lines until its fight begins.
  void start_tutorial_fight() {
    save().tut_state = 0;
    lobby().show_main_panel(LobbyReturn::plain);
    start_run();
    ASSERT_TRUE(offers("OnClick", 20));
    // The bound of 20 turns, each with 3 seconds of play, ends the loop even if the fight never
    // begins; callers see that from play_flag.
    for (int turn = 0; turn < 20 && !battle().play_flag; ++turn) {
      autoplay(driver, 3);
      if (driver.can_tap("OnClick")) driver.tap("OnClick");
    }
  }
};

TEST_F(StoryTest, TheEndingPlaysAtTheFirstClearOfTheFiftiethChapterAndAgainFromTheSettings) {
  std::fill_n(save().chapter_opened.begin(), 50, 1);
  // Chapters count from 0, so 49 is the fiftieth.
  save().current_chapter = 49;
  win_and_claim();
  ASSERT_TRUE(driver.shows("ending_panel"));
  // Pressing back must not cut the first showing short: the panel is still up 20 seconds later.
  driver.press(Key::back);
  driver.press(Key::back);
  driver.wait(20);
  EXPECT_TRUE(driver.shows("ending_panel"));
  EXPECT_TRUE(driver.wait_until([&] { return driver.shows("mainPanel") || driver.shows("new_content_panel"); }, 5));
  EXPECT_EQ(save().current_chapter, 50);
  driver.wait(3);
  driver.press(Key::back);

  driver.tap("bot_btn_event(5)");
  driver.tap("show_ending");
  driver.tap("skip_intro");
  EXPECT_TRUE(driver.can_tap("playGame"));

  save().current_chapter = 49;
  win_and_claim();
  EXPECT_FALSE(driver.shows("ending_panel"));
}

TEST_F(StoryTest, TheTutorialsMonsterReachesARobotThatStandsStill) {
  start_tutorial_fight();
  ASSERT_TRUE(driver.wait_until([&] { return !battle().spawner().spawned_enemy.empty(); }, 5));
  const float full = battle()._player1->p1_data.current_hp;
  driver.wait(5);
  EXPECT_EQ(battle().spawner().spawned_enemy.size(), 1u) << "it lasts long enough to need a step aside";
  EXPECT_LT(battle()._player1->p1_data.current_hp, full);
  EXPECT_GT(battle()._player1->p1_data.current_hp, full / 2) << "and it teaches without ending the lesson";
}

TEST_F(StoryTest, DyingInTheTutorialLeadsBackIntoItOrToTheLobby) {
  win_and_claim();  // An earlier run must leave no stage behind.
  save().current_chapter = 0;
  start_tutorial_fight();
  ASSERT_TRUE(battle().play_flag);
  // The earlier run was given two waves, so an empty list shows that its stage is gone.
  EXPECT_TRUE(battle().current_chapter_i->waves.empty());

  const auto die = [&] {
    // Cleared first so that neither invincibility nor an artifact can keep the 9999 damage from
    // killing.
    battle()._player1->invincible_time = 0;
    battle()._player1->p1_data.artifact_list.clear();
    battle()._player1->dmg_event(9999, 0, false, 0);
  };
  die();
  ASSERT_TRUE(offers("revive_event", 3));
  driver.tap("revive_event");
  EXPECT_TRUE(offers("skip_tutorial", 1));
  EXPECT_EQ(battle().spawner().spawned_enemy.size(), 1u) << "only the monster's death moves the tutorial on";
  die();
  ASSERT_TRUE(offers("get_result_reward2x", 10));
  driver.tap("get_result_reward2x");
  driver.wait(10);
  EXPECT_EQ(save().tut_state, 0);
  EXPECT_TRUE(driver.shows("mainPanel"));
  EXPECT_FALSE(driver.shows("tutorialPanel"));
}

}  // namespace
}  // namespace dz
