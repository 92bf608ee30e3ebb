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

/// The OAuth client with which players sign in to Google.
struct OAuthSettings {
  std::string client_id;
  /// Only for a desktop client, which its provider does not treat as confidential.
  std::string client_secret;
  /// On a phone the browser comes back to "<redirect_scheme>:/oauth2/google".
  std::string redirect_scheme;
  std::string authorization_url = "https://accounts.google.com/o/oauth2/v2/auth";
  std::string token_url = "https://oauth2.googleapis.com/token";

  DZ_FIELDS(client_id, client_secret, redirect_scheme, authorization_url, token_url)
};

/// The hosted backend; docs/deployment.md explains each field.
struct HttpSettings {
  std::string project_id;
  std::string app_id;
  std::string api_key;
  std::string database_url;
  std::string time_url;
  OAuthSettings google;
  std::string identity_url = "https://identitytoolkit.googleapis.com";
  std::string secure_token_url = "https://securetoken.googleapis.com";
  std::string installations_url = "https://firebaseinstallations.googleapis.com";
  std::string remote_config_url = "https://firebaseremoteconfig.googleapis.com";
  float timeout_seconds = 15;
  bool use_keyring = true;

  DZ_FIELDS(project_id, app_id, api_key, database_url, time_url, google, identity_url, secure_token_url,
            installations_url, remote_config_url, timeout_seconds, use_keyring)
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
  HttpSettings http;
  Links links;
  AdSettings ads;
  std::string leaderboard_id;

  DZ_FIELDS(platform, system_language, backend, remote_values, http, links, ads, leaderboard_id)
};

/// Reads a JSON settings file; an empty `path` gives the defaults. Throws `ContentError` naming the file and the field
/// that is wrong or unknown.
Settings load_settings(const std::string& path);
/// The same for a text; `source` names it in errors.
Settings parse_settings(const std::string& text, const std::string& source);

}  // namespace dz
