/*
 * Ties the lobby together: it builds the battle manager and the lobby's screens, gives them a
 * common route to one another, and turns app events into calls on them. A half-second coroutine
 * drives the timed screens, while update() handles the back key. A normal run goes from playGame()
 * through start_chapter() and start_run() to the battle, and show_main_panel() is the way back.
 * The record from `game.save()` is the shared state, and changes to ruby and datachips go into it
 * before the top bar is redrawn.
 */
#include "lobby/talvorn_manager.h"

#include "battle/field.h"
#include "battle/flow/play_manager.h"
#include "lobby/accounts.h"
#include "lobby/boss_challenge.h"
#include "lobby/chapter_panel.h"
#include "lobby/energy.h"
#include "lobby/energy_rules.h"
#include "lobby/equipment/equipment.h"
#include "lobby/equipment/lab.h"
#include "lobby/main_panel.h"
#include "lobby/messages.h"
#include "lobby/notices.h"
#include "lobby/prompts.h"
#include "lobby/quests.h"
#include "lobby/rewards.h"
#include "lobby/settings_panel.h"
#include "lobby/shop/shop_manager.h"
#include "lobby/side_modes.h"
#include "lobby/start_up.h"
#include "lobby/start_up_rules.h"
#include "platform/platform.h"
#include "presentation/sound_manager.h"
#include "services/services.h"
#include "texts/common.h"

