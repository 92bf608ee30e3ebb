/*
 * Checks what the lobby does when the player comes back to it: which notices appear, in what order
 * and how soon, and what each kind of return does to the save. The tests put the due notices into
 * the lobby, call show_main_panel with the kind of return, and then let time pass or close panels
 * through the driver. The last test covers a start that is turned down for lack of energy.
 */
#include "platform/platform.h"
#include "support/game_fixture.h"

namespace dz {
namespace {

using LobbyReturns = GameTest;

TEST_F(LobbyReturns, EveryNoticeIsRevealedInTimeAndFits) {
  // `seconds` is when the notice should become usable. For 2.4 there must be no control at 2.3 s,
  // and the closing one must work at 2.55 s.
  const auto check = [&](NoticeMarkers due, const char* close, float seconds) {
    lobby().notices = due;
    lobby().show_main_panel(LobbyReturn::plain);
    driver.wait(seconds - 0.1f);
    EXPECT_TRUE(driver.controls().empty()) << close;
    driver.wait(0.25f);
    EXPECT_EQ(driver.clipped(), std::vector<std::string>{});
    driver.tap(close);
    EXPECT_TRUE(driver.shows("mainPanel"));
  };
  for (const int chapter : {1, 49, 79}) check({.new_chapter = chapter}, "hide_new_chapter", 2.4f);
  for (const int chipset : {10, 32, 33, 34}) check({.new_chipset = chipset}, "hide_new_chipset", 2.25f);
  // Content 0 is a real notice, not a mark for nothing due.
  for (int content = 0; content <= 11; ++content) check({.new_content = content}, "hide_new_content", 1.7f);
}

TEST_F(LobbyReturns, ThePetFollowsItsContentNoticeAndIsTheMomentForAReview) {
  // Where the store has no review of its own to offer, the request shows nothing at all.
  for (const PlatformKind platform : {PlatformKind::android, PlatformKind::desktop}) {
    // The restart brings up a new game from the given save, so the notices have to be set after
    // it.
    driver.restart(kPastTheTutorial, Settings{.platform = platform});
    driver.wait(1);
    lobby().notices = {.new_chapter = 17, .new_drone = 30, .new_content = 8};
    lobby().show_main_panel(LobbyReturn::clear);
    // The notices are shown one at a time in this order, each waiting for the last to be closed.
    // The drone has no panel name of its own and is expected in the chipset one.
    for (const char* panel : {"new_chapter_panel", "new_content_panel", "new_chipset_panel"}) {
      EXPECT_TRUE(driver.shows(panel)) << panel;
      // The review must not be asked for while a notice is still open; it counts as done only once
      // the main panel is back.
      EXPECT_FALSE(save().did_review);
      driver.press(Key::back);
    }
    driver.wait(0.5f);
    EXPECT_TRUE(driver.shows("mainPanel"));
    EXPECT_EQ(driver.alert(), std::nullopt);
    EXPECT_TRUE(save().did_review);
    EXPECT_EQ(save().current_chapter, 17);
  }
}

TEST_F(LobbyReturns, TheSecondDefeatBringsAdviceButTheEndingCountsNone) {
  save().chapter_opened[5] = 1;
  save().current_chapter = 5;
  lobby().show_main_panel(LobbyReturn::game_over);
  EXPECT_FALSE(driver.shows("dazevez_more_strong_panel"));
  lobby().show_main_panel(LobbyReturn::game_over);
  EXPECT_TRUE(driver.shows("dazevez_more_strong_panel"));
  lobby().show_main_panel(LobbyReturn::clear);
  EXPECT_EQ(save().fail_cnt, 0);

  bool ended = false;
  // Replaces the story's own ending, so the test only notes that it was called for.
  lobby().story.show_ending = [&] { ended = true; };
  // The return is again a game_over, but with chapter 50 due it must lead to the ending and leave
  // the count of defeats at 0.
  lobby().notices.new_chapter = 50;
  lobby().show_main_panel(LobbyReturn::game_over);
  EXPECT_TRUE(ended);
  EXPECT_EQ(save().current_chapter, 50);
  EXPECT_EQ(save().fail_cnt, 0);
}

TEST_F(LobbyReturns, AStartFromTheIntroWithoutEnergyLeavesAUsableLobby) {
  // With the main panel hidden first, playGame can be tapped at the end only if the refused start
  // brings the panel back.
  lobby().hide_main_panel();
  save().battery = 9;
  lobby().playGame();
  driver.tap("close");
  driver.tap("hide_charge_battery_panel");
  EXPECT_TRUE(driver.can_tap("playGame"));
}

}  // namespace
}  // namespace dz
