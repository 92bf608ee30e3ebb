#pragma once

#include "engine/scene/node.h"

namespace dz {

class Widget;

/// The loading screen, shown from its creation.
class TitleScreen : public Component {
 public:
  TitleScreen(Node& node, Widget& parent);

  /// Fades the picture away, and lets touches through once it is gone.
  void hide();

 private:
  Routine fade_away();

  Widget& loading_panel_;
  Widget& picture_;
};

}  // namespace dz
