#pragma once

#include "engine/scene/node.h"

namespace dz {

class TalvornManager;

/// The settings page.
class SettingsPanel : public Component {
 public:
  SettingsPanel(Node& node, TalvornManager& lobby);

  void refresh_config_panel();
  void refresh_pad();
  void config_reviewBtn();
  /// Opens the chat invite of the community banners.
  void discord_btn();
  /// The Back key: closes the language panel if it is open, and tells whether it was.
  bool close_language_panel();
};

}  // namespace dz
