#pragma once

#include <string_view>

namespace dz {

struct Context;
class Label;
struct PlayerData;
class TalvornManager;
class Widget;

/// The player's datachips, rubies and energy, and the way to the settings.
class TopBar {
 public:
  static constexpr float kHeight = 104;

  TopBar(Widget& parent, TalvornManager& lobby);

  void refresh_datachip(bool m_motion);
  void refresh_ruby(bool m_motion);
  void refresh_battery(bool m_motion);
  void set_battery_time(std::string_view text);

  /// Each floats the amount under its counter and redraws the counter.
  void show_datachip_change(int amount);
  void show_ruby_change(int amount);

 private:
  struct Counter {
    Label* amount = nullptr;
    Label* change = nullptr;

    void set(std::string_view text, bool motion) const;
    void show_change(int by) const;
  };

  static Counter build_counter(Widget& cell, std::string_view icon);

  const Context& game_;
  const PlayerData& save_;
  Counter datachip_;
  Counter ruby_;
  Counter battery_;
  Label* top_battery_time_text_;
};

}  // namespace dz
