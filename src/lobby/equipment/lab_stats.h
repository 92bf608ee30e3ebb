#pragma once

#include "data/ids.h"
#include "lobby/equipment/lab_stats_view.h"

namespace dz {

struct Context;
class TalvornManager;

/// The lab's first tab, where each paid upgrade raises the stat that a roulette stops on.
class LabStats : public Component {
 public:
  LabStats(Node& node, TalvornManager& lobby, Widget& parent);

  Widget& page() const { return *view_.root; }
  void refresh_stat_panel();

  /// Opens the note on a stat, or closes it when it is on that stat already.
  void show_stat_inform(int m_target);
  void hide_stat_inform();

  void stat_upgrade_event();
  void stat_hidden_open();
  void hide_spec_up_result_panel();

 private:
  Routine stat_gacha_play();
  void show_stat_up_result_panel(int m_target_stat_num);
  std::string describe(int stat) const;
  std::string value_text(int stat, int level) const;

  TalvornManager& lobby_;
  Context& game_;
  LabStatsView view_;
  int before_stat_inform = kNone;
};

}  // namespace dz
