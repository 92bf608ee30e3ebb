#pragma once

#include "data/app_version.h"

namespace dz {

struct DataSO;
struct PlayerData;

/// Whether a run in this chapter can be taken up again after the app has closed.
bool chapter_can_resume(int chapter);
/// Whether the record holds a checkpoint of the selected stage, at a wave which that stage has.
bool can_resume(const PlayerData& save, const DataSO& design);
/// A checkpoint knows its stage only by number, so it must be dropped when the record turns to another line of stages.
void drop_checkpoint(PlayerData& save);

/// Closes the epic chapters that are not released.
void relock_epics(PlayerData& save);
/// Brings a record of an older version up to date.
void fix_up(PlayerData& save, const DataSO& design);

}  // namespace dz
