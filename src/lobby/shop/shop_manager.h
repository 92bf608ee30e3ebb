#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace dz {

class TalvornManager;

/// The shop page, the daily shop, the growth fund and the boxes.
class ShopManager : public Component {
 public:
  ShopManager(Node& node, TalvornManager& lobby);
  ~ShopManager() override;

  void refresh_shop();
  /// The lobby's ticker: while the page is shown, the day's offers follow the day.
  void tick();
  /// Opens the growth fund on track 0, 1 or 2.
  void show_growth_fund_panel(int m_target);
  void show_pet_shop_panel();
  void complete_ruby_ads();
  void gacha_farming_chipset();
  void gacha_farming_drone();
  /// The Back key: closes the result grid or moves the box screen on, and tells whether either was open.
  bool close_gacha();

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace dz
