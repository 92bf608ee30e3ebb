#pragma once

#include "presentation/skin.h"
#include "services/context.h"

namespace dz {

class PlayManager;

/// Fills a column with what a farming run has collected: two kinds of chipset and one of drone at most.
void SetCurrentFarmingItem(Widget& m_target_tr, const Context& game, const Player1Data& run);

/// The farming dungeon's list of drops, and the box that ends it.
class FarmingPanels {
 public:
  FarmingPanels(Widget& parent, PlayManager& play);

  void show_farming_item_popup();
  void hide_farming_item_popup();
  bool list_shown() const { return farming_item_popup.active(); }

  void show_farming_reward_panel(bool m_chipset_flag);
  /// Opens the box, once.
  void get_farming_reward_complete();
  void get_farming_reward_ads();
  /// Leaves the box behind.
  void hide_farming_reward_popup();

  void hide();

 private:
  PlayManager& play_;
  skin::Popup farming_item_popup;
  skin::Popup farming_reward_panel;
  Box& farming_reward_black_panel;
  Image* box_;
  bool farming_gacha_chipset_flag = false;
};

}  // namespace dz
