/*
 * Builds one card for each datachip pack, shows what it holds and costs, and swaps rubies for
 * chips when it is bought. The content of a pack is not stored: the label and the credit both ask
 * the same method, which derives it from the latest chapter. A tap checks the balance, and only
 * then are the charge, the credit, the save and the redraw of the whole shop run.
 */
#include "lobby/shop/datachip_shop.h"

#include "lobby/shop/shop_manager.h"
#include "lobby/talvorn_manager.h"
#include "texts/common.h"
#include "texts/shop.h"

namespace dz {
namespace {

constexpr int chip_item_price[] = {120, 550, 2000};
/// In units of about one lab upgrade at the player's progress, and never less than `kLeastUnit` each.
constexpr float chip_item_cnt[] = {1.5f, 8, 32};
constexpr int kLeastUnit = 2000;

}  // namespace

DatachipShop::DatachipShop(TalvornManager& lobby, Widget& shelf) : lobby_(lobby), game_(lobby.game) {
  skin::section(shelf, Text::shop_packs);
  Box& line = skin::grid(shelf, count_of(chip_item_price));
  for (int pack = 0; pack < count_of(chip_item_price); ++pack) {
    chip_item_trs.push_back(goods_card(line, Text::shop_pack_names + pack, skin::control("purchase_chip_item", pack),
                                       [this, pack] { purchase_chip_item(pack); }));
    chip_item_trs.back().icon->set_sprite("pack_datachip_", pack);
  }
}

int DatachipShop::chip_item_value(int pack) const {
  const std::vector<int>& prices = game_.rules().stat_upgrade_prices;
  // Chapter 3 reads entry 3 * 4 + 7 = 19. Beyond the end of the table the last price holds.
  const int upgrade = std::min(game_.data.get_latest_opened_chapter() * 4 + 7, count_of(prices) - 1);
  // An upgrade price of 5000 gives packs of 7500, 40000 and 160000. A price of 1200 is raised to
  // 2000 first and gives 3000, 16000 and 64000.
  return to_int(chip_item_cnt[pack] * static_cast<float>(std::max(prices[upgrade], kLeastUnit)));
}

void DatachipShop::refresh_datachip_shop() {
  for (int pack = 0; pack < count_of(chip_item_trs); ++pack) {
    const int price = chip_item_price[pack];
    chip_item_trs[pack].amount->set_text(format("x{0}", chip_item_value(pack)));
    chip_item_trs[pack].buy.set(game_.number(price, "N0"), game_.save().ruby >= price);
  }
}

void DatachipShop::purchase_chip_item(int m_target) {
  if (game_.save().ruby < chip_item_price[m_target]) return lobby_.show_alert(game_.text(Text::not_enough_rubies));
  purchase_chip_complete(m_target);
}

// Does not check the balance itself, so it must be reached through `purchase_chip_item`.
void DatachipShop::purchase_chip_complete(int m_target) {
  lobby_.change_ruby(-chip_item_price[m_target]);
  lobby_.change_datachip(chip_item_value(m_target));
  game_.data.savePlayerData();
  lobby_.shop().refresh_shop();
  lobby_.show_alert(game_.text(Text::shop_purchased));
}

}  // namespace dz
