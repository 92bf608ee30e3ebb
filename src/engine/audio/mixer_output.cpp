/*
 * Plays clips through SDL_mixer, a streamed one as the music and the others on a fixed set of
 * channels. `open` has to succeed before anything is played; `open_audio` falls back to a silent
 * output when it does not. Each play gets a rising voice id, and later calls look for the channel
 * or music that still carries it, doing nothing once another sound has taken its place.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <unordered_map>

#include "engine/audio/audio_output.h"
#include "engine/audio/silent_output.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace dz {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
/// More copies of one clip add up to noise and overload the mix, so a further one replaces the oldest.
constexpr int kCopiesOfAClip = 3;
constexpr int kNoChannel = -1;
constexpr int kForever = -1;

// Adding 0.5 rounds to the nearest step: with 128 steps, 0.7 gives 89.6 and so 90, not 89.
int mixer_volume(float volume) { return to_int(clamp01(volume) * MIX_MAX_VOLUME + 0.5f); }

[[noreturn]] void throw_unreadable(const ClipInfo& clip) {
  throw ContentError("cannot load " + clip.path + ": " + Mix_GetError());
}

class MixerOutput final : public AudioOutput {
 public:
  using AudioOutput::AudioOutput;

  ~MixerOutput() override {
    if (open_) {
      Mix_HaltChannel(-1);
      Mix_FreeMusic(music_);
      for (const auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
      Mix_CloseAudio();
    }
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool open() {
    initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    open_ = initialised_ && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
    if (open_) Mix_AllocateChannels(kChannels);
    return open_;
  }

  Voice play(const ClipInfo& clip, float volume, bool loop) override {
    // Taken even when no channel can be had; such an id matches nothing, so `is_playing` is false
    // for it and `stop` has no effect.
    const Voice voice = ++last_voice_;
    if (clip.streamed) {
      Mix_FreeMusic(music_);
      music_ = Mix_LoadMUS(clip.path.c_str());
      if (!music_) throw_unreadable(clip);
      music_voice_ = voice;
      Mix_VolumeMusic(mixer_volume(volume));
      Mix_PlayMusic(music_, loop ? kForever : 1);
      if (paused_) Mix_PauseMusic();
    } else if (const int channel = channel_for(clip); channel != kNoChannel) {
      // Loaded before the slot changes, so a file that cannot be read leaves the old sound and its
      // voice in place.
      Mix_Chunk* samples = chunk(clip);
      channels_[channel] = {voice, &clip, loop};
      Mix_HaltChannel(channel);
      Mix_Volume(channel, mixer_volume(volume));
      // The count here is of repeats after the first pass, hence 0 for once, where `Mix_PlayMusic`
      // above takes 1.
      Mix_PlayChannel(channel, samples, loop ? kForever : 0);
      if (paused_) Mix_Pause(channel);
    }
    return voice;
  }

  void stop(Voice voice) override {
    if (is_music(voice)) Mix_HaltMusic();
    if (const int channel = channel_of(voice); channel != kNoChannel) Mix_HaltChannel(channel);
  }

  void set_volume(Voice voice, float volume) override {
    if (is_music(voice)) Mix_VolumeMusic(mixer_volume(volume));
    if (const int channel = channel_of(voice); channel != kNoChannel) Mix_Volume(channel, mixer_volume(volume));
  }

  bool is_playing(Voice voice) const override {
    if (is_music(voice)) return Mix_PlayingMusic() != 0;
    const int channel = channel_of(voice);
    // The slot keeps its voice after the sound ends, so the mixer has to be asked too; a paused
    // sound still counts as playing.
    return channel != kNoChannel && Mix_Playing(channel) != 0;
  }

  void pause() override {
    paused_ = true;
    Mix_Pause(-1);
    Mix_PauseMusic();
  }

  void resume() override {
    paused_ = false;
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }

 private:
  struct Channel {
    Voice voice = kNoVoice;
    const ClipInfo* clip = nullptr;
    bool loop = false;
  };

  bool is_music(Voice voice) const { return voice != kNoVoice && voice == music_voice_; }

  int channel_of(Voice voice) const {
    if (voice == kNoVoice) return kNoChannel;
    const auto found = std::ranges::find(channels_, voice, &Channel::voice);
    return found == channels_.end() ? kNoChannel : static_cast<int>(found - channels_.begin());
  }

  /// A free channel, else that of the oldest sound. Loops are never cut off.
  int channel_for(const ClipInfo& clip) const {
    int idle = kNoChannel, oldest = kNoChannel, oldest_copy = kNoChannel, copies = 0;
    const auto keep_older = [this](int& kept, int channel) {
      if (kept == kNoChannel || channels_[channel].voice < channels_[kept].voice) kept = channel;
    };
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) == 0) {
        idle = channel;
      } else if (!channels_[channel].loop) {
        keep_older(oldest, channel);
        // Clips are told apart by address, here and in `chunks_`, so `play` needs the reference
        // that `clip` returns, not a copy.
        if (channels_[channel].clip != &clip) continue;
        keep_older(oldest_copy, channel);
        ++copies;
      }
    }
    // Checked before free channels: with voices 4, 7 and 9 playing one clip, a fourth play takes
    // over the channel of 4.
    if (copies >= kCopiesOfAClip) return oldest_copy;
    // Still `kNoChannel` when every channel holds a loop; the new sound is then dropped.
    return idle != kNoChannel ? idle : oldest;
  }

  Mix_Chunk* chunk(const ClipInfo& clip) {
    Mix_Chunk*& loaded = chunks_[&clip];
    if (!loaded) loaded = Mix_LoadWAV(clip.path.c_str());
    if (!loaded) throw_unreadable(clip);
    return loaded;
  }

  bool initialised_ = false;
  bool open_ = false;
  bool paused_ = false;
  Voice last_voice_ = kNoVoice;
  std::array<Channel, kChannels> channels_;
  std::unordered_map<const ClipInfo*, Mix_Chunk*> chunks_;
  Mix_Music* music_ = nullptr;
  Voice music_voice_ = kNoVoice;
};

}  // namespace

std::unique_ptr<AudioOutput> open_audio(const std::string& assets) {
  // The clip list is read here, so a malformed one throws whether or not there is a device.
  auto device = std::make_unique<MixerOutput>(assets);
  if (device->open()) return device;
  log_info(std::string("No audio device, playing in silence: ") + SDL_GetError());
  return std::make_unique<SilentOutput>(assets);
}

}  // namespace dz
