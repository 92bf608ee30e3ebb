#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace dz {

/// What the player is told when the game cannot start for `error`, in the language of the copy that holds the save if
/// it said, else in the one that a first start on `system_language` would choose. Nothing when the failure has no
/// words of its own.
std::optional<std::string> refusal_message(const std::exception& error, const std::string& assets,
                                           std::string_view system_language);

}  // namespace dz
