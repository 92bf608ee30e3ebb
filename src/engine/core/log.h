#pragma once

#include <string_view>

namespace dz {

/// Diagnostics, written to standard error. Never pass a token, a password or a key.
void log_info(std::string_view line);
void log_warning(std::string_view line);
void log_error(std::string_view line);

}  // namespace dz
