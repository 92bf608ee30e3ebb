#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dz {

// For `PlayerData`, `Player1Data`, `DataSO`, `UILanguageData`, `SeasonData`, `PlayerSeasonData` and `ScoreClass`.

/// One JSON object whose keys are the record's fields, in order.
template <class Record>
std::string to_json_text(const Record& record);

/// A new record overwritten by what `text` holds: missing keys keep their defaults, and unknown keys are kept by the
/// records that keep them (`UnknownKeys`), as far as a room many times a real save's size lasts, and otherwise
/// ignored. Throws `ContentError` naming `source` and the field.
template <class Record>
Record from_json_text(std::string_view text, std::string_view source);

/// A baked file, in which a missing or unknown field is an error too. Throws `ContentError` naming it and the field.
template <class Record>
Record read_asset(const std::string& path);

/// `from_json_text` for a text that may well be bad: logs what is wrong with it and returns nothing.
template <class Record>
std::optional<Record> try_from_json_text(std::string_view text, std::string_view source);

}  // namespace dz
