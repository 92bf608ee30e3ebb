#pragma once

#include "engine/scene/node.h"

namespace dz {

class TalvornManager;

/// The chapter page: the stage card, the start button and the banners round them.
class ChapterPanel : public Component {
 public:
  ChapterPanel(Node& node, TalvornManager& lobby);

  void refresh_chapter_panel();
  void refresh_chapter_banner();
  void show_discord_banners();
};

}  // namespace dz
