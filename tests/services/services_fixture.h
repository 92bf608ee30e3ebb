#pragma once

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "engine/scene/scene.h"
#include "platform/headless_device.h"
#include "platform/platform.h"
#include "services/services.h"
#include "support/frames.h"
#include "support/small_assets.h"

namespace dz {

/// One launch of the services on the embedded platform, with as much of a lobby as they talk to.
struct Launch {
  Launch(const SmallAssets& assets, const Settings& settings)
      : device(settings),
        platform(settings, assets.path + "/data", device),
        data(platform.store, device, scene.random(), assets.path),
        services(scene.root(), platform, data) {
    AccountHooks& hooks = services.firebase.hooks;
    hooks.loginSuccess = [this] { services.database.LoadServerData(user_id()); };
    hooks.inLoginingEnd = hooks.hide_loading_cloud_panel = [this] { overlay = false; };
    hooks.show_alert = [this](const std::string& text) { alert = text; };
    hooks.quit_yes_btn = [this] { device.quit(); };
    data.hooks.loaded_server_data = [this](bool exists) {
      if (!exists) services.database.SaveServer(user_id(), data.GetPlayerDataString());
      choices += exists;
      overlay = false;
    };
    data.loadPlayerData();
    data.LoadStaticData();
  }

  void run(float seconds = 0.5f) {
    play(scene, seconds, 1.f / 32, [this] { platform.poll(); });
  }

  std::string user_id() const { return services.firebase.current_user() ? services.firebase.current_user()->id : ""; }

  HeadlessDevice device;
  Platform platform;
  Scene scene;
  DataManager data;
  Services services;
  bool overlay = false;
  /// How often the player has been asked to choose between two saves.
  int choices = 0;
  std::string alert;
};

struct ServicesTest : testing::Test {
  /// Closes the game if it is open, and opens it on the same data.
  void launch(const Settings& settings = {.platform = PlatformKind::ios}) { game.emplace(assets, settings).run(); }

  SmallAssets assets;
  std::optional<Launch> game;
};

}  // namespace dz
