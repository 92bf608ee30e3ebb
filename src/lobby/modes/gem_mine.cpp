/*
 * Shows the gem-mine levels with the runs left today and starts a run. The constructor stacks the
 * picture with its limit lines, the daily bonus card and one row per opening chapter in the rules.
 * A refresh dims the play buttons when no run is left, and a press checks the limit once more
 * before the run is handed to the lobby.
 */
#include "lobby/modes/gem_mine.h"

#include "battle/field.h"
#include "lobby/rewards.h"
#include "lobby/talvorn_manager.h"
#include "presentation/sound_manager.h"
#include "texts/common.h"
#include "texts/modes.h"

namespace dz {

GemMine::GemMine(TalvornManager& lobby, DailyBonus& bonus)
    : lobby_(lobby),
      game_(lobby.game),
      bonus_(bonus),
      daily_gem_mine_panel(skin::page(game_.layers.lobby, "daily_gem_mine_panel", Text::gem_mine_title)),
      limit_(*mode_card(*daily_gem_mine_panel.body, "card_gemmine", 260).foot) {
  daily_gem_mine_panel.close->bind("hide_daily_gem_mine", [this] { hide_daily_gem_mine(); });
  Widget& body = *daily_gem_mine_panel.body;
  bonus.add_card(body);
  for (int level = 0; level < count_of(game_.rules().daily_gem_mine_open_chapter); ++level) {
    LevelRow& row = daily_gem_mine_list_tr.emplace_back(body, "icon_gemmine");
    row.play = skin::primary(*row.root, skin::control("play_daily_gem_mine", level), Text::enter_mine,
                             [this, level] { play_daily_gem_mine(level); })
                   .width(190)
                   .ptr();
    row.finish();
  }
}

void GemMine::show_daily_gem_mine() {
  daily_gem_mine_panel.show();
  bonus_.refresh_monthly_preimum();
  refresh_daily_gem_mine();
  game_.play(Clip::ui_click);
}

void GemMine::refresh_daily_gem_mine() {
  lobby_.rewards().check_reward_getable_alert();
  const bool playable = limit_.refresh(game_, max_daily_gem_cnt - game_.save().login_cnt);
  for (int level = 0; level < count_of(daily_gem_mine_list_tr); ++level) {
    const LevelRow& row = daily_gem_mine_list_tr[level];
    row.refresh(game_, game_.text(Text::gem_mine_level, level + 1), game_.rules().daily_gem_mine_open_chapter[level]);
    // This only changes the button's look by the count at the last refresh; play_daily_gem_mine
    // decides for itself.
    row.play->dull = !playable;
  }
}

void GemMine::play_daily_gem_mine(int m_target) {
  if (!run_left_today()) {
    // A refused start also drops the confirm flag, which would otherwise stay set for a later run.
    lobby_.load_confirm_flag = false;
    return;
  }
  PlayerData& save = game_.save();
  save.current_gemmine = m_target;
  save.play_type = PLAY_TYPE::GEM_MINE;
  hide_daily_gem_mine();
  lobby_.start_run(gemmine_backdrop(), game_.random().index(SoundManager::field_bgms), lobby_.load_confirm_flag);
}

// The day is checked before the count is read. With a limit of 8, a count of 7 still allows a run
// and a count of 8 brings the alert.
bool GemMine::run_left_today() {
  if (!lobby_.rewards().check_today()) return false;
  if (game_.save().login_cnt < max_daily_gem_cnt) return true;
  lobby_.show_alert(game_.text(Text::no_runs_left));
  return false;
}

}  // namespace dz
