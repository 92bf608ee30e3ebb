/*
 * Plays effects and music through the sound manager into a silent output that records clip names
 * and volumes, so that a test can read what would have been heard.
 */
#include "presentation/sound_manager.h"

#include "engine/audio/silent_output.h"
#include "engine/core/files.h"
#include "presentation/scene_fixture.h"

namespace dz {
namespace {

using testing::ElementsAre;

/// A base, so that the output outlives the scene.
struct WithOutput {
  SilentOutput output{find_assets()};
};

struct SoundManagerTest : WithOutput, SceneFixture {
  SoundManager& sound = node.add<SoundManager>(output);
};

TEST_F(SoundManagerTest, EveryEffectAndTrackIsBaked) {
  for (const std::string_view name : AudioClips::kNames) EXPECT_FALSE(output.clip(name).streamed) << name;
  for (const char* name : SoundManager::field_bgms) EXPECT_TRUE(output.clip(name).streamed) << name;
  for (const char* name : SoundManager::main_bgms) EXPECT_TRUE(output.clip(name).streamed) << name;
  EXPECT_TRUE(output.clip(SoundManager::ending_bgm).streamed);
  // The count is one past the last index, so it is the first one refused.
  EXPECT_THROW(sound.PlayBattleBGM(count_of(SoundManager::field_bgms)), ContentError);
}

TEST_F(SoundManagerTest, TheFirstInstanceStays) {
  scene.root().add_child().add<SoundManager>(output);
  EXPECT_EQ(&SoundManager::Instance(scene), &sound);
}

TEST_F(SoundManagerTest, OnlyTheFirstChannelDropsSounds) {
  sound.PlayFx(Clip::basic_gun);
  run_for(0.01f);
  sound.PlayFx(Clip::rifle_shoot);
  sound.PlayFx2(Clip::ruby_get);
  sound.PlayFx2(Clip::ruby_get);
  sound.PlayFx3(Clip::ui_click);
  run_for(0.03f);
  // The rifle came 0.01 seconds after the first shot and was dropped; after 0.04 the channel takes
  // a sound again. The second channel takes both of its sounds in one frame.
  sound.PlayFx(Clip::sniper_shoot);
  EXPECT_THAT(output.played(), ElementsAre("basic_gun", "ruby_get", "ruby_get", "ui_click", "sniper_shoot"));
}

TEST_F(SoundManagerTest, ABusyHitPoolRestartsItsNewestSource) {
  for (int hit = 0; hit < 7; ++hit) {
    sound.PlayDmgFx();
    run_for(kFrame);
  }
  // Six sources take the first six hits; the seventh finds them busy and restarts hit_3. A second
  // on, they have ended and the pool begins at hit_0 again.
  output.advance(1);
  sound.PlayDmgFx();
  EXPECT_THAT(output.played(),
              ElementsAre("hit_0", "hit_1", "monster_hit_00", "hit_2", "monster_hit_01", "hit_3", "hit_3", "hit_0"));
}

TEST_F(SoundManagerTest, MusicFadesOutAndTheLastRequestFadesIn) {
  sound.PlayMainBGM(0);
  run_for(1.1f);
  sound.PlayBattleBGM(3);
  run_for(0.25f);
  EXPECT_NEAR(output.volume_of("music/lobby_0"), 0.25f, 0.02f);
  // The lobby track fades from 0.5 and is halfway after 0.25 seconds. Track 3 is still waiting
  // then, so track 6 takes its place and 3 is never played.
  sound.PlayBattleBGM(6);
  run_for(1.1f);
  EXPECT_THAT(output.played(), ElementsAre("music/lobby_0", "music/battle_6"));
  EXPECT_EQ(output.volume_of("music/battle_6"), 0.5f);
}

TEST_F(SoundManagerTest, EffectSettingsLeaveTheMusicAlone) {
  sound.PlayEndingBGM();
  run_for(1.1f);
  sound.au_laser.play();
  sound.PlayDmgFx();
  sound.SetVolume(1);
  EXPECT_EQ(output.volume_of("laser_loop"), 0.35f);
  EXPECT_EQ(output.volume_of("hit_0"), 0.8f);
  sound.Mute(true);
  EXPECT_EQ(output.volume_of("laser_loop") + output.volume_of("hit_0"), 0);
  EXPECT_EQ(output.volume_of("music/ending"), 0.5f);
}

}  // namespace
}  // namespace dz
