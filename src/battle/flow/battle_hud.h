#pragma once

#include <string>

namespace dz {

/// What lies over the battle: bars, labels, cooldown indicators and the joystick.
class BattleHud {
 public:
  /// Hides every cooldown indicator.
  void hide_cooldowns();
  /// The indicator of a shield, overclock, turret or mine type. Other types have none and are ignored.
  void show_cooldown(int chipset_type);
  void set_cooldown(int chipset_type, float fill);
  /// The seconds of shield or overclock that are left, on that type's indicator; hidden at 0.
  void set_remaining_seconds(int chipset_type, float seconds);
  /// The red flash of a heavy hit.
  void show_dmg_red_panel(bool shown);

  void set_wave_text(const std::string& text);
  void set_wave_fill(float fill);
};

}  // namespace dz
