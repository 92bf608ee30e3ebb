#include "lobby/shop/shop_manager.h"

namespace dz {

ShopManager::ShopManager(Node& node, TalvornManager&) : Component(node) {}
void ShopManager::refresh_shop() {}
void ShopManager::show_growth_fund(int) {}
void ShopManager::show_pet_shop_panel() {}
void ShopManager::complete_ruby_ads() {}
void ShopManager::gacha_farming_chipset() {}
void ShopManager::gacha_farming_drone() {}
bool ShopManager::close_gacha() { return false; }

}  // namespace dz
