#pragma once

#include "engine/scene/node.h"

namespace dz {

class TalvornManager;

/// The chipset, hchipset, drone and pet pages, with their details, mods and extraction.
class Equipment : public Component {
 public:
  Equipment(Node& node, TalvornManager& lobby);

  /// One of its four pages has been opened: leaves extraction and redraws it.
  void open_tab(int tab);
  void show_run_chipset_detail(int chipset_id);
  /// The Back key: each closes its panel if it is open, and tells whether it was.
  bool close_detail();
  bool close_extraction_result();
};

}  // namespace dz
