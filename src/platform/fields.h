#pragma once

#include <string>
#include <utility>
#include <vector>

/// Lists a record's fields, inside the record. The names are its JSON keys and the order is theirs; the one list
/// serves reading and writing (see json_records.h).
#define DZ_FIELDS(...)                                                     \
  static constexpr const char* kFieldNames = #__VA_ARGS__;                 \
  decltype(auto) visit_fields(auto&& visit) { return visit(__VA_ARGS__); } \
  decltype(auto) visit_fields(auto&& visit) const { return visit(__VA_ARGS__); }

namespace dz {

/// The keys of a record's JSON object that are not among its fields, each with the JSON text of its value, as they
/// came. A record that has a member `unknown_keys` of this type writes them back after its own fields, so that what a
/// newer version added to it survives being read and saved here.
struct UnknownKeys {
  std::vector<std::pair<std::string, std::string>> items;

  bool operator==(const UnknownKeys&) const = default;
};

}  // namespace dz
