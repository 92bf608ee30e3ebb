/*
 * Plays battles with a bot and checks what comes out: who wins, whether stages start and are
 * fought, whether upgrades show, and whether a seed settles a run. A Driver starts from a save,
 * the battle is entered through the lobby or by tapping named controls, and autoplay fights it.
 * Edits to the save come before the battle is started.
 */
#include "battle/actors/player1.h"
#include "drive/bot.h"
#include "drive/saves.h"
#include "support/game_fixture.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace dz {
namespace {

/// Whether the robot that a new player has wins that chapter on its one life.
bool starting_robot_wins(int chapter, Legs legs, uint64_t seed) {
  // The seed is the only thing that differs between two runs of the same chapter and legs.
  Driver driver({.save = R"({"tut_state":1,"current_novice_quest":0})", .seed = seed});
  driver.wait(1);
  // The save counts chapters from zero, so chapter 1 is stored as 0 and chapter 10 as 9.
  driver.save().current_chapter = chapter - 1;
  driver.game().lobby().playGame();
  // A false result is reported but does not stop the function, so the caller still gets the flag.
  EXPECT_TRUE(autoplay(driver, 900, legs));
  return driver.battle().clear_flag;
}

TEST(Balance, ANewPlayerWinsTheFirstChapter) {
  int wins = 0;
  // Each win adds 1. At least 8 of 10 seeds must win, so two unlucky runs are tolerated.
  for (uint64_t seed = 1; seed <= 10; ++seed) wins += starting_robot_wins(1, Legs::moving, seed);
  EXPECT_GE(wins, 8);
}

TEST(Balance, StandingStillAndNotGrowingBothLose) {
  EXPECT_FALSE(starting_robot_wins(3, Legs::still, 1));
  EXPECT_FALSE(starting_robot_wins(10, Legs::moving, 1));
}

// One way into battle, with its stages as the half-open range from first to first + count: 40 and
// 40 stand for stages 40 to 79.
struct Mode {
  const char* name;
  int first;
  int count;
  void (*start)(Driver& driver, int stage);
};

// GoogleTest prints a parameter through this, so a failure shows the mode's name and not its
// bytes.
std::ostream& operator<<(std::ostream& out, const Mode& mode) { return out << mode.name; }

void start_chapter(Driver& driver, int stage) {
  driver.save().current_chapter = stage;
  driver.game().lobby().playGame();
}

const Mode kModes[] = {
    {"early_chapters", 0, 40, start_chapter},
    {"late_chapters", 40, 40, start_chapter},
    {"epic", 0, 9,
     [](Driver& driver, int stage) {
       driver.save().epic_flag = true;
       driver.save().current_epic = stage;
       driver.game().lobby().playGame();
     }},
    {"gem_mine", 0, 6,
     [](Driver& driver, int stage) {
       driver.tap("show_daily_gem_mine");
       driver.tap(format("play_daily_gem_mine({0})", stage));
     }},
    {"farming", 0, 4,
     [](Driver& driver, int stage) {
       driver.tap("show_farming_dungeon_panel");
       driver.tap(format("play_farming_dungeon({0})", stage));
     }},
    {"survival", 0, 1,
     [](Driver& driver, int) {
       // There is a single stage here, so its number is not used.
       driver.tap("show_survival_panel");
       driver.tap("play_survival");
     }},
    {"boss_challenge", 0, kFirstFarmingStage,
     [](Driver& driver, int stage) {
       driver.tap("show_boss_chalenge");
       // The control may not be there at once after the panel is opened.
       driver.wait_until([&] { return driver.can_tap("playBossChalenge(0)"); }, 10);
       // Set after the panel has come up and before the tap that starts the battle; every season
       // gets it, so it does not matter which one is current.
       for (MySeason& season : driver.save().seasonList) season.target[0] = stage;
       driver.tap("playBossChalenge(0)");
     }},
};

class EveryStage : public testing::TestWithParam<Mode> {};

TEST_P(EveryStage, StartsAndBringsMonstersThatTheRobotFights) {
  const Mode& mode = GetParam();
  Driver driver({});
  for (int stage = mode.first; stage < mode.first + mode.count; ++stage) {
    // Each stage starts from a fresh finished save, so nothing that the last stage changed carries
    // over.
    driver.restart(save_at(Progress::finished));
    driver.wait(1);
    mode.start(driver, stage);
    autoplay(driver, 25);
    // Fatal, since the next check goes through this pointer; it ends the loop for the whole mode.
    // The check after it only records a failure, and the later stages still run.
    ASSERT_TRUE(driver.battle()._player1) << stage;
    EXPECT_TRUE(std::ranges::any_of(driver.battle()._player1->p1_data.chipset_deal, [](auto dealt) {
      return dealt > 0;
    })) << stage;
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryStage, testing::ValuesIn(kModes));

TEST(Growth, ALabUpgradeAndANewBodyBothShowInTheNextBattle) {
  const auto health_after = [](std::initializer_list<const char*> taps) {
    Driver driver({.save = save_at(Progress::halfway)});
    driver.wait(1);
    // Only hit points are left to raise.
    driver.context().data.data_so.gameInform.max_stat_level = std::vector<int>(20);
    // The other entries stay at zero, so the upgrade tapped below cannot land on another stat and
    // leave hit points as they were.
    driver.context().data.data_so.gameInform.max_stat_level[STAT_ID::HP] = 5;
    for (const char* control : taps) {
      // Panels take time to open and close, so each control is awaited before its tap.
      driver.wait_until([&] { return driver.can_tap(control); }, 10);
      driver.tap(control);
    }
    return driver.battle()._player1->max_hp;
  };
  // The same save with no upgrade, as the baseline for both comparisons.
  const float before = health_after({"playGame"});
  EXPECT_GT(health_after({"bot_btn_event(1)", "stat_upgrade_event", "hide_spec_up_result_panel", "bot_btn_event(2)",
                          "playGame"}),
            before);
  EXPECT_GT(health_after({"bot_btn_event(1)", "lab_tab_event(1)", "craft_body(4)", "bot_btn_event(2)", "playGame"}),
            before);
}

TEST(Repeatability, ARunDependsOnItsSeedAndNotOnBeingDrawn) {
#ifdef __SANITIZE_ADDRESS__
  const __lsan::ScopedDisabler graphics_drivers_leak_when_unloaded;
#endif
  // Six stretches of play with an optional picture after each, so drawing has several chances to
  // disturb the state that is hashed at the end.
  const auto course = [](uint64_t seed, bool drawn) {
    Driver driver({.save = save_at(Progress::halfway), .seed = seed});
    driver.wait(1);
    driver.tap("playGame");
    for (int look = 0; look < 6; ++look) {
      autoplay(driver, 8);
      if (drawn) driver.shot();
    }
    return driver.hash();
  };
  EXPECT_EQ(course(1, true), course(1, false));
  // Without this, a hash that ignored the state would pass the check above.
  EXPECT_NE(course(1, false), course(2, false));
}

}  // namespace
}  // namespace dz
