/*
 * Shows what a farming run has dropped so far and offers the box at its end. The drops popup
 * pauses the battle while it is open. The reward panel ends live play instead, and from there the
 * player either opens the box, which leads to the lobby's gacha, or closes the panel and gets the
 * game-over result.
 */
#include "battle/flow/farming_panels.h"

#include "battle/actors/player1.h"
#include "battle/flow/play_manager.h"
#include "battle/flow/run_end.h"
#include "presentation/item_icons.h"
#include "services/rewarded_buttons.h"
#include "services/services.h"
#include "texts/battle.h"

namespace dz {
namespace {

/// The first `kinds` different ids, each with how often it occurs.
std::vector<IdAmount> tally(const std::vector<int>& drops, size_t kinds) {
  std::vector<IdAmount> groups;
  for (const int id : drops) {
    const auto group = std::ranges::find(groups, id, &IdAmount::id);
    if (group != groups.end()) {
      ++group->amount;
    } else if (groups.size() < kinds) {
      // Once `kinds` ids are known, new ones are passed over but repeats still count: {5, 7, 5, 9}
      // with 2 kinds gives 5 twice and 7 once.
      groups.push_back({id, 1});
    }
  }
  return groups;
}

}  // namespace

// Clears the target first, so it can be called again on the same widget. Shows up to two kinds of
// chipset and one of drone, or a line of text when nothing has dropped.
void SetCurrentFarmingItem(Widget& m_target_tr, const Context& game, const Player1Data& run) {
  m_target_tr.clear();
  Box& row = skin::row(m_target_tr, 20).min_size(0, 140);
  const auto add_tile = [&row](IdAmount drop) {
    const ItemTile tile = item_tile(row, 140);
    tile.note->font_size(34).at(kBottomRight).set_text(format_number(drop.amount));
    return tile;
  };
  for (const IdAmount drop : tally(run.drop_chipsets, 2)) add_tile(drop).show_chipset(game.data, drop.id);
  for (const IdAmount drop : tally(run.drop_drones, 1)) add_tile(drop).show_drone(game.data, drop.id);
  if (run.drop_chipsets.empty() && run.drop_drones.empty())
    skin::body(row, Text::no_farming_drops).tinted(skin::kQuiet);
}

FarmingPanels::FarmingPanels(Widget& parent, PlayManager& play)
    : play_(play),
      farming_item_popup(skin::popup(parent, "farming_item_popup", Text::farming_drops, 600)),
      farming_reward_panel(skin::popup(parent, "farming_reward_panel", Text::farming_box_title)),
      farming_reward_black_panel(skin::overlay(parent, "farming_reward_black_panel", 1)) {
  // Closing has to go through these methods, because hiding the popup alone would leave the battle
  // paused, or the run without its result.
  farming_item_popup.close->on_tap = [this] { hide_farming_item_popup(); };
  farming_reward_panel.close->on_tap = [this] { hide_farming_reward_popup(); };

  Box& picture = skin::stack(*farming_reward_panel.body).height(380);
  skin::rays(picture, 440);
  box_ = skin::image(picture, {}, 280).idles(Idle::bob).ptr();
  skin::sparkles(picture, {380, 280});
  Box& footer = *farming_reward_panel.footer;
  skin::primary(footer, "get_farming_reward_complete", Text::open_farming_box, [this] {
    get_farming_reward_complete();
  }).grow();
  Button& for_an_ad =
      skin::secondary(footer, "get_farming_reward_ads", Text::open_farming_box, [this] { get_farming_reward_ads(); });
  play.game.rewarded_buttons.add_vanishing(for_an_ad.hidden());
}

void FarmingPanels::show_farming_item_popup() {
  farming_item_popup.show();
  SetCurrentFarmingItem(*farming_item_popup.body, play_.game, play_.run_record());
  play_.set_pause(true);
}

void FarmingPanels::hide_farming_item_popup() {
  farming_item_popup.hide();
  play_.resume();
}

void FarmingPanels::show_farming_reward_panel(bool m_chipset_flag) {
  // The phase changes on the next line, so a second call during the same run does nothing and
  // cannot swap the kind of box.
  if (play_.phase != RunPhase::live) return;
  play_.phase = RunPhase::farming_box;
  play_.play_flag = false;
  if (play_._player1) play_._player1->_pMove.clear_flag = true;
  play_.run_end().keep_haul();
  // Kept until the box is opened, when it chooses between the chipset and the drone gacha.
  farming_gacha_chipset_flag = m_chipset_flag;
  box_->set_sprite(m_chipset_flag ? "box_chipset" : "box_drone");
  farming_reward_panel.show();
}

void FarmingPanels::get_farming_reward_complete() {
  // The panel is hidden right after this check, so a second tap cannot open the box again.
  if (!farming_reward_panel.active()) return;
  farming_reward_panel.hide();
  farming_reward_black_panel.show();
  farming_gacha_chipset_flag ? play_.lobby.gacha_farming_chipset() : play_.lobby.gacha_farming_drone();
}

// Only asks for the ad; the box is not opened here.
void FarmingPanels::get_farming_reward_ads() { play_.game.services.ads.ShowRewardAd(Placement::farming_reward); }

void FarmingPanels::hide_farming_reward_popup() {
  // Does nothing once the box has been opened, since the panel is no longer active then.
  if (farming_reward_panel.active()) play_.show_gameover_result();
}

// Only takes the widgets away: it neither resumes a paused battle nor changes the phase.
void FarmingPanels::hide() {
  farming_item_popup.hide();
  farming_reward_panel.hide();
  farming_reward_black_panel.hide();
}

}  // namespace dz
