/*
 * Plays clips through AudioSource on two kinds of output: a SilentOutput whose clock the test
 * advances by hand, and whatever open_audio returns for a chosen SDL driver. Sources refer to
 * their output, so the output is created first in each test.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/silent_output.h"
#include "engine/core/files.h"

namespace dz {
namespace {

// SDL takes the driver's name from the environment, so it is set just for the opening and then
// removed, to keep it from reaching later tests.
std::unique_ptr<AudioOutput> open_with_driver(const char* driver) {
  setenv("SDL_AUDIODRIVER", driver, 1);
  auto output = open_audio(find_assets());
  unsetenv("SDL_AUDIODRIVER");
  return output;
}

TEST(Audio, AClipLastsItsLengthExceptWhilePausedOrLooping) {
  SilentOutput output(find_assets());
  AudioSource once(output, "levelup");
  AudioSource loop(output, "laser_loop", true);
  once.play();
  loop.play();
  // Stops 0.01 s short of the end. The 10 s that pass while paused must not count, and the 0.02 s
  // after resuming cross the end.
  output.advance(output.clip("levelup").seconds - 0.01f);
  output.pause();
  output.advance(10);
  EXPECT_TRUE(once.is_playing());
  output.resume();
  output.advance(0.02f);
  EXPECT_FALSE(once.is_playing());
  output.advance(10);
  EXPECT_TRUE(loop.is_playing());
}

TEST(Audio, VolumeMuteAndStopReachOneShotsThatAreUnderWay) {
  SilentOutput output(find_assets());
  AudioSource source(output);
  source.play_one_shot("levelup");
  source.set_mute(true);
  // Set while muted, the volume is remembered and takes effect when the mute is lifted.
  source.set_volume(0.25f);
  EXPECT_EQ(output.volume_of("levelup"), 0);
  source.set_mute(false);
  EXPECT_EQ(output.volume_of("levelup"), 0.25f);
  source.stop();
  EXPECT_EQ(output.volume_of("levelup"), 0);
}

TEST(Audio, WithoutADeviceItIsSilentButStillChecksNames) {
  const auto output = open_with_driver("absent");
  AudioSource source(*output);
  source.play_one_shot("ui_click");
  EXPECT_TRUE(source.is_playing());
  EXPECT_THAT([&] { source.play_one_shot("kazoo"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("kazoo")));
}

TEST(Audio, AFloodOfEffectsCutsOffNeitherLoopsNorMusic) {
  const auto output = open_with_driver("dummy");
  // Makes sure that the mixing output is under test and not the silent fallback.
  ASSERT_EQ(dynamic_cast<SilentOutput*>(output.get()), nullptr);
  AudioSource music(*output, "music/lobby_0", true);
  AudioSource laser(*output, "laser_loop", true);
  AudioSource effects(*output);
  music.play();
  laser.play();
  // Half of the flood uses the clip that laser is looping, so stopping effects has to go by source
  // and not by clip name.
  for (int i = 0; i < 100; ++i) effects.play_one_shot(i % 2 ? "laser_loop" : "stage_clear");
  effects.stop();
  EXPECT_FALSE(effects.is_playing());
  EXPECT_TRUE(music.is_playing());
  EXPECT_TRUE(laser.is_playing());
}

}  // namespace
}  // namespace dz
