#pragma once

#include <deque>

#include "data/id_amount.h"
#include "lobby/shop/box_reveal_view.h"

namespace dz {

struct Context;
class TalvornManager;

/// Shows draws that have been credited and saved: a box for each, then a grid of them all if there were several.
class BoxReveal {
 public:
  explicit BoxReveal(TalvornManager& lobby);
  BoxReveal(const BoxReveal&) = delete;

  /// Replaces whatever was still to be shown.
  void reveal(const std::vector<IdAmount>& draws, bool drones);
  void next_gacha();
  void skip_gacha();
  void hide_gacha_result_panel();
  /// The Back key: closes the grid or moves the box screen on, and tells whether either was open.
  bool close();

 private:
  void show_gacha_panel(IdAmount m_target);
  void hide_gahca_panel();
  void show_gacha_result_panel();
  Routine show_gacha_motion();
  Routine show_gacha_result_motion();
  void show_draw(IdAmount draw, const ItemTile& item, Label& badge, Label& name) const;

  TalvornManager& lobby_;
  Context& game_;
  BoxScreen gacha_panel;
  DrawGrid gacha_result_panel;
  std::deque<IdAmount> willshow_gacha_list;
  std::vector<IdAmount> showed_gacha_list;
  bool drone_flag = false;
};

}  // namespace dz
