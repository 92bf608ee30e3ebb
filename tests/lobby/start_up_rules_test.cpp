/*
 * Checks when a saved run may be resumed. Each case starts from a checkpoint that is valid apart
 * from its chapter, then spoils or changes one thing.
 */
#include "lobby/start_up_rules.h"

#include <gtest/gtest.h>

#include "data/design_data.h"
#include "data/save_record.h"

namespace dz {
namespace {

TEST(Checkpoint, ResumesOnlyInItsOwnStageAtAWaveThatExists) {
  DataSO design;
  // Sixty stages of ten waves make every chapter tried below exist, so a refusal comes from the
  // rule and not from a missing stage.
  for (int i = 0; i < 60; ++i)
    design.chapterInformData.chapters.push_back({.chapter = i, .waves = std::vector<chapterWave>(10)});
  design.epicInformData = design.gemmineInformData = design.chapterInformData;
  const auto resumes = [&](
                           int chapter, void (*change)(PlayerData&) = [](PlayerData&) {}) {
    PlayerData save;
    save.current_chapter = save.player1_data.current_chapter = chapter;
    save.player1_data.current_wave = 5;
    change(save);
    return can_resume(save, design);
  };

  for (const int chapter : {0, 30, 40, 46}) EXPECT_TRUE(resumes(chapter)) << chapter;
  for (const int chapter : {31, 39, 48, 49, 55}) EXPECT_FALSE(resumes(chapter)) << chapter;
  EXPECT_FALSE(resumes(3, [](PlayerData& s) { s.player1_data.current_wave = 0; }));
  // The waves are numbered 0 to 9, so 10 is one past the end.
  EXPECT_FALSE(resumes(3, [](PlayerData& s) { s.player1_data.current_wave = 10; }));
  EXPECT_FALSE(resumes(3, [](PlayerData& s) { s.player1_data.die_flag = true; }));
  EXPECT_FALSE(resumes(3, [](PlayerData& s) { s.play_type = PLAY_TYPE::SURVIVAL; }));
  EXPECT_FALSE(resumes(3, [](PlayerData& s) { s.epic_flag = true; }));
  // In an epic or gem mine run the stage is compared with that mode's own current number, here 3,
  // and not with current_chapter.
  EXPECT_TRUE(resumes(3, [](PlayerData& s) { s.epic_flag = true, s.current_epic = 3; }));
  EXPECT_FALSE(resumes(3, [](PlayerData& s) { s.play_type = PLAY_TYPE::GEM_MINE; }));
  EXPECT_TRUE(resumes(3, [](PlayerData& s) { s.play_type = PLAY_TYPE::GEM_MINE, s.current_gemmine = 3; }));
}

}  // namespace
}  // namespace dz
