#pragma once

#include <string_view>

namespace dz {

/// Compares major, then minor. False when either text lacks two numeric parts.
bool is_newer_version(std::string_view saved, std::string_view running);

}  // namespace dz
