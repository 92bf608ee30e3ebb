#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/headless_device.h"

namespace dz {

class Display;
class SilentOutput;

/// A command that could not be carried out, as opposed to a fault of the game.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The real game with no window, on a clock that moves only when told to, played through its real input.
class Driver {
 public:
  static constexpr float kFrame = 1.f / 60;

  struct Options {
    /// Empty for a throw-away folder.
    std::string data_dir;
    /// Stored as the save, just as it is, before the game starts.
    std::optional<std::string> save;
    Settings settings;
    uint64_t seed = 1;
    DateTime now{2025, 1, 15, 12};
    Vec2 size{720, 1280};
  };

  explicit Driver(Options options);
  ~Driver();

  /// Drops the game without a word, as if its process were killed, and starts it again on the same data.
  void restart(const std::optional<std::string>& save = {}, const std::optional<Settings>& settings = {});

  /// The same, as when a link of the game's own scheme opens it.
  void relaunch_by_link(std::string link);

  Game& game() { return *game_; }
  Context& context() { return game_->context(); }
  PlayerData& save() { return context().save(); }
  PlayManager& battle() { return game_->battle(); }
  Platform& platform() { return *platform_; }
  HeadlessDevice& device() { return *device_; }
  SilentOutput& audio() { return *audio_; }
  const Options& options() const { return options_; }

  /// Called after every frame, whoever runs it.
  std::function<void()> after_frame;

  void frame();
  void wait(float seconds);
  /// Runs frames until `done()`; false if `seconds` pass first.
  bool wait_until(const std::function<bool()>& done, float seconds);

  std::vector<std::string> controls();
  std::vector<std::string> texts();
  std::vector<std::string> clipped();
  std::vector<std::string> faint();
  std::vector<std::string> backwards();
  /// The texts of the world that a player could not read; see `inspect::illegible_in_world`.
  std::vector<std::string> illegible_in_world();
  std::vector<std::string> panels();
  bool can_tap(std::string_view control);
  bool shows(std::string_view panel);
  /// The text of the alert popup while it is shown.
  std::optional<std::string> alert();

  /// Both scroll the control into view, and throw `DriveError` when no finger could press it.
  Vec2 where(std::string_view control);
  void tap(std::string_view control);
  /// A finger comes down on one point of the screen, moves to another and lifts.
  void drag(Vec2 from, Vec2 to);
  void press(Key key);
  /// Holds a finger on the joystick, taking hold again whenever a panel has made it let go.
  void stick(Vec2 push) { stick_ = push; }
  void stick_off();

  /// Moves the network's time on at once.
  void skip_time(double seconds);
  void set_network(bool on);

  /// Changes whenever the course of the game does.
  uint64_t hash();
  /// Draws the current frame, to a PNG file if one is named. Returns the number of draw calls.
  int shot(const std::string& file = {});

 private:
  void start(const std::optional<std::string>& save);
  void hold_stick();
  void lift_stick();

  Options options_;
  std::string own_data_dir_;
  std::string launch_link_;
  bool network_ = true;
  std::optional<Vec2> stick_;
  bool stick_down_ = false;
  std::unique_ptr<HeadlessDevice> device_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<SilentOutput> audio_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Display> display_;
};

}  // namespace dz
