#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace dz {

class CraftPanel;
class Extraction;
class ItemDetail;
enum class ItemKind;
class ItemPage;
class ModPanel;
class PlacePanel;
class TalvornManager;

/// The chipset, hchipset, drone and pet pages, with their details, mods and extraction.
class Equipment : public Component {
 public:
  Equipment(Node& node, TalvornManager& lobby);
  ~Equipment() override;

  /// One of its four pages has been opened: leaves extraction and redraws it.
  void open_tab(int tab);
  void show_run_chipset_detail(int chipset_id);
  /// The Back key: each closes its panel if it is open, and tells whether it was.
  bool close_detail();
  bool close_extraction_result();

  ItemPage& page(ItemKind kind) const;
  ItemDetail& detail(ItemKind kind) const;
  /// Pets have neither of these two.
  PlacePanel& place_panel(ItemKind kind) const;
  Extraction& extraction(ItemKind kind) const;
  ModPanel& mods() const;
  CraftPanel& crafting() const;

 private:
  struct Screens;

  TalvornManager& lobby_;
  std::unique_ptr<Screens> screens_;
};

}  // namespace dz
