#pragma once

/// Lists a record's fields, inside the record. The names are its JSON keys and the order is theirs; the one list
/// serves reading and writing (see json_records.h).
#define DZ_FIELDS(...)                                                     \
  static constexpr const char* kFieldNames = #__VA_ARGS__;                 \
  decltype(auto) visit_fields(auto&& visit) { return visit(__VA_ARGS__); } \
  decltype(auto) visit_fields(auto&& visit) const { return visit(__VA_ARGS__); }
