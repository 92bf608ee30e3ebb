/*
 * Decides whether a stored run can be taken up again and repairs records written by older builds.
 * The functions change only the record handed to them and do not save it themselves. On a launch
 * into the lobby, relock_epics() runs before can_resume(), and fix_up() follows once the main
 * panel is up.
 */
#include "lobby/start_up_rules.h"

#include <algorithm>

#include "data/design_data.h"
#include "data/save_record.h"

namespace dz {
namespace {

constexpr int kLastResumableChapter = 48;
// 47 and 48 are within the limit above but listed here, so 46 is the highest chapter that can
// resume.
constexpr std::array kUnresumableChapters{31, 32, 33, 38, 39, 41, 43, 45, 47, 48};
constexpr size_t kReleasedEpics = 10;
constexpr int kFirstChapterWaves = 9;
constexpr int kPetChapter = 17;

/// The hchipset that fills each slot once a chapter is open.
constexpr struct {
  int chapter;
  int hchipset;
} kHChipsetGrants[] = {
    {27, CHIPSET_ID::LAZER_BAZOOKA}, {30, CHIPSET_ID::BOMBARD_MINE}, {33, CHIPSET_ID::TURRET_MOVING}};

/// Null in the modes whose runs are never resumed.
const chapterInform* resumable_stage(const PlayerData& save, const DataSO& design) {
  // The mode decides first: a gem mine run ignores `epic_flag`, which only tells epics from
  // chapters in chapter mode.
  if (save.play_type == PLAY_TYPE::GEM_MINE) return &design.gemmineInformData.chapters[save.current_gemmine];
  if (save.play_type != PLAY_TYPE::CHAPTER) return nullptr;
  return save.epic_flag ? &design.epicInformData.chapters[save.current_epic]
                        : &design.chapterInformData.chapters[save.current_chapter];
}

void grant_missed_unlocks(PlayerData& save) {
  if (save.chapter_opened[kPetChapter] >= 1 && save.placed_pets[0] == kNone) {
    save.placed_pets.fill(0);
    save.pet_grade[0] = std::max(save.pet_grade[0], 0);
  }
  for (size_t slot = 0; slot < std::size(kHChipsetGrants); ++slot) {
    const auto [chapter, hchipset] = kHChipsetGrants[slot];
    // The row number is the slot number. With chapter 30 open and slot 1 of the first loadout
    // empty, BOMBARD_MINE goes into slot 1 of every loadout, replacing what the others hold there.
    if (save.chapter_opened[chapter] < 1 || save.placed_hchipsets[0].hchipsets[slot] != kNone) continue;
    for (PlacedHChipsets& loadout : save.placed_hchipsets) loadout.hchipsets[slot] = hchipset;
    save.chipset_grade[hchipset] = std::max(save.chipset_grade[hchipset], 0);
  }
}

void fix_up_drones(PlayerData& save, int drone_count) {
  if (save.current_placed_drone >= 0 && save.current_placed_drone < kLoadouts) {
    save.current_placed_drone += kFirstDroneLoadout;
  }
  for (int& plus : save.drone_plus) plus = std::min(plus, kMaxPlus);
  // Exactly `kLoadouts` sets marks the older layout. The insertion doubles the count, so a second
  // pass leaves the list alone.
  if (save.placed_drones.size() == kLoadouts) {
    save.placed_drones.insert(save.placed_drones.begin(), kLoadouts, kUnusedDroneSet);
  }
  for (PlacedDrones& set : save.placed_drones) {
    for (int& drone : set.drones) {
      // Valid ids end at `drone_count` - 1: with 12 drones, 11 stays and 12 becomes empty.
      if (drone < kNone || drone >= drone_count) drone = kNone;
    }
  }
}

}  // namespace

bool chapter_can_resume(int chapter) {
  return chapter <= kLastResumableChapter && std::ranges::count(kUnresumableChapters, chapter) == 0;
}

bool can_resume(const PlayerData& save, const DataSO& design) {
  const Player1Data& run = save.player1_data;
  if (!chapter_can_resume(save.current_chapter) || run.current_wave < 1 || run.die_flag) return false;
  const chapterInform* stage = resumable_stage(save, design);
  // Strictly less: a stage with 10 waves resumes at waves 1 to 9.
  return stage && stage->chapter == run.current_chapter && run.current_wave < std::ssize(stage->waves);
}

void drop_checkpoint(PlayerData& save) { save.player1_data = {}; }

void relock_epics(PlayerData& save) {
  for (size_t epic = kReleasedEpics; epic < save.epic_opened.size(); ++epic) {
    if (save.epic_opened[epic] < 1) continue;
    save.epic_opened[epic] = 0;
    save.current_epic = 0;
  }
}

void fix_up(PlayerData& save, const DataSO& design) {
  save.chapter_opened[0] = std::min(save.chapter_opened[0], kFirstChapterWaves);
  grant_missed_unlocks(save);
  fix_up_drones(save, static_cast<int>(design.drones.size()));
  if (save.germanium_count() == kNone) save.germanium_count() = save.germanium;
  if (save.carbon_count() == kNone) save.carbon_count() = save.carbon;
  if (save.current_skin == kNone) save.current_skin = save.dazevez_version;
}

}  // namespace dz
