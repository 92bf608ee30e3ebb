#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace dz {

/// A hosted backend on loopback, for one account: the identity provider, the accounts, the database with its access
/// rule and its habit of altering what it stores, the remote values and the time. Any of them can be made to fail.
/// The database can also be a real one that it stands in front of, still able to fail on the way.
class FakeBackend {
 public:
  /// `hanging` holds a request until the fault changes, and then fails it; `held` then answers it as if it had just
  /// come; `lost` does what it asks at once, holds the answer, and then cuts the connection. `refused` cuts the
  /// connection before any answer, and for the prefix "/" stops listening altogether. `error_page` answers as a proxy
  /// may: status 502, and a page longer than any answer that the game takes in; `portal_page` the same with status 200,
  /// as a portal that stands in for every site may.
  enum class Fault {
    none,
    refused,
    unauthorized,
    server_error,
    hanging,
    held,
    truncated,
    garbage,
    lost,
    error_page,
    portal_page
  };
  static constexpr int kEvery = -1;

  static constexpr char kUserId[] = "alice";
  /// Every token that it hands out contains this.
  static constexpr char kTokenMark[] = "SECRET";

  /// A request that reached it, with the version tag that a conditional write was made on, if any.
  struct Sent {
    std::string method, path, if_match;
  };

  FakeBackend();
  ~FakeBackend();

  Settings settings() const;
  /// Requests whose path begins with `prefix` meet the fault; a prefix such as "GET /db/users" also names the method.
  /// Only the first `times` of them do; the others pass.
  void inject(Fault fault, const std::string& prefix = "/", int times = kEvery);
  /// How many requests a `hanging` or `held` fault is holding.
  int holding() const;
  /// Whether the account exists: from the first sign-in to its deletion, and again from the next sign-in.
  bool has_account() const;
  /// Makes the tokens handed out so far worthless, as time would.
  void expire_tokens();
  /// Lets any token write any node, for tests whose accounts come from another server.
  void trust_everyone();
  /// Passes the database's requests, faults aside, to a server of the same protocol at `url`, which then applies its
  /// own rules. `node` and `set_node` go there too.
  void forward_database(const std::string& url);

  /// The JSON text of a node, or of a place inside one, such as "users/alice/ruby"; "null" when there is none.
  std::string node(const std::string& path) const;
  /// The version tag that it gives for a node now.
  std::string tag(const std::string& path) const;
  /// Every request so far, in the order they came.
  std::vector<Sent> sent() const;
  void set_node(const std::string& path, const std::string& json);
  /// The next read of `path` that asks for its version tag, as the check before a write does, is answered, and then
  /// another device writes `json` there.
  void change_after_next_read(const std::string& path, const std::string& json);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace dz
