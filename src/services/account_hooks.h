#pragma once

#include <functional>
#include <string>

namespace dz {

/// The lobby's operations that signing in and deleting an account call.
struct AccountHooks {
  /// A sign-in attempt reaches exactly one of these two; `inLoginingEnd` also follows a failed read of the cloud copy.
  std::function<void()> loginSuccess = [] {};
  std::function<void()> inLoginingEnd = [] {};
  /// The signed-in user has changed. Also called once at start-up, possibly before the save record is loaded.
  std::function<void()> refresh_config_panel = [] {};
  std::function<void(const std::string&)> show_alert = [](const std::string&) {};
  /// Every deletion, however it goes, ends with this.
  std::function<void()> hide_loading_cloud_panel = [] {};
  std::function<void()> hide_delete_account_panel = [] {};
  std::function<void()> quit_yes_btn = [] {};
};

}  // namespace dz
