#include "battle/flow/first_clear.h"

#include "data/data_manager.h"
#include "engine/core/math.h"

namespace dz {
namespace {

/// Chapter c, up to the last of these, brings chipset c + 10; the first few also a loadout slot for it, c + 5.
constexpr int kLastChipsetChapter = 14;
constexpr int kLastSlotChapter = 4;
constexpr int kDroneChapter = 2;
constexpr int kPetChapter = 16;
constexpr int kFinaleChapter = 49;
/// Each opens the next hchipset slot, and brings the hchipset for it.
constexpr int kHChipsetChapters[] = {26, 29, 32};
constexpr int kFirstHChipset = CHIPSET_ID::LAZER_BAZOOKA;
/// The value of `NoticeMarkers::new_drone` that announces the pet.
constexpr int kPetNotice = 30;
/// The body version that the finale rebuilds into the next.
constexpr int kLastEarlyBody = 5;

/// A chapter and the notice of what its clear opens in the lobby.
constexpr std::pair<int, int> kNewContent[] = {{5, 0},  {7, 6},  {9, 1},   {12, 4}, {14, 2}, {16, 8},
                                               {19, 3}, {21, 9}, {23, 10}, {26, 5}, {49, 7}};

void grant(int& grade, int& copies) {
  if (grade < 0) {
    grade = 0;
  } else {
    ++copies;
  }
}

void grant_chipset(PlayerData& save, int id, NoticeMarkers& notices) {
  notices.new_chipset = id;
  grant(save.chipset_grade[id], save.chipset_cnt[id]);
}

/// A loadout that holds `id` already gets `spare` in the slot instead, if there is one.
template <class Slots>
void place(Slots& loadout, int slot, int id, int spare) {
  const int placed = std::ranges::count(loadout, id) > 0 ? spare : id;
  if (placed != kNone) loadout[slot] = placed;
}

void grant_hchipset(DataManager& data, int slot, NoticeMarkers& notices) {
  PlayerData& save = data.myPlayerData;
  const int id = kFirstHChipset + slot;
  grant_chipset(save, id, notices);
  for (int loadout = 0; loadout < kLoadouts; ++loadout) {
    place(save.placed_hchipsets[loadout].hchipsets, slot, id, slot == 0 ? id : data.get_ready_hchipset(loadout));
  }
}

/// Opens the entry after `cleared`, and tells whether it was locked.
template <class Chapters>
bool open_next(Chapters& opened, int cleared) {
  if (cleared + 1 >= count_of(opened) || opened[cleared + 1] != 0) return false;
  opened[cleared + 1] = 1;
  return true;
}

}  // namespace

bool grant_first_clear(DataManager& data, int chapter, NoticeMarkers& notices) {
  PlayerData& save = data.myPlayerData;
  if (!open_next(save.chapter_opened, chapter)) return false;
  notices.new_chapter = chapter + 1;

  if (chapter <= kLastChipsetChapter) grant_chipset(save, chapter + 10, notices);
  for (int loadout = 0; chapter <= kLastSlotChapter && loadout < kLoadouts; ++loadout) {
    place(save.placed_chipsets[loadout].chipsets, chapter + 5, chapter + 10, data.get_ready_chipset(loadout));
  }
  for (int slot = 0; slot < count_of(kHChipsetChapters); ++slot) {
    if (chapter == kHChipsetChapters[slot]) grant_hchipset(data, slot, notices);
  }
  for (const auto& [after, content] : kNewContent) {
    if (chapter == after) notices.new_content = content;
  }

  if (chapter == kDroneChapter) {
    notices.new_drone = DRONE_ID::SHOOTER;
    grant(save.drone_grade[DRONE_ID::SHOOTER], save.drone_cnt[DRONE_ID::SHOOTER]);
  } else if (chapter == kPetChapter) {
    notices.new_drone = kPetNotice;
    save.pet_grade[PET_ID::MAX_HP] = 0;
    save.placed_pets.fill(PET_ID::MAX_HP);
  } else if (chapter == kFinaleChapter && save.dazevez_version == kLastEarlyBody) {
    save.current_skin = ++save.dazevez_version;
  }
  return true;
}

void grant_first_epic_clear(DataManager& data, int epic_chapter, NoticeMarkers& notices) {
  if (open_next(data.myPlayerData.epic_opened, epic_chapter)) notices.new_epic = epic_chapter + 1;
}

}  // namespace dz
