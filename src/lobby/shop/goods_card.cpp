/*
 * Lays out a shop card from top to bottom and hands back pointers to its parts, so that a shop can
 * refill them on each refresh without building the card again.
 */
#include "lobby/shop/goods_card.h"

namespace dz {

GoodsCard goods_card(Widget& parent, const Caption& title, std::string control, skin::Action buy) {
  GoodsCard card{&skin::card(parent).gap(4).pad(12, 14, 12, 20)};
  card.title = skin::heading(*card.root, title).font_size(23).height(56).ptr();
  Box& stand = skin::stack(*card.root).height(140);
  skin::glow(stand, 210, skin::kBlue.with_alpha(0.5f));
  card.icon = skin::image(stand, "", 128).at(kTop).ptr();
  card.amount = skin::number(stand).at(kBottom).ptr();
  // The price starts blank and the icon as a ruby, and the seller sets both as it needs.
  card.buy = skin::price_button(*card.root, std::move(control), {}, "icon_ruby", std::move(buy), skin::Tone::secondary);
  card.buy.button->pad(10, 8, 10, 18);
  card.buy.price->font_size(26);
  return card;
}

}  // namespace dz
