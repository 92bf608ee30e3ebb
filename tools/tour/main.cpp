#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <deque>
#include <filesystem>
#include <set>

#include "battle/flow/play_manager.h"
#include "drive/bot.h"
#include "drive/commands.h"
#include "drive/saves.h"

namespace dz {
namespace {

/// Long enough for a panel to open and settle.
constexpr float kGlance = 0.7f;
constexpr size_t kLongestRoute = 4;
/// The longest that starting up may keep the title screen over the game.
constexpr float kLongestStart = 20;
/// The tour finds about a hundred screens in every language and size; far fewer means it no longer reaches the game,
/// and its verdict on clipping would say nothing.
constexpr size_t kFewestScreens = 90;

using Route = std::vector<std::string>;

std::string operation_of(const std::string& control) { return control.substr(0, control.find('(')); }

/// Finds the game's screens by trying every control, reads each for clipped text, and can keep a picture of each.
class Tour {
 public:
  Tour(const Driver::Options& options, std::string language, std::string folder)
      : driver_(options), language_(std::move(language)), folder_(std::move(folder)) {}

  void explore(Progress progress) {
    for (std::deque<Route> routes(1); !routes.empty(); routes.pop_front()) {
      const Route route = routes.front();
      follow(progress, route);
      const std::string here = screen();
      const std::vector<std::string> controls = driver_.controls();
      if (route.empty() && controls.empty()) throw std::runtime_error("the first screen has nothing to press");
      for (const std::string& control : controls) {
        if (!tried_.insert(driver_.panels().back() + control).second) continue;
        if (screen() != here && driver_.can_tap("close")) visit("close");
        if (screen() != here || !driver_.can_tap(control)) follow(progress, route);
        if (!driver_.can_tap(control)) continue;
        visit(control);
        if (driver_.device().quit_requested()) follow(progress, route);
        if (!look(control, true) || route.size() + 1 == kLongestRoute) continue;
        routes.push_back(route);
        routes.back().push_back(control);
      }
    }
  }

  /// Whatever comes up while it follows the story, if there is any, and the bot plays the run, if there is one.
  void play(Progress progress, const Route& way_in, Legs legs) {
    follow(progress, way_in);
    int frames = 0;
    driver_.after_frame = [&] {
      if (++frames % 6 == 0 && (!driver_.battle().running() || frames % 60 == 0)) look(driver_.panels().back());
    };
    for (int turn = 0; turn < 60 && !driver_.battle().play_flag; ++turn) {
      if (driver_.can_tap("OnClick")) driver_.tap("OnClick");
      autoplay(driver_, 2);
    }
    if (driver_.battle().play_flag) autoplay(driver_, 900, legs);
    driver_.after_frame = nullptr;
    for (const char* control : {"retire_event", "close", "get_result_reward2x", "close"}) {
      driver_.wait(4);
      look("result");
      if (driver_.can_tap(control)) visit(control);
    }
  }

  void picture_worlds() {
    for (int chapter = 2; chapter < 80; chapter += chapter < 50 ? 5 : 12) {
      follow(Progress::finished, {"prev_chapter_btn_event"});
      driver_.save().current_chapter = chapter;
      visit("playGame");
      autoplay(driver_, 150);
      while (driver_.battle().pause_flag && !autoplay(driver_, 1)) {
      }
      picture(fmt::format("chapter_{}", chapter + 1));
    }
  }

  int report() const {
    for (const std::string& text : clipped_) fmt::print("Clipped: {}\n", text);
    for (const std::string& text : faint_) fmt::print("Faint: {}\n", text);
    for (const std::string& text : backwards_) fmt::print("Backwards: {}\n", text);
    for (const std::string& text : illegible_in_world_) fmt::print("Illegible in the world: {}\n", text);
    fmt::print("{} screens, {} clipped texts, {} faint, {} backwards, {} illegible in the world\n", seen_.size(),
               clipped_.size(), faint_.size(), backwards_.size(), illegible_in_world_.size());
    if (seen_.size() < kFewestScreens) fmt::print("Fault: fewer than {} screens were reached\n", kFewestScreens);
    return clipped_.empty() && faint_.empty() && backwards_.empty() && illegible_in_world_.empty() &&
                   seen_.size() >= kFewestScreens
               ? 0
               : 1;
  }

