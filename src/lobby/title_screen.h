#pragma once

#include "engine/scene/node.h"

namespace dz {

class Widget;

/// The loading screen, shown from its creation.
class TitleScreen : public Component {
 public:
  TitleScreen(Node& node, Widget& parent);

  /// Lets touches through at once, while the picture fades.
  void hide();

 private:
  Routine fade_away();

  Widget& loading_panel_;
  Widget& picture_;
};

}  // namespace dz
