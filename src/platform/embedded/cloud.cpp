/*
 * Serves the database, the remote configuration and the network time from this machine. Database
 * reads look in the table first and fall back on a computed season, which is never written back.
 * Writes touch the table inside the call, and only their completion is posted for later. The
 * configuration and the time are read from the settings and the device for each fetch.
 */
#include <charconv>

#include "engine/text/format.h"
#include "platform/embedded/embedded.h"

namespace dz {
namespace {

/// One boss from each third of the twenty stages, which rise in difficulty. Every target changes every week, and the
/// same three meet again only after 42 weeks.
std::optional<std::string> derived_season(std::string_view path) {
  constexpr std::string_view kBranch = "season/";
  if (!path.starts_with(kBranch)) return {};
  int season = -1;
  const char* end = path.data() + path.size();
  // The number must fill the rest of the path, so "season/12x" is refused. For "season/" or a
  // number too large for an int, `season` keeps its -1 and is refused as well.
  if (std::from_chars(path.data() + kBranch.size(), end, season).ptr != end || season < 0) return {};
  // The ranges are 0 to 6, 7 to 13 and 14 to 19. Season 10 gives 3, then 7 + 3 * 3 % 7 = 9, then
  // 14 + 4 = 18.
  return format(R"({{"season":{0},"target":[{1},{2},{3}]}})", season, season % 7, 7 + season % 7 * 3 % 7,
                14 + season % 6);
}

class LocalDatabase : public Database {
 public:
  LocalDatabase(Network& network, TextTable& table) : network_(network), table_(table) {}

  void get(const std::string& path, Reply<std::optional<std::string>> reply) override {
    network_.answer(reply, [this, path] {
      const std::optional<std::string> stored = table_.get(path);
      return Result<std::optional<std::string>>{{}, stored ? stored : derived_season(path)};
    });
  }

  void set(const std::string& path, const std::string& json, Done done) override {
    // The connection is tested first, so an offline write leaves the table as it was and is
    // reported as failed.
    finish(network_.online && table_.put(path, json), done);
  }

  void remove(const std::string& path, Done done) override { finish(network_.online && table_.erase(path), done); }

  void replace(const std::string& path, const std::string& json, Check unchanged,
               Reply<std::optional<std::string>> reply) override {
    using Node = Result<std::optional<std::string>>;
    Node node;
    if (!network_.online) {
      node.error = "the database cannot be reached";
    } else if (node.value = table_.get(path); !unchanged(node.value)) {
      node.error = kChanged;
    } else if (table_.put(path, json)) {
      node.value = json;
    } else {
      // Replacing the whole result also clears the old text read above.
      node = {{"the database cannot be written"}};
    }
    network_.post([reply, node] { reply(node); });
  }

 private:
  /// Changes are made at once, so that one made in the game's last frame is not lost.
  void finish(bool changed, const Done& done) {
    network_.post([changed, done] { done({changed ? "" : "the database cannot be written"}); });
  }

  Network& network_;
  TextTable& table_;
};

class SettingsConfig : public RemoteConfig {
 public:
  SettingsConfig(Network& network, const RemoteValues& values) : network_(network), values_(values) {}

  void fetch(Reply<RemoteValues> reply) override {
    network_.answer(reply, [this] { return Result<RemoteValues>{{}, values_}; });
  }

 private:
  Network& network_;
  const RemoteValues& values_;
};

class DeviceTime : public NetworkTime {
 public:
  DeviceTime(Network& network, const Device& device) : network_(network), device_(device) {}

  void fetch(Reply<DateTime> reply) override {
    network_.answer(reply, [this] { return Result<DateTime>{{}, device_.utc_now()}; });
  }

 private:
  Network& network_;
  const Device& device_;
};

}  // namespace

// The services keep references to the network, the table, the settings' values and the device, so
// all of these must outlive them.
void embed_cloud(Platform& platform, Network& network, TextTable& table) {
  platform.database = std::make_unique<LocalDatabase>(network, table);
  platform.remote_config = std::make_unique<SettingsConfig>(network, platform.settings.remote_values);
  platform.network_time = std::make_unique<DeviceTime>(network, platform.device);
}

}  // namespace dz
