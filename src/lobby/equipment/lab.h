#pragma once

#include "engine/scene/node.h"

namespace dz {

class TalvornManager;

/// The lab page: stats and robot bodies.
class Lab : public Component {
 public:
  Lab(Node& node, TalvornManager& lobby);

  /// The next body that can be built, or -1; `refresh_hardware` works it out.
  int available_next_dazevez = -1;

  void lab_tab_event(int m_target);
  void hide_stat_inform();
  void refresh_hardware();
};

}  // namespace dz
