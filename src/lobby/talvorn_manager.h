#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "battle/lobby_link.h"
#include "services/context.h"

namespace dz {

class Accounts;
struct Backdrop;
class BossChallenge;
class ChapterPanel;
class Energy;
class EpicQuest;
class Equipment;
class Lab;
class MainPanel;
class Notices;
class NoviceQuest;
class PlayManager;
class Prompts;
class Rewards;
class SettingsPanel;
class ShopManager;
class SideModes;

/// The pages of the main panel. The first five have a button on the bottom bar, and the settings on the top bar.
namespace Tab {
inline constexpr int kShop = 0;
inline constexpr int kLab = 1;
inline constexpr int kChapters = 2;
inline constexpr int kChipsets = 3;
inline constexpr int kDrones = 4;
inline constexpr int kSettings = 5;
inline constexpr int kHChipsets = 6;
inline constexpr int kPets = 7;
inline constexpr int kCount = 8;
}  // namespace Tab

/// What the lobby needs of the story.
struct StoryHooks {
  std::function<void()> show_intro = [] {};
  std::function<void()> init_tutorial = [] {};
  std::function<void()> show_ending = [] {};
};

/// Starts the game and owns the lobby's screens and the battle manager. The screens reach one another through it,
/// but not from their constructors.
class TalvornManager final : public Component, public LobbyLink {
 public:
  TalvornManager(Node& node, Context& context);
  ~TalvornManager() override;

  Context& game;
  StoryHooks story;

  PlayManager& battle() const;
  MainPanel& main_panel() const;
  ChapterPanel& chapters() const;
  Energy& energy() const;
  Notices& announcements() const;
  Prompts& prompts() const;
  Rewards& rewards() const;
  NoviceQuest& novice_quest() const;
  EpicQuest& epic_quest() const;
  SideModes& side_modes() const;
  BossChallenge& boss_challenge() const;
  SettingsPanel& settings() const;
  Accounts& accounts() const;
  Equipment& equipment() const;
  Lab& lab() const;
  ShopManager& shop() const;

  // The main panel

  /// The area of one page between the top bar and the bottom bar, for its screen to fill.
  Widget& main_panel_trs(int tab) const;
  void bot_btn_event(int m_target);
  void show_main_panel(LobbyReturn m_in_state) override;
  void check_reward_getable_alert() override;
  /// The bars and the pages, without the backdrop: what a full-screen reveal hides while it is open.
  Widget& mainPanel() const;
  /// Hides the backdrop too.
  void hide_main_panel();
  /// The black behind the lobby and the story; returning to the lobby hides it.
  void show_black_panel(bool shown);

  // Messages

  void show_alert(const std::string& m_msg) override;
  /// The text of the alert popup while it is shown.
  std::optional<std::string> shown_alert() const;
  void show_info(const std::string& m_title, const std::string& m_content);
  void show_alert_play(const std::string& m_msg) override;
  void show_title_play() override;

  // The player's stock. None of these checks the funds or saves.

  void change_ruby(int m_amount) override;
  void change_datachip(int m_amount) override;
  void change_battery(int m_amount);
  void get_reward(IdAmount m_reward);
  void refresh_top_bar();
  /// True when there is that much energy; otherwise says so and offers a refill.
  bool has_energy_for(int cost);
  /// The grant of the free refill.
  void charge_ads_complete();

  // Runs

  /// Hides the lobby too, so a run must follow.
  void selectchapter(int m_target);
  /// Starts the selected chapter or epic chapter, or the tutorial while that is unfinished.
  void playGame();
  /// The same, once the energy has been spent.
  void start_chapter();
  /// The player chose to resume the stored run.
  bool load_confirm_flag = false;
  /// The last steps of every mode's start, once the save's `play_type` is set and the run is paid for: confines the
  /// camera, shows the battle on `backdrop`, hides the lobby, starts the run and its music.
  void start_run(const Backdrop& backdrop, int battle_track, bool resume);

  // The record

  void save_data_server() override;
  /// Brings an older or foreign record up to date.
  void setting_data();
  /// When `saved_version` is newer than this build, shows the popup that stops the game and returns false.
  bool pass_version_gate(const std::string& saved_version);
  void refresh_sound_bgm();

  /// The app goes to the background, or returns from it.
  void on_application_pause(bool paused);
  void quit_yes_btn();

  void show_boss_chalenge() override;
  void refreshNoviceQeust() override;
  void show_run_chipset_detail(int chipset_id) override;
  void gacha_farming_chipset() override;
  void gacha_farming_drone() override;

  void update(float dt) override;

 private:
  struct Parts;

  Routine UpdateCo();
  void press_back_in_lobby();
  void show_battle(const Backdrop& backdrop);

  std::unique_ptr<Parts> parts_;
};

}  // namespace dz
