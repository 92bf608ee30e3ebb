#pragma once

#include "lobby/shop/goods_card.h"

namespace dz {

struct Context;
class TalvornManager;

/// Packs of datachips for rubies. They grow with the player's progress.
class DatachipShop {
 public:
  DatachipShop(TalvornManager& lobby, Widget& shelf);
  DatachipShop(const DatachipShop&) = delete;

  void refresh_datachip_shop();
  void purchase_chip_item(int m_target);

 private:
  int chip_item_value(int pack) const;
  void purchase_chip_complete(int m_target);

  TalvornManager& lobby_;
  Context& game_;
  std::vector<GoodsCard> chip_item_trs;
};

}  // namespace dz
