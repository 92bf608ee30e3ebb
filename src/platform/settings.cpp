/*
 * Turns JSON text into `Settings`, adding readers for the field types that are neither records,
 * lists nor plain values. They stand in the namespace of those types, where the templates in
 * `json` find them through their arguments.
 */
#include "platform/settings.h"

#include "engine/core/files.h"
#include "platform/json_records.h"

namespace dz {

/// The position of the text `value` among `choices`.
static int read_choice(const json::Value& value, std::initializer_list<const char*> choices, const json::Place& place) {
  std::string expected = "expected one of";
  for (int position = 0; const char* choice : choices) {
    if (value == choice) return position;
    expected += std::string(position++ ? ", " : " ") + choice;
  }
  place.fail(expected);
}

static void read(const json::Value& value, PlatformKind& out, const json::Place& place) {
  // The position becomes the enumerator, so the names must keep the order of `PlatformKind`:
  // "android" is 1.
  out = static_cast<PlatformKind>(read_choice(value, {"desktop", "android", "ios"}, place));
}

static void read(const json::Value& value, Backend& out, const json::Place& place) {
  out = static_cast<Backend>(read_choice(value, {"embedded", "http"}, place));
}

static void read(const json::Value& value, RemoteValues& out, const json::Place& place) {
  if (!value.is_object()) place.fail("expected an object");
  for (const auto& [key, number] : value.items()) {
    if (!number.is_number()) place.key(key).fail("expected a number");
    // Kept as JSON writes the number, so 2.50 becomes "2.5".
    out.entries.emplace_back(key, number.dump());
  }
}

Settings parse_settings(const std::string& text, const std::string& source) {
  // Nested records inherit this rule about keys; `remote_values` accepts any key, because its
  // reader does not check them.
  return json::from_text<Settings>(text, {.name = source, .keys = json::Keys::known});
}

Settings load_settings(const std::string& path) {
  return path.empty() ? Settings{} : parse_settings(read_file(path), path);
}

}  // namespace dz
