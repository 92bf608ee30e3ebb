#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace dz {

/// One playing of a clip. An id is never used twice, so it is safe to keep after its sound has ended.
using Voice = uint64_t;
inline constexpr Voice kNoVoice = 0;

struct ClipInfo {
  std::string name;
  std::string path;
  float seconds = 0;
  /// Music is decoded while it plays, and only one streamed clip sounds at a time.
  bool streamed = false;
};

/// Where sound goes: a device, or nowhere. Knows the clips baked into `<assets>/sound`.
class AudioOutput {
 public:
  /// Throws `ContentError` when the list of baked clips is missing or malformed.
  explicit AudioOutput(const std::string& assets);
  virtual ~AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  /// Throws `ContentError` naming a clip that was not baked.
  const ClipInfo& clip(std::string_view name) const;

  /// Volumes go from 0 to 1.
  virtual Voice play(const ClipInfo& clip, float volume, bool loop) = 0;
  virtual void stop(Voice voice) = 0;
  virtual void set_volume(Voice voice, float volume) = 0;
  virtual bool is_playing(Voice voice) const = 0;

  /// Holds every sound where it is, for as long as the app is in the background.
  virtual void pause() = 0;
  virtual void resume() = 0;

  /// Called once a frame with the real time that has passed. A device keeps its own time and ignores it.
  virtual void advance(float /*real_dt*/) {}

 private:
  std::map<std::string, ClipInfo, std::less<>> clips_;
};

/// The default audio device, or a silent output when there is none.
std::unique_ptr<AudioOutput> open_audio(const std::string& assets);

}  // namespace dz
