/*
 * Keeps a list of sounds with the seconds each has left, which `advance` counts down, so that
 * voices end on time without a device; pausing only stops the countdown.
 */
#include "engine/audio/silent_output.h"

#include <algorithm>

namespace dz {
namespace {

constexpr size_t kRememberedPlays = 1024;

}  // namespace

Voice SilentOutput::play(const ClipInfo& clip, float volume, bool loop) {
  if (clip.streamed) std::erase_if(playing_, [](const Playing& sound) { return sound.clip->streamed; });
  playing_.push_back({++last_voice_, &clip, volume, loop, clip.seconds});
  if (played_.size() == kRememberedPlays) played_.pop_front();
  // Only a view is kept: the name lives in the `ClipInfo`, which must outlast its entry here.
  played_.push_back(clip.name);
  return last_voice_;
}

void SilentOutput::stop(Voice voice) {
  std::erase_if(playing_, [voice](const Playing& sound) { return sound.voice == voice; });
}

void SilentOutput::set_volume(Voice voice, float volume) {
  const auto found = std::ranges::find(playing_, voice, &Playing::voice);
  if (found != playing_.end()) found->volume = volume;
}

bool SilentOutput::is_playing(Voice voice) const {
  return std::ranges::find(playing_, voice, &Playing::voice) != playing_.end();
}

void SilentOutput::advance(float real_dt) {
  if (paused_) return;
  for (Playing& sound : playing_) sound.seconds_left -= real_dt;
  // A 0.5 s clip told 0.2 s at a time ends at the third call; a loop stays, however far below zero
  // it counts.
  std::erase_if(playing_, [](const Playing& sound) { return !sound.loop && sound.seconds_left <= 0; });
}

float SilentOutput::volume_of(std::string_view clip) const {
  float loudest = 0;
  for (const Playing& sound : playing_) {
    if (sound.clip->name == clip) loudest = std::max(loudest, sound.volume);
  }
  return loudest;
}

}  // namespace dz
