#pragma once

#include "presentation/skin.h"

namespace dz {

struct Context;

/// A mode's picture across the top of its panel, with room for texts along its foot.
struct ModeCard {
  Image* picture;
  Box* foot;
};
ModeCard mode_card(Widget& parent, std::string_view sprite, float height);

/// The two lines of a mode that can be played only so often a day.
struct DayLimit {
  explicit DayLimit(Widget& parent);
  /// Tells whether a run may be started now: the network's clock is trusted and one is left today.
  bool refresh(const Context& game, int runs_left) const;

  Label* runs_left_text;
  Label* reset_text;
};

/// One level of a mode, shut behind a lock until a chapter has been reached.
struct LevelRow {
  LevelRow(Widget& parent, std::string_view icon);
  /// Adds the lock, over whatever the row holds by now.
  void finish();
  void refresh(const Context& game, const std::string& title, int opening_chapter) const;

  Box* root;
  Label* name;
  Button* play = nullptr;
  skin::Lock lock{};
};

}  // namespace dz
