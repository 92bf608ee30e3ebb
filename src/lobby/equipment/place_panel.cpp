/*
 * Lets the player put one item of a page into a slot of the loadout. The overlay holds copies of
 * the page's slots and of the chosen item, and `late_update` keeps them over the originals while
 * it is open. `show` sets the item that `place` later writes into the save, so it must run first.
 * After a choice the page is refreshed from the save and the overlay closes.
 */
#include "lobby/equipment/place_panel.h"

#include "lobby/equipment/item_kinds.h"
#include "lobby/equipment/item_page.h"
#include "lobby/equipment/item_texts.h"
#include "texts/common.h"

namespace dz {

PlacePanel::PlacePanel(Node& node, Context& game, ItemPage& page, ItemKind kind)
    : Component(node),
      game_(game),
      page_(page),
      item_{kind},
      root_(skin::overlay(game.layers.lobby, traits(kind).named("{0}_place_panel"), 0.86f)) {
  hint_ = &skin::title(root_).font_size(34).background("ui_bar").pad(24, 8, 24, 14).size(696, 104).at(kTop, {0, -112});
  for (const SlotButton& placed : page.placed_slots()) {
    // The count before the insertion is the new index, so choice, page slot and loadout entry
    // share one number. The page must have built its slots already.
    const int slot = count_of(choices_);
    const std::string name = skin::control(traits(kind).named("place_{0}"), slot);
    const float size = placed.slot.root->layout().size.x;
    const SlotButton& choice = choices_.emplace_back(slot_button(
        root_, name, [this, slot] { place(slot); }, size));
    skin::tag(*choice.button, Text::place_here, skin::kGold).at(kBottom, {0, -3}).min_size(size, 0).idles(Idle::pulse);
  }
  copy_ = item_slot(root_, ItemPage::kListSlotSize);
  skin::selection(*copy_.tile.root).idles(Idle::pulse).show();
  skin::quiet_button(root_, traits(kind).named("hide_{0}_place_panel"), Text::cancel, [this] { root_.hide(); })
      .width(320)
      .at(kBottom, {0, 24});
}

void PlacePanel::show(int id) {
  PlayerData& save = game_.save();
  item_.id = id;
  if (item_.kind == ItemKind::chipset && save.change_chipset_cnt == 0) save.change_chipset_cnt = 1;
  if (item_.kind == ItemKind::drone) {
    game_.play(Clip::ui_click);
    if (save.change_drone_cnt == 0) save.change_drone_cnt = 1;
  }

  const std::span<int> ids = loadout(save, item_.kind);
  for (int i = 0; i < count_of(ids); ++i) {
    // A drone may go into any slot, but other kinds are offered only slots that do not hold
    // `kNone`.
    choices_[i].button->set_active(ids[i] != kNone || item_.kind == ItemKind::drone);
    choices_[i].slot.refresh_icon_group(game_.data, {item_.kind, ids[i]});
    choices_[i].slot.copies.root->hide();
  }
  hint_->set_text(game_.text(Text::choose_slot, game_.text(item_name(item_))));
  copy_.refresh_icon_group(game_.data, item_);
  original_ = page_.reveal(id);
  root_.show();
  // Runs once by hand so that the copies are in place from the start. It must follow `show()`, as
  // it does nothing while the overlay is inactive.
  late_update(0);
}

void PlacePanel::late_update(float /*dt*/) {
  if (!root_.active()) return;
  // Brings the layout up to date before positions are read from it.
  scene().find<Ui>()->refresh();
  const Transform to_panel = root_.node().world_transform().inverse();
  const auto cover = [&](auto& widget, const Widget& target) {
    const Vec2 place = to_panel.point(target.node().world_position());
    // The first call sets the anchor; later ones skip shifts of up to 0.1, so 0.05 is ignored and
    // 3 is followed.
    if (!widget.layout().anchor || distance(place, widget.layout().offset) > 0.1f) widget.at(kCentre, place);
  };
  for (int i = 0; i < count_of(choices_); ++i) cover(*choices_[i].button, *page_.placed_slots()[i].button);
  if (original_) cover(*copy_.root, *original_->root);
}

void PlacePanel::place(int m_slot) {
  loadout(game_.save(), item_.kind)[m_slot] = item_.id;
  game_.play(Clip::chipset_equip);
  page_.refresh();
  page_.placed_slots()[m_slot].button->punch();
  root_.hide();
}

}  // namespace dz
