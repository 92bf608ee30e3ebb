#pragma once

#include "data/data_manager.h"
#include "data/ids.h"
#include "engine/scene/scene.h"
#include "engine/text/format.h"
#include "presentation/audio_clips.h"

namespace dz {

struct AbValues;
class Platform;
class RewardedButtons;
struct Services;
class SoundManager;
struct Sprite;
class Widget;

/// Full-screen parents for the interface, from the bottom up. A panel is a hidden child of one of them.
struct UiLayers {
  /// The lobby's main panel and its own popups and notices. Returning to the lobby hides all of them.
  Widget& lobby;
  /// The battle's display and panels.
  Widget& battle;
  /// The tutorial's dialog, the intro and the ending.
  Widget& story;
  /// What opens over the lobby and the battle alike, such as equipment details and box openings.
  Widget& popups;
  /// Alerts, and the covers that block everything.
  Widget& alerts;
};

/// What every part of the running game is handed.
struct Context {
  Scene& scene;
  Platform& platform;
  DataManager& data;
  SoundManager& sound;
  Services& services;
  const AbValues& ab;
  RewardedButtons& rewarded_buttons;
  UiLayers layers;
  /// The folder of baked assets.
  std::string assets;

  PlayerData& save() const { return data.myPlayerData; }
  const DataSO& design() const { return data.data_so; }
  const GameInform& rules() const { return data.data_so.gameInform; }
  Random& random() const { return scene.random(); }

  const std::string& text(TextId id) const { return data.text(id); }
  const std::string& text(TextList list, int index) const { return data.text(list, index); }
  /// The text with its numbered placeholders filled, the numbers written as the current language writes them.
  template <class First, class... Rest>
  std::string text(TextId id, const First& first, const Rest&... rest) const {
    return data.text(id, first, rest...);
  }
  /// A number for the screen, written as the current language writes it; see `format_number`.
  std::string number(FormatArg value, std::string_view style = {}) const {
    return format_number(value, style, data.number_marks());
  }
  /// Fills the placeholders of a pattern of the code's own, such as "+{0:N0}", for the screen.
  template <class... Args>
  std::string format(std::string_view pattern, const Args&... args) const {
    return dz::format(data.number_marks(), pattern, args...);
  }

  const Sprite& sprite(std::string_view name) const;
  const Sprite& sprite(std::string_view prefix, int number) const;
  /// On the channel of interface sounds.
  void play(Clip clip) const;
};

}  // namespace dz
