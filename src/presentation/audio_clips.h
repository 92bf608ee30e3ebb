/*
 * Keeps one list of sound effects as a macro and expands it twice, into the enumerators of `Clip`
 * and into the strings of `AudioClips::kNames`. Both expansions run in list order, so the number
 * of a clip is also the index of its name, and the lookup needs no map. An entry added, removed or
 * moved in the list therefore changes both together.
 */
#pragma once

#include <string_view>

namespace dz {

// Every effect has a recipe of the same name in content/sound/effects/.
// clang-format off
#define DZ_AUDIO_CLIPS(X) \
  X(artifact_popup) X(dazevez_die) X(boss_jump_up) X(boss_warning) X(datachip_get) X(event_popup) X(game_over) \
  X(medikit_heal) X(new_content) X(rebirth_popup) X(ruby_get) X(stage_clear) X(start_game) X(ruby_use) X(ui_click) \
  X(box_chipset_out) X(box_open) X(carbon_extract) X(chipset_equip) X(chipset_level_up) X(chipset_upgrade) \
  X(click_negative) X(click_positive) X(germanium_extract) X(levelup) X(stat_choose) X(stat_rolling) \
  X(boss_dash_attack) X(boss_jump_attack) X(boss_laser_attack) X(monster_dash_attack) X(monster_hit_00) \
  X(monster_hit_01) X(normal_boss_die) X(last_boss_die) X(last_boss_wakeup) X(boss_heal_sound) X(monster_heal_sound) \
  X(basic_gun) X(beam_turret_shoot) X(dazevez_footstep) X(blackhole_mine_vacuum) X(flamethrower_shoot) \
  X(gun_turret_shoot) X(hightech_mine_explosion) X(ice_turret_shoot) X(laser_shoot) X(mine_setting) \
  X(multishot_shoot) X(orbital_bomb_explosion) X(orbital_bomb_falling_00) X(orbital_bomb_falling_01) \
  X(poison_mine_gas) X(poison_mine_explosion) X(rifle_shoot) X(rocket_punch_shoot) X(rocket_turret_shoot) \
  X(shotgun_shoot) X(sniper_shoot) X(sonic_boom_shoot) X(tesla_coil_shoot) X(turret_setting) X(bazooca0) X(bazooca1) \
  X(bazooca2) X(call_lightning) X(electric_field) X(intro_spaceship_door_open) X(intro_spaceship_impact) \
  X(germanium) X(onix) X(mine_up)
// clang-format on

/// The named effects.
enum class Clip {
// Numbers run from 0 in list order, so moving an entry renumbers those after it: `artifact_popup`
// is 0 and `dazevez_die` is 1.
#define DZ_ENUMERATOR(name) name,
  DZ_AUDIO_CLIPS(DZ_ENUMERATOR)
#undef DZ_ENUMERATOR
};

/// The baked clip of each effect.
struct AudioClips {
  // `#name` turns the entry into its own spelling, so renaming an enumerator also renames the
  // clip.
  static constexpr std::string_view kNames[] = {
#define DZ_NAME(name) #name,
      DZ_AUDIO_CLIPS(DZ_NAME)
#undef DZ_NAME
  };

  // The index is not checked, so `clip` must be one of the enumerators.
  constexpr std::string_view operator[](Clip clip) const { return kNames[static_cast<int>(clip)]; }
};

#undef DZ_AUDIO_CLIPS

}  // namespace dz
