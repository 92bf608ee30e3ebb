#pragma once

#include "lobby/equipment/item_slot.h"

namespace dz {

struct Context;
class Equipment;
class TalvornManager;

/// The page of one kind of equipment: the selected loadout over the list of what else is owned, or in extraction mode
/// the items chosen over all that could be.
class ItemPage {
 public:
  static constexpr float kListSlotSize = 118;

  ItemPage(TalvornManager& lobby, Equipment& equipment, ItemKind kind);
  ItemPage(const ItemPage&) = delete;

  /// The ids chosen for extraction; one may stand more than once.
  std::vector<int> placed_forge;

  /// Leaves extraction mode and redraws.
  void open();
  void refresh();
  void scroll_to_top() { ready_scroll_->scroll_to_top(); }

  const std::vector<SlotButton>& placed_slots() const { return placed_trs; }
  /// Scrolls to the item's slot in the list, and returns it; null if it is not listed.
  const ItemSlot* reveal(int id);

 private:
  void build_kind_tabs(Widget& parent);
  void build_loadout_tabs(Widget& parent);
  void build_loadout(Widget& parent);
  void build_pet_corner(Widget& parent);
  void build_extractor(Widget& parent);
  void build_ready_list(Widget& parent);

  void refresh_markers();
  void refresh_loadout();
  void refresh_extractor();
  void refresh_ready_list();

  void select_placed_tab(int m_target);
  void select_ready_tab(int m_target);
  void show_forge_popup();
  void on_click_placed(int m_target);
  void on_click_ready(int m_target);

  TalvornManager& lobby_;
  Context& game_;
  Equipment& equipment_;
  const ItemKind kind_;
  bool forge_flag = false;
  /// The list as last drawn, which the slots' numbers index.
  std::vector<SavedItem> main_ready;

  Image* sibling_lock_ = nullptr;
  skin::Tabs placed_tabs_{};
  Box* loadout_ = nullptr;
  std::vector<SlotButton> placed_trs;
  Image* guide_ = nullptr;
  Label* pet_name_ = nullptr;
  Label* pet_content_ = nullptr;

  Box* extractor_ = nullptr;
  std::vector<ItemTile> chosen_tiles_;
  skin::Chip germanium_{};
  skin::Chip carbon_{};
  Button* extract_ = nullptr;

  skin::Tabs ready_tabs_{};
  Label* ready_title_ = nullptr;
  Label* empty_hint_ = nullptr;
  ScrollList* ready_scroll_ = nullptr;
  std::vector<SlotButton> ready_trs;
};

}  // namespace dz
