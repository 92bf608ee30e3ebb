#pragma once

#include "data/design_data.h"

namespace dz {

/// Throws `ContentError`, naming the file and the field, for a list that is shorter than the ids which index it.
/// Whether the numbers make a fair game is for tools/check_design.py to judge.
void check_design(const DataSO& design);

}  // namespace dz
