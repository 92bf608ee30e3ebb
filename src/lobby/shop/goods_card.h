#pragma once

#include "presentation/skin.h"

namespace dz {

/// One thing on sale, a third of the shop wide: its name over its picture, amount and price.
struct GoodsCard {
  Box* root;
  Label* title;
  Image* icon;
  Label* amount;
  skin::PriceButton buy;
};

GoodsCard goods_card(Widget& parent, const Caption& title, std::string control, skin::Action buy);

}  // namespace dz
