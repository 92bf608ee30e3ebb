#pragma once

#include <span>

#include "presentation/skin.h"

namespace dz {

/// A panel's page, and its place on it: design pixels from the page's upper left corner.
struct PanelPlace {
  int page;
  Vec2 corner;
  /// Makes the caption a speech balloon, whose tail points this far right of the panel's middle.
  std::optional<float> speaker_x;
};

/// Pages of drawn panels with captions, over the whole screen. Panel `i` is the picture `<pictures><i>`.
struct Comic {
  Comic(Widget& parent, std::string_view name, std::string_view pictures, TextId first_caption,
        std::span<const PanelPlace> places, skin::Action next_btn, skin::Action skip_intro);

  /// Shows it with every page and panel hidden, the panels in the order in which its language reads.
  void open() const;
  /// Shows that page alone.
  void turn_to(int page) const;
  /// Shows panels at once, whole.
  void show(std::initializer_list<int> shown) const;
  /// Raises a panel's opacity by `step` a frame.
  Routine fade_in(int panel, float step = 0.02f) const;

  Box& root;
  std::vector<Box*> page_objs;
  std::vector<Box*> panels;
  Button* skip_btn;

 private:
  std::vector<PanelPlace> places_;
};

}  // namespace dz
