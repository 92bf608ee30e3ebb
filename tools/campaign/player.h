#pragma once

#include "drive/driver.h"

namespace dz {

enum class ItemKind;

/// What a run came to.
struct RunReport {
  bool won = false;
  bool revived = false;
  float seconds = 0;
  int wave = 0;
  int level = 0;
  /// The most monsters alive at once, and the lowest share of its hit points that the robot was down to.
  int crowd = 0;
  float lowest_health = 1;
};

/// A steady player with simple habits. It reads the save as one would read the screens, and changes it only by tapping.
class Player {
 public:
  explicit Player(Driver& driver) : driver_(driver) {}

  /// Closes, skips and claims whatever stands between it and the chapter page.
  void return_to_lobby();
  RunReport try_chapter();
  /// The gem mine at the deepest level that is open; false when there is none.
  bool mine();
  void claim_rewards();
  void spend();

 private:
  /// Taps it if a finger could, and then clears away what that brought up.
  bool use(const std::string& control);
  void settle();
  void open_tab(int tab);
  RunReport fight();
  void follow_quests();
  void buy_boxes();
  void build_body();
  void extract(int tab, const char* popup, const char* ready, const char* go);
  void fill_loadouts();
  void place(ItemKind kind, int id, int slot);
  bool buy_cheapest_step();

  Driver& driver_;
  size_t boxes_ = 0;
};

}  // namespace dz
