#pragma once

#include "engine/render/canvas.h"
#include "lobby/equipment/item_slot.h"

namespace dz {

struct Context;
class ItemPage;
class TalvornManager;

/// Turns the items chosen on a page into materials, and shows each one dissolve into its yield.
class Extraction : public Component {
 public:
  Extraction(Node& node, TalvornManager& lobby, ItemPage& page, ItemKind kind);

  /// Does nothing while nothing is chosen, or while an earlier call still waits for the network's time.
  void extract();
  bool showing_result() const { return root_.active(); }
  /// On to the next result, or back to the page.
  void next();

 private:
  /// What one material shows of a result.
  struct Yield {
    TextId name;
    std::vector<Image*> stars;
    Label* text;
  };

  void add_yield(std::string_view sprite, TextId name);
  Routine extract_co();
  void take_chosen();
  void show_extract_panel(IdAmount m_target);
  Routine show_extract_motion();
  /// Calls `set` with values that fall from 1 to 0, by `rate` a second.
  Routine fade(float rate, std::function<void(float)> set);

  TalvornManager& lobby_;
  Context& game_;
  ItemPage& page_;
  const ItemKind kind_;
  TaskId waiting_;
  TaskId motion_;
  /// Results not yet shown: an item and its yield.
  std::vector<IdAmount> willshow_extract_list;

  Material icon_material_;
  Material star_material_;
  Box& root_;
  ItemTile tile_;
  Box* stars_;
  Box* texts_;
  Flourish effect_;
  std::vector<Yield> yields_;
  Button* next_;
};

}  // namespace dz
