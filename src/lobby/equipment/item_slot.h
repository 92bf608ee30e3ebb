#pragma once

#include "lobby/equipment/item_rules.h"
#include "presentation/item_icons.h"

namespace dz {

/// Shows an item in `tile`, at the grade that the player has it.
void show_item(const ItemTile& tile, const DataManager& data, Item item);

/// An item's tile with its level, over a gauge of the copies that its next grade takes.
struct ItemSlot {
  Box* root;
  ItemTile tile;
  skin::Gauge copies;
  Image* ready_marker;
  Image* mod_marker;
  /// Shown in a slot that holds nothing.
  Image* empty_marker;

  /// Draws the item, or an empty slot for the id `kNone`. True when it has the copies for its next grade.
  bool refresh_icon_group(const DataManager& data, Item item) const;
  /// The same for an item that has been promised some of its copies and has `cnt` left.
  bool refresh_icon_group(const DataManager& data, Item item, int cnt) const;
};
ItemSlot item_slot(Widget& parent, float size = 128);

/// A slot that can be tapped.
struct SlotButton {
  Button* button;
  ItemSlot slot;
};
SlotButton slot_button(Widget& parent, std::string name, skin::Action action, float size);

/// A flash, a ring and a spray of stars from the centre of a widget.
class Flourish {
 public:
  Flourish() = default;
  Flourish(Widget& parent, float zoom);

  void play(Color color) const;
  /// Call before showing its panel anew, or it plays again.
  void stop() const;

 private:
  Node* node_ = nullptr;
};

}  // namespace dz
