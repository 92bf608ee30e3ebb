/*
 * Checks which differences between two player records count as a change in what the player holds,
 * making one change at a time in a copy of a fresh record.
 */
#include "data/holdings.h"

#include <gtest/gtest.h>

#include <functional>

namespace dz {
namespace {

// One change, made to the record in place; its name tells which row failed.
struct Change {
  const char* what;
  std::function<void(PlayerData&)> make;
};

TEST(Holdings, WhatThePlayerHoldsIsComparedAndWhatMovesByItselfIsNot) {
  const Change held[] = {
      {"rubies", [](PlayerData& r) { r.ruby += 1; }},
      {"datachips", [](PlayerData& r) { r.datachip -= 1; }},
      {"a chipset's level", [](PlayerData& r) { r.chipset_plus[3] = 2; }},
      {"a drone owned", [](PlayerData& r) { r.drone_grade[4] = 0; }},
      {"a chapter cleared", [](PlayerData& r) { r.chapter_opened[1] = 1; }},
      {"a lab stat", [](PlayerData& r) { r.stat_level[2] = 1; }},
      {"a season's reward", [](PlayerData& r) { r.seasonList.push_back({.season = 9, .get_reward_flag = {true}}); }},
      {"the tutorial", [](PlayerData& r) { r.tut_state = 1; }},
  };
  // These move with time, play or settings and must not make two records differ. A loadout belongs
  // here, since placing a pet adds nothing to what is owned.
  const Change moving[] = {
      {"the energy", [](PlayerData& r) { r.battery += 1; }},
      {"the next energy point", [](PlayerData& r) { r.target_battery_charge_time = "2026/01/01 10:00:00"; }},
      {"the daily reset", [](PlayerData& r) { r.saved_date2 = "2026/01/01 00:00:00"; }},
      {"the runs played", [](PlayerData& r) { r.play_cnt += 1; }},
      {"the draws rolled ahead",
       [](PlayerData& r) {
         r.gacha_numbers = {4, 5};
       }},
      {"the run's checkpoint", [](PlayerData& r) { r.player1_data.current_wave = 3; }},
      {"the music", [](PlayerData& r) { r.musicVol = 1; }},
      {"the chapter page", [](PlayerData& r) { r.current_chapter = 2; }},
      {"a loadout", [](PlayerData& r) { r.placed_pets[0] = 1; }},
      {"the version", [](PlayerData& r) { r.app_version = "1.0.0"; }},
  };
  // A row has to set something other than what this fresh record holds. Otherwise a held row would
  // fail, and a moving one would pass without testing anything.
  const PlayerData before;
  for (const auto& [what, make] : held) {
    PlayerData after = before;
    make(after);
    EXPECT_FALSE(hold_the_same(before, after)) << what;
  }
  for (const auto& [what, make] : moving) {
    PlayerData after = before;
    make(after);
    EXPECT_TRUE(hold_the_same(before, after)) << what;
  }
}

}  // namespace
}  // namespace dz
