/*
 * Runs the whole game without a screen or a person, one frame at a time, and works it through
 * touches and keys. Whatever lets time pass comes down to frame(), which moves the device's clock,
 * renews the push on the joystick and steps the game; skip_time() alone moves the clocks without a
 * frame. start() builds device, platform, audio and game in that order, because the later ones
 * hold on to the earlier, and restart() tears them down and builds them again on the same data
 * folder. Taps find their point through where(), which throws if a person could not reach the
 * control.
 */
#include "drive/driver.h"

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "battle/actors/player1.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/flow/play_manager.h"
#include "data/record_json.h"
#include "engine/audio/silent_output.h"
#include "engine/core/files.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/display.h"
#include "engine/ui/inspect.h"
#include "engine/ui/joystick.h"
#include "lobby/talvorn_manager.h"
#include "platform/platform.h"

namespace dz {
namespace {

using Kind = TouchEvent::Kind;

// Steering has a finger of its own, so a tap during a battle does not let go of the joystick.
constexpr int64_t kTappingFinger = 0;
constexpr int64_t kSteeringFinger = 1;
constexpr int kDragFrames = 6;

std::string make_temporary_folder() {
  std::string path = std::filesystem::temp_directory_path() / "dazevez-drive-XXXXXX";
  // mkdtemp() replaces the X's inside the string itself, so `path` then holds the real name.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
  return path;
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

/// FNV-1a.
struct Hasher {
  uint64_t value = 0xcbf29ce484222325;
  // Takes a whole word at a time, not a byte as FNV-1a usually does, so numbers give other values
  // than a standard implementation. The order of the calls counts too.
  void add(uint64_t word) { value = (value ^ word) * 0x100000001b3; }
  // Uses the exact bits of both coordinates, so the slightest difference in position changes the
  // hash.
  void add(Vec2 point) { add(std::bit_cast<uint64_t>(point)); }
  void add(std::string_view text) {
    // Plain char is signed on some platforms; the cast gives the same hash on all of them.
    for (const char letter : text) add(static_cast<uint8_t>(letter));
  }
};

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)) {
  // own_data_dir_ is set only for a folder made here. The destructor deletes that one and leaves a
  // caller's folder alone.
  if (options_.data_dir.empty()) options_.data_dir = own_data_dir_ = make_temporary_folder();
  start(options_.save);
}

Driver::~Driver() {
  // The game goes before the platform it uses, and the folder goes last. The error code keeps a
  // failed deletion from throwing out of the destructor.
  game_.reset();
  platform_.reset();
  std::error_code ignored;
  if (!own_data_dir_.empty()) std::filesystem::remove_all(own_data_dir_, ignored);
}

void Driver::start(const std::optional<std::string>& save) {
  const std::string assets = find_assets();
  device_ = std::make_unique<HeadlessDevice>(options_.settings, options_.now);
  // The link is taken out as it is delivered, so a later restart does not deliver it again.
  if (!launch_link_.empty()) device_->receive_link(std::exchange(launch_link_, {}));
  platform_ = std::make_unique<Platform>(options_.settings, options_.data_dir, *device_);
  platform_->set_network(network_);
  // Has to be stored before the game is made, so that the game finds it when it starts. Without a
  // save, whatever the folder already holds stays in place.
  if (save && !platform_->store.save(kSaveKey, *save)) throw DriveError("the save could not be stored");
  audio_ = std::make_unique<SilentOutput>(assets);
  game_ = std::make_unique<Game>(*platform_, *audio_, assets, options_.seed, options_.size);
  frame();
}

void Driver::restart(const std::optional<std::string>& save, const std::optional<Settings>& settings) {
  // Read before the device is replaced, so that the clock runs on across the restart instead of
  // jumping back to its first setting.
  options_.now = device_->local_now();
  if (settings) options_.settings = *settings;
  // The finger is simply forgotten. There is no need to lift it in a game that is about to go.
  stick_.reset();
  stick_down_ = false;
  display_.reset();
  game_.reset();
  platform_.reset();
  start(save);
}

void Driver::relaunch_by_link(std::string link) {
  launch_link_ = std::move(link);
  restart();
}

void Driver::frame() {
  // After the game has quit, time stands still: waits run out at once and where() throws.
  if (device_->quit_requested()) return;
  // A real server cannot be hurried.
  if (platform_->awaits_server()) std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
  device_->advance(1.0 / 60);
  // Posted before the step, so that the push takes effect in this very frame.
  if (stick_) hold_stick();
  game_->step(kFrame);
  if (after_frame) after_frame();
}

void Driver::wait(float seconds) {
  for (int frames = to_int(std::round(seconds / kFrame)); frames > 0; --frames) frame();
}

bool Driver::wait_until(const std::function<bool()>& done, float seconds) {
  // Tests before the first frame and after each one. With 0 seconds that is a single test, which
  // is how "expect" uses it.
  for (int frames = to_int(std::round(seconds / kFrame)); !done(); --frames) {
    if (frames <= 0) return false;
    frame();
  }
  return true;
}

std::vector<std::string> Driver::controls() { return inspect::controls(game_->ui()); }
std::vector<std::string> Driver::texts() { return inspect::texts(game_->ui()); }
std::vector<std::string> Driver::clipped() { return inspect::clipped(game_->ui()); }
std::vector<std::string> Driver::faint() { return inspect::faint(game_->ui()); }
std::vector<std::string> Driver::backwards() { return inspect::backwards(game_->ui()); }
std::vector<std::string> Driver::illegible_in_world() { return inspect::illegible_in_world(game_->scene()); }
std::vector<std::string> Driver::panels() { return inspect::panels(game_->ui()); }
bool Driver::can_tap(std::string_view control) { return contains(controls(), control); }
bool Driver::shows(std::string_view panel) { return contains(panels(), panel); }
std::optional<std::string> Driver::alert() { return game_->lobby().shown_alert(); }

Vec2 Driver::where(std::string_view control) {
  if (device_->quit_requested()) throw DriveError("the game has quit");
  if (game_->in_background()) throw DriveError("the app is in the background");
  const std::optional<Vec2> point = inspect::reach(game_->ui(), control);
  if (!point) throw DriveError(std::string(control) + " is hidden, covered or disabled");
  return *point;
}

void Driver::tap(std::string_view control) {
  const Vec2 point = where(control);
  // Both touches arrive within the same frame. The point is worked out before, so an unreachable
  // control throws before anything is posted.
  game_->scene().input().post({Kind::down, kTappingFinger, point});
  game_->scene().input().post({Kind::up, kTappingFinger, point});
  frame();
}

void Driver::drag(Vec2 from, Vec2 to) {
  game_->scene().input().post({Kind::down, kTappingFinger, from});
  for (int moved = 1; moved <= kDragFrames; ++moved) {
    frame();
    // The frame runs before each move, so the press is seen by itself first. The sixth move ends
    // exactly on `to`, where the finger is then lifted.
    game_->scene().input().post({Kind::move, kTappingFinger, mix(from, to, static_cast<float>(moved) / kDragFrames)});
  }
  game_->scene().input().post({Kind::up, kTappingFinger, to});
  frame();
}

void Driver::press(Key key) {
  // Unlike a tap, the key is held for one frame before it is let go.
  for (const bool down : {true, false}) {
    game_->scene().input().post_key(key, down);
    frame();
  }
}

void Driver::hold_stick() {
  Joystick& joystick = battle().joystick();
  Input& input = game_->scene().input();
  // The joystick has let go by itself, so the finger is lifted to match. If stick_ is still set, a
  // later frame presses anew.
  if (stick_down_ && !joystick.on_joystick_flag()) return lift_stick();
  if (!stick_down_) {
    // Presses only where a person could: the joystick must be showing, with nothing on top of it.
    // Until then it tries again each frame.
    if (!joystick.node().active_in_hierarchy() || game_->ui().widget_at(joystick.screen_point()) != &joystick) return;
    input.post({Kind::down, kSteeringFinger, joystick.screen_point()});
    stick_down_ = true;
  }
  input.post({Kind::move, kSteeringFinger, joystick.screen_point(*stick_)});
}

void Driver::lift_stick() {
  // Lifts only a finger that is down, so it can be called at any time.
  if (std::exchange(stick_down_, false)) game_->scene().input().post({Kind::up, kSteeringFinger, {-1, -1}});
}

void Driver::stick_off() {
  // Cleared first, so that the next frame() does not press the stick again.
  stick_.reset();
  lift_stick();
}

void Driver::skip_time(double seconds) {
  device_->advance(seconds);
  ServerTime& clock = context().services.server_time;
  // The server's clock is moved along by hand, in whole seconds, but only while the game counts as
  // online. No frame runs, so the game notices the new time at its next one.
  if (!clock.offlineFlag) clock.Now = clock.Now.add_seconds(std::llround(seconds));
}

void Driver::set_network(bool on) {
  // Remembered in network_ as well, so that start() can apply it to the new platform after a
  // restart. Asking for the time straight away lets the clock find out about the change.
  platform_->set_network(network_ = on);
  context().services.server_time.GetNetworkTime();
  frame();
}

// Sums up the state of the game, from random numbers and save to bodies and monsters, so that two
// runs can be compared by one number. Bodies and monsters count in the order of their lists.
uint64_t Driver::hash() {
  Hasher hasher;
  hasher.add(game_->scene().random().state());
  hasher.add(game_->scene().time().step);
  hasher.add(to_json_text(save()));
  if (battle()._player1) hasher.add(to_json_text(battle()._player1->p1_data));
  for (const Body* body : game_->scene().physics().bodies()) hasher.add(body->node().world_position());
  for (const EnemyMonster& monster : battle().spawner().spawned_enemy)
    hasher.add(static_cast<uint64_t>(monster.current_hp));
  return hasher.value;
}

int Driver::shot(const std::string& file) {
  // Made at the first shot and kept until the next restart, so runs that take no pictures never
  // need one.
  if (!display_) display_ = Display::offscreen(options_.size);
  game_->draw(display_->canvas());
  if (!file.empty()) display_->save_png(file);
  display_->present();
  return display_->canvas().draw_calls();
}

}  // namespace dz
