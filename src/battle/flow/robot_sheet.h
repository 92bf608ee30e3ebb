#pragma once

#include "presentation/skin.h"

namespace dz {

class PlayManager;

/// The robot's portrait, level and stats, on the pause panel.
class RobotSheet {
 public:
  RobotSheet(Widget& column, PlayManager& play);

  /// Fills it, on its first page.
  void refresh();
  /// 0 defence, 1 attack, 2 support.
  void player_stat_tab_event(int m_target);

 private:
  PlayManager& play_;
  Image* portrait_;
  Label* level_;
  skin::Gauge progress_;
  skin::Tabs stat_tab_imgs;
  Box* rows_;
};

}  // namespace dz
