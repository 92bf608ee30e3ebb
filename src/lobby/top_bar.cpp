/*
 * Draws the lobby's top bar: counters for datachips, ruby and battery, and a settings button. Each
 * counter pairs the total with a hidden label for the latest change. The totals are read from the
 * save record at each refresh, so the record must be updated before a refresh is asked for.
 */
#include "lobby/top_bar.h"

#include "lobby/energy.h"
#include "lobby/energy_rules.h"
#include "lobby/fleeting.h"
#include "lobby/talvorn_manager.h"
#include "presentation/skin.h"

namespace dz {

TopBar::TopBar(Widget& parent, TalvornManager& lobby) : game_(lobby.game), save_(lobby.game.save()) {
  Box& bar = skin::row(parent, 8).at(kTop).fill_x().height(kHeight).pad(10, 0);
  skin::image(bar, "lobby_top_bar").size(2400, 300).at(kBottom, {0, -6});

  datachip_ = build_counter(skin::stack(bar).size(212, 88), "icon_datachip");
  ruby_ = build_counter(skin::stack(bar).size(174, 88), "icon_ruby");

  Button& energy =
      skin::hotspot(bar, "show_charge_battery_panel", [&lobby] { lobby.energy().show_charge_battery_panel(); });
  battery_ = build_counter(energy.size(202, 88), "icon_battery");
  // `amount` sits in the capsule, so its parent is the capsule, and the plus lands beside the
  // number.
  skin::image(*battery_.amount->parent(), "lobby_plus", 38);
  top_battery_time_text_ = skin::number(energy).font_size(20).tinted(skin::kGood).at(kBottom, {4, -4}).ptr();

  Button& settings = skin::hotspot(bar, skin::control("bot_btn_event", Tab::kSettings),
                                   [&lobby] { lobby.bot_btn_event(Tab::kSettings); });
  skin::image(settings.size(88), "icon_settings", 68);
}

TopBar::Counter TopBar::build_counter(Widget& cell, std::string_view icon) {
  Box& capsule = skin::row(cell, 2).fill_x().height(52).pad(56, 0, 8, 0).background("ui_pill");
  skin::image(capsule, icon, 62).at(kLeft, {-4, 0});
  Counter counter;
  counter.amount = skin::number(capsule).grow().ptr();
  counter.change = skin::number(cell).font_size(32).at(kBottom, {20, -38}).enters(Entrance::drop).hidden().ptr();
  counter.change->background("ui_pill").pad(18, 4).node().add<Fleeting>(1.3f);
  return counter;
}

void TopBar::Counter::set(std::string_view text, bool motion) const {
  amount->set_text(text);
  if (motion) amount->punch();
}

void TopBar::Counter::show_change(int by) const {
  // A negative number brings its own sign: 30 shows as +30 and -30 as -30. Zero is shown without a
  // sign, in the loss colour.
  change->set_text(format(by > 0 ? "+{0}" : "{0}", by));
  change->set_color(by > 0 ? skin::kGood : skin::kDanger);
  // The label is built hidden, so each change restarts its node to bring it back.
  change->node().restart();
}

void TopBar::refresh_datachip(bool m_motion) { datachip_.set(game_.number(save_.datachip, "N0"), m_motion); }

void TopBar::refresh_ruby(bool m_motion) { ruby_.set(game_.number(save_.ruby, "N0"), m_motion); }

void TopBar::refresh_battery(bool m_motion) {
  battery_.set(battery_text(save_.battery), m_motion);
  // The time label shows only below `kEnergyCap`; at the cap or above it is hidden.
  top_battery_time_text_->set_active(save_.battery < kEnergyCap);
}

void TopBar::set_battery_time(std::string_view text) { top_battery_time_text_->set_text(text); }

void TopBar::show_datachip_change(int amount) {
  datachip_.show_change(amount);
  refresh_datachip(true);
}

void TopBar::show_ruby_change(int amount) {
  ruby_.show_change(amount);
  refresh_ruby(true);
}

}  // namespace dz
