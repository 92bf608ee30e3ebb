/*
 * Checks what happens when the cloud holds a record that another device wrote: the player chooses
 * between the two, in the lobby and not during a run. The fixture signs in, and each test then
 * plants a copy straight in the database and lets a save or a new sign-in find it. Choices are
 * made through the panel's own buttons, and results are read from the save, the panels on show and
 * the database.
 */
#include "battle/flow/play_manager.h"
#include "data/record_json.h"
#include "engine/text/format.h"
#include "lobby/accounts.h"
#include "lobby/boss_challenge.h"
#include "platform/platform.h"
#include "support/game_fixture.h"
#include "texts/system.h"

namespace dz {

class CloudChoice : public GameTest {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can count on a signed-in
  // user.
  void SetUp() override {
    lobby().accounts().google_login();
    driver.wait(1);
    ASSERT_NE(driver.platform().auth->current_user(), nullptr);
  }

  /// Another device writes a copy that this one has not seen, which this one's next save point finds.
  std::string cloud_copy() {
    // The answer comes through a callback that writes to this local, so the wait has to come
    // before the return.
    std::string text;
    driver.platform().database->get("users/local-google", [&](const auto& node) { text = node.value.value_or(""); });
    driver.wait(0.1f);
    return text;
  }

  void written_elsewhere(int rubies = 900) {
    driver.platform().database->set("users/local-google",
                                    format(R"({{"tut_state":1,"current_novice_quest":0,"ruby":{0}}})", rubies),
                                    [](const Outcome&) {});
  }
};

TEST_F(CloudChoice, TakingTheCloudCopyClosesTheSeasonsOfTheRecordItReplaced) {
  lobby().boss_challenge().show_boss_chalenge();
  driver.wait(1);
  ASSERT_TRUE(driver.shows("boss_chalenge_popup"));
  save().seasonList.at(0).clear_sec = {60, 60, 60};
  written_elsewhere();
  // Claiming the reward is the save point that finds the other copy and brings up the choice.
  lobby().boss_challenge().get_bc_reward(0);
  driver.wait(1);
  driver.tap("server_data_active");
  EXPECT_TRUE(save().seasonList.empty());
  EXPECT_FALSE(driver.can_tap("get_bc_reward(1)")) << "an entry that the record taken does not hold";
  EXPECT_FALSE(driver.can_tap("playBossChalenge(1)"));
}

TEST_F(CloudChoice, AKillBetweenTheWritesOfTakingTheCloudCopyLeavesNoSecondChoice) {
  struct Killed {};
  const std::function<void()> offers[] = {
      [&] {
        lobby().accounts().logout();
        lobby().accounts().google_login();
      },
      [&] { lobby().save_data_server(); },
  };
  for (const auto& offer : offers) {
    // Each round cuts the taking off at a later change to the store, the first, then the second
    // and so on, until one gets through uncut and every gap has been tried.
    for (int change = 1;; ++change) {
      SCOPED_TRACE(testing::Message() << (&offer == offers ? "at a sign-in" : "at a save point") << ", change "
                                      << change);
      // A different amount each round, 801, then 802 and so on, tells this round's copy from one
      // taken earlier.
      const int rubies = 800 + change;
      written_elsewhere(rubies);
      offer();
      driver.wait(1);
      ASSERT_TRUE(driver.shows("server_load_confirm_panel"));
      // With change at 3, left goes 2, 1, 0 and the third call throws. After that it stays below
      // 0, so the hook does not throw again.
      driver.platform().store.between_changes = [left = change]() mutable {
        if (--left == 0) throw Killed{};
      };
      bool killed = false;
      try {
        driver.tap("server_data_active");
      } catch (const Killed&) {
        killed = true;
      }
      driver.restart();
      driver.wait(1);
      const bool taken = save().ruby == rubies;
      // Makes the device's record differ from the cloud's, so that the save has something to write
      // or a choice to offer.
      save().ruby += 1;
      lobby().save_data_server();
      driver.wait(1);
      const bool signed_in = driver.platform().auth->current_user() != nullptr;
      // A choice cut short is offered again; once the copy is taken, there is nothing left to choose between.
      EXPECT_EQ(driver.shows("server_load_confirm_panel"), signed_in && !taken);
      if (taken && signed_in) {
        EXPECT_EQ(from_json_text<PlayerData>(cloud_copy(), "the cloud copy").ruby, rubies + 1);
      }
      // Signed in again for the next round, with the device's record in the cloud.
      if (!driver.platform().auth->current_user()) lobby().accounts().google_login();
      driver.wait(1);
      if (driver.shows("server_load_confirm_panel")) driver.tap("device_data_active");
      if (!killed) break;
    }
  }
}

TEST_F(CloudChoice, ACopyFoundDuringARunWaitsForTheLobby) {
  start_quiet_run();
  written_elsewhere();
  lobby().save_data_server();
  driver.wait(1);
  EXPECT_FALSE(driver.shows("server_load_confirm_panel"));
  EXPECT_NE(save().ruby, 900);

  battle().quit_confirm_yes();
  driver.wait(1);
  ASSERT_TRUE(driver.shows("server_load_confirm_panel"));
  driver.tap("server_data_active");
  EXPECT_EQ(save().ruby, 900);
}

TEST_F(CloudChoice, ACopyThatCannotBeReadFoundDuringARunIsToldOnceInTheLobby) {
  // Breaks off after its first key, so it cannot be parsed as JSON.
  const std::string copy = R"({"ruby":)";
  start_quiet_run();
  driver.platform().database->set("users/local-google", copy, [](const Outcome&) {});
  lobby().save_data_server();
  driver.wait(1);
  EXPECT_FALSE(driver.alert()) << "nothing over the battle";
  ASSERT_NE(driver.platform().auth->current_user(), nullptr) << "nobody is signed out in the middle of a run";

  battle().quit_confirm_yes();
  driver.wait(1);
  EXPECT_EQ(driver.alert(), driver.context().text(Text::cloud_save_unreadable));
  driver.tap("close");
  lobby().save_data_server();
  driver.wait(1);
  EXPECT_FALSE(driver.alert()) << "told once";
  std::optional<std::string> now;
  driver.platform().database->get("users/local-google", [&](const auto& node) { now = node.value; });
  driver.wait(1);
  EXPECT_TRUE(now == copy) << "the copy is left as it is";
}

}  // namespace dz
