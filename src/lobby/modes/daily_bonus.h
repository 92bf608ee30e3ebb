#pragma once

#include "presentation/skin.h"

namespace dz {

class TalvornManager;

/// The rubies that can be claimed once a day, on a card that the survival and gem-mine panels both show.
class DailyBonus {
 public:
  explicit DailyBonus(TalvornManager& lobby) : lobby_(lobby) {}

  void add_card(Widget& parent);
  void refresh_monthly_preimum();
  void get_monthly_premium_reward();

 private:
  struct Card {
    Box* root;
    Label* countdown;
    Button* claim;
  };

  TalvornManager& lobby_;
  std::vector<Card> monthly_premiums;
};

}  // namespace dz
