#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"

namespace dz {

/// Plays one clip of its own, and any number of one-shots over it. Volume and mute apply to all of them at once,
/// and a muted sound still runs its course. The output must outlive the source.
class AudioSource {
 public:
  /// Here and below, a clip that was not baked is a `ContentError`.
  explicit AudioSource(AudioOutput& output, std::string_view clip = {}, bool loop = false);
  ~AudioSource() { stop(); }
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  /// Starts the source's clip from its beginning, also when it is already playing.
  void play();
  void play_one_shot(std::string_view clip);
  /// Stops the source's clip and its one-shots.
  void stop();
  bool is_playing() const;

  /// Stops the clip it replaces.
  void set_clip(std::string_view clip);
  /// Empty when there is none.
  std::string_view clip() const { return clip_ ? std::string_view(clip_->name) : std::string_view(); }

  /// Takes effect at the next `play`.
  void set_loop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }

  void set_mute(bool mute);
  bool mute() const { return mute_; }

  /// Clamped to 0..1.
  void set_volume(float volume);
  float volume() const { return volume_; }

 private:
  float gain() const { return mute_ ? 0 : volume_; }
  void apply_gain();

  AudioOutput& output_;
  const ClipInfo* clip_;
  bool loop_;
  bool mute_ = false;
  float volume_ = 1;
  Voice voice_ = kNoVoice;
  std::vector<Voice> one_shots_;
};

}  // namespace dz
