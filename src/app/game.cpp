/*
 * Builds one scene holding the services, the data, the interface and the story managers, then
 * joins them with callbacks. Members are built in order, each drawing on those before it, and
 * connect() runs last because its callbacks reach into finished members. Each frame, step() polls
 * the platform, advances the sound and steps the scene, which calls back into draw() if there is a
 * canvas. Going to the background stops all of that and tells the lobby.
 */
#include "app/game.h"

#include "battle/enemies/enemy_shots.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/flow/play_manager.h"
#include "data/design_check.h"
#include "engine/render/camera.h"
#include "lobby/chapter_panel.h"
#include "lobby/rewards.h"
#include "lobby/shop/shop_manager.h"
#include "lobby/talvorn_manager.h"
#include "platform/platform.h"
#include "presentation/skin.h"
#include "presentation/sound_manager.h"
#include "story/ending_manager.h"
#include "story/intro_manager.h"
#include "story/tutorial_manager.h"

namespace dz {
namespace {

constexpr Color kBehindEverything = Color::rgb(0x10121f);

/// The screens are built from the design data, so it is checked before any of them.
DataManager& checked(DataManager& data) {
  check_design(data.data_so);
  return data;
}

// The design check runs while the arguments are evaluated, so bad data is met before anything is
// added here. The screen size is stored first, so whatever reads it while being built finds the
// real value.
Ui& build_ui(Scene& scene, DataManager& data, Vec2 screen_size) {
  scene.screen().size = screen_size;
  Ui& ui = scene.root().add_child("interface").add<Ui>();
  scene.root().add_child("skin").add<Skin>(data);
  return ui;
}

// A braced list is evaluated from left to right, so the layers are made in this order, from the
// lobby to the alerts. Moving an entry changes both the order of creation and the member it fills.
UiLayers build_layers(Ui& ui) {
  const auto layer = [&](const char* name) -> Widget& { return skin::stack(ui).fill().named(name); };
  return {layer("lobby"), layer("battle"), layer("story"), layer("popups"), layer("alerts")};
}

}  // namespace

// Members are built in the order of their declarations in the class, whatever the order here. Keep
// that order: `data_` takes its random source from `scene_`, `context_` refers to `services_` and
// `rewarded_buttons_`, and the story managers take `lobby_`.
Game::Game(Platform& platform, AudioOutput& audio, const std::string& assets, uint64_t seed, Vec2 screen_size)
    : platform_(platform),
      audio_(audio),
      art_(assets),
      scene_(seed, &art_),
      data_(platform.store, platform.device, scene_.random(), assets),
      services_(scene_.root().add_child("services"), platform, data_),
      ui_(build_ui(scene_, checked(data_), screen_size)),
      context_{scene_,
               platform,
               data_,
               scene_.root().add_child("sound").add<SoundManager>(audio),
               services_,
               services_.firebase,
               rewarded_buttons_,
               build_layers(ui_),
               assets},
      lobby_(scene_.root().add_child("lobby").add<TalvornManager>(context_)),
      tutorial_(scene_.root().add_child("tutorial").add<TutorialManager>(lobby_)),
      intro_(scene_.root().add_child("intro").add<IntroManager>(lobby_)),
      ending_(scene_.root().add_child("ending").add<EndingManager>(lobby_)) {
  connect();
}

PlayManager& Game::battle() { return lobby_.battle(); }

// The callbacks hold only `this` and ask for battle() when they fire, so no reference to a battle
// is stored. They depend on the game's address, so it must not move once they are set.
void Game::connect() {
  data_.hooks.show_alert = [this](const std::string& text) { lobby_.show_alert(text); };

  services_.ads.hooks = {
      .charge_ads_complete = [this] { lobby_.charge_ads_complete(); },
      .complete_ruby_ads = [this] { lobby_.shop().complete_ruby_ads(); },
      .get_result_reward2x = [this] { battle().get_result_reward2x(); },
      .revive_event = [this] { battle().revive_event(); },
      .get_farming_reward_complete = [this] { battle().get_farming_reward_complete(); },
      .complete_daily_reward_ads = [this] { lobby_.rewards().complete_daily_reward_ads(); },
      .setRewardedAds = [this](bool usable) { rewarded_buttons_.setRewardedAds(usable); },
  };
  services_.firebase.remote_hooks = {
      .set_camera_size = [this](float size) { battle().set_view_size(size); },
      .apply = [this](const AbValues& values) { apply_remote_values(values); },
  };

  lobby_.story = {.show_intro = [this] { intro_.show(); },
                  .init_tutorial = [this] { tutorial_.init_tutorial(); },
                  .show_ending = [this] { ending_.show(); }};
}

void Game::apply_remote_values(const AbValues& values) {
  battle().enemy_shots().set_ice_slow_amount(values.ab_yeti_slow_time);
  battle().spawner().enemy_all_hp_per = values.ab_all_enemy_hp_add_per;
  battle().spawner().enemy_all_ebullet_speed_per = values.ab_ebullet_speed_add_per;
  // A value of 1 forbids skipping the tutorial, and 2 forbids skipping both the tutorial and the
  // intro. Other values change nothing here, so they do not lift a ban set by an earlier call.
  if (values.abc_no_tut_skip == 1 || values.abc_no_tut_skip == 2) tutorial_.forbid_skipping();
  if (values.abc_no_tut_skip == 2) intro_.forbid_skipping();
  if (values.ab_discord_banner_active == 1) lobby_.chapters().show_discord_banners();
}

void Game::step(float real_dt, Canvas* canvas) {
  if (background_) return;
  platform_.poll();
  audio_.advance(real_dt);
  // The scene advances even without a canvas; only the drawing is left out.
  scene_.step(real_dt, [this, canvas] {
    if (canvas) draw(*canvas);
  });
}

void Game::draw(Canvas& canvas) {
  canvas.begin(scene_.screen().size, kBehindEverything, scene_.time().real_now);
  // The world goes first, so that the interface covers it.
  world_renderer_.draw(battle().playWorldObj(), battle().cvCam().to_screen(), canvas);
  ui_.render(canvas);
  canvas.end();
}

void Game::set_background(bool background) {
  // The main loop calls this every frame. The exchange stores the new state and returns the old
  // one, so a call that changes nothing ends here and the sound and the lobby hear only of real
  // changes.
  if (background == std::exchange(background_, background)) return;
  if (background) {
    // The scene is not stepped in the background, so a key or touch let go there could otherwise
    // still count as held on return.
    scene_.input().post_release_all();
    audio_.pause();
  } else {
    audio_.resume();
  }
  lobby_.on_application_pause(background);
}

}  // namespace dz
