#pragma once

#include "presentation/item_icons.h"

namespace dz {

struct Context;
class TalvornManager;

/// Pets, and copies of them, for onyx.
class PetShop {
 public:
  /// Adds its entrance to `shelf`.
  PetShop(TalvornManager& lobby, Widget& shelf);
  PetShop(const PetShop&) = delete;

  /// The entrance shows once pets are open.
  void refresh_entrance();
  void show_pet_shop_panel();
  /// Leads to the pet page.
  void hide_pet_shop_panel();
  void purchase_pet_onyx(int m_target);

 private:
  struct Row {
    ItemTile item;
    Label* gives;
    skin::PriceButton buy;
  };

  Row build_row(int pet);
  void refresh_pet_shop_panel();

  TalvornManager& lobby_;
  Context& game_;
  Button& entrance_;
  skin::Popup pet_shop_panel;
  skin::Chip onyx_;
  std::vector<Row> rows_;
};

}  // namespace dz
