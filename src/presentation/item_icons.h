#pragma once

#include "presentation/skin.h"

namespace dz {

/// Each shows an item's picture in `icon`. The icon's first child, if it has one, is a glint that only a few chipsets
/// wear.
void setting_chipset_icon(Image& icon, int m_chipset);
void setting_drone_icon(Image& icon, int m_drone);
void setting_pet_icon(Image& icon, int m_pet);

/// An item in its frame, as every list shows it. `note` is left to the caller.
struct ItemTile : skin::Item {
  /// As the player has it: in the frame of its grade, with the shine of its mod. One not owned looks like grade 0.
  void show_chipset(const DataManager& data, int id) const;
  void show_drone(const DataManager& data, int id) const;
  void show_pet(const DataManager& data, int id) const;

  /// At a grade of the caller's choosing, as for a draw or a preview.
  void show_chipset(const DataManager& data, int id, int grade, bool modded = false) const;
  void show_drone(int id, int grade) const;
  void show_pet(int id, int grade) const;

  void show_artifact(int id) const;
  /// An empty socket.
  void set_empty() const;
};

ItemTile item_tile(Widget& parent, float size = 128);

}  // namespace dz
