/*
 * Checks the design data for the lengths and cross-references that lookups by row number rely on,
 * and throws `ContentError` at the first that fails. `check_design` goes through the equipment,
 * the stages and the other tables, and changes nothing. The passes share `need` for a least
 * length, `need_row` for a single index and `each` for going down into rows; `each` hands on the
 * path of the row, so that the message names the exact place.
 */
#include "data/design_check.h"

#include "data/ids.h"
#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/text/format.h"

namespace dz {
namespace {

constexpr int kGrades = kMaxGrade + 1;
constexpr int kLoginDays = 7;

// Only too few rows fail; a longer list passes, so a table may grow without a change here.
void need(const auto& list, int rows, const std::string& field) {
  if (count_of(list) < rows) throw ContentError(format("{0}: {1}: needs {2} rows", kDesignFile, field, rows));
}

void need_row(const auto& list, int index, const std::string& field) {
  if (index < 0 || index >= count_of(list))
    throw ContentError(format("{0}: {1}: no row {2}", kDesignFile, field, index));
}

/// Calls `check(row, its name followed by a dot)` for each row of a list that needs at least `rows`.
void each(const auto& list, int rows, const std::string& field, auto check) {
  need(list, rows, field);
  for (int index = 0; index < count_of(list); ++index) check(list[index], format("{0}[{1}].", field, index));
}

void check_equipment(const DataSO& design) {
  const auto graded = [](const auto& item, const std::string& at) {
    need(item.grade_data, kGrades, at + "grade_data");
  };
  // Ids serve as row numbers from 0, so a list must be one row longer than the highest id named
  // here.
  each(design.chipsets, CHIPSET_ID::INTERCEPTOR + 1, "chipsets", [&](const ChipsetInform& item, const std::string& at) {
    graded(item, at);
    need(item.level_data, kMaxRunLevel + 1, at + "level_data");
  });
  each(design.drones, DRONE_ID::INTERCEPTOR_ATK + 1, "drones", graded);
  each(design.pets, PET_ID::PUNCH_ATK + 1, "pets", graded);
  each(design.stats, STAT_ID::ADD_RUBY_RATE + 1, "stats",
       [](const StatData& stat, const std::string& at) { need(stat.level_value, 1, at + "level_value"); });
  need(design.artifacts, ARTIFACT_ID::SET_SECOND + 1, "artifacts");
}

void check_stages(const DataSO& design, const chapterInformData& line, int stages, const std::string& field) {
  const auto check_pack = [&](const MonsterPack& pack, const std::string& at) {
    // Ids from `kFirstBossId` up are bosses and count from 0 again: `kFirstBossId` + 2 needs row 2
    // of `bosses`.
    if (pack.monster_id >= kFirstBossId) need_row(design.bosses, pack.monster_id - kFirstBossId, at + "monster_id");
    if (pack.monster_id < kFirstBossId) need_row(design.monsters, pack.monster_id, at + "monster_id");
  };
  // The path grows with each level, up to
  // chapterInformData.chapters[2].waves[0].monster_packs[1].monster_id for example. A stage needs
  // at least one wave, but a wave may have no packs.
  each(line.chapters, stages, field + ".chapters", [&](const chapterInform& stage, const std::string& at) {
    each(stage.waves, 1, at + "waves", [&](const chapterWave& wave, const std::string& in_wave) {
      each(wave.monster_packs, 0, in_wave + "monster_packs", check_pack);
    });
  });
}

void check_tables(const DataSO& design) {
  const GameInform& game = design.gameInform;
  // The `_b` tables may not be shorter than their counterparts, so that a row number valid in the
  // plain table is valid in both.
  need(design.monsters_b, count_of(design.monsters), "monsters_b");
  need(design.monster_skills_b, count_of(design.monster_skills), "monster_skills_b");
  need(game.player1_level_exp, 2, "gameInform.player1_level_exp");
  need(game.chipset_upgrade_cnt, kMaxGrade, "gameInform.chipset_upgrade_cnt");
  need(game.drone_upgrade_cnt, kMaxGrade, "gameInform.drone_upgrade_cnt");
  need(game.chipset_upgrade_limit, kGrades, "gameInform.chipset_upgrade_limit");
  need(game.chipset_plus_prices, kMaxPlus, "gameInform.chipset_plus_prices");
  need(game.hchipset_plus_prices, kMaxPlus, "gameInform.hchipset_plus_prices");
  need(game.drone_plus_prices, kMaxPlus, "gameInform.drone_plus_prices");
  need(game.chapter_bgm_index, count_of(design.chapterInformData.chapters), "gameInform.chapter_bgm_index");
  need(game.epic_bgm_index, count_of(design.epicInformData.chapters), "gameInform.epic_bgm_index");
  need(game.daily_shop_data, 3, "gameInform.daily_shop_data");
  need(game.daily_reward_ids, kLoginDays, "gameInform.daily_reward_ids");
  // The entries are row numbers in `daily_reward_datas`, so having enough of them does not
  // suffice: each must point at a row that exists.
  for (const int set : game.daily_reward_ids) need_row(game.daily_reward_datas, set, "gameInform.daily_reward_ids");
  each(game.achieve_datas, 0, "gameInform.achieve_datas",
       [](const AchieveData& ladder, const std::string& at) { need(ladder.reward_datas, 1, at + "reward_datas"); });
}

}  // namespace

void check_design(const DataSO& design) {
  const GameInform& game = design.gameInform;
  check_equipment(design);
  check_stages(design, design.chapterInformData, GLOBAL_VAR::LAST_OPEN_CHAPTER, "chapterInformData");
  check_stages(design, design.epicInformData, 1, "epicInformData");
  // The farming stages follow in the same list from row `kFirstFarmingStage`, one for each of
  // `farming_items`: with 3 items the list must hold `kFirstFarmingStage` + 3 stages.
  check_stages(design, design.bcInformData, kFirstFarmingStage + count_of(game.farming_items), "bcInformData");
  check_stages(design, design.gemmineInformData, count_of(game.daily_gem_mine_open_chapter), "gemmineInformData");
  check_tables(design);
}

}  // namespace dz
