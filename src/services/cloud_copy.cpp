#include "services/cloud_copy.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/crypto.h"
#include "platform/json_records.h"
#include "platform/platform.h"

namespace dz {
namespace {

using Node = Result<std::optional<std::string>>;
using Sorted = nlohmann::json;

/// Where the device keeps what it has seen of the copy.
constexpr char kSeenKey[] = "cloud-copy-seen";
constexpr size_t kMostStamps = 8;

/// The same for every text that a database may give back for one node: keys in any order, 1.0 as 1, lists as
/// objects with whole-number keys, and nulls, empty texts, empty lists and empty objects left out.
Sorted canonical(const json::Value& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get_ref<const std::string&>().empty() ? Sorted() : Sorted(value);
  if (!value.is_structured()) return {};
  Sorted kept = Sorted::object();
  size_t index = 0;
  for (auto item = value.begin(); item != value.end(); ++item, ++index) {
    Sorted child = canonical(*item);
    if (!child.is_null()) kept[value.is_array() ? std::to_string(index) : item.key()] = std::move(child);
  }
  return kept.empty() ? Sorted() : kept;
}

std::string stamp_of(const std::optional<std::string>& text) {
  try {
    return to_hex(sha256(canonical(json::parse(text.value_or("null"), {.name = "the cloud copy"})).dump()));
  } catch (const ContentError&) {
    return to_hex(sha256(*text));
  }
}

/// Of a copy too large to be read, as the database tells of one.
std::string too_large_stamp() { return stamp_of(std::string(Database::kTooLarge)); }

}  // namespace

bool CloudCopy::is_current(const std::string& user_id, int generation) const {
  const User* user = platform_.auth->current_user();
  return user && user->id == user_id && platform_.auth->generation() == generation && platform_.auth->confirmed();
}

CloudCopy::CloudCopy(Platform& platform) : platform_(platform) {
  const Sorted kept = Sorted::parse(platform_.store.load(kSeenKey).value_or(""), nullptr, false);
  if (!kept.is_object() || !kept.value("user_id", Sorted()).is_string()) return;
  seen_.user_id = kept["user_id"];
  for (const Sorted& stamp : kept.value("stamps", Sorted::array())) {
    if (stamp.is_string()) seen_.stamps.push_back(stamp);
  }
  replacing_ = kept.value("replacing", Sorted()).is_boolean() && kept["replacing"].get<bool>();
}

void CloudCopy::seen(const std::string& user_id, const std::optional<std::string>& copy) {
  held_.reset();
  std::vector<std::string> stamps{stamp_of(copy)};
  // Read before it landed, the device's own write would otherwise come back as another device's copy.
  if (sending_ && sending_->user_id == user_id) stamps.push_back(sending_->stamps.front());
  replacing_ = copy == Database::kTooLarge;
  settle(user_id, std::move(stamps));
}

void CloudCopy::release() {
  if (held_) settle(held_->user_id, held_->stamps);
  held_.reset();
}

void CloudCopy::write(const std::string& user_id, const std::string& json) {
  if (held_) return;
  next_ = {user_id, json, platform_.auth->generation()};
  if (!sending_) send_next();
}

void CloudCopy::send_next(bool again) {
  if (!next_ || held_) return;
  const Write write = *std::exchange(next_, std::nullopt);
  // A save made under a sign-in that has ended is not made under the next one, nor before its choice.
  if (!is_current(write.user_id, write.generation)) return;
  // Of another user's copy nothing is known, so whatever is there is news.
  if (seen_.user_id != write.user_id) {
    replacing_ = false;
    settle(write.user_id, {});
  }
  const std::string mine = stamp_of(write.json);
  remember(mine);  // It may well land even if its answer never comes.
  const auto unchanged = [accepted = seen_.stamps](const std::optional<std::string>& now) {
    return std::ranges::count(accepted, stamp_of(now)) > 0;
  };
  sending_ = Seen{write.user_id, {mine}};
  platform_.database->replace("users/" + write.user_id, write.json, unchanged,
                              [this, write, mine, again](const Node& node) {
                                const std::string& user_id = write.user_id;
                                sending_.reset();
                                // An account that has been signed out meanwhile is another device's matter now, even
                                // once it is signed in again.
                                if (!is_current(user_id, write.generation)) return send_next();
                                if (node.error == Database::kTooLarge && !again) {
                                  log_warning("The cloud copy is too large to be read; this device's save replaces it");
                                  replacing_ = true;
                                  remember(too_large_stamp());
                                  keep();
                                  if (!next_) next_ = write;
                                  return send_next(true);
                                }
                                // Between the check and the write, one of this device's own writes landed late.
                                if (node.error == Database::kChanged && !again && is_own(node.value)) {
                                  if (!next_) next_ = write;
                                  return send_next(true);
                                }
                                if (node.error == Database::kChanged) {
                                  log_warning("The cloud copy has changed since this device saw it");
                                  replacing_ = false;
                                  next_.reset();
                                  held_ = Seen{user_id, {stamp_of(node.value)}};
                                  return on_changed(node.value);
                                }
                                if (node.ok()) {
                                  // Another copy too large to be read is news again.
                                  std::erase(seen_.stamps, too_large_stamp());
                                  // Earlier writes whose answers did not come may still land, and are still ours.
                                  remember(mine);
                                  remember(stamp_of(node.value));
                                  if (std::exchange(replacing_, false)) {
                                    keep();
                                    on_replaced();
                                  }
                                } else {
                                  log_warning("Cloud write failed: " + node.error);
                                }
                                send_next();
                              });
}

bool CloudCopy::is_own(const std::optional<std::string>& copy) const {
  return std::ranges::count(seen_.stamps, stamp_of(copy)) > 0;
}

void CloudCopy::settle(const std::string& user_id, std::vector<std::string> stamps) {
  // Every earlier write of this device may still land, whatever its answer said and however often the same account
  // has signed out and in since, and what it holds is older than what the device holds now. The copy seen before them
  // may be another device's, and one too large to be read is news unless it has just been seen.
  if (seen_.user_id == user_id && !seen_.stamps.empty()) {
    const std::string too_large = too_large_stamp();
    std::copy_if(seen_.stamps.begin() + 1, seen_.stamps.end(), std::back_inserter(stamps),
                 [&](const std::string& own) { return own != too_large; });
  }
  std::vector<std::string> kept;
  for (std::string& stamp : stamps) {
    if (std::ranges::count(kept, stamp) == 0) kept.push_back(std::move(stamp));
  }
  // The oldest writes go first.
  if (kept.size() > kMostStamps) kept.erase(kept.begin() + 1, kept.begin() + 1 + (kept.size() - kMostStamps));
  seen_ = {user_id, std::move(kept)};
  keep();
}

void CloudCopy::remember(const std::string& stamp) {
  if (std::ranges::count(seen_.stamps, stamp) > 0) return;
  seen_.stamps.push_back(stamp);
  if (seen_.stamps.size() > kMostStamps) seen_.stamps.erase(seen_.stamps.begin() + 1);
  keep();
}

void CloudCopy::keep() {
  platform_.store.save(kSeenKey,
                       Sorted{{"user_id", seen_.user_id}, {"stamps", seen_.stamps}, {"replacing", replacing_}}.dump());
}

}  // namespace dz
