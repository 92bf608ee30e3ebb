#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/completion.h"
#include "platform/date_time.h"
#include "platform/settings.h"

namespace dz {

/// The cloud's tree of JSON nodes, addressed by paths such as "users/abc". Requests act as the current user.
class Database {
 public:
  virtual ~Database() = default;

  /// What `get` and `replace` fail with when the node is too large to be read. No node's JSON text is this one, so
  /// `replace` also hands it to its check in place of such a node's text.
  static constexpr char kTooLarge[] = "the node is too large to be read";

  /// The node's JSON text; no text, which is not a failure, when there is no such node.
  virtual void get(const std::string& path, Reply<std::optional<std::string>> reply) = 0;
  /// Replaces the node. Writes to one path take effect in the order they were made.
  virtual void set(const std::string& path, const std::string& json, Done done) = 0;
  virtual void remove(const std::string& path, Done done) = 0;

  /// Tells from the node's JSON text, or no text for no node, whether it still holds what the caller expects. A node
  /// too large to be read is told of as `kTooLarge`.
  using Check = std::function<bool(const std::optional<std::string>&)>;
  /// What `replace` fails with when the node holds something else; the reply then gives what it holds.
  static constexpr char kChanged[] = "the node has changed";
  /// Replaces the node only while it passes `unchanged`, and gives its JSON text as the database then holds it. Where
  /// the database offers conditional writes, a change made by someone else between the check and the write is caught
  /// as well. A node too large to be read that does not pass fails with `kTooLarge`.
  virtual void replace(const std::string& path, const std::string& json, Check unchanged,
                       Reply<std::optional<std::string>> reply) = 0;
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  /// The values the backend sets, never from a cache.
  virtual void fetch(Reply<RemoteValues> reply) = 0;
};

class NetworkTime {
 public:
  virtual ~NetworkTime() = default;

  /// The current time in UTC.
  virtual void fetch(Reply<DateTime> reply) = 0;
};

}  // namespace dz
