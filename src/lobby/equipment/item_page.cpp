/*
 * Lays out the page of one item kind and keeps it in step with the save: loadout slots or the
 * extractor above, spare items below. The controls are built once in the constructor, and
 * `refresh` later fills, hides or dulls them. `forge_flag` decides which upper half is shown and
 * what a click means, `placed_forge` holds the ids chosen for extraction, and `main_ready` maps
 * the visible rows to items. Clicks change the save or these fields first and then call `refresh`,
 * while finished choices leave through `Extraction`.
 */
#include "lobby/equipment/item_page.h"

#include "lobby/equipment/craft_panel.h"
#include "lobby/equipment/equipment.h"
#include "lobby/equipment/extraction.h"
#include "lobby/equipment/item_detail.h"
#include "lobby/equipment/item_kinds.h"
#include "lobby/equipment/item_texts.h"
#include "lobby/shop/shop_manager.h"
#include "texts/common.h"

namespace dz {
namespace {

// The extraction button is appended after the loadout buttons, so its index equals their count.
constexpr int kExtractionTab = kLoadouts;
/// The beginner quest that asks for the first chipset's first level.
constexpr int kFirstEnforceQuest = 1;

/// The kind that shares a button of the bottom bar with `kind` and opens later, or `kind` itself.
ItemKind later_sibling(ItemKind kind) { return Item{kind}.is_chipset() ? ItemKind::hchipset : ItemKind::pet; }

void info_button(Widget& parent, TalvornManager& lobby, const KindTraits& kind) {
  // The handler keeps `kind` by reference, which holds because `traits` returns entries of a
  // static table.
  skin::icon_button(parent, std::string(kind.info_control), "ui_info", [&lobby, &kind] {
    lobby.game.play(Clip::ui_click);
    lobby.show_info(lobby.game.text(kind.info_title), lobby.game.text(kind.info));
  });
}

}  // namespace

ItemPage::ItemPage(TalvornManager& lobby, Equipment& equipment, ItemKind kind)
    : lobby_(lobby), game_(lobby.game), equipment_(equipment), kind_(kind) {
  Box& root = skin::column(lobby.main_panel_trs(traits(kind).tab), 10).fill().pad(16, 8, 16, 4).gravity(kTop);
  build_kind_tabs(root);
  Box& card = skin::card(root).pad(14, 14, 14, 22).gap(12);
  build_loadout_tabs(card);
  build_loadout(card);
  // For pets `extractor_` is not built, and the refresh code tests it before use.
  if (kind != ItemKind::pet) build_extractor(card);
  build_ready_list(root);
}

void ItemPage::build_kind_tabs(Widget& parent) {
  const ItemKind first = Item{kind_}.is_chipset() ? ItemKind::chipset : ItemKind::drone;
  const KindTraits* pair[] = {&traits(first), &traits(later_sibling(kind_))};
  // Gets no handler of its own, because each button is bound below to the lobby's tab switch.
  const skin::Tabs tabs = skin::tabs(parent, "", {pair[0]->title, pair[1]->title}, {});
  for (int i = 0; i < count_of(pair); ++i) {
    Button& button = *tabs.buttons[i];
    button.bind(skin::control("bot_btn_event", pair[i]->tab),
                [this, tab = pair[i]->tab] { lobby_.bot_btn_event(tab); });
    skin::image(button, pair[i]->icon, 52);
    button.label->bring_to_front();
  }
  // The second button belongs to the kind that opens later, so the lock sits there.
  sibling_lock_ = &skin::image(*tabs.buttons[1], "ui_lock", 34);
  tabs.select(kind_ == first ? 0 : 1);
}

void ItemPage::build_loadout_tabs(Widget& parent) {
  // These captions start blank; `refresh_markers` writes the loadout numbers.
  std::vector<Caption> captions(kLoadouts);
  if (kind_ != ItemKind::pet) captions.emplace_back(Text::extraction_tab);
  placed_tabs_ = skin::tabs(parent, traits(kind_).named("select_placed_{0}_tab"), captions,
                            [this](int tab) { select_placed_tab(tab); });
  if (kind_ == ItemKind::pet) return;
  Button& tab = *placed_tabs_.buttons[kExtractionTab];
  // Rebound, because the shared handler would pass this index to `select_loadout` as if it were a
  // loadout.
  tab.bind(traits(kind_).named("show_{1}_popup"), [this] { show_forge_popup(); }).grow(1.4f);
  skin::image(tab, "icon_extract", 40);
  tab.label->bring_to_front();
}

void ItemPage::build_loadout(Widget& parent) {
  constexpr int kSlotsInRow = 6;
  // Fixes the number of slots for good; `refresh_loadout` indexes `placed_trs` by the same
  // positions, so the loadout must not grow later.
  const int count = count_of(loadout(game_.save(), kind_));
  const bool many = count > kSlotsInRow;
  loadout_ = &skin::column(parent, 10);
  Box* row = nullptr;
  for (int i = 0; i < count; ++i) {
    // Starts a row at every sixth slot: 8 slots make rows of 6 and 2 with the small size, while 6
    // fit in one row at the large size.
    if (i % kSlotsInRow == 0) row = &skin::row(*loadout_, many ? 8 : 28);
    const std::string operation = traits(kind_).named("on_click_placed_{0}");
    const std::string name = kind_ == ItemKind::pet ? operation : skin::control(operation, i);
    placed_trs.push_back(slot_button(
        *row, name, [this, i] { on_click_placed(i); }, many ? 102 : 156));
    // Chipset slots are opened, and first filled, by clearing chapters.
    if (Item{kind_}.is_chipset()) placed_trs.back().slot.empty_marker->set_sprite("ui_lock");
  }
  if (kind_ == ItemKind::chipset) guide_ = &skin::hand(*loadout_).at(kTopLeft, {30, -52}).hidden();
  // `row` is set by the loop, so a pet loadout must have at least one slot.
  if (kind_ == ItemKind::pet) build_pet_corner(*row);
}

void ItemPage::build_pet_corner(Widget& parent) {
  Box& words = skin::column(parent, 6).grow();
  pet_name_ = &skin::heading(words).leading();
  pet_content_ = &skin::body(words).font_size(24).leading();
  Box& links = skin::row(*loadout_);
  skin::secondary(links, "show_craft_pet_panel", Text::craft_now, [this] {
    equipment_.crafting().show_craft_pet_panel();
  }).grow();
  skin::secondary(links, "show_pet_shop_panel", Text::pet_shop_link, [this] {
    lobby_.shop().show_pet_shop_panel();
  }).grow();
  info_button(links, lobby_, traits(kind_));
}

void ItemPage::build_extractor(Widget& parent) {
  const KindTraits& kind = traits(kind_);
  extractor_ = &skin::column(parent, 14).panel(kind.named("{1}_popup")).hidden();
  Box& line = skin::row(*extractor_, 12);
  for (int i = 0; i < kMostChosen; ++i) {
    // Has the same control name and handler as a loadout slot. The two groups are not shown
    // together, and `on_click_placed` tells them apart by `forge_flag`.
    const std::string name = skin::control(kind.named("on_click_placed_{0}"), i);
    chosen_tiles_.push_back(item_tile(skin::hotspot(line, name, [this, i] { on_click_placed(i); }), 128));
  }
  skin::image(line, "ui_arrow_right", 44).points_ahead().idles(Idle::pulse);
  Box& stock = skin::column(line, 8).width(150);
  germanium_ = skin::chip(stock, "icon_germanium");
  germanium_.root->set_active(yields_germanium(kind_));
  carbon_ = skin::chip(stock, "icon_carbon");
  carbon_.root->set_active(yields_carbon(kind_));

  Box& actions = skin::row(*extractor_).pad(8, 0);
  extract_ = &skin::primary(actions, kind.named("extract_{1}"), Text::extract_now, [this] {
                equipment_.extraction(kind_).extract();
              }).grow();
  info_button(actions, lobby_, kind);
}

void ItemPage::build_ready_list(Widget& parent) {
  const KindTraits& kind = traits(kind_);
  Box& header = skin::row(parent).pad(12, 0, 0, 0).min_size(0, 56);
  ready_title_ = &skin::heading(header).font_size(28).leading().grow();
  // Both classes of chipset share one choice of order.
  const KindTraits& sorted = Item{kind_}.is_chipset() ? traits(ItemKind::chipset) : kind;
  ready_tabs_ = skin::tabs(header, sorted.named("select_ready_{0}_tab"), {Text::sort_by_grade, Text::sort_by_copies},
                           [this](int tab) { select_ready_tab(tab); });
  ready_tabs_.root->width(340);

  Box& well = skin::inset(parent).grow().pad(8, 6);
  ready_scroll_ = &skin::scroll(well).as_grid(5, 12).pad(6, 12).gravity(kTopLeft).grow();
  // One button is made for every item of the kind, enough for the longest list. A button's index
  // is its row in `main_ready`, not an item id.
  for (int i = 0, count = count_of(item_ids(game_.design(), kind_)); i < count; ++i) {
    const std::string name = skin::control(kind.named("on_click_ready_{0}"), i);
    ready_trs.push_back(slot_button(
        *ready_scroll_, name, [this, i] { on_click_ready(i); }, kListSlotSize));
    ready_trs.back().button->hide();
  }
  empty_hint_ = &skin::quiet(well).font_size(26).width(520).at(kCentre);
}

// Leaves extraction and drops the choice, unlike `refresh`, which keeps both; that is why the page
// stays on extraction after results have been shown.
void ItemPage::open() {
  forge_flag = false;
  placed_forge.clear();
  refresh();
}

void ItemPage::refresh() {
  refresh_markers();
  placed_tabs_.select(forge_flag ? kExtractionTab : selected_loadout(game_.save(), kind_));
  loadout_->set_active(!forge_flag);
  if (extractor_) extractor_->set_active(forge_flag);
  if (forge_flag) {
    refresh_extractor();
  } else {
    refresh_loadout();
  }
  refresh_ready_list();
}

void ItemPage::refresh_markers() {
  const PlayerData& save = game_.save();
  const int chapter = game_.data.get_latest_opened_chapter();
  // With an opening chapter of 27, the lock shows up to chapter 26 and goes at 27.
  sibling_lock_->set_active(chapter < traits(later_sibling(kind_)).opens_at);
  for (int i = 0; i < kLoadouts; ++i) placed_tabs_.buttons[i]->label->set_text(game_.text(Text::loadout_number, i + 1));
  if (extractor_) placed_tabs_.buttons[kExtractionTab]->set_active(chapter >= traits(kind_).extraction_opens_at);
  // Built for the chipset page alone. The hand shows while the quest is current and the first slot
  // holds the named chipset, not yet levelled.
  if (guide_) {
    guide_->set_active(save.current_novice_quest == kFirstEnforceQuest &&
                       save.chipset_plus[CHIPSET_ID::DEFUALT_GUN] == 0 &&
                       save.current_chipsets()[0] == CHIPSET_ID::DEFUALT_GUN);
  }
  const int opens_at = traits(kind_).opens_at;
  empty_hint_->set_text(chapter < opens_at
                            ? game_.text(Text::unlocks_after_chapter, opens_at)
                            : game_.text(kind_ == ItemKind::pet ? Text::no_spare_pets : Text::no_spare_items));
}

void ItemPage::refresh_loadout() {
  const std::span<int> ids = loadout(game_.save(), kind_);
  for (int i = 0; i < count_of(ids); ++i) placed_trs[i].slot.refresh_icon_group(game_.data, {kind_, ids[i]});
  // What follows fills the name and text beside the slot, which other kinds do not have.
  if (kind_ != ItemKind::pet) return;
  const Item pet{kind_, ids[0]};
  pet_name_->set_text(pet.id == kNone ? "" : game_.text(item_name(pet)));
  pet_content_->set_text(game_.text(item_content(pet)));
}

void ItemPage::refresh_extractor() {
  for (int i = 0; i < kMostChosen; ++i) {
    const ItemTile& tile = chosen_tiles_[i];
    // Choices fill the tiles from the left without gaps, and the remaining tiles are emptied.
    if (i < count_of(placed_forge)) {
      show_item(tile, game_.data, {kind_, placed_forge[i]});
      tile.note->set_text(format("X{0}", kCopiesPerExtraction));
    } else {
      tile.set_empty();
    }
  }
  germanium_.amount->set_text(format_number(game_.save().germanium_count()));
  carbon_.amount->set_text(format_number(game_.save().carbon_count()));
  extract_->dull = placed_forge.empty();
}

void ItemPage::refresh_ready_list() {
  PlayerData& save = game_.save();
  // Kept as a member because a click reports just a row number, which must be looked up in the
  // list that was drawn.
  main_ready =
      forge_flag ? extraction_list(game_.design(), save, kind_, placed_forge) : ready_list(game_.design(), save, kind_);
  ready_title_->set_text(game_.text(forge_flag ? Text::choose_to_extract : Text::spare_items));
  ready_tabs_.root->set_active(!forge_flag);
  ready_tabs_.select(sort_choice(save, kind_));
  empty_hint_->set_active(main_ready.empty());
  for (int i = 0; i < count_of(ready_trs); ++i) {
    const auto& [button, slot] = ready_trs[i];
    button->set_active(i < count_of(main_ready));
    if (!button->active()) continue;
    const SavedItem& row = main_ready[i];
    slot.refresh_icon_group(game_.data, {kind_, row.id}, row.cnt);
    // Items with too few copies stay in the list, dulled; a press on one is answered by the alert
    // in `on_click_ready`.
    button->dull = forge_flag && row.cnt < kCopiesPerExtraction;
  }
}

// Searches the list as last drawn and returns null if the item is not in it. The pointer stays
// valid, since `ready_trs` does not change after construction, but the slot may show another item
// after the next refresh.
const ItemSlot* ItemPage::reveal(int id) {
  const auto row = std::ranges::find(main_ready, id, &SavedItem::id);
  if (row == main_ready.end()) return nullptr;
  const SlotButton& found = ready_trs[row - main_ready.begin()];
  ready_scroll_->scroll_to(*found.button);
  return &found.slot;
}

void ItemPage::select_placed_tab(int m_target) {
  select_loadout(game_.save(), kind_, m_target);
  // Goes through `open`, so picking a loadout also ends extraction and forgets the items chosen.
  open();
  scroll_to_top();
}

void ItemPage::select_ready_tab(int m_target) {
  // `sort_choice` yields a reference into the save, so the order is kept there and `refresh` reads
  // it back.
  sort_choice(game_.save(), kind_) = m_target;
  refresh();
  scroll_to_top();
}

void ItemPage::show_forge_popup() {
  game_.play(Clip::ui_click);
  forge_flag = true;
  refresh();
  scroll_to_top();
}

void ItemPage::on_click_placed(int m_target) {
  if (!forge_flag) {
    const int id = loadout(game_.save(), kind_)[m_target];
    // An empty slot does nothing.
    if (id != kNone) equipment_.detail(kind_).show({kind_, id});
  } else if (m_target < count_of(placed_forge)) {
    // Later choices move one place left: pressing tile 1 of ids 4, 7, 9 leaves 4 and 9.
    placed_forge.erase(placed_forge.begin() + m_target);
    refresh();
  }
}

void ItemPage::on_click_ready(int m_target) {
  // Copied, because `refresh` replaces the list it comes from.
  const SavedItem row = main_ready[m_target];
  if (!forge_flag) return equipment_.detail(kind_).show({kind_, row.id});

  const bool drone = kind_ == ItemKind::drone;
  if (row.cnt < kCopiesPerExtraction) {
    return lobby_.show_alert(game_.text(drone ? Text::too_few_drone_copies : Text::too_few_chipset_copies));
  }
  // Also keeps the index below within `chosen_tiles_`, which has `kMostChosen` entries.
  if (count_of(placed_forge) >= kMostChosen) {
    return lobby_.show_alert(game_.text(drone ? Text::too_many_drones_chosen : Text::too_many_chipsets_chosen));
  }
  // Before the push, the size is the index of the tile the new item will take: with two chosen,
  // tile 2 is punched.
  chosen_tiles_[placed_forge.size()].root->punch();
  placed_forge.push_back(row.id);
  refresh();
}

}  // namespace dz
