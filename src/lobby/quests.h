#pragma once

#include "engine/scene/node.h"

namespace dz {

class TalvornManager;
class Widget;

/// The beginner and epic quest banners.
class Quests : public Component {
 public:
  Quests(Node& node, TalvornManager& lobby);

  /// Builds both banners in a place of the chapter panel; at most one shows at a time.
  void build_banners(Widget& place);
  void refreshNoviceQeust();
  void refreshEpicQeust();
  void novice_link();
};

}  // namespace dz
