#pragma once

#include <string>

namespace dz {

/// How the lobby is reached again.
enum class LobbyReturn { plain = 0, game_over = 1, clear = 2 };

/// What a first clear has opened and the lobby has yet to announce; -1 for nothing.
struct NoticeMarkers {
  int new_chapter = -1;
  int new_epic = -1;
  int new_chipset = -1;
  int new_drone = -1;
  int new_content = -1;
};

/// The boss challenge that is being played: an entry of the save's `seasonList`, and a tier of it.
struct ChallengeChoice {
  int current_season_index = 0;
  int current_bc_index = 0;
};

/// What the battle needs of the lobby.
class LobbyLink {
 public:
  NoticeMarkers notices;
  ChallengeChoice challenge;

  virtual void show_alert(const std::string& m_msg) = 0;
  /// The toast and the title banner over the battle.
  virtual void show_alert_play(const std::string& m_msg) = 0;
  virtual void show_title_play() = 0;

  /// Neither checks the funds nor saves.
  virtual void change_ruby(int m_amount) = 0;
  virtual void change_datachip(int m_amount) = 0;
  /// Saves on the device and, when signed in, in the cloud.
  virtual void save_data_server() = 0;

  /// Starts a new day's counts when one is due and the network's clock is trusted; refreshes the dots of the rewards.
  virtual void check_reward_getable_alert() = 0;

  virtual void show_main_panel(LobbyReturn m_in_state) = 0;
  virtual void show_boss_chalenge() = 0;
  virtual void refreshNoviceQeust() = 0;
  /// Opens the detail of a chipset of the run, over the pause panel.
  virtual void show_run_chipset_detail(int chipset_id) = 0;
  /// Draws and reveals the farming box; the reveal ends in `PlayManager::show_gameover_result`.
  virtual void gacha_farming_chipset() = 0;
  virtual void gacha_farming_drone() = 0;

 protected:
  ~LobbyLink() = default;
};

}  // namespace dz
