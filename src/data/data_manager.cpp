/*
 * Reads the design data and the languages once, then moves the save record between the store, the
 * cloud and the game. A record comes from the store by `loadPlayerData`, or from the cloud in two
 * steps: `SetServerData` parks it in `serverPlayerData` and `ChangeLocalData` puts it in play.
 * Both ways end with a safe record and a copy of it in `loaded_`, which `holds_nothing_new`
 * compares with later. Writes of the record report to `note_write`, which tells the player of a
 * failure.
 */
#include "data/data_manager.h"

#include <algorithm>

#include "data/app_version.h"
#include "data/holdings.h"
#include "data/record_json.h"
#include "data/safe_records.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/json_records.h"
#include "platform/key_value_store.h"
#include "texts/system.h"

namespace dz {
// `data_so` is declared before `assets_` and so is built first, while `assets` still holds the
// path; with the two members declared the other way round, it would read from a moved-from string.
DataManager::DataManager(KeyValueStore& store, Device& device, Random& random, std::string assets)
    : data_so(read_asset<DataSO>(assets + "/" + kDesignFile)),
      store_(store),
      device_(device),
      random_(random),
      assets_(std::move(assets)) {
  // Keeps `lan_so` in the order of `kLanguageCodes`, as `LoadLanguageData` finds a language by its
  // position there.
  for (const std::string_view code : kLanguageCodes) {
    lan_so.push_back({read_asset<UILanguageData>(assets_ + "/lang/" + std::string(code) + ".json")});
  }
}

std::optional<std::string> DataManager::getJsonData(const std::string& resources_path) const {
  try {
    return read_file(assets_ + "/" + resources_path);
  } catch (const ContentError&) {
    return {};
  }
}

void DataManager::loadPlayerData() {
  std::optional<PlayerData> record;
  store_.load_readable(kSaveKey, [&](const std::string& text) {
    record = try_from_json_text<PlayerData>(text, "the stored save");
    if (!record) record = read_newer_record(text, "the stored save");
    return record.has_value();
  });
  if (record) make_safe(*record, data_so);
  myPlayerData = record.value_or(PlayerData{});
  loaded_ = myPlayerData;
}

std::optional<PlayerData> DataManager::read_newer_record(const std::string& text, std::string_view source) const {
  try {
    const json::Value written = json::parse(text, {.name = source});
    const auto version = written.is_object() ? written.find("app_version") : written.end();
    // A text that failed to parse and is not from a newer version is refused whole, not read in
    // part.
    if (version == written.end() || !version->is_string() ||
        !is_newer_version(version->get<std::string>(), device_.app_version())) {
      return {};
    }
    // Enough to show it and to stop at the version gate; a field that this version reads otherwise keeps its default.
    json::Value readable = json::Value::object();
    // Each field is parsed alone, as a record of one field, so that one whose type has changed
    // drops out without taking the others with it.
    for (const auto& [key, field] : written.items()) {
      try {
        from_json_text<PlayerData>(json::dump(json::Value{{key, field}}), source);
        readable[key] = field;
      } catch (const ContentError&) {
      }
    }
    log_info(std::string(source) + " comes from a newer version");
    return from_json_text<PlayerData>(json::dump(readable), source);
  } catch (const ContentError&) {
    return {};
  }
}

void DataManager::playerDataWrite(const PlayerData& writePlayerData) {
  note_write(store_.save(kSaveKey, to_json_text(writePlayerData)));
}

// Alerts at the first failure in a row: fail, fail, succeed, fail alerts at the first and the
// last. Before a language is loaded there is no text to show, and the flag stays down so that a
// later failure can still alert.
void DataManager::note_write(bool succeeded) {
  if (succeeded) {
    told_of_failed_save_ = false;
  } else if (!told_of_failed_save_ && language_loaded_) {
    told_of_failed_save_ = true;
    hooks.show_alert(text(Text::save_failed));
  }
}

std::string DataManager::GetPlayerDataString() const { return to_json_text(myPlayerData); }

std::string DataManager::GetScoreDataString() const { return to_json_text(score_class); }

bool DataManager::SetServerData(const std::optional<std::string>& server_json_data) {
  log_info("SetServerData");
  serverPlayerData.reset();
  serverPlayerText.reset();
  // No text, "null" and "failed" all end the read without a record: the hook gets false, yet the
  // method returns true.
  if (server_json_data && server_json_data != "null" && server_json_data != "failed") {
    serverPlayerData = try_from_json_text<PlayerData>(*server_json_data, "the cloud save");
    if (!serverPlayerData) {
      serverPlayerData = read_newer_record(*server_json_data, "the cloud save");
      if (!serverPlayerData) return false;
      serverPlayerText = server_json_data;
    }
  }
  hooks.loaded_server_data(serverPlayerData.has_value());
  return true;
}

void DataManager::ChangeLocalData() {
  if (!serverPlayerData) return;
  myPlayerData = *serverPlayerData;
  serverPlayerData.reset();
  // Stored before it is made safe: a newer version may have written ids that this one does not know, or fields that
  // it reads otherwise.
  serverPlayerText ? note_write(store_.save(kSaveKey, *std::exchange(serverPlayerText, {}))) : savePlayerData();
  make_safe(myPlayerData, data_so);
  loaded_ = myPlayerData;
  hooks.adopted_server_data();
}

bool DataManager::holds_nothing_new(const std::string& copy) const {
  std::optional<PlayerData> record = try_from_json_text<PlayerData>(copy, "the cloud save");
  // A newer version's copy may hold what this one cannot see.
  if (!record || is_newer_version(record->app_version, device_.app_version())) return false;
  // The live record and `loaded_` have been through the same step; without it here, something cut
  // from them at loading would count as a difference.
  make_safe(*record, data_so);
  return hold_the_same(*record, myPlayerData) || hold_the_same(*record, loaded_);
}

void DataManager::erase_player() {
  note_write(store_.remove(kSaveKey));
  myPlayerData = PlayerData{};
}

void DataManager::resetData() {
  hooks.sign_out();
  erase_player();
  device_.quit();
}

void DataManager::LoadLanguageData() {
  std::string& code = myPlayerData.language_code;
  // `code` refers to the record's own field, so the system's language is kept there and goes out
  // with the next save.
  if (code.empty()) code = language_of_locale(device_.system_language());
  uILanguageData = lan_so[std::ranges::find(kLanguageCodes, known_language(code)) - kLanguageCodes].uILanguageData;
  store_.set_language(known_language(code));
  language_loaded_ = true;
  for (const FixedLabel& label : labels_) label.fill(text(label.id));
}

// The binding is kept for good, so whatever `fill` captures must outlive the last change of
// language.
void DataManager::bind_label(TextId id, std::function<void(const std::string&)> fill) {
  if (language_loaded_) fill(text(id));
  labels_.push_back({id, std::move(fill)});
}

}  // namespace dz
