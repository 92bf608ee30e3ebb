/*
 * Connects the energy rules to the save, the network clock and the refill panel. checkBatteryData
 * grants what has come back, while the two refills go through change_battery and then raise their
 * own daily count. The free refill takes two steps: charge_ads asks for the ad, and
 * charge_ads_complete pays out. While `offlineFlag` is set the clock is not trusted, so nothing
 * comes back and the panel shows question marks.
 */
#include "lobby/energy.h"

#include "lobby/energy_rules.h"
#include "lobby/main_panel.h"
#include "lobby/rewards.h"
#include "platform/platform.h"
#include "services/rewarded_buttons.h"
#include "services/services.h"
#include "texts/common.h"
#include "texts/lobby.h"

namespace dz {
namespace {

constexpr int kFreeRefillEnergy = 20;
constexpr int kFreeRefillsADay = 15;
constexpr int kRubyRefillEnergy = 30;

constexpr char kChannel[] = "notification_channel1";
constexpr int kRemindAtOrBelow = 30;
constexpr int kComeBackMinutes = 23 * 60;

/// A card with a picture and an amount, for a button to be added under them.
Box& build_offer(Widget& parent, std::string_view sprite, float size, int energy) {
  Box& card = skin::card(parent);
  Box& picture = skin::stack(card).height(170);
  skin::glow(picture, 240, skin::kGood);
  skin::image(picture, sprite, size);
  skin::title(card, format("+{0}", energy)).tinted(skin::kGood);
  return card;
}

}  // namespace

Energy::Energy(TalvornManager& lobby)
    : lobby_(lobby),
      game_(lobby.game),
      charge_battery_panel_(skin::popup(game_.layers.lobby, "charge_battery_panel", Text::refill_title)) {
  // The close button goes through the same method as the Back key, so both play the click.
  charge_battery_panel_.close->bind("hide_charge_battery_panel", [this] { hide_charge_battery_panel(); });
  Widget& body = *charge_battery_panel_.body;
  stock_ = skin::chip(body, "icon_battery").amount;
  Box& offers = skin::grid(body, 2, 16);
  free_refill_ = &skin::button(build_offer(offers, "icon_battery", 130, kFreeRefillEnergy), skin::Tone::good,
                               "charge_ads", Text::free, [this] { charge_ads(); });
  ruby_refill_ = skin::price_button(build_offer(offers, "pack_battery", 200, kRubyRefillEnergy), "charge_ruby", {},
                                    "icon_ruby", [this] { charge_ruby(); });
  skin::quiet(body, Text::refill_hint);
  game_.rewarded_buttons.add(*free_refill_);
}

// Does not save, so a refill can write the energy and its count together.
void Energy::change_battery(int m_amount) {
  const ServerTime& clock = game_.services.server_time;
  add_energy(game_.save(), m_amount, clock.Now, !clock.offlineFlag);
  lobby_.main_panel().top_bar().refresh_battery(true);
}

void Energy::checkBatteryData() {
  PlayerData& save = game_.save();
  const ServerTime& clock = game_.services.server_time;
  TopBar& top_bar = lobby_.main_panel().top_bar();

  // The flag is tested first because regenerate_energy must only run on a trusted clock.
  const bool granted = !clock.offlineFlag && regenerate_energy(save, clock.Now);
  if (clock.offlineFlag) {
    top_bar.set_battery_time("offline");
  } else if (save.battery < kEnergyCap) {
    // Read after the grant, so the countdown is that of the new wait.
    top_bar.set_battery_time(energy_wait_text(time_to_next_energy(save, clock.Now)));
  }
  top_bar.refresh_battery(granted);
  stock_->set_text(battery_text(save.battery));
}

void Energy::setPushNotification() {
  const Device& device = game_.platform.device;
  if (device.platform() != PlatformKind::android) return;

  Notifications& notifications = *game_.platform.notifications;
  const auto remind = [&](TextId text, int minutes) {
    const std::string& title = game_.text(Text::push_title);
    notifications.register_channel({kChannel, title, game_.text(text)});
    notifications.schedule({kChannel, title, game_.text(text), device.local_now().add_minutes(minutes)});
  };
  // Must come before the new reminders are scheduled, or they would be cancelled too and old ones
  // would pile up without it.
  notifications.cancel_all();
  const int battery = game_.save().battery;
  // Counts a whole wait for each missing point: at 30 that is (50 - 30) * 6 = 120 minutes. Above
  // 30 the energy would be full in less than two hours, and no reminder is set.
  if (battery <= kRemindAtOrBelow) remind(Text::push_energy_full, (kEnergyCap - battery) * kMinutesPerEnergy);
  remind(Text::push_come_back, kComeBackMinutes);
}

void Energy::show_charge_battery_panel() {
  game_.play(Clip::ui_click);
  // Filled in before it is shown, because tick leaves a closed panel alone and its texts may be
  // old.
  refresh_charge_battery_panel();
  charge_battery_panel_.root->bring_to_front();
  charge_battery_panel_.show();
}

void Energy::refresh_charge_battery_panel() {
  lobby_.rewards().check_reward_getable_alert();
  const PlayerData& save = game_.save();
  const bool today = !game_.services.server_time.offlineFlag;
  stock_->set_text(battery_text(save.battery));
  free_refill_->label->set_text(today ? game_.text(Text::free_refills_used, save.daily_recharge_cnt)
                                      : game_.text(Text::free_refills_used, "??"));
  free_refill_->dull = !today || save.daily_recharge_cnt >= kFreeRefillsADay;
  // Without a trusted clock the price is not known, so it passes as affordable and only the button
  // is dulled.
  ruby_refill_.set(today ? format("X{0}", ruby_price()) : "X??", !today || save.ruby >= ruby_price());
  ruby_refill_.button->dull = !today;
}

void Energy::tick() {
  if (charge_battery_panel_.active()) refresh_charge_battery_panel();
}

bool Energy::hide_charge_battery_panel() {
  if (!charge_battery_panel_.active()) return false;
  game_.play(Clip::ui_click);
  charge_battery_panel_.hide();
  return true;
}

bool Energy::free_refill_left() {
  // The count only means something for the current day, so the day is checked before it is read.
  if (!lobby_.rewards().check_today()) return false;
  if (game_.save().daily_recharge_cnt < kFreeRefillsADay) return true;
  lobby_.show_alert(game_.text(Text::no_free_refill));
  return false;
}

void Energy::charge_ads() {
  // Nothing is granted or counted yet; that waits for charge_ads_complete.
  if (free_refill_left()) game_.services.ads.ShowRewardAd(Placement::charge);
}

void Energy::charge_ads_complete() {
  // Asked again, as the day or the count may have changed since the ad was requested.
  if (!free_refill_left()) return;
  ++game_.save().daily_recharge_cnt;
  change_battery(kFreeRefillEnergy);
  game_.data.savePlayerData();
  show_charge_battery_panel();
  stock_->punch();
  game_.play(Clip::click_positive);
}

int Energy::ruby_price() const {
  // Goes by the count of ruby refills, which is separate from the free ones. With a base of 30,
  // two bought give 30 * (2 * 3 / 4 + 1) = 60 in whole numbers; ten give 30 * 8 plus a surcharge
  // of 100, so 340.
  return refill_price(game_.rules().charge_battery30_price, game_.save().daily_recharge_cnt2);
}

void Energy::charge_ruby() {
  if (!lobby_.rewards().check_today()) return;
  // Fixed before the count goes up, so the price checked is the price paid.
  const int price = ruby_price();
  if (game_.save().ruby < price) return lobby_.show_alert(game_.text(Text::not_enough_rubies));

  lobby_.change_ruby(-price);
  change_battery(kRubyRefillEnergy);
  ++game_.save().daily_recharge_cnt2;
  // Saved once the rubies, the energy and the count have all changed, so that no save from here
  // holds only part of the trade.
  game_.data.savePlayerData();
  game_.services.events.energy_charge();
  show_charge_battery_panel();
  stock_->punch();
}

}  // namespace dz
