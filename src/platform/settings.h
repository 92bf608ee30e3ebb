#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/fields.h"

namespace dz {

enum class PlatformKind { desktop, android, ios };
enum class Backend { embedded, http };

/// Remote-configuration values: each key with its value as text.
struct RemoteValues {
  std::vector<std::pair<std::string, std::string>> entries;
};

/// Outbound links. One that is empty does not open.
struct Links {
  std::string community_board;
  std::string chat_invite;
  std::string chat_invite2;
  std::string store_page;
  std::string other_game_android;
  std::string other_game_ios;

  DZ_FIELDS(community_board, chat_invite, chat_invite2, store_page, other_game_android, other_game_ios)
};

struct AdSettings {
  std::string sdk_key;
  std::string rewarded_unit_id = "YOUR_AD_UNIT_ID";
  std::string interstitial_unit_id = "YOUR_AD_UNIT_ID";

  DZ_FIELDS(sdk_key, rewarded_unit_id, interstitial_unit_id)
};

/// What a deployment chooses. The defaults need no account, server or key.
struct Settings {
  /// Which platform's branches the game takes.
  PlatformKind platform = PlatformKind::desktop;
  /// A locale such as "ko" or "zh_TW", in place of the system's own.
  std::string system_language;
  Backend backend = Backend::embedded;
  /// What the embedded remote configuration answers.
  RemoteValues remote_values;
  Links links;
  AdSettings ads;
  std::string leaderboard_id;

  DZ_FIELDS(platform, system_language, backend, remote_values, links, ads, leaderboard_id)
};

/// Reads a JSON settings file; an empty `path` gives the defaults. Throws `ContentError` naming the file and the field
/// that is wrong or unknown.
Settings load_settings(const std::string& path);
/// The same for a text; `source` names it in errors.
Settings parse_settings(const std::string& text, const std::string& source);

}  // namespace dz
