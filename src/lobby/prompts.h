#pragma once

#include "presentation/skin.h"

namespace dz {

struct Context;
class TalvornManager;

/// The popups with which the lobby asks or advises the player.
class Prompts {
 public:
  explicit Prompts(TalvornManager& lobby);

  void showLoadConfirmPanel();
  /// It cannot be closed.
  void show_install_latest_version_popup();
  void show_quit_panel();
  void hide_quit_panel() { quit_panel_.hide(); }
  /// Whether the question was shown.
  bool close_quit_panel();
  void show_dazevez_more_strong_panel();

  /// Starts the beginner quests and shows their guide; true only the first time for a record.
  bool begin_novice_quests();
  void hide_novice_guide_panel() { novice_guide_panel_->hide(); }

 private:
  void build_load_confirm();
  void build_install_latest();
  void build_quit();
  void build_more_strong();
  void build_novice_guide();

  void loadConfirmYes();
  void loadConfirmNo();
  void novice_first_guide_btn_event();

  TalvornManager& lobby_;
  Context& game_;
  skin::Popup loadconfirmPanel_;
  Label* stored_run_;
  skin::Popup install_latest_version_popup_;
  skin::Popup quit_panel_;
  skin::Popup dazevez_more_strong_panel_;
  Box* novice_guide_panel_;
};

}  // namespace dz
