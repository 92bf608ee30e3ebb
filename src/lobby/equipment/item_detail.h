#pragma once

#include <array>

#include "lobby/equipment/item_slot.h"

namespace dz {

struct Context;
class Equipment;
class TalvornManager;

/// The panel that describes one item and offers to place it, raise its grade and raise its level.
class ItemDetail {
 public:
  /// The panel for `ItemKind::chipset` serves hchipsets too.
  ItemDetail(TalvornManager& lobby, Equipment& equipment, ItemKind kind);
  ItemDetail(const ItemDetail&) = delete;

  /// With a run level it only describes a chipset as it is in the battle.
  void show(Item item, std::optional<int> run_level = {});
  /// Shows the last item again, as the lobby has it.
  void reopen();
  /// Tells whether it was open.
  bool close();

 private:
  struct OptionLine {
    Box* root;
    Image* mark;
    Label* text;
  };

  void build_summary(Widget& parent);
  void build_mod_area(Widget& parent);
  void build_actions(Widget& parent, ItemKind kind);

  void draw(std::optional<int> run_level);
  void draw_facts(const std::string& text);
  void draw_mod_area(bool in_battle);
  void draw_upgrade();
  void draw_enforce();

  void place();
  void upgrade();
  void enforce();
  /// Redraws whatever a new grade or level has changed.
  void show_growth();

  TalvornManager& lobby_;
  Context& game_;
  Equipment& equipment_;
  Item current_detail;

  skin::Popup popup_;
  ItemSlot slot_;
  Image* rays_;
  Flourish upgrade_effect_;
  Flourish level_effect_;
  Label* grade_;
  Label* level_;
  Label* content_;
  Box* facts_;
  std::array<OptionLine, kMaxGrade> options_;

  Box* mod_area_;
  Label* mod_;
  Button* mod_button_;

  Box* actions_;
  Label* fully_grown_;
  Button* place_;
  skin::PriceButton enforce_;
  Button* upgrade_;
  Box* materials_;
  skin::Chip germanium_, carbon_, onyx_;
};

}  // namespace dz
