#pragma once

#include "presentation/skin.h"

namespace dz {

struct Context;
class TalvornManager;

/// The player's energy: how it comes back, the refill panel, and the reminders that it is full.
class Energy {
 public:
  explicit Energy(TalvornManager& lobby);

  void change_battery(int m_amount);
  /// Grants what has come back by the network's clock, and redraws the countdown.
  void checkBatteryData();
  /// Replaces the scheduled reminders. Only Android has them.
  void setPushNotification();

  /// Shows today's free count and refill price, or "??" for both while the network's clock is untrusted.
  void show_charge_battery_panel();
  /// The Back key: closes the panel if it is open, and tells whether it was.
  bool hide_charge_battery_panel();
  void charge_ads_complete();
  /// The half-second tick of the lobby: an open panel follows the day and the clock.
  void tick();

 private:
  void charge_ads();
  void charge_ruby();
  void refresh_charge_battery_panel();
  /// Says so when today's free refills are used up.
  bool free_refill_left();
  int ruby_price() const;

  TalvornManager& lobby_;
  Context& game_;
  skin::Popup charge_battery_panel_;
  Label* stock_;
  Button* free_refill_;
  skin::PriceButton ruby_refill_;
};

}  // namespace dz
