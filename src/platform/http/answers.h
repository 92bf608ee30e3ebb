#pragma once

#include <chrono>
#include <nlohmann/json.hpp>

// For the sources of this folder: reading what a server said without trusting its shape.
namespace dz::answers {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

inline constexpr char kMalformed[] = "the server's answer is malformed";

/// A text that is not JSON, or is nested so deeply that copying it could overflow the stack, reads as a discarded
/// value, which has nothing in it.
inline Json parse(const std::string& text) {
  constexpr int kMaxDepth = 32;
  bool too_deep = false;
  const auto keep = [&](int depth, Json::parse_event_t, Json&) { return !(too_deep |= depth > kMaxDepth); };
  Json value = Json::parse(text, keep, false);
  return too_deep ? Json(Json::value_t::discarded) : value;
}

inline std::string write(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// What lies at a path such as "/users/0/localId"; null when nothing does.
inline Json at(const Json& value, const char* path) {
  const Json::json_pointer pointer(path);
  return value.contains(pointer) ? value[pointer] : Json();
}

/// The text or number there; empty for anything else.
inline std::string text(const Json& value, const char* path) {
  const Json found = at(value, path);
  return found.is_string() ? found.get<std::string>() : found.is_number() ? found.dump() : "";
}

/// A token that is used only until shortly before it expires.
struct Token {
  std::string value;
  Clock::time_point stale_at;

  /// `lifetime` is seconds, as text.
  static Token lasting(std::string value, const std::string& lifetime) {
    constexpr long kMargin = 60, kLongest = 86400;
    const long seconds = std::clamp(std::strtol(lifetime.c_str(), nullptr, 10), 2 * kMargin, kLongest);
    return {std::move(value), Clock::now() + std::chrono::seconds(seconds - kMargin)};
  }
  bool fresh() const { return !value.empty() && Clock::now() < stale_at; }
};

}  // namespace dz::answers
