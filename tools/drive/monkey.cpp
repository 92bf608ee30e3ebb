/*
 * Feeds random input to a running game and throws a DriveError when it ends up in a bad state. In
 * each round monkey() has act() wait for something to press and draw one kind of input, then looks
 * at the stocks and at whether the game asked to quit. The draws come from the caller's Random.
 */
#include "drive/monkey.h"

#include "battle/flow/play_manager.h"

namespace dz {
namespace {

/// Longer than any sequence that the player must sit through.
constexpr float kPatience = 45;

bool quits(const std::string& control) {
  return control == "quit_yes_btn" || control == "resetData" || control == "delete_account_yes";
}

void check_stocks(const PlayerData& save) {
  const auto check = [](const char* name, int64_t amount) {
    if (amount < 0) throw DriveError(std::string(name) + " is negative");
  };
  check("datachip", save.datachip);
  check("ruby", save.ruby);
  check("onyx", save.onyx);
  check("battery", save.battery);
  check("chipset_cnt", std::ranges::min(save.chipset_cnt));
  check("drone_cnt", std::ranges::min(save.drone_cnt));
  check("pet_cnt", std::ranges::min(save.pet_cnt));
  // Both are -1 until start-up has brought the record up to date.
  check("germanium", save.germanium_count() + 1);
  check("carbon", save.carbon_count() + 1);
}

std::vector<std::string> wait_for_controls(Driver& driver) {
  // Waits in game time, a quarter of a second at a step, so a screen with nothing to press fails
  // after 180 looks.
  for (float waited = 0; waited < kPatience; waited += 0.25f) {
    if (std::vector<std::string> controls = driver.controls(); !controls.empty()) return controls;
    driver.wait(0.25f);
  }
  std::string shown;
  for (const std::string& panel : driver.panels()) shown += " " + panel;
  throw DriveError("nothing can be pressed on:" + shown);
}

void upset_lifecycle(Driver& driver, Random& random) {
  const int choice = random.integer(0, 8);
  // Of eight choices, 0 cuts the network and 1 to 3 restore it; 4 to 7 send the game to the
  // background, where choice 4 can skip more than a day.
  if (choice < 4) return driver.set_network(choice > 0);
  driver.game().set_background(true);
  driver.skip_time(random.integer(0, choice == 4 ? 100000 : 900));
  driver.game().set_background(false);
  driver.frame();
}

void act(Driver& driver, Random& random) {
  std::vector<std::string> controls = wait_for_controls(driver);
  // Controls that quit are taken out, and while one is on screen blind drags are off too, as they
  // could land on it. If nothing else is left, rolls under 72 fall through to the back key.
  const bool could_quit = std::erase_if(controls, quits) > 0;
  const auto anywhere = [&] { return driver.options().size * Vec2{random.real(0, 1), random.real(0, 1)}; };

  const int roll = random.integer(0, 100);
  if (roll < 60 && !controls.empty()) {
    driver.tap(controls[random.index(controls)]);
  } else if (roll < 72 && !could_quit) {
    const Vec2 from = anywhere();
    // Rolls 60 to 65 keep the finger on one point, which makes a tap at random; 66 to 71 move it.
    driver.drag(from, roll < 66 ? from : anywhere());
  } else if (roll < 78) {
    driver.press(Key::back);
  } else if (roll < 80) {
    driver.press(std::array{Key::digit1, Key::digit2, Key::digit3}[random.integer(0, 3)]);
  } else if (roll < 86) {
    random.integer(0, 4) == 0 ? driver.stick_off() : driver.stick(direction(random.real(0, 360)));
    driver.frame();
  } else if (roll < 98) {
    driver.wait(random.real(0.05f, driver.battle().running() ? 6 : 1.5f));
  } else {
    upset_lifecycle(driver, random);
  }
}

}  // namespace

void monkey(Driver& driver, Random& random, int count) {
  driver.game().set_background(false);
  for (int done = 0; done < count; ++done) {
    act(driver, random);
    check_stocks(driver.save());
    if (driver.device().quit_requested()) throw DriveError("the game quit");
  }
  driver.stick_off();
}

}  // namespace dz
