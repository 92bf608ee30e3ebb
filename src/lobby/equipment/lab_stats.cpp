/*
 * Draws the stat buttons, explains a stat when it is tapped and runs the upgrade, which raises a
 * random stat. `stat_upgrade_event` checks and charges, then `stat_gacha_play` picks and saves the
 * stat, plays a roulette that ends on it and opens the result panel. The buttons keep their old
 * levels until that panel redraws them. `before_stat_inform` remembers whose note is open, so that
 * a second tap closes it.
 */
#include "lobby/equipment/lab_stats.h"

#include "lobby/equipment/lab_rules.h"
#include "lobby/rewards.h"
#include "lobby/talvorn_manager.h"
#include "texts/common.h"
#include "texts/lab.h"

namespace dz {
namespace {

// Fifteen steps of 0.07 seconds make the roulette last about one second.
constexpr int kRouletteSteps = 15;
constexpr float kRouletteStep = 0.07f;
/// From the edge of a stat's button to the middle of its note, and from there to the note's arrow.
constexpr float kBannerDistance = 108;
constexpr float kArrowDistance = 97;

std::string level_text(int level) { return format("LV.{0:D2}", level); }

}  // namespace

LabStats::LabStats(Node& node, TalvornManager& lobby, Widget& parent)
    : Component(node), lobby_(lobby), game_(lobby.game), view_(build_lab_stats(parent, game_.layers, *this)) {}

// Redraws everything from the save, with the phase deciding which buttons, maxima and price
// controls are shown.
void LabStats::refresh_stat_panel() {
  const PlayerData& save = game_.save();
  const int upgrades = game_.data.get_stat_up_cnt();
  const int chapter = game_.data.get_latest_opened_chapter();
  const LabPhase phase = lab_phase(save, upgrades, chapter);
  const bool hidden = phase == LabPhase::hidden;

  // The loop reads this table for all twenty stats, even while the last four buttons are hidden.
  const std::vector<int>& maxima = hidden ? game_.rules().max_stat_level2 : game_.rules().max_stat_level;
  for (int stat = 0; stat < kAllStats; ++stat) {
    const LabStatsView::StatButton& button = view_.stat_btn_trs[stat];
    const int level = save.stat_level[stat];
    // Five rows of 138 take about the room of four rows of 172: 690 against 688.
    button.root->height(hidden ? 138 : 172).set_active(hidden || stat < kPlainStats);
    button.icon->size(hidden ? 66 : 96);
    button.lock->set_active(level < 1);
    button.level->set_text(level_text(level) + (level >= maxima[stat] ? "<color=red>(MAX)</color>" : ""));
  }

  // Before the hidden stats open, the bar ends at 300. Chapter 10 allows 63 upgrades; chapter 60
  // would allow 363, but is shown as 300.
  const int allowed = hidden ? allowed_upgrades(chapter) : std::min(allowed_upgrades(chapter), kFirstPhaseUpgrades);
  // The total shown is never below the number of upgrades made, and the bar stops at full.
  view_.progress.set(clamp01(static_cast<float>(upgrades) / static_cast<float>(allowed)),
                     game_.text(Text::lab_progress, upgrades, std::max(allowed, upgrades)));

  const int price = stat_upgrade_price(game_.rules(), save, upgrades);
  view_.upgrade.button->set_active(phase == LabPhase::first || hidden);
  view_.upgrade.set(game_.number(price, "N0"), save.datachip >= price);
  // The gate uses the limit without the cap of 300, the same one that `stat_upgrade_event` checks.
  view_.gate.root->set_active(upgrades >= allowed_upgrades(chapter));
  view_.gate.label->set_text(game_.text(Text::unlocks_after_chapter, chapter + 1));
  view_.finished->set_active(phase == LabPhase::waiting);
  view_.stat_hidden_open_btn.button->set_active(phase == LabPhase::can_open_hidden);
  view_.stat_hidden_open_btn.set(format("<color={0}>{1}</color>/{2}", save.onyx < kHiddenStatsOnyx ? "red" : "green",
                                        save.onyx, kHiddenStatsOnyx));
}

// Places one shared note beside the tapped button: above it for stats 12 and up, below it for the
// others.
void LabStats::show_stat_inform(int m_target) {
  game_.play(Clip::ui_click);
  if (m_target == before_stat_inform) return hide_stat_inform();
  before_stat_inform = m_target;

  // The lower rows have no room beneath them.
  const bool above = m_target >= 3 * kStatsInGroup;
  const float side = above ? 1 : -1;
  const Widget& tapped = *view_.stat_btn_trs[m_target].root;
  // This is the middle of the button's upper or lower edge, on the side where the note goes.
  const Vec2 button = tapped.home() + Vec2{0, side * tapped.extent().y / 2};
  const LabStatsView::Banner& banner = view_.stat_inform_banner;
  banner.text->set_text(describe(m_target));
  // The note is centred across the page, so the arrow takes the button's x to point at it. It sits
  // on the side facing the button, 108 - 97 = 11 from the button's edge.
  banner.arrow->at(kCentre, {button.x, -side * kArrowDistance}).set_sprite(above ? "ui_arrow_down" : "ui_arrow_up");
  banner.root->at(kCentre, {0, button.y + side * kBannerDistance}).show();
}

void LabStats::hide_stat_inform() {
  // Forgetting the stat lets the next tap on the same button open the note again.
  before_stat_inform = kNone;
  view_.stat_inform_banner.root->hide();
}

std::string LabStats::describe(int stat) const {
  const int level = game_.save().stat_level[stat];
  // A stat that is still locked does not reveal its effect.
  if (level < 1) return "???";
  const std::string& effect = game_.text(TextList::stat_content2, stat);
  // At the maximum only the current value is given, so no value beyond that level is looked up.
  if (level >= game_.rules().max_stat_level[stat]) {
    return format("{0} <color=#ffbb28>(LV.{1:D2})</color>\n{2}", value_text(stat, level), level, effect);
  }
  return format("{0} <color=#ffbb28>(LV.{1:D2}>LV.{2:D2} {3})</color>\n{4}", value_text(stat, level), level, level + 1,
                value_text(stat, level + 1), effect);
}

std::string LabStats::value_text(int stat, int level) const {
  // The level is used directly as the index, so the table needs an entry for level 0 too: the
  // result panel shows it when a stat is first unlocked.
  return game_.text({TextList::stat_content1, stat}, game_.design().stats[stat].level_value[level]);
}

void LabStats::stat_upgrade_event() {
  const int upgrades = game_.data.get_stat_up_cnt();
  if (upgrades >= allowed_upgrades(game_.data.get_latest_opened_chapter())) {
    return lobby_.show_alert(game_.text(Text::lab_gate_reached));
  }
  // The draw later relies on this check, because it needs at least one stat that can still rise.
  if (first_raisable_stat(game_.rules(), game_.save(), upgrades) == kNone) {
    return lobby_.show_alert(game_.text(Text::lab_all_maxed));
  }
  const int price = stat_upgrade_price(game_.rules(), game_.save(), upgrades);
  if (game_.save().datachip < price) return lobby_.show_alert(game_.text(Text::not_enough_datachips));

  // Payment is taken before the routine starts, after all three checks have passed.
  lobby_.change_datachip(-price);
  run(stat_gacha_play());
  hide_stat_inform();
  lobby_.rewards().check_reward_getable_alert();
}

Routine LabStats::stat_gacha_play() {
  // The panel stays up through every wait below, until the result is shown.
  view_.blockPanel->show();
  co_await next_frame();

  // Read before the level is raised. At 299 upgrades the draw and the roulette still use sixteen
  // stats, although this upgrade makes it 300.
  const bool with_hidden = game_.data.get_stat_up_cnt() >= kFirstPhaseUpgrades;
  const int target = with_hidden ? get_m_t_r_num_with_hidden(game_.rules(), game_.save(), game_.random())
                                 : get_m_t_r_num(game_.rules(), game_.save(), game_.random());
  // The stat is raised and saved before the show begins, so the outcome does not depend on the
  // animation reaching its end.
  ++game_.save().stat_level[target];
  lobby_.save_data_server();

  const int buttons = with_hidden ? kAllStats : kPlainStats;
  int lit = 0;
  for (int step = 0; step < kRouletteSteps; ++step) {
    view_.stat_btn_trs[lit].highlight->hide();
    // These draws are only for show and leave the game's own random source alone. A repeat is
    // drawn once more, which makes standing still rarer but not impossible.
    const int drawn = scene().looks().integer(0, buttons);
    lit = drawn == lit ? scene().looks().integer(0, buttons) : drawn;
    // The last step always lands on the stat that was really raised.
    if (step == kRouletteSteps - 1) lit = target;
    view_.stat_btn_trs[lit].highlight->show();
    game_.play(Clip::stat_rolling);
    co_await real_seconds(kRouletteStep);
  }

  const LabStatsView::StatButton& chosen = view_.stat_btn_trs[target];
  // The lock still shows the state before this upgrade, so it marks a stat unlocked just now. Its
  // highlight goes out one step earlier.
  if (chosen.lock->active()) chosen.highlight->hide();
  co_await real_seconds(kRouletteStep);
  chosen.highlight->hide();
  co_await real_seconds(kRouletteStep);
  // The highlight starts off, so the three turns show it, hide it and show it again, with the last
  // held longest.
  for (const float hold : {0.2f, 0.2f, 0.36f}) {
    chosen.highlight->set_active(!chosen.highlight->active());
    chosen.root->punch();
    game_.play(Clip::stat_rolling);
    co_await real_seconds(hold);
  }
  chosen.highlight->hide();

  show_stat_up_result_panel(target);
  view_.blockPanel->hide();
}

// Expects the level to have been raised already, and so takes the old one as `level - 1`.
void LabStats::show_stat_up_result_panel(int m_target_stat_num) {
  const int stat = m_target_stat_num;
  const int level = game_.save().stat_level[stat];
  const LabStatsView::Result& result = view_.stat_up_result_panel;
  result.plate->set_background("ui_plate", stat_plate_color(stat));
  result.rays->color = mix(stat_plate_color(stat), kWhite, 0.3f);
  result.icon->set_sprite("stat_", stat);
  result.level->set_text(level_text(level));
  result.name->set_text(game_.text(TextList::stat_name, stat));
  result.levels->set_text(level_text(level - 1) + " > " + level_text(level));
  result.values->set_text(format("{0} > <color=#00ffe5>{1}</color>\n{2}", value_text(stat, level - 1),
                                 value_text(stat, level), game_.text(TextList::stat_content2, stat)));
  result.root->show();

  // The achievement is counted here, after the roulette, and needs this second save.
  ++game_.save().achieve_current_cnt[ACHIEVE_ID::STAT_UPGRADE_CNT];
  game_.data.savePlayerData();
  refresh_stat_panel();
  game_.play(Clip::stat_choose);
}

void LabStats::hide_spec_up_result_panel() {
  game_.play(Clip::ui_click);
  view_.stat_up_result_panel.root->hide();
}

// Takes 300 onyx and starts stats 16 to 19 at level 1, which removes their locks. Setting the slot
// is what moves `lab_phase` on to `hidden`.
void LabStats::stat_hidden_open() {
  PlayerData& save = game_.save();
  if (save.onyx < kHiddenStatsOnyx) return lobby_.show_alert(game_.text(Text::not_enough_materials));

  save.onyx -= kHiddenStatsOnyx;
  for (int stat = kPlainStats; stat < kAllStats; ++stat) save.stat_level[stat] = 1;
  save.stat_level[kHiddenStatsSlot] = 1;
  game_.data.savePlayerData();
  // The buttons change height in the redraw, so a note placed for the old layout is closed first.
  hide_stat_inform();
  refresh_stat_panel();
  game_.play(Clip::chipset_upgrade);
}

}  // namespace dz
