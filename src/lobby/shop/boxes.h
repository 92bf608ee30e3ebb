#pragma once

#include "lobby/shop/box_reveal.h"
#include "lobby/shop/draw_rules.h"

namespace dz {

/// Sells, draws and credits the boxes.
class Boxes {
 public:
  /// Adds the boxes on sale to `shelf`.
  Boxes(TalvornManager& lobby, Widget& shelf);
  Boxes(const Boxes&) = delete;

  void refresh();
  /// Draws without charging, credits and saves it all, and only then starts to reveal it.
  void open(BoxKind kind, int draws = 1, bool free_flag = false);
  BoxReveal& reveal() { return reveal_; }

 private:
  struct Deal;
  struct Product;
  struct PricedButton {
    skin::PriceButton button;
    int price;
  };

  /// Each returns the card, or the button, that it adds.
  Box& build_card(Widget& shelf, const Product& product);
  Button& build_free_button(Widget& card, const char* control, BoxKind kind);
  void buy(BoxKind kind, const Deal& deal);
  void take_free(BoxKind kind);
  void show_gacha_rate_inform();

  TalvornManager& lobby_;
  Context& game_;
  BoxReveal reveal_;
  std::vector<PricedButton> buttons_;
  Box* h_chipset_gacha_group = nullptr;
  Button* free_chipset_btn = nullptr;
  Button* free_drone_btn = nullptr;
};

}  // namespace dz
