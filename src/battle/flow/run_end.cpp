/*
 * Takes a run from its win or fall to the result and back to the lobby, and pays what it brought
 * in. `phase` decides which steps may be taken: a fall leads to a revive offer or straight to the
 * result, a win passes through `won` while its delay runs. The plain haul goes into the save
 * before the result is shown, and `claim` takes it back and pays it again at the chosen rate.
 * `banked_` remembers what has been paid, so that banking twice does not pay twice.
 */
#include "battle/flow/run_end.h"

#include "battle/actors/player1.h"
#include "battle/actors/robot_looks.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/flow/battle_hud.h"
#include "battle/flow/farming_panels.h"
#include "battle/flow/first_clear.h"
#include "battle/flow/play_manager.h"
#include "battle/flow/rocket.h"
#include "engine/core/log.h"
#include "platform/platform.h"
#include "presentation/sound_manager.h"
#include "services/rewarded_buttons.h"
#include "services/services.h"
#include "texts/battle.h"
#include "texts/common.h"

namespace dz {
namespace {

constexpr int kRevivePrice = 200;
constexpr float kLoweredGun = -30;

// Epic runs have the play type of a chapter too; only the flag in the save tells them apart.
bool in_normal_chapter(const PlayManager& play) {
  return play.play_type == PLAY_TYPE::CHAPTER && !play.game.save().epic_flag;
}

}  // namespace

RunEnd::RunEnd(Widget& parent, PlayManager& play)
    : play_(play),
      game_(play.game),
      gameover_revive_panel(skin::popup(parent, "gameover_revive_panel", Text::revive_title, 600)),
      result_(parent, play) {
  // Without a close button the offer cannot be put away while `phase` still waits for an answer.
  gameover_revive_panel.close->hide();
  Box& picture = skin::stack(*gameover_revive_panel.body).height(280);
  skin::glow(picture, 340, skin::kDanger.with_alpha(0.6f));
  fallen_robot_ = skin::image(picture, {}, 220).tinted(Color::rgb(0x9aa0b8)).ptr();
  fallen_robot_->node().set_rotation(14);
  skin::image(picture, "stat_0", 110).at(kCentre, {110, -60}).idles(Idle::pulse);
  skin::body(*gameover_revive_panel.body, Text::revive_offer);

  Box& buttons = gameover_revive_panel.footer->as_column(14);
  skin::primary(buttons, "revive_event", Text::revive, [this] { revive_event(); }).height(104);
  Button& for_an_ad = skin::secondary(buttons, "revive_btn_ads", Text::revive, [this] { revive_btn_ads(); });
  game_.rewarded_buttons.add_vanishing(for_an_ad.hidden());
  skin::secondary(buttons, "revive_btn_ruby", Text::revive, [this] { revive_btn_ruby(); }).hidden();
  skin::quiet_button(buttons, "retire_event", Text::retire, [this] { retire_event(); });
}

// A win also counts while a revive is on offer, as when the boss dies after the robot, and the
// offer is then withdrawn. False means that the run is already decided, and the callers then leave
// everything as it is.
bool RunEnd::win(float delay) {
  if (play_.phase != RunPhase::live && play_.phase != RunPhase::revive_offer) return false;
  play_.phase = RunPhase::won;
  // Cleared of the last run's answer; `boss_die` sets it again after this.
  first_clear_ = false;
  play_.play_flag = false;
  play_.clear_flag = true;
  hide_gameover_revive();
  play_.hud().hide_boss();
  // A won run is over: its checkpoint is not to be taken up again, and what it has brought in is the player's.
  game_.save().player1_data.current_wave = 0;
  bank();
  // The haul is paid before the delay and not with the result. Saving is left to the callers,
  // which first add their own marks to the record.
  play_.invoke(delay, [this] { show_gameclear_result(); });
  return true;
}

void RunEnd::clear_monsters() {
  // Goes from the back, so a monster that leaves the list as it is cleared does not shift those
  // still to come.
  play_.spawner().spawned_enemy.walk_backward([](EnemyMonster& monster) { monster.clear_monster(); });
}

void RunEnd::boss_die() {
  PlayerData& save = game_.save();
  // The death of a boss does not end an epic chapter; `epic_clear` does that.
  if (save.play_type == PLAY_TYPE::CHAPTER && save.epic_flag) return;
  if (save.play_type == PLAY_TYPE::FARMING_DUNGEON) {
    // A farming run goes on after its boss: the death is only noted.
    play_.farming_boss_die = true;
    return play_.hud().hide_boss();
  }
  // The delay leaves room for the rocket: it starts at 1.5 seconds and is down at 2.5, so the
  // robot has two seconds to reach it.
  if (!win(4.5f)) return;
  clear_monsters();

  const chapterInform& stage = *play_.current_chapter_i;
  if (in_normal_chapter(play_)) {
    // The same field holds the best wave. With all 20 of 20 waves entered, a later fall at wave 12
    // is no new best.
    save.chapter_opened[stage.chapter] = count_of(stage.waves);
    int& cleared = save.achieve_current_cnt[ACHIEVE_ID::CLEAR_CHAPTER_CNT];
    // Chapters count from zero, so clearing chapter 3 makes 4. The maximum keeps a replay of an
    // early chapter from lowering the count.
    cleared = std::max(cleared, stage.chapter + 1);
  }
  if (play_.play_type == PLAY_TYPE::CHAPTER) first_clear_ = record_first_clear();
  game_.data.savePlayerData();

  if (Player1* robot = play_._player1.get()) {
    robot->next_dialog_play(false);
    robot->looks().mount(Mount::kGun).set_rotation(kLoweredGun);
    // The robot is looked up again when the time comes, as it may be gone by then.
    play_.invoke(1.5f, [this] {
      if (play_._player1) play_.rocket().launch_rocket(play_._player1->position());
    });
  }
}

void RunEnd::bc_clear() {
  if (!win(1.5f)) return;
  record_clear_time();
  play_.lobby.save_data_server();
}

void RunEnd::epic_clear() {
  if (!win(3)) return;
  log_info("<color=pink>epic clear</color>");
  clear_monsters();
  game_.save().epic_opened[play_.current_chapter_i->chapter] = count_of(play_.current_chapter_i->waves);
  // The answer is not needed: it is false for an epic chapter, so the result shows neither a first
  // clear nor a rank.
  record_first_clear();
  play_.lobby.save_data_server();
}

// Survival ends in the game-over result however it ends. The phase is still `live` here, which
// lets the result through, and no revive is offered.
void RunEnd::gameclear_survival() {
  if (play_.phase != RunPhase::live) return;
  record_death();
  show_gameover_result();
}

void RunEnd::set_got_rd(int m_got_d, int m_got_r, int m_got_o) {
  got_datachip = m_got_d;
  got_ruby = m_got_r;
  got_onix = m_got_o;
}

/// Once the robot has gone, what was noted last stands.
void RunEnd::note_haul() {
  if (!play_._player1) return;
  const Player1Data& run = play_._player1->p1_data;
  // The run's `exp` is what gets paid out as datachips.
  set_got_rd(run.exp, run.got_ruby, run.got_onyx);
}

RunEnd::Haul RunEnd::haul() {
  note_haul();
  // A boss challenge starts with some `exp` given to it, which is not part of the haul: with 500
  // at the start and 620 at the end, 120 is paid. The comparison keeps the difference from going
  // below zero.
  const bool challenge = play_.play_type == PLAY_TYPE::BOSS_CHALENGE && got_datachip >= play_.bc_start_exp;
  return {.datachip = challenge ? got_datachip - play_.bc_start_exp : got_datachip, .ruby = got_ruby, .onix = got_onix};
}

void RunEnd::bank() {
  PlayerData& save = game_.save();
  // A run that was played is paid whatever the clock. It counts on the day of its result, or, while the clock is
  // untrusted, among the counts of the day that it was started on, until a trusted new day starts them over.
  if (!banked_ && play_.play_type == PLAY_TYPE::GEM_MINE) {
    play_.lobby.check_reward_getable_alert();
    ++save.login_cnt;
  }
  // Only the growth since the last time is paid. If 300 datachips were banked and the haul is now
  // 350, the save gains 50.
  const Haul now = haul();
  const Haul before = banked_.value_or(Haul{});
  save.datachip += now.datachip - before.datachip;
  save.ruby = saturating_add(save.ruby, now.ruby - before.ruby);
  save.onyx = saturating_add(save.onyx, now.onix - before.onix);
  banked_ = now;
}

// Takes back exactly what `bank` paid but leaves `banked_` as it is, so it may run only once for a
// payment.
void RunEnd::unbank() {
  const Haul paid = banked_.value_or(Haul{});
  PlayerData& save = game_.save();
  save.datachip -= paid.datachip;
  save.ruby = saturating_add(save.ruby, -paid.ruby);
  save.onyx = saturating_add(save.onyx, -paid.onix);
}

// Can be called again and again in a run, since `bank` adds only what is new.
void RunEnd::keep_haul() {
  bank();
  game_.data.savePlayerData();
}

// The fall is saved before a revive is offered, so closing the game during the offer does not undo
// it.
void RunEnd::record_death() {
  play_.play_flag = false;
  game_.save().player1_data.die_flag = true;
  game_.data.savePlayerData();
}

void RunEnd::gameover_event() {
  // Comes before the check of the phase, while the robot is still there to be read.
  note_haul();
  if (play_.phase != RunPhase::live) return;
  record_death();
  const bool overrun =
      play_.play_type == PLAY_TYPE::SURVIVAL && play_.spawner().spawned_enemy.size() >= kSurvivalCrowdLimit;
  // A run gets one revive. A survival arena that has filled up to the crowd limit gets none, even
  // the first time.
  if (play_.run_record().revive_flag || overrun) return show_gameover_result();

  play_.phase = RunPhase::revive_offer;
  game_.play(Clip::rebirth_popup);
  fallen_robot_->set_sprite("robot_thumb_", std::max(game_.save().current_skin, 0));
  gameover_revive_panel.show();
}

void RunEnd::revive_event() {
  if (play_.phase != RunPhase::revive_offer) return;
  hide_gameover_revive();
  Player1Data& fall = game_.save().player1_data;
  fall.revive_flag = true;
  fall.die_flag = false;
  // The record of the fall holds all that the run had brought in by then, so it is no checkpoint: taken up at the wave
  // that it was loaded from, the run would pay again for every wave since. The next checkpoint makes it one.
  fall.current_wave = 0;
  // Saved before the battle starts again, so the one revive stays spent if the game is closed
  // right after.
  game_.data.savePlayerData();
  play_.initPlay(true, true);
}

void RunEnd::revive_btn_ads() { game_.services.ads.ShowRewardAd(Placement::revive); }

void RunEnd::revive_btn_ruby() {
  // `revive_event` makes the same check, but by then the rubies would be gone.
  if (play_.phase != RunPhase::revive_offer) return;
  if (game_.save().ruby < kRevivePrice) return play_.lobby.show_alert(game_.text(Text::not_enough_rubies));
  game_.save().ruby -= kRevivePrice;
  revive_event();
}

void RunEnd::retire_event() {
  if (play_.phase == RunPhase::revive_offer) show_gameover_result();
}

ResultReport RunEnd::start_result(ResultKind kind, Clip jingle) {
  play_.phase = RunPhase::result;
  play_.play_flag = false;
  hide_gameover_revive();
  play_.farming().hide();
  play_.hud().root().set_alpha(0);
  play_.resume();
  game_.play(jingle);

  // Also makes sure that `banked_` has a value, which the lines below read unchecked. After a win
  // it adds only what came in during the delay.
  bank();
  // Chapters and gem mines count from zero, while their titles count from one.
  return {.kind = kind,
          .got_datachip = banked_->datachip,
          .got_ruby = banked_->ruby,
          .got_onix = banked_->onix,
          .title = play_.play_type == PLAY_TYPE::GEM_MINE
                       ? game_.text(Text::gem_mine_result, game_.save().current_gemmine + 1)
                       : game_.text(Text::chapter_number, play_.current_chapter_i->chapter + 1)};
}

void RunEnd::show_gameclear_result() {
  if (play_._player1) play_._player1->_pMove.clear_flag = true;
  const bool challenge = play_.play_type == PLAY_TYPE::BOSS_CHALENGE;
  ResultReport report = start_result(challenge ? ResultKind::challenge_clear : ResultKind::clear, Clip::stage_clear);
  // A clear shows the full number of waves, whatever the spawner has reached.
  report.waves = count_of(play_.current_chapter_i->waves);
  report.record = first_clear_;
  if (report.record) rank(report);
  game_.data.savePlayerData();
  result_.show(std::move(report));
}

void RunEnd::show_gameover_result() {
  // With `won` among these, a robot that falls during the delay after its win does not turn it
  // into a defeat.
  if (play_.phase == RunPhase::none || play_.phase == RunPhase::won || play_.phase == RunPhase::result) return;
  const ResultKind kind = play_.play_type == PLAY_TYPE::FARMING_DUNGEON ? ResultKind::farming
                          : play_.play_type == PLAY_TYPE::SURVIVAL      ? ResultKind::survival
                          : play_.play_type == PLAY_TYPE::BOSS_CHALENGE ? ResultKind::challenge_game_over
                                                                        : ResultKind::game_over;
  ResultReport report = start_result(kind, Clip::game_over);
  // Has to be set before `record_best_wave`, which compares it with the best so far.
  report.waves = play_.spawner().current_wave;

  if (play_.play_type == PLAY_TYPE::CHAPTER) record_best_wave(report);
  if (kind == ResultKind::survival) record_best_score(report);
  game_.data.savePlayerData();
  result_.show(std::move(report));
}

// True only for the first clear of a normal chapter. An epic chapter gets its own grant but
// answers false, so it is not ranked.
bool RunEnd::record_first_clear() {
  const int chapter = play_.current_chapter_i->chapter;
  if (game_.save().epic_flag) {
    log_info("<color=pink>game_clear_result_motion 1</color>");
    grant_first_epic_clear(game_.data, chapter, play_.lobby.notices);
    return false;
  }
  if (!grant_first_clear(game_.data, chapter, play_.lobby.notices)) return false;
  game_.services.events.first_chapter_clear(chapter);
  play_.lobby.refreshNoviceQeust();
  return true;
}

/// The battle's clock stands still from the win on, so the time is the one that the result shows. Without the season
/// that was chosen there is nothing to record it in.
void RunEnd::record_clear_time() {
  const ChallengeChoice choice = play_.lobby.challenge;
  std::vector<MySeason>& seasons = game_.save().seasonList;
  // The chosen season may not be in the save, and the index is used unchecked after this.
  if (choice.current_season_index < 0 || choice.current_season_index >= count_of(seasons)) return;
  seasons[choice.current_season_index].clear_sec.at(choice.current_bc_index) = play_.bc_elapsed_time;
}

void RunEnd::record_best_wave(ResultReport& report) {
  PlayerData& save = game_.save();
  const int chapter = play_.current_chapter_i->chapter;
  // A reference into the save, so the assignment below is what records the new best.
  int& best = save.epic_flag ? save.epic_opened[chapter] : save.chapter_opened[chapter];
  // Equalling the best is no record: with 12 in the save, wave 12 changes nothing and wave 13
  // becomes the new best.
  report.record = best < report.waves;
  if (!report.record) return;
  best = report.waves;
  save.epic_flag ? log_info("<color=pink>game result motion 1</color>") : rank(report);
}

void RunEnd::record_best_score(ResultReport& report) {
  int& best = game_.save().highest_survival_score;
  report.record = best < play_.survival_score;
  if (!report.record) return;
  best = play_.survival_score;
  // Sent only for a new best. The local record stands whether the report arrives or not, as its
  // outcome is merely logged.
  game_.platform.leaderboard->report_score(
      best, [](const Outcome& outcome) { log_info(outcome.ok() ? "report success" : "report failed"); });
}

void RunEnd::rank(ResultReport& report) {
  const int chapter = play_.current_chapter_i->chapter;
  // From chapter 51, counted from zero, the figure is fixed: 51 to 54 give 99 percent and 55
  // onwards gives 100. Below that it is worked out.
  report.players_beaten = chapter >= 55 ? 100 : chapter >= 51 ? 99 : game_.data.win_others_per();
  report_score();
}

void RunEnd::report_score() {
  const User* user = game_.services.firebase.current_user();
  // Without a user signed in there is nobody to record the score for, and the result is shown all
  // the same.
  if (!user) return;
  game_.data.score_class.score = game_.data.get_my_score();
  game_.services.database.ReportScore(user->id, game_.data.GetScoreDataString());
}

void RunEnd::get_result_reward2x_ads() { game_.services.ads.ShowRewardAd(Placement::result_2x); }

void RunEnd::claim(int factor) {
  if (play_.phase != RunPhase::result) return;
  // The plain haul is in the save already; the claim pays the whole of it at its own rate instead, in the same frame.
  unbank();
  PlayerData& save = game_.save();
  const ResultReport& report = result_.report();
  // Multiplied as a double, because 1,000,000,000 times 3 no longer fits an int.
  const auto times = [factor](int amount) { return to_int(static_cast<double>(amount) * factor); };
  play_.lobby.change_datachip(times(report.got_datachip));
  play_.lobby.change_ruby(times(report.got_ruby));
  save.onyx = saturating_add(save.onyx, times(report.got_onix));

  const ResultKind kind = report.kind;
  // Survival and farming runs count as clears here, although they come from the game-over result.
  const bool lost = kind == ResultKind::game_over || kind == ResultKind::challenge_game_over;
  lost ? hide_gameover_result() : hide_gameclear_result();
}

void RunEnd::hide_gameover_result() {
  PlayerData& save = game_.save();
  // Only normal chapters count their defeats; epic runs and boss challenges add to `play_cnt`
  // alone.
  if (in_normal_chapter(play_)) ++save.chapter_defeat_cnt[play_.current_chapter_i->chapter];
  ++save.play_cnt;
  return_to_lobby(LobbyReturn::game_over);
}

void RunEnd::hide_gameclear_result() {
  ++game_.save().play_cnt;
  return_to_lobby(LobbyReturn::clear);
  // Comes after the return, so the challenge panel opens on a lobby that is already there.
  if (play_.play_type == PLAY_TYPE::BOSS_CHALENGE) play_.lobby.show_boss_chalenge();
}

void RunEnd::quit_confirm_yes() {
  // A run that is won or at its result cannot be quit; it ends through the claim. Leaving earlier
  // does not add to `play_cnt`.
  if (play_.phase != RunPhase::won && play_.phase != RunPhase::result) return_to_lobby(LobbyReturn::plain);
}

/// The lobby's music starts first, so that an ending which the lobby opens can bring its own.
void RunEnd::return_to_lobby(LobbyReturn how) {
  // The payment stays in the save and only the memory of it goes. Kept, it would count against the
  // next run: after 300 here, a haul of 100 there would take 200 away.
  banked_.reset();
  play_.close_run();
  play_.lobby.save_data_server();
  game_.sound.PlayMainBGM();
  play_.lobby.show_main_panel(how);
}

bool RunEnd::press_back() {
  if (play_.phase == RunPhase::revive_offer) {
    // Back takes the revive rather than giving the run up.
    revive_event();
    return true;
  }
  if (play_.phase != RunPhase::result) return false;
  // One press does one thing: it closes the damage meter if that is open, otherwise it skips the
  // reveal, and once there is nothing left to skip it claims. `exchange` sets the flag and returns
  // its old value, so the press that skips does not claim as well.
  if (!result_.hide_deal_panel() && std::exchange(result_.skip_motion, true)) get_result_reward2x();
  return true;
}

void RunEnd::hide() {
  hide_gameover_revive();
  result_.hide();
}

}  // namespace dz
