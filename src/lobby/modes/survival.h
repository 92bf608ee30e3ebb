/*
 * Declares the survival panel, which shares the daily bonus with the gem mine and holds its own
 * limit lines and leaderboard popup.
 */
#pragma once

#include "lobby/modes/daily_bonus.h"
#include "lobby/modes/mode_views.h"
#include "platform/engagement.h"

namespace dz {

/// The survival panel and its leaderboard.
class Survival {
 public:
  static constexpr int max_survival_cnt = 3;

  Survival(TalvornManager& lobby, DailyBonus& bonus);
  // The button callbacks and the leaderboard hook hold this, so the object must stay the only one.
  Survival(const Survival&) = delete;

  void show_survival_panel();
  void refresh_survival_panel();
  void hide_survival() { survival_panel.hide(); }
  bool shown() const { return survival_panel.active(); }
  void change_bg();
  void play_survival();
  void ShowLeaderboard();

 private:
  /// The chapter whose picture and ground the player has chosen.
  int chosen_chapter() const;
  void report_and_show_leaderboard();
  void present_leaderboard(const std::vector<Leaderboard::Entry>& entries);

  TalvornManager& lobby_;
  Context& game_;
  DailyBonus& bonus_;
  skin::Popup survival_panel;
  // The order matters: card_ needs the panel's body, and best_score_ is placed in the card's foot.
  ModeCard card_;
  DayLimit limit_;
  Label* best_score_;
  Button* start_ = nullptr;
  skin::Popup leaderboard_panel;
};

}  // namespace dz
