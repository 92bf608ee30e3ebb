#pragma once

#include <vector>

#include "platform/fields.h"

namespace dz {

struct MonsterPack {
  int monster_id = 0;
  float spawn_delay = 0;  ///< Seconds after the wave starts.
  int spawn_cnt = 0;
  float spawn_interval = 0;

  DZ_FIELDS(monster_id, spawn_delay, spawn_cnt, spawn_interval)
};

struct chapterWave {
  int wave_index = 0;
  float wave_time = 0;  ///< Seconds after the start of the previous wave.
  std::vector<MonsterPack> monster_packs;

  DZ_FIELDS(wave_index, wave_time, monster_packs)
};

/// One stage of any mode.
struct chapterInform {
  int chapter = 0;
  std::vector<int> tips;
  std::vector<chapterWave> waves;
  int start_dialog = 0;  ///< Index of `GameInform::dialog_data`.
  int end_dialog = 0;

  DZ_FIELDS(chapter, tips, waves, start_dialog, end_dialog)
};

struct chapterInformData {
  int version = 0;
  std::vector<chapterInform> chapters;

  DZ_FIELDS(version, chapters)
};

/// A monster or a boss.
struct MonsterInform {
  int id = 0;
  int hp = 0;
  float move_speed = 0;
  float collision_interval = 0;  ///< Seconds between contact hits.
  int collision_dmg = 0;
  float def = 0;
  int exp = 0;
  int type = 0;  ///< `MONSTER_TYPE`
  float bullet_interval = 0;
  float bullet_speed = 0;
  int bullet_dmg = 0;
  float bullet_range = 0;
  int etc_value = 0;  ///< Its meaning depends on the type.
  float medikit_drop_rate = 0;
  float ruby_drop_rate = 0;
  float chipset_drop_rate = 0;
  int skill_id1 = 0;
  int skill_id2 = 0;
  int skill_id3 = 0;

  DZ_FIELDS(id, hp, move_speed, collision_interval, collision_dmg, def, exp, type, bullet_interval, bullet_speed,
            bullet_dmg, bullet_range, etc_value, medikit_drop_rate, ruby_drop_rate, chipset_drop_rate, skill_id1,
            skill_id2, skill_id3)
};

/// The meaning of the values depends on the type.
struct MonsterSkillInform {
  int id = 0;
  int type = 0;  ///< `MONSTER_SKILL_TYPE`
  float interval = 0;
  int dmg = 0;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  float fvalue1 = 0;
  float fvalue2 = 0;
  float fvalue3 = 0;

  DZ_FIELDS(id, type, interval, dmg, value1, value2, value3, fvalue1, fvalue2, fvalue3)
};

}  // namespace dz
