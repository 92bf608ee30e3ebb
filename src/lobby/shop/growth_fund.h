#pragma once

#include "presentation/skin.h"

namespace dz {

struct Context;
class TalvornManager;

/// Rubies for clearing chapters, in three tracks of steps.
class GrowthFund {
 public:
  explicit GrowthFund(TalvornManager& lobby);
  GrowthFund(const GrowthFund&) = delete;

  void show_growth_fund_panel(int m_target);
  /// Pays a step of the shown track, if it is reached and has not been paid.
  void get_growth_fund(int m_target);

 private:
  struct Row {
    Box* root;
    skin::Chip reward;
    Label* target;
    skin::Gauge progress;
    Button* claim;
    Box* claimed;
  };

  Row build_row(int step);
  void refresh_growth_fund_panel();

  TalvornManager& lobby_;
  Context& game_;
  skin::Popup growth_fund_panel;
  Label* total_ = nullptr;
  std::vector<Row> growth_fund_list_ptr;
  int current_growth_target = 0;
};

}  // namespace dz
