#pragma once

#include "lobby/equipment/item_slot.h"

namespace dz {

struct Context;
class TalvornManager;

/// The roulette that gives a chipset its one extra option.
class ModPanel : public Component {
 public:
  ModPanel(Node& node, TalvornManager& lobby);

  void show_chipset_mod_panel(Item chipset);

 private:
  void build_reroll_area(Widget& parent);
  void refresh_chipset_mod_panel();
  void hide_chipset_mod_panel();
  void show_chipset_mod_option_list_panel();
  void new_mod_event();
  Routine new_mod_event_co();
  void apply_mod_new_option();
  void use_mod_current_option();

  TalvornManager& lobby_;
  Context& game_;
  Item chipset_;
  /// Drawn and paid for, but not yet taken or turned down.
  int new_mod_opt = kNone;
  /// From the payment until `blockPanel` is up.
  bool mod_ing = false;

  skin::Popup popup_;
  skin::Popup option_list_;
  Box& blockPanel;
  ItemSlot slot_;
  Flourish effect_;
  Label* name_;
  Label* current_;
  Label* new_;
  Image* spotlight_;
  Box* reroll_area_;
  skin::Chip germanium_, carbon_;
  skin::PriceButton reroll_;
  Box* choice_;
};

}  // namespace dz
