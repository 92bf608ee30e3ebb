/*
 * Declares the farming panel, whose two popups are built once and then shown, refreshed and hidden
 * as needed.
 */
#pragma once

#include "lobby/modes/mode_views.h"

namespace dz {

class TalvornManager;

/// The farming-dungeon panel, and the list of what each level drops.
class FarmingDungeon {
 public:
  explicit FarmingDungeon(TalvornManager& lobby);
  // The buttons' callbacks hold this, so a copy would share widgets that still call the first
  // object.
  FarmingDungeon(const FarmingDungeon&) = delete;

  void show_farming_dungeon_panel();
  void refresh_farming_dungeon_panel();
  bool shown() const { return farming_dungeon_panel.active(); }
  void play_farming_dungeon(int m_target);
  void show_getable_farming_dungeon(int m_target);

 private:
  void set_farming_list_item(int m_target, bool m_drone_flag);

  TalvornManager& lobby_;
  // Stands before the popups because their initialisers already use it, and members are built in
  // this order.
  Context& game_;
  skin::Popup farming_dungeon_panel;
  skin::Popup farming_list_panel;
  Label* farming_battery_text;
  std::vector<LevelRow> farming_dungeon_list_tr;
};

}  // namespace dz
