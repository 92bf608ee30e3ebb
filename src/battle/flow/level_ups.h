#pragma once

#include <array>

#include "battle/flow/levels.h"
#include "presentation/item_icons.h"

namespace dz {

class PlayManager;

/// The experience bar, and the choice of chipsets that each level brings.
class LevelUps {
 public:
  LevelUps(Widget& parent, PlayManager& play);

  /// The run's title is owed once the level-ups due at its start have been chosen.
  bool title_will_show = false;

  /// Redraws the bar, and tells whether a level-up is due.
  bool refreshEXP();
  /// Redraws the bar and offers a level-up if one is due. Tells whether an offer is open.
  bool offer_if_due();
  /// Does nothing for a slot that is not on offer.
  void levelup_select_event(int m_target);
  void reroll_event();
  /// The keys 1 to 3 pick an offer.
  void read_keys();

  bool shown() const { return levelupSelectPanel.active(); }
  void hide() { levelupSelectPanel.hide(); }
  /// The chipsets of the last draw, by slot; the last may not be on show.
  const std::vector<int>& offers() const { return levelup_select_index; }

 private:
  struct Slot {
    Button* card;
    ItemTile tile;
    Label* fresh;
    skin::Pips pips;
    Label* title;
    Label* description;
  };

  Slot build_slot(Widget& parent, int index);
  void levelup_event();
  void refresh_levelup_select_panel();
  void fill_slot(const Slot& slot, int id);
  void hideLevelupSelectPanel();
  Routine reroll_btn_active();
  int reroll_price() const { return 20 + 20 * reroll_cnt; }

  PlayManager& play_;
  Box& levelupSelectPanel;
  std::array<Slot, kOfferSlots> slots_;
  skin::PriceButton reroll_;
  std::vector<int> levelup_select_index;
  int reroll_cnt = 0;
};

}  // namespace dz
