#pragma once

#include "presentation/skin.h"

namespace dz {

class LabBodies;
class LabStats;
class TalvornManager;

/// The lab page: stats and robot bodies.
class Lab : public Component {
 public:
  Lab(Node& node, TalvornManager& lobby);

  /// The next body that can be built, or -1; `refresh_hardware` works it out.
  int available_next_dazevez = -1;

  /// 0 for the stats, 1 for the bodies.
  void lab_tab_event(int m_target);
  void hide_stat_inform();
  void refresh_hardware();

 private:
  void refresh_lab_panel();

  TalvornManager& lobby_;
  Box& page_;
  skin::Tabs lab_tab_trs;
  Image& bodies_lock_;
  Image& bodies_dot_;
  LabStats& stats_;
  LabBodies& bodies_;
  int current_lab_tab = 0;
};

}  // namespace dz
