/*
 * Builds the widgets of an item slot and redraws them from the save. `item_slot` creates the
 * markers hidden, and `refresh_icon_group` then decides what shows, setting both the filled and
 * the empty look so that one slot can hold different items in turn. `Flourish` is separate: a
 * hidden stage of particles that is tinted and restarted on demand.
 */
#include "lobby/equipment/item_slot.h"

#include "data/data_manager.h"
#include "engine/render/particles.h"
#include "engine/text/format.h"

namespace dz {
namespace {

constexpr Color kCollecting = skin::kBlue;
constexpr Color kFull = skin::kGood;
constexpr float kUnownedChipsetAlpha = 0.5f;
constexpr float kUnownedPetAlpha = 0.3f;

// A single particle without speed and with equal life bounds: it stays in place and changes from
// `size` to `end_size` over a fixed time.
constexpr ParticleStyle light(std::string_view sprite, float life, float size, float end_size) {
  return {.sprite = sprite,
          .count = 1,
          .life = {life, life},
          .speed = {0, 0},
          .size = size,
          .end_size = end_size,
          .real_time = true};
}

}  // namespace

void show_item(const ItemTile& tile, const DataManager& data, Item item) {
  if (item.is_chipset()) return tile.show_chipset(data, item.id);
  if (item.kind == ItemKind::drone) return tile.show_drone(data, item.id);
  tile.show_pet(data, item.id);
}

// An empty slot must not reach `get_saved`, which would use `kNone` as an array index.
bool ItemSlot::refresh_icon_group(const DataManager& data, Item item) const {
  return refresh_icon_group(data, item, item.id == kNone ? 0 : get_saved(data.myPlayerData, item).cnt);
}

bool ItemSlot::refresh_icon_group(const DataManager& data, Item item, int cnt) const {
  const bool empty = item.id == kNone;
  empty_marker->set_active(empty);
  // The order of the tests matters: the id must be real, and a chipset's, before it may index
  // `chipset_extra`.
  mod_marker->set_active(!empty && item.is_chipset() && data.myPlayerData.chipset_extra[item.id] != kNone);
  copies.root->set_active(!empty);
  if (empty) {
    tile.set_empty();
    // The slot may last have shown an item not owned, so the faded alpha has to be undone.
    tile.frame->set_alpha(1);
    tile.icon->set_alpha(1);
    ready_marker->hide();
    return false;
  }

  const GameInform& rules = data.data_so.gameInform;
  const SavedItem saved = get_saved(data.myPlayerData, item);
  const bool pet = item.kind == ItemKind::pet;
  show_item(tile, data, item);
  // One not owned is a ghost of itself, though its words stay readable.
  const float presence = saved.grade >= 0 ? 1 : pet ? kUnownedPetAlpha : kUnownedChipsetAlpha;
  tile.frame->set_alpha(presence);
  tile.icon->set_alpha(presence);
  tile.note->set_text(format("LV.{0:D2}", saved.plus + 1));

  const std::optional<UpgradeCost> cost = upgrade_cost(rules, data.myPlayerData, item);
  bool ready = false;
  if (cost) {
    // An item not owned has a cost of zero copies; a pet shows the first drone step as its goal
    // instead. Asking for `cnt > 0` keeps a goal of 0 from counting as ready with no copies, and
    // the `max` below avoids dividing by it. With 3 of 10 the gauge stands at 0.3. Germanium,
    // carbon and onyx play no part.
    const int goal = pet && saved.grade < 0 ? rules.drone_upgrade_cnt[0] : cost->copies;
    ready = cnt > 0 && cnt >= goal;
    copies.set(ready ? 1 : static_cast<float>(cnt) / static_cast<float>(std::max(goal, 1)),
               format("{0}/{1}", cnt, goal));
  } else {
    copies.set(0, format_number(cnt));
  }
  copies.bar->color = ready || !cost ? kFull : kCollecting;
  ready_marker->set_active(ready);
  return ready;
}

ItemSlot item_slot(Widget& parent, float size) {
  Box& root = skin::column(parent, 2).width(size);
  const ItemTile tile = item_tile(root, size);
  Image& empty_marker =
      skin::image(*tile.root, "ui_plus", size * 0.34f).tinted(skin::kQuiet.with_alpha(0.45f)).hidden();
  Image& ready_marker =
      skin::image(*tile.root, "ui_disc", size * 0.3f).tinted(kFull).at(kTopRight, {4, 2}).idles(Idle::pulse).hidden();
  skin::image(ready_marker, "ui_arrow_up", size * 0.24f);
  Image& mod_marker = skin::image(*tile.root, "icon_mod", size * 0.3f).at(kTopLeft, {-4, 4}).hidden();
  const skin::Gauge copies = skin::gauge(root, kCollecting, size < 140 ? 28 : 34);
  // The gauge is switched off in an empty slot; keeping its space holds the slot at the same
  // height.
  copies.root->keep_space();
  // These pointers own nothing, so the slot is usable only while the widgets under `parent` live.
  return {&root, tile, copies, &ready_marker, &mod_marker, &empty_marker};
}

SlotButton slot_button(Widget& parent, std::string name, skin::Action action, float size) {
  Button& button = skin::hotspot(parent, std::move(name), std::move(action));
  return {&button, item_slot(button, size)};
}

// A default-constructed `Flourish` has no node, so `play` and `stop` may be called only on one
// built here.
Flourish::Flourish(Widget& parent, float zoom) : node_(&skin::stage(parent, zoom)) {
  node_->hide();
  node_->add<Particles>(light("fx_glow", 0.45f, 3, 6));
  node_->add<Particles>(light("fx_ring", 0.5f, 0.6f, 3.5f));
  node_->add<Particles>(ParticleStyle{.sprite = "fx_star",
                                      .count = 22,
                                      .life = {0.5f, 1.1f},
                                      .speed = {3, 9},
                                      .gravity = {0, -2},
                                      .drag = 3,
                                      .size = 0.8f,
                                      .spin = 240,
                                      .real_time = true});
}

void Flourish::play(Color color) const {
  node_->tint = color;
  node_->restart();
}

void Flourish::stop() const { node_->hide(); }

}  // namespace dz
