/*
 * Lists the farming levels with their price and chapter lock, takes the energy and starts the run.
 * The constructor makes one row for each entry of the farming_items rules, and the level's index
 * then serves as row, rule and saved dungeon number alike. Energy is checked and taken through the
 * lobby, which also starts the battle. The drop list is a second popup, filled anew for whichever
 * level is asked for.
 */
#include "lobby/modes/farming_dungeon.h"

#include "battle/field.h"
#include "lobby/talvorn_manager.h"
#include "presentation/item_icons.h"
#include "texts/modes.h"

namespace dz {
namespace {

constexpr int kEnergyCost = 5;
constexpr int kBattleTrack = 10;

// Level 0 opens at chapter 18, level 1 at 27 and level 2 at 36.
int opening_chapter(int level) { return 18 + 9 * level; }

}  // namespace

FarmingDungeon::FarmingDungeon(TalvornManager& lobby)
    : lobby_(lobby),
      game_(lobby.game),
      farming_dungeon_panel(skin::page(game_.layers.lobby, "farming_dungeon_panel", Text::farming_title)),
      farming_list_panel(skin::popup(game_.layers.lobby, "farming_list_panel", " ")) {
  Widget& body = *farming_dungeon_panel.body;
  const ModeCard card = mode_card(body, "card_farming", 500);
  skin::heading(*card.foot, Text::farming_headline).tinted(skin::kGold);
  skin::body(*card.foot, Text::farming_rules).font_size(24);
  const skin::Chip energy = skin::chip(*card.picture, "icon_battery");
  energy.root->at(kTopLeft, {12, -12});
  farming_battery_text = energy.amount;

  for (int level = 0; level < count_of(game_.rules().farming_items); ++level) {
    // The reference is good for this pass only, as the next emplace_back may move the rows. The
    // callbacks therefore capture the index and not the row.
    LevelRow& row = farming_dungeon_list_tr.emplace_back(body, "icon_farming");
    skin::icon_button(*row.root, skin::control("show_getable_farming_dungeon", level), "ui_info",
                      [this, level] { show_getable_farming_dungeon(level); });
    const skin::PriceButton play = skin::price_button(*row.root, skin::control("play_farming_dungeon", level), {},
                                                      "icon_battery", [this, level] { play_farming_dungeon(level); });
    play.set(format("X{0}", kEnergyCost));
    row.play = play.button->width(170).ptr();
    // Comes after both buttons, so that the lock lies over them.
    row.finish();
  }
}

void FarmingDungeon::show_farming_dungeon_panel() {
  farming_dungeon_panel.show();
  refresh_farming_dungeon_panel();
}

void FarmingDungeon::refresh_farming_dungeon_panel() {
  farming_battery_text->set_text(format("{0}/50", game_.save().battery));
  for (int level = 0; level < count_of(farming_dungeon_list_tr); ++level) {
    farming_dungeon_list_tr[level].refresh(game_, game_.text(Text::farming_level, level + 1), opening_chapter(level));
  }
}

// A refusal for lack of energy leaves the save and the panel untouched. Otherwise the level and
// the play type are written before start_run, so that they are in place when the run begins.
void FarmingDungeon::play_farming_dungeon(int m_target) {
  if (!lobby_.has_energy_for(kEnergyCost)) return;
  lobby_.change_battery(-kEnergyCost);
  game_.save().current_farming_dungeon = m_target;
  game_.save().play_type = PLAY_TYPE::FARMING_DUNGEON;
  farming_dungeon_panel.hide();
  lobby_.start_run(farming_backdrop(), kBattleTrack, lobby_.load_confirm_flag);
}

void FarmingDungeon::show_getable_farming_dungeon(int m_target) {
  const FarmingItems& drops = game_.rules().farming_items[m_target];
  farming_list_panel.title->set_text(game_.text(Text::farming_level_drops, m_target + 1));
  // One popup serves all levels, so the lines of the level shown before have to go first.
  farming_list_panel.body->clear();
  for (const int chipset : drops.farming_chips) set_farming_list_item(chipset, false);
  set_farming_list_item(drops.farming_drone, true);
  farming_list_panel.show();
}

// The flag tells which list m_target indexes, a drone's or a chipset's. Tile, name and description
// must all follow it, since the same number can stand in both lists.
void FarmingDungeon::set_farming_list_item(int m_target, bool m_drone_flag) {
  Box& line = skin::card(*farming_list_panel.body).as_row(16);
  const ItemTile tile = item_tile(line, 116);
  m_drone_flag ? tile.show_drone(m_target, 0) : tile.show_chipset(game_.data, m_target, 0);
  Box& words = skin::column(line, 4).grow();
  skin::heading(words, TextId{m_drone_flag ? TextList::drone_name : TextList::chipset_name, m_target}).leading();
  skin::quiet(words, TextId{m_drone_flag ? TextList::drone_content : TextList::chipset_content, m_target}).leading();
}

}  // namespace dz
