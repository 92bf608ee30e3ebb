#pragma once

#include <optional>

#include "battle/flow/deal_meter.h"

namespace dz {

class PlayManager;

enum class ResultKind { clear, challenge_clear, game_over, challenge_game_over, survival, farming };

/// What a result tells. All of it is in the save record already: showing it changes nothing.
struct ResultReport {
  ResultKind kind = ResultKind::clear;
  int got_datachip = 0;
  int got_ruby = 0;
  int got_onix = 0;

  std::string title;
  int waves = 0;
  /// A first clear, a new best wave or a new best score.
  bool record = false;
  /// In percent, for the rank line.
  std::optional<float> players_beaten;
};

/// Reveals a result part by part, counts its rewards up, and ends with the claim buttons.
class ResultPanel {
 public:
  ResultPanel(Widget& parent, PlayManager& play);

  /// While set nothing waits. The end of the reveal sets it too.
  bool skip_motion = false;

  void show(ResultReport report);
  const ResultReport& report() const { return report_; }
  bool shown() const { return root_.active(); }
  /// Closes the damage meter; false when it was not open.
  bool hide_deal_panel();
  void hide();

 private:
  /// A part is null in a result that lacks it.
  struct View {
    Widget* emblem = nullptr;
    Widget* header = nullptr;
    /// The title with the waves, the time, the score or the drops.
    Widget* summary = nullptr;
    Label* counter = nullptr;
    Widget* record_mark = nullptr;
    /// The rank line, or the best score.
    Label* standing = nullptr;
    Widget* rewards = nullptr;
    Label* datachips = nullptr;
    Label* rubies = nullptr;
    Label* onyx = nullptr;
    Widget* claim_area = nullptr;
  };

  void build_header();
  void build_summary();
  void build_rewards();
  void build_claim_area();

  Routine reveal();
  // What each kind of result shows between its emblem and its rewards.
  Routine game_clear_result_motion();
  Routine game_clear_result_motion_bc();
  Routine game_result_motion();
  Routine game_result_motion_bc();
  Routine game_result_motion_survival();
  Routine game_result_motion_fd();

  /// Shows a part and waits; neither for a part that the result lacks.
  Routine show_part(Widget* part, float time);
  Routine count_waves();
  Routine count_rewards();
  Routine count_up(Label* label, int total, int step, std::function<std::string(int)> text);
  Routine frame_end();
  Routine wait(float time);

  PlayManager& play_;
  Box& root_;
  DealPanel deal_panel_;
  ResultReport report_;
  View view_;
};

}  // namespace dz
