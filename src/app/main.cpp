/*
 * Reads the command line, opens the device, the platform, the window and the sound, then builds
 * the game and runs its frames until the window or the device asks to quit. Failures travel as
 * exceptions to main(), which logs them and returns 1. In play() everything is a local declared
 * before the game that uses it, so the game is destroyed first.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/game.h"
#include "app/refusal.h"
#include "engine/audio/audio_output.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/ui/ui.h"
#include "platform/platform.h"
#include "platform/sdl_device.h"

namespace dz {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// After a longer stall the game slows down rather than leaping ahead.
constexpr float kLongestFrame = 0.1f;
constexpr float kBackgroundNap = 0.5f;

void run(Game& game, Display& display, Device& device) {
  Clock::time_point before = Clock::now();
  while (!device.quit_requested()) {
    // In the background this wait is all that keeps the loop from spinning, since the `continue`
    // below skips both presenting and sleeping.
    const Display::Events events = display.poll(game.scene().input(), game.in_background() ? kBackgroundNap : 0);
    if (events.quit) return;
    if (!events.link.empty()) device.receive_link(events.link);
    game.set_background(events.background);

    const Clock::time_point now = Clock::now();
    // `before` moves on even in the background, so the time spent there does not pile up. A stall
    // of 0.25 seconds reaches the game as 0.1.
    const float dt = std::min(Seconds(now - std::exchange(before, now)).count(), kLongestFrame);
    if (game.in_background()) continue;
    game.scene().screen().size = display.size();
    game.step(dt, &display.canvas());
    display.present();

    // Presenting waits for the monitor. Where it does not, or the monitor is much faster, the rest is slept.
    const Seconds period(1 / static_cast<float>(device.target_frame_rate()));
    // At 60 frames a second the period is 16.7 ms and the threshold 12.5 ms. A frame that took 15
    // ms is taken as paced by the monitor and not delayed further; one that took 5 ms sleeps for
    // the other 11.7.
    if (const Seconds spent = Clock::now() - now; spent < period * 0.75f) std::this_thread::sleep_for(period - spent);
  }
}

std::unique_ptr<Platform> open_platform(const Settings& settings, const std::string& data_dir, SdlDevice& device,
                                        const std::string& assets) {
  try {
    return std::make_unique<Platform>(settings, data_dir.empty() ? default_data_dir() : data_dir, device);
  } catch (const std::exception& error) {
    // The platform opens before the window, so the player sees only this message. The error is
    // thrown on even after it was shown, so that main() still logs it and fails.
    if (const auto message = refusal_message(error, assets, device.system_language())) {
      device.show_message("Dazevez", *message);
    }
    throw;
  }
}

void play(const std::string& data_dir, const std::string& settings_file) {
  const Settings settings = load_settings(settings_file);
  const std::string assets = find_assets();
  SdlDevice device(settings);
  const std::unique_ptr<Platform> owned = open_platform(settings, data_dir, device, assets);
  Platform& platform = *owned;
  const std::unique_ptr<Display> display = Display::window("Dazevez", Ui::kDesignSize);
  const std::unique_ptr<AudioOutput> audio = open_audio(assets);
  // The first poll comes before the game exists, to hand a link that started the program to the
  // device in time. Any input it collects goes into this throwaway object.
  Input unheard;
  if (const std::string link = display->poll(unheard).link; !link.empty()) device.receive_link(link);
  Game game(platform, *audio, assets, std::random_device()(), display->size());
  display->set_icon(game.context().sprite("app_icon"));
  run(game, *display, device);
}

}  // namespace
}  // namespace dz

int main(int argc, char** argv) {
  CLI::App options("Dazevez: a small robot with more courage than armour.", "dazevez");
  std::string data_dir, settings_file;
  options.set_version_flag("--version", dz::app_version());
  options.add_option("--data-dir", data_dir, "Where the save is kept (default: your user's data folder)");
  options.add_option("--settings", settings_file, "A JSON settings file; see docs/deployment.md");
  // This macro returns from main() by itself for --help, --version or a bad option, before
  // anything is opened.
  CLI11_PARSE(options, argc, argv);

  try {
    dz::play(data_dir, settings_file);
    return 0;
  } catch (const std::exception& error) {
    dz::log_error(error.what());
    return 1;
  }
}
