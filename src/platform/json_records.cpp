/*
 * Turns JSON text into checked values and values back into text. parse builds the tree,
 * check_object and elements test its shape, and the read overloads convert single values. What
 * they reject ends in Place::fail, which throws a ContentError that names the spot. unknown_keys
 * saves fields that the caller does not know, within a limit on their size.
 */
#include "platform/json_records.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "engine/core/files.h"
#include "engine/core/math.h"

namespace dz::json {
namespace {

/// Keeps a made-up key from asking for a huge list.
constexpr size_t kMaxSparseIndex = 9999;
/// Far deeper than any record, and shallow enough that copying a value cannot overflow the stack.
constexpr int kMaxDepth = 32;

// Builds the path from the root down: a root "save", its child "items", index 2 and then "id" give
// "save: items[2].id". An empty name marks a list element.
std::string describe(const Place& place) {
  if (!place.parent) return std::string(place.name);
  const std::string before = describe(*place.parent);
  if (place.name.empty()) return before + '[' + std::to_string(place.index) + ']';
  return before + (place.parent->parent ? "." : ": ") + std::string(place.name);
}

}  // namespace

void Place::fail(std::string_view problem) const { throw ContentError(describe(*this) + ": " + std::string(problem)); }

std::vector<std::string> split_names(std::string_view names) {
  // Starting with one entry means that an empty text yields one empty name, not an empty list.
  std::vector<std::string> result(1);
  for (const char letter : names) {
    if (letter == ',') result.emplace_back();
    if (letter != ',' && letter != ' ') result.back() += letter;
  }
  return result;
}

Value parse(std::string_view text, const Place& place) {
  try {
    return Value::parse(text, [&](int depth, Value::parse_event_t, Value&) {
      // Checked while parsing, so a text that is too deep is stopped before its whole tree is
      // built.
      if (depth > kMaxDepth) place.fail("nested too deeply");
      return true;
    });
  } catch (const Value::parse_error& error) {
    // The parser's own message quotes the text, which may hold a key.
    place.fail("not valid JSON at byte " + std::to_string(error.byte));
  } catch (const Value::out_of_range&) {
    place.fail("a number is too large");
  }
}

// Bytes that are not valid UTF-8 are replaced; the default handler would throw.
std::string dump(const Value& value) { return value.dump(-1, ' ', false, Value::error_handler_t::replace); }

// Accepts an array or an object with numeric keys: {"0": a, "2": c} gives a, null, c. The pointers
// lead into `value`, which must outlive them.
std::vector<const Value*> elements(const Value& value, const Place& place) {
  std::vector<const Value*> items;
  if (value.is_array()) {
    for (const Value& item : value) items.push_back(item.is_null() ? nullptr : &item);
    return items;
  }
  if (!value.is_object()) place.fail("expected a list");
  for (const auto& [key, item] : value.get_ref<const Value::object_t&>()) {
    // from_chars leaves the index alone when it finds no number or one that overflows. Starting
    // above the limit therefore rejects such keys, the empty one included.
    size_t index = kMaxSparseIndex + 1;
    const char* end = key.data() + key.size();
    if (std::from_chars(key.data(), end, index).ptr != end || index > kMaxSparseIndex) place.fail("expected a list");
    // Keys need not come in numeric order, so the list may grow here but must not shrink.
    items.resize(std::max(items.size(), index + 1));
    if (!item.is_null()) items[index] = &item;
  }
  return items;
}

void check_object(const Value& value, const std::vector<std::string>& keys, const Place& place) {
  if (!value.is_object()) place.fail("expected an object");
  if (place.keys == Keys::any) return;
  for (const auto& [key, item] : value.get_ref<const Value::object_t&>()) {
    if (std::ranges::find(keys, key) == keys.end()) place.key(key).fail("unknown field");
  }
  if (place.keys != Keys::exact) return;
  for (const std::string& key : keys) {
    if (!value.contains(key) || value[key].is_null()) place.key(key).fail("is missing");
  }
}

// The room is shared through the pointer, so each kept field leaves less for later calls. With 10
// bytes left, a field of 12 is dropped, and one of 2 after it still fits and leaves 8.
UnknownKeys unknown_keys(const Value& value, const std::vector<std::string>& keys, const Place& place) {
  UnknownKeys kept;
  if (!place.room) return kept;
  for (const auto& [key, item] : value.get_ref<const Value::object_t&>()) {
    if (std::ranges::find(keys, key) != keys.end()) continue;
    std::string text = dump(item);
    if (key.size() + text.size() > *place.room) continue;
    *place.room -= key.size() + text.size();
    kept.items.emplace_back(key, std::move(text));
  }
  return kept;
}

void read(const Value& value, int64_t& out, const Place& place) {
  // NAN differs from everything, itself included, so the next test rejects both fractions and
  // values that are no number.
  const double real = value.is_number() ? value.get<double>() : NAN;
  if (real != std::trunc(real)) place.fail("expected a whole number");
  // 2^63 is the first double beyond int64_t, and converting it would be undefined. Smaller values
  // are read from the JSON again, as a double is not exact above 2^53.
  if (std::abs(real) < 0x1p63) {
    out = value.get<int64_t>();
  } else {
    out = real > 0 ? INT64_MAX : INT64_MIN;
  }
}

void read(const Value& value, int& out, const Place& place) {
  int64_t wide = 0;
  read(value, wide, place);
  out = to_int(static_cast<double>(wide));
}

void read(const Value& value, float& out, const Place& place) {
  if (!value.is_number()) place.fail("expected a number");
  // Clamped before the cast, which is undefined beyond float's range: 1e300 becomes FLT_MAX.
  out = static_cast<float>(std::clamp<double>(value.get<double>(), -FLT_MAX, FLT_MAX));
}

void read(const Value& value, bool& out, const Place& place) {
  if (!value.is_boolean()) place.fail("expected true or false");
  out = value.get<bool>();
}

void read(const Value& value, std::string& out, const Place& place) {
  if (!value.is_string()) place.fail("expected a text");
  out = value.get<std::string>();
}

Value write_float(float value) {
  char digits[32];
  double shortest = 0;
  // Widening 0.1f directly would write 0.10000000149011612. Its shortest digits, "0.1", read back
  // as a double keep the output short. Infinity and NAN, which JSON cannot express, become 0.
  if (std::isfinite(value)) std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, shortest);
  return shortest;
}

}  // namespace dz::json
