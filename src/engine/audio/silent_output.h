#pragma once

#include <deque>
#include <vector>

#include "engine/audio/audio_output.h"

namespace dz {

/// Makes no sound, but clips last as long as they would: time is what `advance` is told.
class SilentOutput final : public AudioOutput {
 public:
  using AudioOutput::AudioOutput;

  Voice play(const ClipInfo& clip, float volume, bool loop) override;
  void stop(Voice voice) override;
  void set_volume(Voice voice, float volume) override;
  bool is_playing(Voice voice) const override;
  void pause() override { paused_ = true; }
  void resume() override { paused_ = false; }
  void advance(float real_dt) override;

  /// The names of the clips started lately, oldest first.
  const std::deque<std::string_view>& played() const { return played_; }
  void forget_played() { played_.clear(); }
  /// How loud the loudest playing of a clip is now; 0 when it is not playing.
  float volume_of(std::string_view clip) const;

 private:
  struct Playing {
    Voice voice;
    const ClipInfo* clip;
    float volume;
    bool loop;
    float seconds_left;
  };

  std::vector<Playing> playing_;
  std::deque<std::string_view> played_;
  Voice last_voice_ = kNoVoice;
  bool paused_ = false;
};

}  // namespace dz
