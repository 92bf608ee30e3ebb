#pragma once

#include "presentation/skin.h"

namespace dz {

struct Context;
class TalvornManager;

/// The lab's second tab: the robot's bodies, built one after another, each of which is also a look.
class LabBodies : public Component {
 public:
  LabBodies(Node& node, TalvornManager& lobby, Widget& parent);

  Widget& page() const { return list_; }
  /// Redraws the list, and returns the version that can be built next, or `kNone`.
  int refresh();
  void hide_highlights();

  void craft_body(int m_target);
  /// Wears the next look that the player owns.
  void dazevez_change();

 private:
  struct Bonuses {
    Label* hp;
    Label* def;
    Label* first_level;
    Label* ailment_resist;
    Label* move_speed;
  };
  struct Row {
    Box* root;
    Box* highlight;
    Image* thumbnail;
    Label* name;
    Label* current;
    Label* owned;
    Image* locked;
    Bonuses bonuses;
    Label* how_to_win;
    Box* buy_group;
    skin::Chip germanium;
    skin::Chip carbon;
    skin::PriceButton buy;
    Button* skin_button;
  };

  Row build_row(int version);
  void fill_row(int version);
  std::string body_name(int version) const;
  Routine celebrate(int version);

  TalvornManager& lobby_;
  Context& game_;
  ScrollList& list_;
  std::vector<Row> body_item_trs;
};

}  // namespace dz
