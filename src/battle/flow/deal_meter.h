#pragma once

#include <vector>

#include "presentation/skin.h"
#include "services/context.h"

namespace dz {

/// What one chipset has done in a run.
struct DealItem {
  DealItem(int m_c_id, int m_dmg, float m_time);

  int chipset_id;
  int dps;
  /// Its share of all damage, from 0 to 1.
  float d_per = 0;
  int dmg;
  /// Seconds active.
  float time;
};

/// A row for each chipset that has dealt damage, the largest share first.
std::vector<DealItem> deal_items(const Player1Data& run);

/// The popup that lists them.
class DealPanel {
 public:
  DealPanel(Widget& parent, Context& game);

  void show_deal_panel(const Player1Data& run);
  bool shown() const { return deal_panel.active(); }
  void hide() { deal_panel.hide(); }

 private:
  void add_row(const DealItem& item);

  Context& game_;
  skin::Popup deal_panel;
};

}  // namespace dz
