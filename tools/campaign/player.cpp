/*
 * Plays the campaign the way a patient person would: it reads the save to decide, and acts by
 * tapping named controls through the Driver. Most steps go through use(), which taps a control
 * only if it can be reached and then calls settle() to clear whatever came up, so that the next
 * step finds the bottom bar again. A run goes from try_chapter() or mine() into fight(), which
 * hands the battle to autoplay() second by second and sums it up in a RunReport. spend() puts the
 * new body first, then boxes, then empty drone slots, and last the cheapest upgrades until none
 * can be bought. Between calls it remembers only how far it has come in its round of boxes.
 */
#include "campaign/player.h"

#include "battle/actors/player1.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/flow/play_manager.h"
#include "drive/bot.h"
#include "lobby/equipment/item_rules.h"
#include "lobby/equipment/lab_rules.h"
#include "lobby/talvorn_manager.h"

namespace dz {
namespace {

// Counted in turns of fight(), each of which plays up to one second; the extra second before a
// revive is not counted.
constexpr int kLongestRunSeconds = 1200;
constexpr int kChapterEnergy = 10;
/// About what the dearest box costs.
constexpr int kBoxMoney = 3000;

/// What gets a panel out of the way, in order of preference.
constexpr const char* kWaysOn[] = {"skip_intro",
                                   "skip_tutorial",
                                   "get_result_reward2x",
                                   "skip_gacha",
                                   "next_gacha",
                                   "hide_gacha_result_panel",
                                   "hide_spec_up_result_panel",
                                   "next_forge",
                                   "next_dorge",
                                   "hide_new_chapter",
                                   "hide_new_chipset",
                                   "hide_new_content",
                                   "hide_growth_fund_panel",
                                   "hide_charge_battery_panel",
                                   "novice_first_guide_btn_event",
                                   "hide_chipset_detail",
                                   "hide_drone_detail",
                                   "hide_pet_detail",
                                   "hide_reward_panel",
                                   "hide_daily_gem_mine",
                                   "close"};

// Ties an item kind to its tab and to the words that its control names are built from.
struct Page {
  ItemKind kind;
  int tab;
  /// How its controls are named: in its list, and in its detail.
  const char* listed;
  // The two differ for hchipsets, which have a list of their own but share the detail of the
  // chipsets: one is picked with "on_click_ready_hchipset(0)" but enforced with "enforce_chipset".
  const char* detailed;
};
constexpr Page kPages[] = {{ItemKind::chipset, Tab::kChipsets, "chipset", "chipset"},
                           {ItemKind::hchipset, Tab::kHChipsets, "hchipset", "chipset"},
                           {ItemKind::drone, Tab::kDrones, "drone", "drone"},
                           {ItemKind::pet, Tab::kPets, "pet", "pet"}};

// The pet control carries no index, so the slot is ignored for pets.
std::string slot_control(const Page& page, int slot) {
  return page.kind == ItemKind::pet ? "on_click_placed_pet" : format("on_click_placed_{0}({1})", page.listed, slot);
}

// Sets `version` even when it returns null, which it does until chapter 6 has been opened. Callers
// must check for null before they read the cost.
const BodyCost* next_body(const Context& game, int& version) {
  version = game.save().dazevez_version + 1;
  return game.data.get_latest_opened_chapter() < 6 ? nullptr : body_cost(version);
}

}  // namespace

// Each turn taps at most one control and then waits a quarter of a second, so 400 turns give the
// game a little over 100 seconds to come back.
void Player::settle() {
  for (int turn = 0; turn < 400; ++turn) {
    const std::vector<std::string> controls = driver_.controls();
    // This button can be reached only when nothing lies over the bottom bar, which makes it the
    // sign that the lobby is clear.
    if (std::ranges::count(controls, "bot_btn_event(2)") > 0) return;
    // The search goes by the order of kWaysOn, not by the order on the screen: with both "close"
    // and "skip_gacha" offered, "skip_gacha" is tapped.
    const auto* way = std::ranges::find_first_of(kWaysOn, controls);
    if (way != std::end(kWaysOn)) driver_.tap(*way);
    // A running battle ends the clearing too, so a caller can find itself in a battle instead of
    // the lobby. While tut_state is 0 it goes on tapping even then.
    if (driver_.save().tut_state != 0 && driver_.battle().play_flag) return;
    driver_.wait(0.25f);
  }
  throw DriveError("there is no way back to the lobby from " + driver_.panels().back());
}

// True means that the tap was made, not that it had an effect. Callers that must know whether
// something was bought compare the save before and after.
bool Player::use(const std::string& control) {
  if (!driver_.can_tap(control)) return false;
  driver_.tap(control);
  settle();
  return true;
}

void Player::open_tab(int tab) {
  // These two tabs are reached by way of their parent tab, so that one is opened first. The
  // recursion is one level deep, since neither parent meets the condition.
  if (tab == Tab::kHChipsets || tab == Tab::kPets) open_tab(tab == Tab::kPets ? Tab::kDrones : Tab::kChipsets);
  use(format("bot_btn_event({0})", tab));
}

void Player::return_to_lobby() {
  settle();
  open_tab(Tab::kChapters);
}

RunReport Player::try_chapter() {
  // If a battle is already on, it is fought to its end instead of starting another.
  if (!driver_.battle().play_flag) {
    return_to_lobby();
    if (driver_.save().battery < kChapterEnergy) {
      driver_.tap("show_charge_battery_panel");
      driver_.wait(1);
      // The charge is skipped if it is not offered, but "playGame" is tapped either way, and that
      // tap throws if the button cannot be reached.
      use("charge_ads");
    }
    driver_.tap("playGame");
  }
  return fight();
}

bool Player::mine() {
  return_to_lobby();
  if (!driver_.can_tap("show_daily_gem_mine")) return false;
  driver_.tap("show_daily_gem_mine");
  if (driver_.can_tap("get_monthly_premium_reward")) driver_.tap("get_monthly_premium_reward");
  // Walks down from the last index to the first level that can be tapped. With 5 levels it tries
  // 4, 3, 2 and 1; level 0 is taken untested, and the tap below throws if it is closed.
  int level = count_of(driver_.context().rules().daily_gem_mine_open_chapter) - 1;
  while (level > 0 && !driver_.can_tap(format("play_daily_gem_mine({0})", level))) --level;
  driver_.tap(format("play_daily_gem_mine({0})", level));
  fight();
  return true;
}

RunReport Player::fight() {
  PlayManager& battle = driver_.battle();
  RunReport report;
  for (int second = 0; second < kLongestRunSeconds; ++second) {
    // True means that a panel has stopped the run. The revive panel is answered and the run goes
    // on; any other one ends the loop.
    if (autoplay(driver_, 1)) {
      if (!driver_.shows("gameover_revive_panel")) break;
      driver_.wait(1);
      driver_.tap("revive_event");
      report.revived = true;
    }
    // Without a robot there is nothing to measure, but the second still counts towards the limit.
    if (!battle._player1) continue;
    report.level = battle.getLevel();
    // Sampled once a second, so a shorter peak or dip between two samples does not show in the
    // report.
    report.crowd = std::max(report.crowd, battle.spawner().spawned_enemy.size());
    report.lowest_health =
        std::min(report.lowest_health, clamp01(battle._player1->p1_data.current_hp / battle._player1->max_hp));
  }
  // Reached with the flag still set when the turns have run out, so a stuck battle raises an error
  // instead of passing for a loss.
  if (battle.play_flag) throw DriveError("a run does not end");
  report.won = battle.clear_flag;
  report.seconds = battle.elapsed_time;
  report.wave = battle.spawner().current_wave;
  return_to_lobby();
  return report;
}

void Player::claim_rewards() {
  const auto tap_all = [this](std::string_view prefix) {
    // Taps the first match, then reads the controls afresh, since a tap may change what is on
    // offer. Three rewards take three passes and a fourth that finds nothing. It ends only when no
    // match is left, so a claimed control has to disappear.
    for (bool found = true; std::exchange(found, false);) {
      for (const std::string& control : driver_.controls()) {
        if (!control.starts_with(prefix) || std::exchange(found, true)) continue;
        driver_.tap(control);
      }
    }
  };
  return_to_lobby();
  driver_.tap("show_reward_panel");
  tap_all("get_daily_reward");
  driver_.tap("select_reward_tab(1)");
  tap_all("get_achieve_reward");
  settle();
  for (int track = 0; track < 3; ++track) {
    if (!driver_.can_tap(format("show_growth_fund_panel({0})", track))) continue;
    driver_.tap(format("show_growth_fund_panel({0})", track));
    tap_all("get_growth_fund");
    // Closes this track's panel, which would otherwise cover the button of the next one.
    settle();
  }
  follow_quests();
}

void Player::follow_quests() {
  constexpr int kPlaceTheMine = 6;
  const PlayerData& save = driver_.save();
  if (save.current_novice_quest == kPlaceTheMine) place(ItemKind::chipset, CHIPSET_ID::POISON_GAS_MINE, 5);
  // Goes on while the last claim moved the quest on. From quest 3: -2 differs from 3, so it
  // claims; 3 differs from 4, so it claims again; if 4 stays 4, it stops. The -2 is there to let
  // the first pass through.
  for (int before = -2; std::exchange(before, save.current_novice_quest) != save.current_novice_quest;) {
    return_to_lobby();
    use("get_novice_reward");
  }
}

// The order matters: the body gets first call on the savings, and buy_boxes() holds rubies back
// for it.
void Player::spend() {
  build_body();
  buy_boxes();
  fill_loadouts();
  while (buy_cheapest_step()) {
  }
}

void Player::build_body() {
  const PlayerData& save = driver_.save();
  int version = 0;
  const BodyCost* cost = next_body(driver_.context(), version);
  if (!cost) return;
  // `save` is the live record, so affordable() below already counts what an extraction has brought
  // in.
  if (save.germanium_count() < cost->germanium)
    extract(Tab::kChipsets, "show_forge_popup", "on_click_ready_chipset(0)", "extract_forge");
  if (save.carbon_count() < cost->carbon)
    extract(Tab::kDrones, "show_dorge_popup", "on_click_ready_drone(0)", "extract_dorge");
  if (!cost->affordable(save)) return;
  open_tab(Tab::kLab);
  use("lab_tab_event(1)");
  use(format("craft_body({0})", version));
}

void Player::extract(int tab, const char* popup, const char* ready, const char* go) {
  open_tab(tab);
  if (!use(popup)) return;
  // Index 0 each time takes whatever now heads the list. With fewer items than kMostChosen the
  // remaining calls do nothing.
  for (int chosen = 0; chosen < kMostChosen; ++chosen) use(ready);
  if (!driver_.can_tap(go)) return;
  driver_.tap(go);
  driver_.wait(1);
  settle();
}

void Player::buy_boxes() {
  const PlayerData& save = driver_.save();
  open_tab(Tab::kShop);
  for (const char* gift : {"gacha_chipset_free", "gacha_drone_free", "get_daily_shop(0)"}) use(gift);

  // It saves for the next body as soon as rubies are all that it lacks.
  int version = 0;
  const BodyCost* body = next_body(driver_.context(), version);
  if (body && save.germanium_count() >= body->germanium && save.carbon_count() >= body->carbon) return;
  constexpr const char* kRound[] = {"gacha_chipset_tentimes", "gacha_drone_tentimes", "gacha_chipset_tentimes",
                                    "gacha_hchipset_5times"};
  // The limit on tries matters because a box that cannot be tapped leaves the rubies as they were.
  // boxes_ moves on even then and lasts between calls, so the round of four continues where it
  // stopped: at 6 it comes to entry 2, a chipset box.
  for (int tries = 0; tries < 40 && save.ruby >= kBoxMoney; ++tries) use(kRound[boxes_++ % std::size(kRound)]);
}

void Player::place(ItemKind kind, int id, int slot) {
  // The result is used unchecked, so `kind` must be one of those in kPages.
  const Page& page = *std::ranges::find(kPages, kind, &Page::kind);
  const std::vector<SavedItem> ready = ready_list(driver_.context().design(), driver_.save(), page.kind);
  const auto entry = std::ranges::find(ready, id, &SavedItem::id);
  if (entry == ready.end()) return;
  open_tab(page.tab);
  // The control's index is the item's position in ready_list(), which therefore has to keep the
  // order of the list on the page.
  driver_.tap(format("on_click_ready_{0}({1})", page.listed, static_cast<int>(entry - ready.begin())));
  driver_.tap(format("show_{0}_place_panel", page.detailed));
  use(format("place_{0}({1})", page.listed, slot));
}

void Player::fill_loadouts() {
  for (int slot = 0; slot < count_of(driver_.save().current_drones()); ++slot) {
    // Read again for each slot, because an item that was just placed should not be offered to the
    // next one.
    const std::vector<SavedItem> ready = ready_list(driver_.context().design(), driver_.save(), ItemKind::drone);
    if (driver_.save().current_drones()[slot] == kNone && !ready.empty()) place(ItemKind::drone, ready[0].id, slot);
  }
}

/// A new grade whenever one is there for the taking; otherwise the cheapest of the lab and the levels of what it wears.
bool Player::buy_cheapest_step() {
  PlayerData& save = driver_.save();
  const GameInform& rules = driver_.context().rules();
  // Opens the item's detail and taps the verb there; the result says only whether the verb could
  // be tapped.
  const auto work_on = [&](const Page& page, int slot, const char* verb) {
    open_tab(page.tab);
    driver_.tap(slot_control(page, slot));
    return use(format("{0}_{1}", verb, page.detailed));
  };

  const Page* cheapest_page = nullptr;
  int cheapest_slot = 0;
  // One more than it owns, so that the strict comparisons below admit a price it can just pay:
  // with 500 datachips, 500 passes and 501 does not.
  int64_t lowest = save.datachip + 1;
  for (const Page& page : kPages) {
    const std::span<int> slots = loadout(save, page.kind);
    for (int slot = 0; slot < count_of(slots); ++slot) {
      const Item item{page.kind, slots[slot]};
      if (item.id == kNone) continue;
      const std::optional<UpgradeCost> grade = upgrade_cost(rules, save, item);
      // Grades that cost germanium or carbon wait until body version 5, which leaves those
      // materials to build_body(). Grades without them are taken at any version.
      const bool spares_materials = grade && (grade->germanium + grade->carbon == 0 || save.dazevez_version >= 5);
      if (spares_materials && grade->affordable(save, item)) return work_on(page, slot, "upgrade");
      const std::optional<int> price = enforce_price(rules, save, item);
      // Equal prices keep the item found first, and an item at its plus limit is passed over even
      // if it has a price.
      if (!price || *price >= lowest || get_saved(save, item).plus >= plus_limit(rules, save, item)) continue;
      lowest = *price;
      cheapest_page = &page;
      cheapest_slot = slot;
    }
  }

  const int upgrades = driver_.context().data.get_stat_up_cnt();
  const int allowed =
      std::min(kFirstPhaseUpgrades, allowed_upgrades(driver_.context().data.get_latest_opened_chapter()));
  // `lowest` is at most one more than the savings, so this also makes sure that the lab upgrade
  // can be paid for. At equal prices the item wins.
  if (upgrades < allowed && stat_upgrade_price(rules, save, upgrades) < lowest) {
    open_tab(Tab::kLab);
    use("lab_tab_event(0)");
    use("stat_upgrade_event");
    // If the count has not moved, nothing was bought, and it falls through to the item.
    if (driver_.context().data.get_stat_up_cnt() > upgrades) return true;
  }
  const int64_t before = save.datachip;
  // Only a drop in datachips counts as a purchase. Otherwise a tap without effect would return
  // true and keep the loop in spend() going for ever.
  return cheapest_page && work_on(*cheapest_page, cheapest_slot, "enforce") && save.datachip < before;
}

}  // namespace dz
