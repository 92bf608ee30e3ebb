#pragma once

#include "engine/scene/node.h"

namespace dz {

struct Context;
class TalvornManager;

/// Signing in, the cloud copy of the save, and the choice between the two copies.
class Accounts : public Component {
 public:
  Accounts(Node& node, TalvornManager& lobby);
  ~Accounts() override;

  /// Saves on the device and, when signed in, in the cloud.
  void save_data_server();
  void save_data_server_only();

  /// Ignored while another attempt is under way.
  void google_login();
  void apple_login();
  void logout();

  /// The two answers when the account has a save already: keep the device's, or take the cloud's.
  void device_data_active();
  void server_data_active();

  void show_delete_account_panel();
  void hide_delete_account_panel();
  void delete_account_yes();

  /// The cover that blocks the game while it waits for the cloud.
  void show_loading_cloud_panel(bool shown);
  /// Back in the lobby: asks now for the choice between two saves that came while a run was being played, or tells of
  /// a cloud copy that could not be read.
  void offer_waiting_choice();

 private:
  struct View;

  bool begin_login();
  void loginSuccess();
  void loaded_server_data(bool m_exist_flag);
  void show_choice();
  void inLoginingEnd();
  /// The cover's cancel button: ends a sign-in at any step, or a deletion's wait for the browser.
  void cancel_cover();

  TalvornManager& lobby_;
  Context& game_;
  std::unique_ptr<View> view_;
  bool inLogining = false;
  /// A cloud copy waits for the choice until the run that was being played when it came is over.
  bool choice_waits_ = false;
  /// What to tell of the cloud copy, once the player is in the lobby.
  std::string notice_waits_;
};

}  // namespace dz
