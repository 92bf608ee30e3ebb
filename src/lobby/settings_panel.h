#pragma once

#include "engine/scene/node.h"

namespace dz {

struct Context;
struct SettingsView;
class TalvornManager;

/// The settings page. Each change is saved at once.
class SettingsPanel : public Component {
 public:
  SettingsPanel(Node& node, TalvornManager& lobby);
  ~SettingsPanel() override;

  void refresh_config_panel();
  void refresh_pad();

  void config_languageBtn();
  void language_set(int m_target);
  /// The Back key: closes the language panel if it is open, and tells whether it was.
  bool close_language_panel();

  void config_musicBtn();
  void config_soundBtn();
  void config_statusBtn();
  void config_vibrateBtn();
  void config_vpadBtn();

  void config_gdpr_option();
  void config_patch_btn();
  /// Opens the chat invite of the community banners.
  void discord_btn();
  /// The store's review prompt, and the store's page.
  void config_reviewBtn();
  void config_reviewBtn2();
  void copy_id();
  void show_ending();

 private:
  void refresh_account();
  void cycle_volume(bool& on, int& level);
  void switched();
  void open_link(const std::string& url);
  void ReqeustReviews();

  TalvornManager& lobby_;
  Context& game_;
  std::unique_ptr<SettingsView> view_;
  /// After an error it stays set, so that the store is not asked again in this launch.
  bool android_reviewing = false;
};

}  // namespace dz
