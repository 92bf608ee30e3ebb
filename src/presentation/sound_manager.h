#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "presentation/audio_clips.h"

namespace dz {

/// The one component through which the game plays sound: `SoundManager::Instance(scene()).PlayFx3(Clip::ui_click)`.
/// Give it a node of its own that stays active. The output must outlive the scene.
class SoundManager : public Component {
 public:
  SoundManager(Node& node, AudioOutput& output);

  /// The first one that was added to the scene, which must have one.
  static SoundManager& Instance(const Scene& scene);

  /// For weapons and monsters: a call within 0.03 s of the last accepted one is dropped.
  void PlayFx(Clip clip);
  /// Cuts that channel short, so that a warning is heard.
  void interrupt_fx() { au_fx.stop(); }
  /// For pickups; never dropped.
  void PlayFx2(Clip clip) { au_fx2.play_one_shot(fx_clips[clip]); }
  /// For the interface and one-off sounds; never dropped.
  void PlayFx3(Clip clip) { au_fx3.play_one_shot(fx_clips[clip]); }
  /// The sound of a monster being hit.
  void PlayDmgFx();

  /// Each fades the music out, switches the track, and fades in to half volume. The last request wins.
  /// A track that does not exist is a `ContentError`.
  void PlayMainBGM(int m_target = kRandomTrack);
  void PlayBattleBGM(int m_target);
  void PlayEndingBGM();

  /// These apply to every source but `BGM`.
  void Mute(bool m_mute);
  void SetVolume(float m_volume);

  void update(float dt) override;

  static constexpr int kRandomTrack = -1;
  static constexpr AudioClips fx_clips{};
  static constexpr std::array main_bgms{"music/lobby_0", "music/lobby_1"};
  /// One for each world, in order, and then the farming dungeon's.
  static constexpr std::array field_bgms{"music/battle_0", "music/battle_1", "music/battle_2", "music/battle_3",
                                         "music/battle_4", "music/battle_5", "music/battle_6", "music/battle_7",
                                         "music/battle_8", "music/battle_9", "music/battle_10"};
  static constexpr auto ending_bgm = "music/ending";

  AudioSource BGM;
  /// Started and stopped by whoever needs them. All but the falling ship loop.
  AudioSource au_laser, battle_score_loop, intro_fly_loop, intro_eat_loop, spaceship_falling;

 private:
  static constexpr size_t kHitSources = 6;

  /// Calls `visit(source, its share of the effect volume)`.
  template <class Visit>
  void for_each_effect_source(Visit visit);
  void fade_music(float volume, std::function<void()> then = {});
  /// The second halves of the music changes.
  void PlayMainBGM2();
  void PlayBattleBGM2();
  void PlayEndingBGM2() { fade_in(ending_bgm); }
  void fade_in(std::string_view track);

  AudioSource au_fx, au_fx2, au_fx3;
  std::array<AudioSource, kHitSources> dmg_au_fxs;
  /// Seconds since each source of the pool was last started.
  std::array<float, kHitSources> dmg_au_fx_timer{};
  bool canPlay = true;
  int current_main_bgm_index = kRandomTrack;
  int current_battle_bgm_index = 0;
};

}  // namespace dz
