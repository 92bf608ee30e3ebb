#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace dz {

/// What a wave brings besides monsters.
struct WaveExtras {
  int boxes = 0;
  int event_objects = 0;
  int onyx = 0;
  bool operator==(const WaveExtras&) const = default;
};

/// `onyx_waves` are those of `draw_onyx_waves`.
WaveExtras wave_extras(int play_type, int wave, const std::vector<int>& onyx_waves);
/// Whether the start of a wave saves a checkpoint. `waves_started` counts that wave.
bool writes_checkpoint(int play_type, bool epic, int waves_started, int wave_count);
/// How much faster than game time the wave clock runs.
float wave_clock_speed(int spawn_speed_type);

/// How many waves of a chapter bring onyx.
int get_onix_cnt(int m_target_chapter, Random& random);
/// `count` different waves, or all of them.
std::vector<int> draw_onyx_waves(int count, int wave_count, Random& random);

/// "02:05"
std::string convert_sec_record(float m_sec);

/// What a summon code from 985 to 999 brings.
struct BossSummon {
  enum class Hp { share_of_design, summoners, as_set_up };
  /// Indexes of the boss table; one from the first to the last is drawn.
  int first = 0;
  int last = 0;
  Hp hp = Hp::as_set_up;
  float share = 1;
  bool needs_summoner = true;
};

/// Null for a code that is a monster's id.
const BossSummon* boss_summon(int code);

}  // namespace dz
