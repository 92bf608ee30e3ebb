/*
 * Builds a save for one stage of progress by filling in a default PlayerData, and returns it as
 * JSON text.
 */
#include "drive/saves.h"

#include <algorithm>

#include "data/ids.h"
#include "data/record_json.h"
#include "data/save_record.h"

namespace dz {

std::string save_at(Progress progress) {
  PlayerData save;
  if (progress == Progress::fresh) return to_json_text(save);
  const bool finished = progress == Progress::finished;
  save.tut_state = 1;
  save.current_novice_quest = finished ? 43 : 12;
  save.datachip = finished ? 90'000'000 : 400'000;
  save.ruby = finished ? 200'000 : 9000;
  save.onyx = save.germanium = save.carbon = finished ? 900 : 25;
  save.dazevez_version = finished ? 11 : 3;
  std::fill_n(save.chapter_opened.begin(), finished ? 81 : 28, 9);
  std::fill_n(save.epic_opened.begin(), finished ? 10 : 2, 9);
  // Gives the first `items` ids a grade and copies. Grades vary by id: 3, 4, 3, 4 in a finished
  // save and 0, 1, 2, 0 in a halfway one.
  const auto own = [&](auto& grades, auto& copies, int items) {
    for (int id = 0; id < items; ++id) {
      grades[id] = finished ? 3 + id % 2 : id % 3;
      copies[id] = finished ? 300 : 12;
    }
  };
  own(save.chipset_grade, save.chipset_cnt, finished ? 46 : 33);
  own(save.drone_grade, save.drone_cnt, finished ? 16 : 8);
  own(save.pet_grade, save.pet_cnt, finished ? 7 : 1);
  if (finished) {
    std::fill_n(save.chipset_plus.begin(), 40, kMaxPlus);
    // The ids placed here are among those given above: chipsets below 46 and drones below 16.
    save.placed_chipsets[0].chipsets = {0, 14, 15, 22, 26, 28, 30, 40, 42, 44, 45};
    save.current_drones() = {7, 11, 13};
  }
  return to_json_text(save);
}

}  // namespace dz
