/*
 * Joins the parts of the shop behind one component: it builds them on a shared scrolling shelf and
 * passes calls from the lobby to the part concerned. The parts call back through the lobby after a
 * purchase, so that one refresh brings every price and balance on the page up to date.
 */
#include "lobby/shop/shop_manager.h"

#include "lobby/rewards.h"
#include "lobby/shop/boxes.h"
#include "lobby/shop/daily_shop.h"
#include "lobby/shop/datachip_shop.h"
#include "lobby/shop/growth_fund.h"
#include "lobby/shop/pet_shop.h"
#include "lobby/talvorn_manager.h"

namespace dz {

/// In the order in which they stand on the page.
struct ShopManager::Parts {
  explicit Parts(TalvornManager& owner) : lobby(owner) {}

  // Members are built in this order, and it must hold: the shelf comes before the parts that fill
  // it, and the boxes before the daily shop, which keeps a reference to them.
  TalvornManager& lobby;
  ScrollList& shelf =
      skin::scroll(lobby.main_panel_trs(Tab::kShop), 14).at(kCentre).fill().pad(20, 10, 20, 24).gravity(kTop);
  Boxes boxes{lobby, shelf};
  DailyShop daily{lobby, boxes, shelf};
  DatachipShop datachips{lobby, shelf};
  PetShop pets{lobby, shelf};
  GrowthFund growth_fund{lobby};
};

ShopManager::ShopManager(Node& node, TalvornManager& lobby) : Component(node), parts_(std::make_unique<Parts>(lobby)) {}

// Defined here, where `Parts` is complete, as `unique_ptr` needs to delete it.
ShopManager::~ShopManager() = default;

void ShopManager::refresh_shop() {
  parts_->boxes.refresh();
  parts_->daily.refresh_daily_shop();
  parts_->datachips.refresh_datachip_shop();
  parts_->pets.refresh_entrance();
}

void ShopManager::tick() {
  // The daily reset redraws the page when it finds a new day.
  if (!parts_->shelf.node().active_in_hierarchy()) return;
  parts_->lobby.rewards().check_reward_getable_alert();
  // Covers a clock that is trusted or lost without a new day being found.
  parts_->daily.follow_clock();
}

void ShopManager::show_growth_fund_panel(int m_target) { parts_->growth_fund.show_growth_fund_panel(m_target); }

void ShopManager::show_pet_shop_panel() { parts_->pets.show_pet_shop_panel(); }

void ShopManager::complete_ruby_ads() { parts_->daily.complete_ruby_ads(); }

void ShopManager::gacha_farming_chipset() { parts_->boxes.open(BoxKind::farming_chipset); }

void ShopManager::gacha_farming_drone() { parts_->boxes.open(BoxKind::farming_drone); }

bool ShopManager::close_gacha() { return parts_->boxes.reveal().close(); }

}  // namespace dz
