/*
 * Takes the app from launch to either the intro or the lobby. start() loads the record, stops if a
 * newer build wrote it, and hands over to the VESKInit coroutine, which picks the path by
 * `tut_state`. Both paths then share the same closing steps, and `init_flag` is set last, because
 * TalvornManager ignores a move to the background until then.
 */
#include "lobby/start_up.h"

#include "lobby/energy.h"
#include "lobby/prompts.h"
#include "lobby/settings_panel.h"
#include "lobby/start_up_rules.h"
#include "lobby/talvorn_manager.h"
#include "lobby/title_screen.h"
#include "platform/platform.h"
#include "presentation/skin.h"
#include "presentation/sound_manager.h"
#include "services/services.h"

namespace dz {
namespace {

constexpr int kFrameRate = 60;
constexpr float kStartDelay = 0.5f;

}  // namespace

// Runs inside TalvornManager's constructor, before the other screens exist, so it uses nothing of
// the lobby but `game`.
StartUp::StartUp(Node& node, TalvornManager& lobby)
    : Component(node),
      lobby_(lobby),
      game_(lobby.game),
      dust_effect_obj_(skin::stack(game_.layers.popups).fill().hidden()),
      black_panel_(skin::stack(game_.layers.alerts)
                       .fill()
                       .background(skin::kInk)
                       .bleed()
                       .blocks()
                       .panel("black_panel")
                       .hidden()),
      title_(node.add<TitleScreen>(game_.layers.alerts)) {
  skin::sparkles(dust_effect_obj_, Ui::kDesignSize, skin::kQuiet);
  game_.platform.device.set_target_frame_rate(kFrameRate);
  game_.platform.device.allow_screen_sleep(false);
  game_.platform.social->activate();
}

void StartUp::start() {
  game_.data.loadPlayerData();
  game_.data.LoadStaticData();
  PlayerData& save = game_.save();
  // A refusal starts no coroutine, so the title stays up, `init_flag` stays false and the record
  // keeps its newer version.
  if (!lobby_.pass_version_gate(save.app_version)) return;

  save.app_version = game_.platform.device.app_version();
  if (save.current_skin == kNone) save.current_skin = save.dazevez_version;
  black_panel_.show();
  run(VESKInit(kStartDelay));
  game_.services.ads.request_consent();
}

Routine StartUp::VESKInit(float m_delay) {
  co_await seconds(m_delay);
  Services& services = game_.services;
  if (game_.save().tut_state == 0) {
    services.database.LoadUserGroup();
    co_await seconds(m_delay);
    // An account without a finished tutorial is left over from an earlier install.
    if (services.firebase.current_user()) services.firebase.sign_out();
    if (game_.platform.device.platform() == PlatformKind::ios) dust_effect_obj_.show();
    VESKInitIntro();
  } else {
    // Must precede VESKInitLoad(), since closing an epic resets `current_epic`, which can_resume()
    // may use to find the stage.
    relock_epics(game_.save());
    VESKInitLoad();
  }

  ab_setting();
  lobby_.energy().checkBatteryData();
  lobby_.refresh_sound_bgm();
  title_.hide();
  lobby_.settings().refresh_pad();
  lobby_.setting_data();
  init_flag = true;
}

void StartUp::ab_setting() { game_.services.firebase.InitRemoteValue(); }

void StartUp::VESKInitIntro() {
  game_.sound.PlayMainBGM(0);
  lobby_.story.show_intro();
  game_.services.events.reportAnalytics("intro_start");
  game_.services.events.custom_event_tag("intro_start");
  game_.data.create_gacha_num();
}

void StartUp::VESKInitLoad() {
  game_.sound.PlayMainBGM();
  PlayerData& save = game_.save();
  const bool resumable = can_resume(save, game_.design());
  // A checkpoint counts only for the selected stage, so the selection moves to the latest stages
  // only when there is nothing to resume.
  if (!resumable) {
    save.current_chapter = game_.data.get_latest_opened_chapter();
    save.current_epic = game_.data.get_latest_opened_epic();
  }
  // show_main_panel() hides what is on the popup layer and clears `load_confirm_flag`, so the
  // question about resuming comes after it.
  lobby_.show_main_panel(LobbyReturn::plain);
  if (resumable) lobby_.prompts().showLoadConfirmPanel();
}

}  // namespace dz
