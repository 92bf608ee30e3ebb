/*
 * Draws one item from the save and the rules, and carries out the player's wish to place it, raise
 * its grade or raise its level. `show` stores the item in `current_detail`, which the drawing
 * steps and button handlers read. A successful upgrade changes the save first and then goes
 * through `show_growth`, which redraws the panel and its page before the effects play. A run level
 * turns the panel into a plain description, with its actions hidden.
 */
#include "lobby/equipment/item_detail.h"

#include "lobby/equipment/equipment.h"
#include "lobby/equipment/item_kinds.h"
#include "lobby/equipment/item_page.h"
#include "lobby/equipment/item_texts.h"
#include "lobby/equipment/mod_panel.h"
#include "lobby/equipment/place_panel.h"
#include "lobby/rewards.h"
#include "services/services.h"
#include "texts/common.h"

namespace dz {
namespace {

constexpr float kPortraitSize = 164;

// A material that is not needed hides its chip. Holding 3 of 5 shows " (3/5)" in the danger
// colour.
void show_material(const skin::Chip& line, int count, int needed) {
  line.root->set_active(needed > 0);
  line.amount->set_text(format(" ({0}/{1})", count, needed));
  line.amount->set_color(count < needed ? skin::kDanger : skin::kText);
}

}  // namespace

ItemDetail::ItemDetail(TalvornManager& lobby, Equipment& equipment, ItemKind kind)
    : lobby_(lobby),
      game_(lobby.game),
      equipment_(equipment),
      current_detail{kind},
      popup_(skin::popup(game_.layers.popups, traits(kind).named("{0}_detail_panel"), {}, 680)) {
  // The handlers capture `this`, so the panel must stay at its address; its copy constructor is
  // deleted.
  popup_.close->bind(traits(kind).named("hide_{0}_detail"), [this] { close(); });
  // A grade's colour needs a darker ground than the header's.
  popup_.title->background("ui_round", skin::kInk.with_alpha(0.8f)).pad(16, 0);
  Widget& body = popup_.body->gap(12);
  build_summary(body);
  facts_ = &skin::inset(body).as_grid(2, 8).pad(20, 14);
  Box& options = skin::column(body, 6);
  for (OptionLine& line : options_) {
    line.root = &skin::row(options).pad(14, 6).min_size(0, 48);
    line.mark = &skin::image(*line.root, "ui_lock", 30);
    line.text = &skin::body(*line.root).font_size(25).leading().grow();
  }
  build_mod_area(body);
  build_actions(popup_.footer->as_column(10), kind);

  // Outside the body, which would cut them off.
  Box& stage = skin::stack(*popup_.window).size(kPortraitSize).at(kTopLeft, {44, -124});
  upgrade_effect_ = Flourish(stage, 1.7f);
  level_effect_ = Flourish(stage, 0.8f);
}

void ItemDetail::build_summary(Widget& parent) {
  Box& summary = skin::row(parent, 24).pad(12, 4, 0, 0);
  Box& portrait = skin::stack(summary);
  rays_ = &skin::rays(portrait, 250);
  slot_ = item_slot(portrait, kPortraitSize);
  Box& words = skin::column(summary, 10).grow();
  Box& rank = skin::row(words, 14).gravity(kLeft);
  grade_ = &skin::heading(rank).outline();
  level_ = &skin::quiet(rank).trailing().grow();
  content_ = &skin::body(words).leading();
}

void ItemDetail::build_mod_area(Widget& parent) {
  mod_area_ = &skin::inset(parent).as_row(12).pad(14, 8, 8, 8).min_size(0, 64);
  skin::image(*mod_area_, "icon_mod", 44);
  mod_ = &skin::body(*mod_area_).font_size(25).leading().grow();
  // Reads `current_detail` when pressed, so one button serves whichever item is on show.
  mod_button_ = &skin::secondary(*mod_area_, "show_chipset_mod_panel", Text::mod_title,
                                 [this] { equipment_.mods().show_chipset_mod_panel(current_detail); });
}

void ItemDetail::build_actions(Widget& parent, ItemKind kind) {
  actions_ = &skin::column(parent, 10);
  fully_grown_ = &skin::heading(*actions_, Text::fully_grown).tinted(skin::kGold);
  materials_ = &skin::row(*actions_, 10).gravity(kLeft).pad(8, 0);
  skin::quiet(*materials_, Text::upgrade_also_takes);
  germanium_ = skin::chip(*materials_, "icon_germanium");
  carbon_ = skin::chip(*materials_, "icon_carbon");
  onyx_ = skin::chip(*materials_, "icon_onyx");
  Box& growth = skin::row(*actions_, 14);
  upgrade_ = &skin::button(growth, skin::Tone::good, traits(kind).named("upgrade_{0}"), {}, [this] { upgrade(); });
  upgrade_->as_column(0).pad(10, 8, 10, 18).min_size(0, 108).grow().fill_y().label->font_size(28);
  enforce_ = skin::price_button(growth, traits(kind).named("enforce_{0}"), Text::enforce_item, "icon_datachip",
                                [this] { enforce(); });
  enforce_.button->grow().fill_y();
  // Pets have no place panel, so their button gets a name of its own; a drone's is
  // "show_drone_place_panel".
  const std::string name = kind == ItemKind::pet ? "pet_place_event" : traits(kind).named("show_{0}_place_panel");
  place_ = &skin::secondary(*actions_, name, Text::place_item, [this] { place(); });
}

void ItemDetail::show(Item item, std::optional<int> run_level) {
  game_.play(Clip::ui_click);
  current_detail = item;
  // Ends the flourishes of the item shown before, which would otherwise play on over the new one.
  upgrade_effect_.stop();
  level_effect_.stop();
  draw(run_level);
  popup_.body->scroll_to_top();
}

// Also opens the panel if it was closed, because `draw` shows the popup. The page refreshed is
// that of the item's kind, not the panel's: an hchipset shown in the chipset panel refreshes the
// hchipset page.
void ItemDetail::reopen() {
  draw({});
  equipment_.page(current_detail.kind).refresh();
}

bool ItemDetail::close() {
  if (!popup_.active()) return false;
  if (current_detail.is_chipset()) game_.play(Clip::ui_click);
  popup_.hide();
  return true;
}

void ItemDetail::draw(std::optional<int> run_level) {
  const Item item = current_detail;
  const SavedItem saved = get_saved(game_.save(), item);
  // A negative saved grade is drawn as grade 0, which keeps the text offset below from pointing
  // before the first grade name.
  const int grade = std::max(saved.grade, 0);
  const Color color = skin::grade_color(grade);
  popup_.show();
  popup_.title->set_text(game_.text(item_name(item)));
  popup_.title->set_color(color);
  slot_.refresh_icon_group(game_.data, item);
  rays_->color = color.with_alpha(0.55f);
  // Adds the grade to a text id, so the grade names must be consecutive and in order.
  grade_->set_text(game_.text(Text::first_grade_name + grade));
  grade_->set_color(color);
  const int limit = plus_limit(game_.rules(), game_.save(), item);
  // `plus` counts from 0 while players see levels from 1: a saved 4 with a limit of 9 reads as
  // level 5 of 10.
  level_->set_text(run_level ? game_.text(Text::run_level, *run_level)
                             : game_.text(Text::level_of_limit, saved.plus + 1, limit + 1));
  content_->set_text(game_.text(item_content(item)));
  draw_facts(behaviour_text(game_.data, item, run_level.value_or(1)));

  for (int row = 1; row <= kMaxGrade; ++row) {
    const OptionLine& line = options_[row - 1];
    // Row n opens at grade n: at grade 2, rows 1 and 2 are open and row 3 is locked; at grade 0
    // none is open.
    const bool locked = grade < row;
    set_grade_option_text(*line.text, game_.data, item, row);
    line.mark->set_sprite(locked ? "ui_lock" : "ui_pip");
    line.mark->color = locked ? kWhite.with_alpha(0.7f) : skin::grade_color(row);
    line.root->set_background("ui_round",
                              locked ? skin::kInk.with_alpha(0.35f) : skin::grade_color(row).with_alpha(0.14f));
  }
  draw_mod_area(run_level.has_value());

  actions_->set_active(!run_level);
  place_->set_active(!is_placed(game_.save(), item));
  draw_upgrade();
  draw_enforce();
  // Must follow the two draws above, since it reads the visibility they have just set.
  fully_grown_->set_active(!upgrade_->active() && !enforce_.button->active());
}

void ItemDetail::draw_facts(const std::string& text) {
  facts_->clear();
  facts_->set_active(!text.empty());
  // A single line takes the full width; two or more go into two columns.
  facts_->as_grid(text.find('\n') == std::string::npos ? 1 : 2, 8);
  // Makes one label per line. At the last line `find` returns `npos`, which `min` cuts to the
  // text's size, so `from` ends past it. "a\nb" gives "a" and "b", and a trailing newline adds no
  // blank label.
  for (size_t from = 0; from < text.size();) {
    const size_t to = std::min(text.find('\n', from), text.size());
    skin::body(*facts_, text.substr(from, to - from)).font_size(25).leading();
    from = to + 1;
  }
}

void ItemDetail::draw_mod_area(bool in_battle) {
  const int id = current_detail.id;
  // The kind is tested first, because `chipset_extra` is indexed by chipset ids; the early return
  // below protects the other lookups in the same way.
  mod_area_->set_active(current_detail.is_chipset() && !game_.rules().chipset_extra[id].options.empty());
  if (!mod_area_->active()) return;
  // Mods open at the highest `plus`, shown to the player as level `kMaxPlus + 1`.
  const bool unlocked = game_.save().chipset_plus[id] >= kMaxPlus;
  const int mod = game_.save().chipset_extra[id];
  mod_button_->set_active(unlocked && !in_battle);
  set_mod_text(*mod_, game_.data, mod, kCurrentModColor);
  // Replaces the text set just above when no mod is fitted.
  if (mod == kNone) mod_->set_text(unlocked ? game_.text(Text::mod_none) : game_.text(Text::mod_unlocks, kMaxPlus + 1));
}

void ItemDetail::draw_upgrade() {
  const PlayerData& save = game_.save();
  const std::optional<UpgradeCost> cost = upgrade_cost(game_.rules(), save, current_detail);
  upgrade_->set_active(cost.has_value());
  // A price in copies alone hides this row, since the button's own label counts the copies.
  materials_->set_active(cost && cost->germanium + cost->onyx > 0);
  if (!cost) return;
  // Dulled but left in place: `upgrade` checks again and answers a press with an alert.
  upgrade_->dull = !cost->affordable(save, current_detail);
  upgrade_->label->set_text(game_.text(Text::upgrade_grade) +
                            format(" ({0}/{1})", get_saved(save, current_detail).cnt, cost->copies));
  show_material(germanium_, save.germanium_count(), cost->germanium);
  show_material(carbon_, save.carbon_count(), cost->carbon);
  show_material(onyx_, save.onyx, cost->onyx);
}

void ItemDetail::draw_enforce() {
  const PlayerData& save = game_.save();
  const SavedItem saved = get_saved(save, current_detail);
  const std::optional<int> price = enforce_price(game_.rules(), save, current_detail);
  const bool at_limit = saved.plus >= plus_limit(game_.rules(), save, current_detail);
  // At the level limit the button stays, dulled and with the limit as its label, while a higher
  // grade is still possible; at the highest grade it goes.
  enforce_.button->set_active(price && !(at_limit && saved.grade >= kMaxGrade));
  if (!price) return;
  enforce_.button->dull = at_limit;
  enforce_.button->label->set_text(game_.text(at_limit ? Text::level_limit_reached : Text::enforce_item));
  enforce_.set(game_.number(*price, "N0"), save.datachip >= *price);
}

void ItemDetail::place() {
  popup_.hide();
  if (current_detail.kind != ItemKind::pet) return equipment_.place_panel(current_detail.kind).show(current_detail.id);
  game_.play(Clip::ui_click);
  // `current_pet()` gives a reference into the save, so this assignment is the whole placement.
  // The page is refreshed before slot 0, the pet's own, is punched.
  game_.save().current_pet() = current_detail.id;
  ItemPage& page = equipment_.page(ItemKind::pet);
  page.refresh();
  page.placed_slots()[0].button->punch();
}

void ItemDetail::upgrade() {
  const Item item = current_detail;
  // Fetched before the attempt, because the alerts below are worded from it; no cost means the
  // last grade.
  const std::optional<UpgradeCost> cost = upgrade_cost(game_.rules(), game_.save(), item);
  if (!cost) return lobby_.show_alert(game_.text(Text::at_last_grade));
  if (!upgrade_item(game_.rules(), game_.save(), item)) {
    // Worded by what the upgrade costs, onyx before germanium, not by what is short. An upgrade
    // that takes germanium but fails for want of copies still gets the materials text.
    return lobby_.show_alert(game_.text(cost->onyx > 0        ? Text::pet_upgrade_lacks
                                        : cost->germanium > 0 ? Text::upgrade_lacks_materials
                                                              : Text::upgrade_lacks_copies));
  }
  lobby_.save_data_server();

  // Redraws first, so that the punches and the flourish play over the new grade.
  show_growth();
  if (item.is_chipset()) equipment_.page(item.kind).scroll_to_top();
  const int grade = get_saved(game_.save(), item).grade;
  upgrade_effect_.play(skin::grade_color(grade));
  slot_.root->punch();
  grade_->punch();
  // Grade 0 opens no option and would give index -1.
  if (grade > 0) options_[grade - 1].mark->punch();
  game_.play(Clip::chipset_upgrade);
}

void ItemDetail::enforce() {
  const Item item = current_detail;
  PlayerData& save = game_.save();
  // Copied before the level rises; asked again afterwards, it would be worked out from the changed
  // save. The limit is tested before the money, so an item at its limit gets that alert even if
  // the player is also short of datachips.
  const std::optional<int> price = enforce_price(game_.rules(), save, item);
  if (!price || get_saved(save, item).plus >= plus_limit(game_.rules(), save, item)) {
    return lobby_.show_alert(game_.text(Text::level_needs_grade));
  }
  if (save.datachip < *price) return lobby_.show_alert(game_.text(Text::not_enough_datachips));

  lobby_.change_datachip(-*price);
  enforce_item(save, item);
  game_.data.savePlayerData();
  if (item.is_chipset()) game_.services.events.chipset_upgrade(item.id);
  if (item.kind == ItemKind::drone) game_.services.events.drone_upgrade(item.id);

  show_growth();
  level_effect_.play(skin::kAccent);
  slot_.tile.note->punch();
  level_->punch();
  game_.play(Clip::chipset_level_up);
}

void ItemDetail::show_growth() {
  game_.play(Clip::ui_click);
  reopen();
  // A new grade or level may have made a reward claimable.
  lobby_.rewards().check_reward_getable_alert();
}

}  // namespace dz