 private:
  void follow(Progress progress, const Route& route) {
    Json save = Json::parse(save_at(progress));
    save["language_code"] = language_;
    driver_.restart(save.dump());
    // Behind the title screen nothing can be found, so a tour that began before it left would see no other.
    if (!driver_.wait_until([this] { return !driver_.shows("loading_panel"); }, kLongestStart)) {
      throw std::runtime_error("the title screen never went away");
    }
    driver_.wait(kGlance);
    for (const std::string& control : route) {
      if (driver_.can_tap(control)) visit(control);
    }
  }

  void visit(const std::string& control) {
    driver_.tap(control);
    driver_.wait(kGlance);
  }

  /// A screen is its panels and the kinds of thing that can be done there.
  std::string screen() {
    std::set<std::string> parts;
    for (const std::string& panel : driver_.panels()) parts.insert(panel);
    for (const std::string& control : driver_.controls()) parts.insert(operation_of(control));
    return Json(parts).dump();
  }

  /// Returns whether the screen is new. Only a screen that has `settled` is done fading in.
  bool look(const std::string& name, bool settled = false) {
    for (std::string& text : driver_.clipped()) clipped_.insert(std::move(text));
    for (std::string& text : driver_.backwards()) backwards_.insert(std::move(text));
    for (std::string& text : driver_.illegible_in_world()) illegible_in_world_.insert(std::move(text));
    if (settled) faint_.merge(lasting_faint());
    if (!seen_.insert(screen()).second) return false;
    picture(name);
    return true;
  }

  /// What is still faint a while later, and so is not merely fading in.
  std::set<std::string> lasting_faint() {
    std::vector<std::string> first = driver_.faint();
    if (first.empty()) return {};
    driver_.wait(kGlance * 2);
    std::set<std::string> lasting;
    for (std::string& text : driver_.faint()) {
      if (std::ranges::count(first, text) > 0) lasting.insert(std::move(text));
    }
    return lasting;
  }

  void picture(const std::string& name) {
    if (!folder_.empty()) driver_.shot(fmt::format("{}/{:03}_{}.png", folder_, ++pictures_, operation_of(name)));
  }

  Driver driver_;
  std::string language_;
  std::string folder_;
  std::set<std::string> tried_;
  std::set<std::string> seen_;
  std::set<std::string> clipped_;
  std::set<std::string> faint_;
  std::set<std::string> backwards_;
  std::set<std::string> illegible_in_world_;
  int pictures_ = 0;
};

}  // namespace
}  // namespace dz

int main(int argc, char** argv) {
  using namespace dz;
  CLI::App arguments("Visits every screen that it can find, and fails on clipped text; see docs/testing.md.", "tour");
  std::string language = "en", folder;
  std::pair size{720, 1280};
  arguments.add_option("--language", language);
  arguments.add_option("--size", size)->delimiter('x');
  arguments.add_option("--shots", folder, "A folder for a picture of each screen, and of a battle in each world");
  CLI11_PARSE(arguments, argc, argv);

  try {
    if (!folder.empty()) std::filesystem::create_directories(folder);
    Tour tour({.size = Vec2(size.first, size.second)}, language, folder);
    tour.play(Progress::fresh, {}, Legs::moving);
    tour.explore(Progress::halfway);
    tour.explore(Progress::finished);
    tour.play(Progress::halfway, {"playGame"}, Legs::moving);
    tour.play(Progress::finished, {"bot_btn_event(5)", "show_ending"}, Legs::still);
    tour.play(Progress::finished, {"show_farming_dungeon_panel", "play_farming_dungeon(0)"}, Legs::moving);
    tour.play(Progress::halfway, {"show_survival_panel", "play_survival"}, Legs::still);
    if (!folder.empty()) tour.picture_worlds();
    return tour.report();
  } catch (const std::exception& error) {
    fmt::print("Fault: {}\n", error.what());
    return 1;
  }
}
