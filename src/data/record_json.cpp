/*
 * Turns records into JSON text and back, for saves and messages as well as for baked assets. Text
 * from outside is read leniently, with a limit on how many unknown keys it may bring along, while
 * assets must match their record exactly. The templates are defined here and not in the header, so
 * a record type works elsewhere only if it is instantiated at the end.
 */
#include "data/record_json.h"

#include "data/design_data.h"
#include "data/language.h"
#include "data/save_record.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/json_records.h"

namespace dz {
namespace {

/// For what later versions add to a record: ten times the size of a whole save today.
constexpr size_t kRoomForUnknownKeys = 64 << 10;

}  // namespace

template <class Record>
std::string to_json_text(const Record& record) {
  return json::dump(json::write(record));
}

template <class Record>
Record from_json_text(std::string_view text, std::string_view source) {
  // A fresh local for each call, so one text can't use up the room of the next.
  size_t room = kRoomForUnknownKeys;
  return json::from_text<Record>(text, {.name = source, .room = &room});
}

template <class Record>
std::optional<Record> try_from_json_text(std::string_view text, std::string_view source) {
  try {
    return from_json_text<Record>(text, source);
  } catch (const ContentError& error) {
    log_error(error.what());
    return {};
  }
}

template <class Record>
Record read_asset(const std::string& path) {
  return json::from_text<Record>(read_file(path), {.name = path, .keys = json::Keys::exact});
}

// `Record` is deduced from the return type here, as the parameter doesn't name it.
template DataSO read_asset(const std::string&);
template UILanguageData read_asset(const std::string&);

#define DZ_JSON_TEXT(Record)                                          \
  template std::string to_json_text(const Record&);                   \
  template Record from_json_text(std::string_view, std::string_view); \
  template std::optional<Record> try_from_json_text(std::string_view, std::string_view)

DZ_JSON_TEXT(PlayerData);
DZ_JSON_TEXT(Player1Data);
DZ_JSON_TEXT(DataSO);
DZ_JSON_TEXT(UILanguageData);
DZ_JSON_TEXT(SeasonData);
DZ_JSON_TEXT(PlayerSeasonData);
DZ_JSON_TEXT(ScoreClass);

}  // namespace dz
