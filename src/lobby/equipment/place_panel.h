#pragma once

#include "lobby/equipment/item_slot.h"

namespace dz {

struct Context;
class ItemPage;

/// Dims a page but for one item of its list and the slots of the loadout that the item may take.
class PlacePanel : public Component {
 public:
  PlacePanel(Node& node, Context& game, ItemPage& page, ItemKind kind);

  void show(int id);
  /// Keeps each slot over the one on the page that it stands for.
  void late_update(float dt) override;

 private:
  void place(int m_slot);

  Context& game_;
  ItemPage& page_;
  Item item_;
  Box& root_;
  Label* hint_;
  std::vector<SlotButton> choices_;
  ItemSlot copy_;
  const ItemSlot* original_ = nullptr;
};

}  // namespace dz
