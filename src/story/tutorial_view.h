#pragma once

#include "presentation/skin.h"

namespace dz {

/// The tutorial's overlay: the skip control, and the dialog box. The rest of the screen stays the battle's.
struct TutorialView {
  TutorialView(Widget& parent, skin::Action on_click, skin::Action skip_tutorial);

  Box& tutorialPanel;
  Button& skip;
  Button& dialogPanel;
  Image* portrait;
  Label* speaker;
  Label* text;
  Image* continue_marker;
};

}  // namespace dz
