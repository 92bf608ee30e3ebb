#pragma once

#include <string>

namespace dz {

/// Saves of a new player, of one halfway through, and of one who has finished.
enum class Progress { fresh, halfway, finished };
std::string save_at(Progress progress);

}  // namespace dz
