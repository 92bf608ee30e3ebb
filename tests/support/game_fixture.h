#pragma once

#include <gtest/gtest.h>

#include <tuple>

#include "battle/flow/play_manager.h"
#include "drive/driver.h"
#include "lobby/talvorn_manager.h"

namespace dz {

/// The whole game, in the lobby of a player who has just finished the tutorial.
class GameTest : public testing::Test {
 protected:
  static constexpr auto kPastTheTutorial = R"({"tut_state":1,"current_novice_quest":0})";

  GameTest() { driver.wait(1); }

  PlayerData& save() { return driver.save(); }
  /// May be changed, to suit a test.
  DataSO& design() { return driver.context().data.data_so; }
  TalvornManager& lobby() { return driver.game().lobby(); }
  PlayManager& battle() { return driver.battle(); }

  /// What the day's allowances have counted, and the stock they pay in.
  auto day_tally() {
    const PlayerData& record = save();
    return std::tuple(record.survival_cnt, record.login_cnt, record.daily_recharge_cnt, record.daily_recharge_cnt2,
                      record.daily_shop_get_flag, record.ruby, record.datachip, record.battery);
  }

  /// Starts the selected chapter.
  void start_run() {
    save().battery = 50;
    lobby().playGame();
    driver.frame();
  }
  /// Starts a run on a field where nothing comes unless the test brings it.
  void start_quiet_run() {
    design().chapterInformData.chapters[save().current_chapter].waves = {{.wave_time = 0}, {.wave_time = 9999}};
    start_run();
  }

  Driver driver{{.save = kPastTheTutorial}};
};

}  // namespace dz
