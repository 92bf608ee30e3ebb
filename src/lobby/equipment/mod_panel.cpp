/*
 * Runs the roulette for a chipset's extra option: it takes the payment, spins, and then applies
 * the draw or holds it for the player to choose. `show_chipset_mod_panel` must come first, since
 * it sets the `chipset_` that the other steps work on. While `new_mod_opt` is not `kNone`, the
 * keep and apply buttons replace the cost area and the popup refuses to close.
 * `refresh_chipset_mod_panel` redraws the popup from the save and that field, so it has to follow
 * a change to either.
 */
#include "lobby/equipment/mod_panel.h"

#include "lobby/equipment/equipment.h"
#include "lobby/equipment/item_detail.h"
#include "lobby/equipment/item_kinds.h"
#include "lobby/equipment/item_texts.h"
#include "texts/common.h"

namespace dz {
namespace {

// Fifteen draws of 0.07 seconds make a spin of a little over one second.
constexpr int kDraws = 15;
constexpr float kDrawTime = 0.07f;

/// How the drawn option blinks before it is offered.
struct Blink {
  bool shown;
  bool ticks;
  float time;
};
// The steps add up to 1.17 seconds, and the middle three tick. The last one leaves the text
// hidden, so the coroutine has to show it again afterwards.
constexpr Blink kBlinks[] = {
    {false, false, 0.07f}, {true, true, 0.19f}, {false, true, 0.19f}, {true, true, 0.36f}, {false, false, 0.36f}};

Label& mod_line(Widget& parent, TextId caption) {
  Box& well = skin::inset(parent).gap(2).pad(20, 10);
  skin::quiet(well, caption);
  // The blink hides this label, so its space is kept to stop the window from shrinking. Callers
  // reach the frame around it through `parent()`.
  return skin::heading(well).min_size(0, 56).keep_space();
}

}  // namespace

// Members are initialised in the order of the header, so `game_` must stay declared ahead of the
// popups that take their layers from it.
ModPanel::ModPanel(Node& node, TalvornManager& lobby)
    : Component(node),
      lobby_(lobby),
      game_(lobby.game),
      popup_(skin::popup(game_.layers.popups, "chipset_mod_panel", Text::mod_title, 680)),
      option_list_(skin::popup(game_.layers.popups, "chipset_mod_option_list_panel", Text::mod_list, 600)),
      blockPanel(skin::layer(game_.layers.alerts, "blockPanel").blocks().bleed()) {
  // The cross runs the panel's own handler, so that it cannot skip the checks for a running spin
  // or an open offer.
  popup_.close->bind("hide_chipset_mod_panel", [this] { hide_chipset_mod_panel(); });
  Widget& body = popup_.body->gap(10);
  Box& summary = skin::row(body, 24).pad(12, 4, 0, 0);
  slot_ = item_slot(summary, 150);
  Box& words = skin::column(summary).grow();
  name_ = &skin::heading(words).font_size(34).tinted(skin::grade_color(kMaxGrade));
  skin::quiet_button(words, "show_chipset_mod_option_list_panel", Text::mod_list,
                     [this] { show_chipset_mod_option_list_panel(); });

  current_ = &mod_line(body, Text::mod_current);
  skin::image(body, "ui_arrow_down", 40);
  new_ = &mod_line(body, Text::mod_new);
  spotlight_ = &skin::selection(*new_->parent());

  // One height for the cost, the roulette and the choice, so that the window never jumps.
  Box& footer = skin::stack(*popup_.footer).grow();
  build_reroll_area(footer);
  choice_ = &skin::row(footer, 16).fill_x();
  skin::secondary(*choice_, "use_mod_current_option", Text::mod_keep, [this] { use_mod_current_option(); }).grow();
  skin::primary(*choice_, "apply_mod_new_option", Text::mod_apply, [this] { apply_mod_new_option(); }).grow();
  effect_ = Flourish(*popup_.window, 1.5f);
}

void ModPanel::build_reroll_area(Widget& parent) {
  reroll_area_ = &skin::column(parent).fill_x().keep_space();
  Box& materials = skin::row(*reroll_area_, 20);
  germanium_ = skin::chip(materials, "icon_germanium");
  carbon_ = skin::chip(materials, "icon_carbon");
  reroll_ =
      skin::price_button(*reroll_area_, "new_mod_event", Text::mod_roll, "icon_datachip", [this] { new_mod_event(); });
}

void ModPanel::show_chipset_mod_panel(Item chipset) {
  chipset_ = chipset;
  new_mod_opt = kNone;
  mod_ing = false;
  effect_.stop();
  popup_.show();
  refresh_chipset_mod_panel();
}

void ModPanel::refresh_chipset_mod_panel() {
  const PlayerData& save = game_.save();
  const bool pending = new_mod_opt != kNone;
  slot_.refresh_icon_group(game_.data, chipset_);
  name_->set_text(game_.text(item_name(chipset_)));
  set_mod_text(*current_, game_.data, save.chipset_extra[chipset_.id], kCurrentModColor);
  set_mod_text(*new_, game_.data, new_mod_opt, kOfferedModColor);
  spotlight_->set_active(pending);
  choice_->set_active(pending);
  reroll_area_->set_active(!pending);
  // This is only the look of the button; `new_mod_event` repeats the test and explains a refusal.
  reroll_.button->dull = !can_pay_for_mod(save);
  germanium_.amount->set_text(make_str_ger_car(save.germanium_count(), kModMaterials));
  carbon_.amount->set_text(make_str_ger_car(save.carbon_count(), kModMaterials));
  // The price is judged on datachips alone, so it can count as affordable on a button that is dull
  // for want of materials.
  reroll_.set(game_.number(kModDatachips, "N0"), save.datachip >= kModDatachips);
}

void ModPanel::hide_chipset_mod_panel() {
  if (mod_ing) return;
  if (new_mod_opt != kNone) return lobby_.show_alert("Choose a property.");
  popup_.hide();
  lobby_.equipment().detail(chipset_.kind).reopen();
}

void ModPanel::show_chipset_mod_option_list_panel() {
  // The rows are built anew at each opening, so the old ones must go first or they would pile up.
  option_list_.body->gap(8).clear();
  for (int mod : game_.rules().chipset_extra[chipset_.id].options) {
    set_mod_text(skin::body(skin::inset(*option_list_.body)), game_.data, mod, kOfferedModColor);
  }
  option_list_.show();
}

void ModPanel::new_mod_event() {
  if (mod_ing) return;
  PlayerData& save = game_.save();
  if (!can_pay_for_mod(save)) return lobby_.show_alert(game_.text(Text::not_enough_materials));
  // Checked before anything is paid, so that the spin has at least one option to draw from.
  if (mod_candidates(game_.rules(), save, chipset_.id).empty()) {
    return lobby_.show_alert(game_.text(Text::mod_no_candidate));
  }
  save.germanium_count() -= kModMaterials;
  save.carbon_count() -= kModMaterials;
  lobby_.change_datachip(-kModDatachips);
  game_.data.savePlayerData();
  // Set before the coroutine starts, so that a second tap cannot pay again while the blocker is
  // not up yet.
  mod_ing = true;
  run(new_mod_event_co());
}

Routine ModPanel::new_mod_event_co() {
  reroll_area_->hide();
  co_await next_frame();
  // There is no wait between clearing the flag and showing the blocker, so one guard takes over
  // from the other without a gap.
  mod_ing = false;
  blockPanel.show();
  spotlight_->show();
  co_await next_frame();

  const std::vector<int> candidates = mod_candidates(game_.rules(), game_.save(), chipset_.id);
  int draw = kNone;
  for (int i = 0; i < kDraws; ++i) {
    // Each draw is given the one before it, and only the last of them becomes the offer.
    draw = draw_mod(candidates, draw, game_.random());
    set_mod_text(*new_, game_.data, draw, kOfferedModColor);
    // Cycles through grades 1 to `kMaxGrade`: draw 0 takes grade 1, and draw `kMaxGrade` starts
    // over at 1.
    spotlight_->color = skin::grade_color(1 + i % kMaxGrade);
    game_.play(Clip::stat_rolling);
    co_await real_seconds(kDrawTime);
  }
  new_mod_opt = draw;
  spotlight_->color = skin::kAccent;
  co_await real_seconds(kDrawTime);

  for (const Blink& blink : kBlinks) {
    new_->set_active(blink.shown);
    if (blink.ticks) game_.play(Clip::stat_rolling);
    co_await real_seconds(blink.time);
  }
  new_->show();
  new_->punch();
  game_.play(Clip::stat_choose);
  effect_.play(skin::kAccent);
  // With no option to lose there is nothing to choose, so the first one is applied at once.
  // Otherwise the refresh brings up the two buttons.
  if (game_.save().chipset_extra[chipset_.id] == kNone) {
    apply_mod_new_option();
  } else {
    refresh_chipset_mod_panel();
  }
  blockPanel.hide();
}

void ModPanel::apply_mod_new_option() {
  // Stores the offer and clears it in one step, so that the refresh below finds nothing pending
  // and brings the cost area back.
  game_.save().chipset_extra[chipset_.id] = std::exchange(new_mod_opt, kNone);
  game_.data.savePlayerData();
  refresh_chipset_mod_panel();
  current_->punch();
  slot_.root->punch();
}

// Drops the offer and leaves the save as it is, so the payment stays spent.
void ModPanel::use_mod_current_option() {
  new_mod_opt = kNone;
  refresh_chipset_mod_panel();
}

}  // namespace dz
