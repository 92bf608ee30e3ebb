#pragma once

#include "engine/scene/node.h"

namespace dz {

class TalvornManager;

/// Survival, the gem mine and the farming dungeon.
class SideModes : public Component {
 public:
  SideModes(Node& node, TalvornManager& lobby);
  ~SideModes() override;

  void show_survival_panel();
  void show_daily_gem_mine();
  void show_farming_dungeon_panel();
  void play_daily_gem_mine(int m_target);
  /// The half-second tick of the lobby.
  void tick();

 private:
  struct Panels;
  std::unique_ptr<Panels> panels_;
};

}  // namespace dz
