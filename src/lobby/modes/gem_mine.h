#pragma once

#include "lobby/modes/daily_bonus.h"
#include "lobby/modes/mode_views.h"

namespace dz {

/// The gem-mine panel. A run counts against the day's limit only when its result is claimed.
class GemMine {
 public:
  static constexpr int max_daily_gem_cnt = 8;

  GemMine(TalvornManager& lobby, DailyBonus& bonus);
  GemMine(const GemMine&) = delete;

  void show_daily_gem_mine();
  void refresh_daily_gem_mine();
  void hide_daily_gem_mine() { daily_gem_mine_panel.hide(); }
  bool shown() const { return daily_gem_mine_panel.active(); }
  void play_daily_gem_mine(int m_target);

 private:
  /// Says why when there is none.
  bool run_left_today();

  TalvornManager& lobby_;
  Context& game_;
  DailyBonus& bonus_;
  skin::Popup daily_gem_mine_panel;
  DayLimit limit_;
  std::vector<LevelRow> daily_gem_mine_list_tr;
};

}  // namespace dz