namespace dz {
namespace {

constexpr float kTickSeconds = 0.5f;
/// Opening this chapter ends the story.
constexpr int kChapterAfterTheEnding = 50;

void hide_children(Widget& layer) {
  for (Node& panel : layer.node().children()) panel.hide();
}

// Levels 1, 2 and 3 give 0.30, 0.65 and 1.00. Level 0 would fall below zero, to -0.05, so silence
// comes from muting instead.
float volume_of(int level) { return static_cast<float>(level) * 0.35f - 0.05f; }

}  // namespace

// The pointers refer to components owned by their child nodes, while the optionals hold their
// objects here and let each be built only when `*this` can be passed to it. Both are empty until
// the constructor reaches them.
struct TalvornManager::Parts {
  StartUp* start_up;
  PlayManager* battle;
  std::optional<MainPanel> main_panel;
  std::optional<Messages> messages;
  std::optional<Energy> energy;
  std::optional<Notices> notices;
  std::optional<Prompts> prompts;
  Rewards* rewards;
  SideModes* side_modes;
  BossChallenge* boss_challenge;
  SettingsPanel* settings;
  Accounts* accounts;
  Equipment* equipment;
  Lab* lab;
  ShopManager* shop;
  ChapterPanel* chapters;
};

TalvornManager::TalvornManager(Node& node, Context& context)
    : Component(node), game(context), parts_(std::make_unique<Parts>()) {
  Parts& parts = *parts_;
  // First, so that the record is loaded before anything else has its first frame.
  parts.start_up = &node.add_child("start_up").add<StartUp>(*this);
  // Each part receives `*this` while the ones below are still empty, so an accessor called from a
  // part's constructor could dereference nothing.
  parts.battle = &node.add_child("battle").add<PlayManager>(context, *this);
  parts.main_panel.emplace(*this);
  parts.messages.emplace(*this);
  parts.energy.emplace(*this);
  parts.notices.emplace(*this);
  parts.prompts.emplace(*this);
  parts.rewards = &node.add_child("rewards").add<Rewards>(*this);
  parts.side_modes = &node.add_child("side_modes").add<SideModes>(*this);
  parts.boss_challenge = &node.add_child("boss_challenge").add<BossChallenge>(*this);
  parts.settings = &node.add_child("settings").add<SettingsPanel>(*this);
  parts.accounts = &node.add_child("accounts").add<Accounts>(*this);
  parts.equipment = &node.add_child("equipment").add<Equipment>(*this);
  parts.lab = &node.add_child("lab").add<Lab>(*this);
  parts.shop = &node.add_child("shop").add<ShopManager>(*this);
  parts.chapters = &node.add_child("chapters").add<ChapterPanel>(*this);
  run(UpdateCo());
}

// Defined here because `unique_ptr` needs the complete `Parts` to delete it, and the header only
// declares it.
TalvornManager::~TalvornManager() = default;

PlayManager& TalvornManager::battle() const { return *parts_->battle; }
MainPanel& TalvornManager::main_panel() const { return *parts_->main_panel; }
ChapterPanel& TalvornManager::chapters() const { return *parts_->chapters; }
Energy& TalvornManager::energy() const { return *parts_->energy; }
Notices& TalvornManager::announcements() const { return *parts_->notices; }
Prompts& TalvornManager::prompts() const { return *parts_->prompts; }
Rewards& TalvornManager::rewards() const { return *parts_->rewards; }
NoviceQuest& TalvornManager::novice_quest() const { return *chapters()._noviceQeust; }
EpicQuest& TalvornManager::epic_quest() const { return *chapters()._epicQeust; }
SideModes& TalvornManager::side_modes() const { return *parts_->side_modes; }
BossChallenge& TalvornManager::boss_challenge() const { return *parts_->boss_challenge; }
SettingsPanel& TalvornManager::settings() const { return *parts_->settings; }
Accounts& TalvornManager::accounts() const { return *parts_->accounts; }
Equipment& TalvornManager::equipment() const { return *parts_->equipment; }
Lab& TalvornManager::lab() const { return *parts_->lab; }
ShopManager& TalvornManager::shop() const { return *parts_->shop; }

// The life of the app

Routine TalvornManager::UpdateCo() {
  for (;;) {
    // The wait comes first, so no part ticks during construction.
    co_await seconds(kTickSeconds);
    side_modes().tick();
    rewards().tick();
    shop().tick();
    boss_challenge().follow_clock();
    energy().checkBatteryData();
    energy().tick();
  }
}

void TalvornManager::update(float /*dt*/) {
  if (!scene().input().pressed(Key::back)) return;
  // Asked in the lobby, the question may stay over a battle that has begun beneath it, as the opening's does.
  if (prompts().close_quit_panel()) return;
  if (battle().play_flag || battle().playPanel().active()) {
    // The battle gets a way to close the equipment detail, which show_run_chipset_detail() can
    // open during a run; the result tells it whether anything was closed.
    battle().press_back([this] { return equipment().close_detail(); });
  } else {
    press_back_in_lobby();
  }
}

void TalvornManager::press_back_in_lobby() {
  // Evaluation stops at the first call that closes something, so each press closes one panel at
  // most, in this order. With the language and reward panels both open, the first press closes the
  // language panel and the second the rewards; once nothing is left to close, the next press asks
  // about quitting.
  const bool closed = settings().close_language_panel() || rewards().hide_reward_panel() || shop().close_gacha() ||
                      equipment().close_detail() || equipment().close_extraction_result() ||
                      energy().hide_charge_battery_panel() || announcements().close();
  if (!closed) prompts().show_quit_panel();
}

void TalvornManager::on_application_pause(bool paused) {
  if (!paused) {
    // Time has passed in the background, so the server time is asked for again before the energy
    // check.
    game.services.server_time.GetNetworkTime();
    energy().checkBatteryData();
    return;
  }
  if (!parts_->start_up->init_flag) return;
  // Without a player there is no run, so the energy notification is set instead of a pause. A run
  // under way is paused, except during a revive ad, which can itself send the app to the
  // background.
  if (!battle()._player1) {
    energy().setPushNotification();
  } else if (battle().play_flag && !game.services.ads.revive_ads_ing) {
    battle().showPausePanel();
  }
}

void TalvornManager::quit_yes_btn() { game.platform.device.quit(); }

// The main panel

Widget& TalvornManager::main_panel_trs(int tab) const { return main_panel().page(tab); }
Widget& TalvornManager::mainPanel() const { return main_panel().root(); }
void TalvornManager::bot_btn_event(int m_target) { main_panel().bot_btn_event(m_target); }
void TalvornManager::hide_main_panel() { main_panel().set_shown(false); }
void TalvornManager::show_black_panel(bool shown) { parts_->start_up->black_panel().set_active(shown); }

void TalvornManager::show_main_panel(LobbyReturn m_in_state) {
  PlayerData& save = game.save();
  if (notices.new_chapter >= 0) save.current_chapter = notices.new_chapter;
  if (notices.new_chapter == kChapterAfterTheEnding) {
    // Cleared so that the next return shows the lobby instead of the ending again. This call skips
    // everything below, including the fail count and the save.
    notices.new_chapter = kNone;
    return story.show_ending();
  }

  // A confirmed resume holds for one run; left set, the flag would make the next start resume too.
  load_confirm_flag = false;
  // Everything on both layers is hidden first, so that what is shown further down, such as the
  // first notice, is not hidden again.
  hide_children(game.layers.lobby);
  hide_children(game.layers.popups);
  show_black_panel(false);
  parts_->messages->hide_battle_texts();
  battle().playPanel().hide();
  battle().playWorldObj().hide();

  main_panel().set_shown(true);
  bot_btn_event(Tab::kChapters);
  refresh_top_bar();
  rewards().check_reward_getable_alert();
  announcements().show_first();
  accounts().offer_waiting_choice();

  if (m_in_state == LobbyReturn::plain) return;
  if (m_in_state == LobbyReturn::clear) {
    save.fail_cnt = 0;
  } else {
    // Any return that is neither plain nor clear counts as a failure. The equality offers help
    // only when the count stands exactly at `ab_gr_cnt`, not at each failure past it.
    game.data.add_fail_cnt(game.services.server_time.offlineFlag, game.ab.ab_gr_cnt);
    if (save.fail_cnt == game.ab.ab_gr_cnt) prompts().show_dazevez_more_strong_panel();
  }
  game.data.savePlayerData();
}

void TalvornManager::check_reward_getable_alert() { rewards().check_reward_getable_alert(); }

// Messages

void TalvornManager::show_alert(const std::string& m_msg) { parts_->messages->show_alert(m_msg); }
std::optional<std::string> TalvornManager::shown_alert() const { return parts_->messages->shown_alert(); }
void TalvornManager::show_alert_play(const std::string& m_msg) { parts_->messages->show_alert_play(m_msg); }
void TalvornManager::show_title_play() { parts_->messages->show_title_play(); }
void TalvornManager::show_info(const std::string& m_title, const std::string& m_content) {
  parts_->messages->show_info(m_title, m_content);
}

// The player's stock

void TalvornManager::change_ruby(int m_amount) {
  game.play(m_amount > 0 ? Clip::ruby_get : Clip::ruby_use);
  // Saturates: a gain near the top of the range stops at the limit instead of wrapping.
  game.save().ruby = saturating_add(game.save().ruby, m_amount);
  main_panel().top_bar().show_ruby_change(m_amount);
}

void TalvornManager::change_datachip(int m_amount) {
  game.save().datachip += m_amount;
  if (m_amount > 0) game.play(Clip::datachip_get);
  main_panel().top_bar().show_datachip_change(m_amount);
}

void TalvornManager::change_battery(int m_amount) { energy().change_battery(m_amount); }
void TalvornManager::charge_ads_complete() { energy().charge_ads_complete(); }

void TalvornManager::get_reward(IdAmount m_reward) {
  // An id other than these three gives nothing.
  if (m_reward.id == REWARD_ITEM_ID::RUBY) change_ruby(m_reward.amount);
  if (m_reward.id == REWARD_ITEM_ID::DATACHIP) change_datachip(m_reward.amount);
  if (m_reward.id == REWARD_ITEM_ID::BATTERY) change_battery(m_reward.amount);
}

void TalvornManager::refresh_top_bar() {
  TopBar& top_bar = main_panel().top_bar();
  top_bar.refresh_datachip(false);
  top_bar.refresh_ruby(false);
  top_bar.refresh_battery(false);
}

bool TalvornManager::has_energy_for(int cost) {
  // Having exactly the cost is enough, and nothing is deducted here; the caller does that.
  if (game.save().battery >= cost) return true;
  // The intro starts a run with no lobby behind it.
  if (!mainPanel().active()) show_main_panel(LobbyReturn::plain);
  // The alert and the refill panel come after show_main_panel(), which hides whatever the popup
  // layer holds.
  show_alert(game.text(Text::not_enough_energy));
  energy().show_charge_battery_panel();
  return false;
}

// Runs

void TalvornManager::selectchapter(int m_target) {
  game.save().current_chapter = m_target;
  hide_main_panel();
}

void TalvornManager::playGame() {
  PlayerData& save = game.save();
  // Once the mode is switched, a checkpoint from gem mine 5 could pass for one of chapter 5, so a
  // change of mode discards it. This happens even if the energy then falls short.
  if (std::exchange(save.play_type, PLAY_TYPE::CHAPTER) != PLAY_TYPE::CHAPTER) drop_checkpoint(save);
  const int cost = chapter_cost(save);
  if (!has_energy_for(cost)) return;
  change_battery(-cost);
  start_chapter();
}

void TalvornManager::start_chapter() {
  PlayerData& save = game.save();
  const Backdrop backdrop = save.epic_flag ? epic_backdrop(save.current_epic) : chapter_backdrop(save.current_chapter);
  const int track = save.epic_flag ? game.rules().epic_bgm_index[save.current_epic]
                                   : game.rules().chapter_bgm_index[save.current_chapter];
  // The tutorial skips initPlay() here and is left to the story's hook; it neither resumes nor
  // counts towards the achievement.
  if (save.tut_state != 0) {
    start_run(backdrop, track, load_confirm_flag);
    ++save.achieve_current_cnt[ACHIEVE_ID::PLAY_CHAPTER_CNT];
  } else {
    show_battle(backdrop);
    story.init_tutorial();
    game.sound.PlayBattleBGM(track);
  }
}

void TalvornManager::start_run(const Backdrop& backdrop, int battle_track, bool resume) {
  show_battle(backdrop);
  battle().initPlay(resume, false);
  game.sound.PlayBattleBGM(battle_track);
}

void TalvornManager::show_battle(const Backdrop& backdrop) {
  // A question asked over the comic or a black cover does not stay over the fight that begins beneath it.
  prompts().hide_quit_panel();
  battle().cvCamSetBoundary();
  battle().playPanel().show();
  battle().playWorldObj().show();
  battle().field().show(backdrop);
  // Only the lobby layer is cleared, which is why the quit question is closed separately above.
  hide_children(game.layers.lobby);
}

// The record

void TalvornManager::save_data_server() { accounts().save_data_server(); }
void TalvornManager::setting_data() { fix_up(game.save(), game.design()); }

bool TalvornManager::pass_version_gate(const std::string& saved_version) {
  // Equal versions pass. StartUp asks before it stores this build's version in the record, since
  // afterwards the two would match.
  if (!is_newer_version(saved_version, game.platform.device.app_version())) return true;
  prompts().show_install_latest_version_popup();
  return false;
}

void TalvornManager::refresh_sound_bgm() {
  const PlayerData& save = game.save();
  // The level is set only while sound is on, so muting leaves the last volume in place.
  game.sound.Mute(!save.soundOn);
  if (save.soundOn) game.sound.SetVolume(volume_of(save.soundVol));
  game.sound.BGM.set_mute(!save.musicOn);
  if (save.musicOn) game.sound.BGM.set_volume(volume_of(save.musicVol));
}

// What the battle asks of the other screens

void TalvornManager::show_boss_chalenge() { boss_challenge().show_boss_chalenge(); }
void TalvornManager::refreshNoviceQeust() { novice_quest().refreshNoviceQeust(); }
void TalvornManager::show_run_chipset_detail(int chipset_id) { equipment().show_run_chipset_detail(chipset_id); }
void TalvornManager::gacha_farming_chipset() { shop().gacha_farming_chipset(); }
void TalvornManager::gacha_farming_drone() { shop().gacha_farming_drone(); }

}  // namespace dz
