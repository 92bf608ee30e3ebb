#pragma once

#include "data/design_data.h"
#include "data/record_json.h"
#include "engine/core/files.h"
#include "support/temp_dir.h"

namespace dz {

/// The real texts beside design data that has rows but no balance, so that tuning the game breaks no test.
struct SmallAssets : TempDir {
  SmallAssets() {
    DataSO design;
    design.chipsets.resize(46, {.grade_data{5, chipset_grade_data{}}, .level_data{6, level_data{}}});
    design.chipsets[32].grade_data[0].tech = design.chipsets[33].grade_data[0].tech = 1;
    design.drones.resize(16);
    design.pets.resize(7);
    design.artifacts.resize(24);
    design.stats.resize(20, {std::vector<float>(11)});
    design.monsters = {{.hp = 10}};
    design.monsters_b = {{.hp = 20}};
    design.chapterInformData.chapters.resize(81);
    design.epicInformData.chapters.resize(10);
    design.gameInform.atk_speed_ranges = {0.5f, 1, 2, 4};
    design.gameInform.daily_shop_data.resize(4);
    design.gameInform.mod_option.resize(35);
    write("design/design.json", to_json_text(design));
    std::filesystem::create_directory_symlink(find_assets() + "/lang", path + "/lang");
  }
};

}  // namespace dz
