#pragma once

// Reads and writes records that list their fields with DZ_FIELDS. Slow to compile: include it from source files only.

#include <concepts>
#include <nlohmann/json.hpp>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fields.h"

namespace dz::json {

using Value = nlohmann::ordered_json;

template <class T>
concept Record = requires {
  T::kFieldNames;
};

template <class T>
concept List = std::ranges::range<T> && !std::same_as<T, std::string> && !requires {
  typename T::mapped_type;
};

/// Which keys an object may have: any, only its record's, or all of its record's and no others.
enum class Keys { any, known, exact };

/// Where in a text a value stands, for error messages.
struct Place {
  const Place* parent = nullptr;
  /// A key; the name of the whole text at the root; empty for the element `index` of a list.
  std::string_view name;
  size_t index = 0;
  Keys keys = Keys::any;
  /// Bytes of JSON text that may still be kept of keys that the records read do not know. Without it none are kept.
  size_t* room = nullptr;

  Place key(std::string_view key) const { return {this, key, 0, keys, room}; }
  Place element(size_t at) const { return {this, {}, at, keys, room}; }
  /// Throws a `ContentError` such as "design.json: monsters[3].hp: expected a whole number".
  [[noreturn]] void fail(std::string_view problem) const;
};

std::vector<std::string> split_names(std::string_view names);
Value parse(std::string_view text, const Place& place);
std::string dump(const Value& value);

/// The elements of an array; also of an object with whole-number keys, which is how the cloud database hands back an
/// array with holes. A hole is a null pointer.
std::vector<const Value*> elements(const Value& value, const Place& place);
void check_object(const Value& value, const std::vector<std::string>& keys, const Place& place);
/// The keys of `value` that are not `keys`, as far as `place.room` lasts; a key that does not fit is left out.
UnknownKeys unknown_keys(const Value& value, const std::vector<std::string>& keys, const Place& place);

template <Record T>
const std::vector<std::string>& keys_of() {
  static const std::vector<std::string> keys = split_names(T::kFieldNames);
  return keys;
}

/// Whole numbers too large for their field stop at the end of its range.
void read(const Value& value, int& out, const Place& place);
void read(const Value& value, int64_t& out, const Place& place);
void read(const Value& value, float& out, const Place& place);
void read(const Value& value, bool& out, const Place& place);
void read(const Value& value, std::string& out, const Place& place);

/// A list of fixed length keeps its own elements where the text has too few, and ignores the surplus.
template <List T>
void read(const Value& value, T& out, const Place& place) {
  const std::vector<const Value*> items = elements(value, place);
  if constexpr (requires { out.resize(0); }) out = T(items.size());
  for (size_t i = 0; i < items.size() && i < out.size(); ++i) {
    if (items[i]) read(*items[i], out[i], place.element(i));
  }
}

/// A field whose key is missing or null keeps its value.
template <Record T>
void read(const Value& value, T& out, const Place& place) {
  check_object(value, keys_of<T>(), place);
  auto key = keys_of<T>().begin();
  const auto read_field = [&](auto& field) {
    const auto found = value.find(*key);
    if (found != value.end() && !found->is_null()) read(*found, field, place.key(*key));
    ++key;
  };
  out.visit_fields([&](auto&... fields) { (read_field(fields), ...); });
  if constexpr (requires { out.unknown_keys; }) out.unknown_keys = unknown_keys(value, keys_of<T>(), place);
}

/// The shortest number that reads back as `value`; 0 for what JSON cannot hold.
Value write_float(float value);

template <class T>
Value write(const T& value) {
  if constexpr (Record<T>) {
    Value object = Value::object();
    auto key = keys_of<T>().begin();
    value.visit_fields([&](const auto&... fields) { (object.emplace(*key++, write(fields)), ...); });
    if constexpr (requires { value.unknown_keys; }) {
      for (const auto& [name, text] : value.unknown_keys.items) object.emplace(name, Value::parse(text));
    }
    return object;
  } else if constexpr (List<T>) {
    Value array = Value::array();
    for (const auto& item : value) array.push_back(write(item));
    return array;
  } else if constexpr (std::same_as<T, float>) {
    return write_float(value);
  } else {
    return value;
  }
}

/// A new `T` overwritten by what `text` holds. Throws `ContentError`.
template <class T>
T from_text(std::string_view text, const Place& place) {
  T result{};
  read(parse(text, place), result, place);
  return result;
}

}  // namespace dz::json
