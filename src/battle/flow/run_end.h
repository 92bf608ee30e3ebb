#pragma once

#include <optional>

#include "battle/flow/result_panel.h"
#include "battle/lobby_link.h"

namespace dz {

/// Every way in which a run ends, from the last blow to the lobby: the clears, death and the revive, the result with
/// its records and its payout, and giving up. What comes too late, when the run has ended otherwise, does nothing.
class RunEnd {
 public:
  RunEnd(Widget& parent, PlayManager& play);

  // Winning. A win that comes while the robot is down still counts.
  void boss_die();
  void bc_clear();
  void epic_clear();
  void gameclear_survival();

  // Losing
  void set_got_rd(int m_got_d, int m_got_r, int m_got_o);
  void gameover_event();
  void revive_event();
  void revive_btn_ads();
  void revive_btn_ruby();
  void retire_event();
  void hide_gameover_revive() { gameover_revive_panel.hide(); }
  void show_gameover_result();
  void quit_confirm_yes();

  /// The robot has taken the farming box, and the run brings in nothing more: what it brought is kept, and stored.
  void keep_haul();

  // Claiming
  void get_result_reward() { claim(1); }
  void get_result_reward2x() { claim(3); }
  void get_result_reward2x_ads();

  /// Takes the revive on offer, hurries a result or claims it; false when there is neither.
  bool press_back();
  void hide();

 private:
  /// Stops the fight and calls for the result after `delay`; false when the run can no longer be won. What the win
  /// earns is recorded at once, before the result tells of it, so that it outlasts the app being closed in between.
  bool win(float delay);
  void clear_monsters();
  void record_death();
  void note_haul();
  struct Haul {
    int datachip = 0;
    int ruby = 0;
    int onix = 0;
  };
  /// What the run pays at the plain rate, so far.
  Haul haul();
  /// Credits to the save, quietly, what the run has brought in since the last time, so that a result which is never
  /// claimed, because the app was closed, has still paid once. Counts the day's gem-mine play at the first.
  void bank();
  /// Takes back what was credited, for the claim to pay.
  void unbank();
  void show_gameclear_result();
  ResultReport start_result(ResultKind kind, Clip jingle);
  /// Grants what a chapter's first clear brings; tells whether the clear was one.
  bool record_first_clear();
  void record_clear_time();
  void record_best_wave(ResultReport& report);
  void record_best_score(ResultReport& report);
  void rank(ResultReport& report);
  void report_score();
  void claim(int factor);
  void hide_gameover_result();
  /// Survival and farming close this way too.
  void hide_gameclear_result();
  void return_to_lobby(LobbyReturn how);

  PlayManager& play_;
  Context& game_;
  skin::Popup gameover_revive_panel;
  Image* fallen_robot_;
  ResultPanel result_;
  int got_datachip = 0;
  int got_ruby = 0;
  int got_onix = 0;
  /// What has been credited since the run was won or its result opened.
  std::optional<Haul> banked_;
  /// The win opened the next chapter, which its result celebrates.
  bool first_clear_ = false;
};

}  // namespace dz
