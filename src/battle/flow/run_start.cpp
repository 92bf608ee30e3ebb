/*
 * Works out the starting terms of a run from the save and the design tables alone; it keeps no
 * state and changes neither. The save's play type steers it: `chosen_stage` and `big_jewel_rate`
 * look for a side mode first, and otherwise let `epic_flag` choose between the epic line and the
 * chapters.
 */
#include "battle/flow/run_start.h"

#include "engine/core/math.h"

namespace dz {
namespace {

/// The entry of `gemmineInformData` that survival plays.
constexpr int kSurvivalStage = 10;

}  // namespace

bool is_chapter_run(int play_type) {
  return play_type < PLAY_TYPE::BOSS_CHALENGE || play_type > PLAY_TYPE::FARMING_DUNGEON;
}

const chapterInform& chosen_stage(const DataSO& design, const PlayerData& save, ChallengeChoice challenge) {
  switch (save.play_type) {
    case PLAY_TYPE::BOSS_CHALENGE:
      return design.bcInformData.chapters.at(
          save.seasonList.at(challenge.current_season_index).target.at(challenge.current_bc_index));
    case PLAY_TYPE::GEM_MINE:
      return design.gemmineInformData.chapters.at(save.current_gemmine);
    case PLAY_TYPE::SURVIVAL:
      return design.gemmineInformData.chapters.at(kSurvivalStage);
    // Farming shares the list of the boss challenge, from row `kFirstFarmingStage` on.
    case PLAY_TYPE::FARMING_DUNGEON:
      return design.bcInformData.chapters.at(kFirstFarmingStage + save.current_farming_dungeon);
    default:
      return save.epic_flag ? design.epicInformData.chapters.at(save.current_epic)
                            : design.chapterInformData.chapters.at(save.current_chapter);
  }
}

float big_jewel_rate(const GameInform& rules, const PlayerData& save, int chapter) {
  if (save.play_type == PLAY_TYPE::GEM_MINE) return rules.daily_gem_mine_big_jewel_rate.at(chapter);
  const auto number = static_cast<float>(chapter);
  // Epic 10 gives 10 * 0.7 + 6 = 13 percent and chapter 10 gives 10 * 0.13 + 5 = 6.3; from epic 13
  // on, where the sum is 15.1, the cap of 15 holds.
  return std::clamp(save.epic_flag ? number * 0.7f + 6 : number * 0.13f + 5, 0.f, 15.f);
}

int starting_run_level(int dazevez_version) {
  if (dazevez_version < 6 || dazevez_version > kLastBodyVersion) return 0;
  return dazevez_version == kLastBodyVersion ? 3 : dazevez_version >= 10 ? 2 : 1;
}

bool has_pet_bonus(const PlayerData& save) {
  const int pet = save.current_pet();
  // The grade is looked up only after the id has matched, so no other pet id is used as an index.
  return (pet == PET_ID::GUN_ATK || pet == PET_ID::PUNCH_ATK) && save.pet_grade[pet] == kMaxGrade;
}

bool has_drone_bonus(const PlayerData& save) {
  return std::ranges::count(save.current_drones(), DRONE_ID::HEALER) > 0 &&
         save.drone_grade[DRONE_ID::HEALER] == kMaxGrade;
}

GemSeeding gem_seeding(int gemmine) {
  constexpr GemSeeding kLevels[] = {{1, 13}, {4, 30}, {6, 39}, {9, 39}, {9, 60}, {18, 96}};
  // A level outside the table gets no rubies at all.
  return gemmine >= 0 && gemmine < count_of(kLevels) ? kLevels[gemmine] : GemSeeding{};
}

}  // namespace dz
