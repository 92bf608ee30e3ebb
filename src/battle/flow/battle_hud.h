#pragma once

#include <memory>
#include <string>

#include "engine/scene/routine.h"

namespace dz {

class Joystick;
class Node;
class PlayManager;
class Widget;

/// What lies over the battle: bars, labels, cooldown indicators and the joystick.
class BattleHud {
 public:
  BattleHud(Widget& parent, PlayManager& play);
  ~BattleHud();

  Widget& root() const;
  Joystick& joystick() const;
  Node& go_rocket_guide_obj() const;

  /// Shows the displays of a play type and hides those of the others.
  void show_mode(int play_type);
  /// Shows the button of that speed; with `shown` false, neither.
  void show_spawn_speed(bool shown, int speed);
  /// Eases the bars and points the indicators.
  void update(float dt);

  /// Hides every cooldown indicator.
  void hide_cooldowns();
  /// The indicator of a shield, overclock, turret or mine type. Other types have none and are ignored.
  void show_cooldown(int chipset_type);
  void set_cooldown(int chipset_type, float fill);
  /// The seconds of shield or overclock that are left, on that type's indicator; hidden at 0.
  void set_remaining_seconds(int chipset_type, float seconds);
  /// The red flash of a heavy hit.
  void show_dmg_red_panel(bool shown);

  /// Survival's score, the monsters' strength in percent, and their number.
  void set_survival(int score, int power, int crowd);
  static std::string score_text(int score);

  void set_wave_text(const std::string& text);
  void set_wave_fill(float fill);

  /// The bar rises to `share` by degrees.
  void set_experience(int level, float share);
  void set_experience_max();

  /// The warning, and after it the boss bar.
  void announce_boss();
  void set_boss_hp(float share);
  void hide_boss();

 private:
  struct Parts;

  bool isOffScreenBoss() const;
  bool isOffScreenBox() const;
  void SetIndicatorBoss();
  void SetIndicatorBox();
  /// Each holds its eased bar back for a moment.
  void exp_change_set();
  void boss_hp_change_set();
  Routine warn_of_boss();
  /// Shows the boss bar.
  void setBoss2();

  PlayManager& play_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace dz
