#pragma once

#include <vector>

#include "data/equipment_records.h"
#include "data/game_inform.h"
#include "data/ids.h"
#include "data/stage_records.h"

namespace dz {

/// Where it is among the assets.
inline constexpr char kDesignFile[] = "design/design.json";

/// All balance data. Lists are addressed by id.
struct DataSO {
  std::vector<ArtifactInform> artifacts;
  std::vector<MonsterInform> bosses;
  std::vector<MonsterInform> monsters;
  std::vector<MonsterInform> monsters_b;  ///< Harder; a remote value swaps them in.
  std::vector<MonsterSkillInform> monster_skills;
  std::vector<MonsterSkillInform> monster_skills_b;
  std::vector<ChipsetInform> chipsets;
  std::vector<DroneInform> drones;
  std::vector<DroneInform> pets;
  std::vector<StatData> stats;
  dz::chapterInformData chapterInformData;
  dz::chapterInformData epicInformData;
  dz::chapterInformData bcInformData;  ///< Boss challenges, then from `kFirstFarmingStage` the farming levels.
  dz::chapterInformData gemmineInformData;
  GameInform gameInform;

  DZ_FIELDS(artifacts, bosses, monsters, monsters_b, monster_skills, monster_skills_b, chipsets, drones, pets, stats,
            chapterInformData, epicInformData, bcInformData, gemmineInformData, gameInform)
};

}  // namespace dz
