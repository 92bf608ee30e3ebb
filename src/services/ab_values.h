#pragma once

namespace dz {

struct RemoteValues;

/// Tuning switches, each named like its remote key. Read them when needed: a fetch may change them at any time.
struct AbValues {
  int ab_all_enemy_hp_add_per = 0;
  int ab_ebullet_speed_add_per = 0;
  int abcd_gacha_good = 0;           ///< 1 to 3: which fixed list the first chipset draws follow.
  int ab_starting_hard = 1;          ///< The variant of monster speed and hit points.
  int abc_no_tut_skip = 0;           ///< 1 hides the tutorial's skip button, 2 the intro's as well.
  int ab_first_artifact = 0;         ///< Above 0: the artifact offered in the tutorial.
  int ab_until_lvn_new_chipset = 0;  ///< Below this run level, offers favour chipsets not yet in the run.
  int ab_add_medikit_drop_rate_until_chapter10 = 0;
  int ab_discord_banner_active = 0;
  float ab_ortho_size = 11;   ///< Half the height of the battle view.
  int ab_real_hard_flag = 0;  ///< 1 swaps in the harder monster tables.

  // These are never fetched.
  float ab_robot_add_move_speed = 0.3f;
  float ab_yeti_slow_time = 1.5f;
  int ab_gr_cnt = 2;  ///< Defeats that bring up the stronger-robot panel.
  int ab_boss_gorilla_weakness = 0;
  int ab_idfa_confirm_popup = 0;
};

/// Overwrites the fetched switches that `remote` has a number for. Integers keep their low 32 bits.
void read_remote_values(const RemoteValues& remote, AbValues& values);

}  // namespace dz
