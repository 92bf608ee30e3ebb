#pragma once

#include "battle/lobby_link.h"

namespace dz {

class DataManager;

/// If the chapter after `chapter` is still locked: opens it, grants what comes with it, notes in `notices` what the
/// lobby is to announce, and returns true. Nothing is saved.
bool grant_first_clear(DataManager& data, int chapter, NoticeMarkers& notices);
void grant_first_epic_clear(DataManager& data, int epic_chapter, NoticeMarkers& notices);

}  // namespace dz
