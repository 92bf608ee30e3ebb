#pragma once

#include "lobby/shop/goods_card.h"

namespace dz {

class Boxes;
struct Context;
struct DailyShopItemData;
class TalvornManager;

/// Free rubies and two offers, each to be taken once a day.
class DailyShop {
 public:
  DailyShop(TalvornManager& lobby, Boxes& boxes, Widget& shelf);
  DailyShop(const DailyShop&) = delete;

  /// While the network's clock is untrusted the offers can be seen, but not taken.
  void refresh_daily_shop();
  /// Redraws the offers when the clock has been trusted or lost since they were drawn.
  void follow_clock();
  void get_daily_shop(int m_index);
  /// The grant of the free slot.
  void complete_ruby_ads();

 private:
  struct Slot {
    GoodsCard card;
    Label* discount;
    Box* sold;
    Label* sold_name;
  };

  const DailyShopItemData& offer(int slot) const;
  void show_offer(int slot);

  TalvornManager& lobby_;
  Context& game_;
  Boxes& boxes_;
  std::vector<Slot> daily_shop_item_group_tr;
  Image* free_dot_ = nullptr;
  bool drawn_trusted_ = false;
};

}  // namespace dz
