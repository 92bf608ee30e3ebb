/*
 * Runs the survival panel: choosing the ground, starting one of the day's runs and showing the
 * leaderboard. The chosen ground is kept in the save as an index into a short chapter table, and
 * both the picture and the battle's backdrop are looked up through it. The leaderboard works by
 * callbacks: sign in if needed, report the best score, ask the platform to show, and receive the
 * entries through the present hook set in the constructor.
 */
#include "lobby/modes/survival.h"

#include "battle/field.h"
#include "engine/core/log.h"
#include "lobby/rewards.h"
#include "lobby/talvorn_manager.h"
#include "platform/platform.h"
#include "texts/modes.h"

namespace dz {
namespace {

constexpr int kBattleTrack = 6;
/// One chapter of each world.
constexpr std::array sp_survival_thumbs_index{1, 6, 11, 16, 21, 26, 31, 36, 41, 46};

}  // namespace

Survival::Survival(TalvornManager& lobby, DailyBonus& bonus)
    : lobby_(lobby),
      game_(lobby.game),
      bonus_(bonus),
      survival_panel(skin::page(game_.layers.lobby, "survival_panel", Text::survival_title)),
      card_(mode_card(*survival_panel.body, "card_survival", 620)),
      limit_(*survival_panel.body),
      best_score_(skin::heading(*card_.foot).tinted(skin::kGold).ptr()),
      leaderboard_panel(skin::popup(game_.layers.lobby, "leaderboard_panel", Text::leaderboard_title)) {
  survival_panel.close->bind("hide_survival", [this] { hide_survival(); });
  skin::image(*card_.picture, "icon_survival", 240).at(kCentre, {0, 40}).idles(Idle::bob);
  skin::body(*card_.foot, Text::survival_rules).font_size(24);
  Box& extras = skin::row(*survival_panel.body);
  skin::secondary(extras, "change_bg", Text::change_ground, [this] { change_bg(); }).grow();
  skin::secondary(extras, "ShowLeaderboard", Text::leaderboard_title, [this] { ShowLeaderboard(); }).grow();
  bonus.add_card(*survival_panel.body);
  start_ = skin::primary(*survival_panel.footer, "play_survival", Text::start_mode, [this] { play_survival(); })
               .grow()
               .height(112)
               .ptr();

  // The hook holds this, so the panel has to live for as long as the platform may deliver entries.
  game_.platform.leaderboard->present = [this](const auto& entries) { present_leaderboard(entries); };
}

void Survival::show_survival_panel() {
  // Signing in is tried early and its outcome only logged; the panel opens without waiting for it.
  game_.platform.leaderboard->authenticate(
      [](const Outcome& outcome) { log_info(outcome.ok() ? "IsAuthenticated true" : "Social false"); });
  // Set here and not in refresh_survival_panel, so the score shown changes only when the panel is
  // opened.
  best_score_->set_text(game_.text(Text::best_score, game_.save().highest_survival_score));
  survival_panel.show();
  bonus_.refresh_monthly_preimum();
  refresh_survival_panel();
  game_.play(Clip::ui_click);
}

void Survival::refresh_survival_panel() {
  lobby_.rewards().check_reward_getable_alert();
  card_.picture->set_sprite("card_", chosen_chapter());
  start_->dull = !limit_.refresh(game_, max_survival_cnt - game_.save().survival_cnt);
}

// A saved index outside the table is pulled to its nearest end: 2 gives chapter 11, while 12 is
// clamped to 9 and gives chapter 46.
int Survival::chosen_chapter() const {
  return sp_survival_thumbs_index[std::clamp(game_.save().current_survival_bg, 0,
                                             count_of(sp_survival_thumbs_index) - 1)];
}

void Survival::change_bg() {
  int& choice = game_.save().current_survival_bg;
  // Goes round the table: 8 becomes 9, and 9 or more becomes 0.
  choice = choice >= count_of(sp_survival_thumbs_index) - 1 ? 0 : choice + 1;
  card_.picture->set_sprite("card_", chosen_chapter());
}

void Survival::play_survival() {
  if (!lobby_.rewards().check_today()) return;
  PlayerData& save = game_.save();
  if (save.survival_cnt >= max_survival_cnt) return lobby_.show_alert(game_.text(Text::no_runs_left));
  // The run is counted as it starts, so one that is abandoned is still used up. With a limit of 3,
  // a count of 2 passes the check and becomes 3, and the next press brings the alert.
  ++save.survival_cnt;
  save.play_type = PLAY_TYPE::SURVIVAL;
  hide_survival();
  lobby_.start_run(chapter_backdrop(chosen_chapter()), kBattleTrack, false);
}

void Survival::ShowLeaderboard() {
  if (game_.platform.leaderboard->authenticated()) return report_and_show_leaderboard();
  game_.platform.leaderboard->authenticate([this](const Outcome& outcome) {
    outcome.ok() ? report_and_show_leaderboard() : lobby_.show_alert("cannot load leaderboard!");
  });
}

// The board is asked for inside the callback, after the score has been reported, so that the new
// score can be on it. A failed report is logged and the board is shown all the same.
void Survival::report_and_show_leaderboard() {
  game_.platform.leaderboard->report_score(game_.save().highest_survival_score, [this](const Outcome& outcome) {
    log_info(outcome.ok() ? "report success" : "report failed");
    game_.platform.leaderboard->show();
  });
}

void Survival::present_leaderboard(const std::vector<Leaderboard::Entry>& entries) {
  // The entries can arrive after the player has left the panel, and the popup must not open then.
  if (!shown()) return;
  Widget& list = *leaderboard_panel.body;
  list.clear();
  int place = 0;
  for (const Leaderboard::Entry& entry : entries) {
    // Entries without a score take no place: scores of 900, 0 and 500 are listed as places 1 and
    // 2. The order is the one received, as nothing is sorted here.
    if (entry.score <= 0) continue;
    Box& line = skin::card(list).as_row(16).pad(20, 12);
    ++place;
    skin::number(line, format("{0}", place)).width(48).tinted(place == 1 ? skin::kGold : skin::kQuiet);
    skin::heading(line, game_.number(entry.score, "N0")).leading().grow();
    // Keeps what stands before the first space of the time's text, or the whole text if it has no
    // space.
    skin::quiet(line, entry.time.text().substr(0, entry.time.text().find(' ')));
  }
  if (place == 0) {
    skin::image(list, "icon_ranking", 140);
    skin::body(list, Text::leaderboard_empty);
  }
  leaderboard_panel.show();
}

}  // namespace dz
