/*
 * Turns calls on one source into calls on the output, keeping the voices it started so that a
 * later stop, mute or volume change reaches them.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/math.h"

namespace dz {

AudioSource::AudioSource(AudioOutput& output, std::string_view clip, bool loop)
    : output_(output), clip_(clip.empty() ? nullptr : &output.clip(clip)), loop_(loop) {}

void AudioSource::play() {
  // Comes first because a new play overwrites `voice_`, after which the old sound could not be
  // reached.
  output_.stop(voice_);
  if (clip_) voice_ = output_.play(*clip_, gain(), loop_);
}

void AudioSource::play_one_shot(std::string_view clip) {
  // Drops ended voices, so the list does not grow for as long as the source lives.
  std::erase_if(one_shots_, [this](Voice voice) { return !output_.is_playing(voice); });
  one_shots_.push_back(output_.play(output_.clip(clip), gain(), false));
}

void AudioSource::stop() {
  output_.stop(voice_);
  for (const Voice voice : one_shots_) output_.stop(voice);
  one_shots_.clear();
}

bool AudioSource::is_playing() const {
  const auto sounds = [this](Voice voice) { return output_.is_playing(voice); };
  return sounds(voice_) || std::ranges::any_of(one_shots_, sounds);
}

void AudioSource::set_clip(std::string_view clip) {
  // Looked up first: an unknown clip throws here and leaves the old one set and sounding.
  clip_ = &output_.clip(clip);
  output_.stop(voice_);
}

void AudioSource::set_mute(bool mute) {
  mute_ = mute;
  apply_gain();
}

void AudioSource::set_volume(float volume) {
  volume_ = clamp01(volume);
  apply_gain();
}

void AudioSource::apply_gain() {
  output_.set_volume(voice_, gain());
  for (const Voice voice : one_shots_) output_.set_volume(voice, gain());
}

}  // namespace dz
