/*
 * Plays the game's music and effects through a fixed set of audio sources. A music request stores
 * its track, fades the current one to silence, and only then switches the clip and fades back in.
 * Effects go out as one-shots on shared channels or, for hits, through a pool of six sources whose
 * ages `update` advances. Muting and volume reach the effect sources through one common visitor.
 */
#include "presentation/sound_manager.h"

#include <span>

#include "engine/core/files.h"
#include "engine/motion/tweens.h"

namespace dz {
namespace {

constexpr float kFxInterval = 0.03f;
constexpr float kMusicFadeTime = 0.5f;
constexpr float kMusicVolumeAfterFade = 0.5f;
constexpr bool kLoop = true;

// Checks the index before a caller stores it or starts a fade, so a bad request leaves the music
// as it was. With the 11 battle tracks, 0 to 10 pass and 11 throws.
int known_track(std::span<const char* const> tracks, int index) {
  if (index < 0 || index >= count_of(tracks)) throw ContentError("unknown music track " + std::to_string(index));
  return index;
}

}  // namespace

SoundManager::SoundManager(Node& node, AudioOutput& output)
    : Component(node),
      BGM(output, {}, kLoop),
      au_laser(output, "laser_loop", kLoop),
      battle_score_loop(output, "battle_score_loop", kLoop),
      intro_fly_loop(output, "intro_fly_loop", kLoop),
      intro_eat_loop(output, "intro_eat_loop", kLoop),
      spaceship_falling(output, "spaceship_falling"),
      au_fx(output),
      au_fx2(output),
      au_fx3(output),
      dmg_au_fxs{AudioSource(output, "hit_0"),
                 AudioSource(output, "hit_1"),
                 AudioSource(output, fx_clips[Clip::monster_hit_00]),
                 AudioSource(output, "hit_2"),
                 AudioSource(output, fx_clips[Clip::monster_hit_01]),
                 AudioSource(output, "hit_3")} {
  // A later instance does not replace the first one, which `Instance` goes on returning.
  if (!scene().find<SoundManager>()) scene().provide(*this);
}

SoundManager& SoundManager::Instance(const Scene& scene) {
  SoundManager* instance = scene.find<SoundManager>();
  if (!instance) throw std::logic_error("the scene has no SoundManager");
  return *instance;
}

// One gate serves all clips: a different clip within the interval is dropped too, not queued.
void SoundManager::PlayFx(Clip clip) {
  if (!canPlay) return;
  canPlay = false;
  au_fx.play_one_shot(fx_clips[clip]);
  invoke(kFxInterval, [this] { canPlay = true; });
}

// Takes the first idle source, so with 0 and 1 playing, source 2 starts. If all six play, the
// smallest timer marks the newest.
void SoundManager::PlayDmgFx() {
  size_t index = std::ranges::find_if_not(dmg_au_fxs, &AudioSource::is_playing) - dmg_au_fxs.begin();
  // With all of them busy, restarting the newest lets the older ones ring out.
  if (index == kHitSources) index = std::ranges::min_element(dmg_au_fx_timer) - dmg_au_fx_timer.begin();
  dmg_au_fxs[index].play();
  dmg_au_fx_timer[index] = 0;
}

void SoundManager::update(float dt) {
  for (float& timer : dmg_au_fx_timer) timer += dt;
}

// A negative target is stored as it is, and the track is picked only when the fade-out has ended.
void SoundManager::PlayMainBGM(int m_target) {
  current_main_bgm_index = m_target < 0 ? kRandomTrack : known_track(main_bgms, m_target);
  fade_music(0, [this] { PlayMainBGM2(); });
}

void SoundManager::PlayBattleBGM(int m_target) {
  current_battle_bgm_index = known_track(field_bgms, m_target);
  fade_music(0, [this] { PlayBattleBGM2(); });
}

void SoundManager::PlayEndingBGM() {
  fade_music(0, [this] { PlayEndingBGM2(); });
}

void SoundManager::PlayMainBGM2() {
  fade_in(main_bgms[current_main_bgm_index < 0 ? scene().looks().index(main_bgms) : current_main_bgm_index]);
}

void SoundManager::PlayBattleBGM2() { fade_in(field_bgms[current_battle_bgm_index]); }

// Expects the volume to be at 0 already, so that the clip changes unheard; it therefore runs as
// the completion of a fade-out.
void SoundManager::fade_in(std::string_view track) {
  BGM.set_clip(track);
  BGM.play();
  fade_music(kMusicVolumeAfterFade);
}

// Starts from the present volume, so a request in the middle of a fade causes no jump. The
// duration stays 0.5 s however small the change.
void SoundManager::fade_music(float volume, std::function<void()> then) {
  scene().tweens().value(node(), BGM.volume(), volume, [this](float now) { BGM.set_volume(now); },
                         {.time = kMusicFadeTime, .ease = Ease::linear, .on_complete = std::move(then)});
}

// A new effect source must be added here, or muting and volume will miss it. The shares balance
// the sources: a volume of 0.5 sets the laser to 0.175 and the hits to 0.4.
template <class Visit>
void SoundManager::for_each_effect_source(Visit visit) {
  for (AudioSource* source : {&au_fx, &au_fx2, &au_fx3, &intro_fly_loop, &battle_score_loop}) visit(*source, 1.f);
  visit(au_laser, 0.35f);
  visit(intro_eat_loop, 0.3f);
  visit(spaceship_falling, 0.3f);
  for (AudioSource& source : dmg_au_fxs) visit(source, 0.8f);
}

void SoundManager::Mute(bool m_mute) {
  for_each_effect_source([m_mute](AudioSource& source, float /*share*/) { source.set_mute(m_mute); });
}

void SoundManager::SetVolume(float m_volume) {
  for_each_effect_source([m_volume](AudioSource& source, float share) { source.set_volume(m_volume * share); });
}

}  // namespace dz
