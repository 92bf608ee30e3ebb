#include "lobby/shop/daily_shop.h"

#include "lobby/reward_chips.h"
#include "lobby/rewards.h"
#include "lobby/shop/boxes.h"
#include "lobby/shop/shop_manager.h"
#include "lobby/talvorn_manager.h"
#include "services/rewarded_buttons.h"
#include "services/services.h"
#include "texts/common.h"
#include "texts/shop.h"

namespace dz {
namespace {

constexpr int kFreeSlot = 0;
constexpr int kFreeRubies = 80;

bool is_currency(int id) { return id == REWARD_ITEM_ID::RUBY || id == REWARD_ITEM_ID::DATACHIP; }

/// A price in anything but rubies or datachips costs nothing.
bool can_pay(const PlayerData& save, IdAmount price) {
  return !is_currency(price.id) || (price.id == REWARD_ITEM_ID::RUBY ? save.ruby : save.datachip) >= price.amount;
}

}  // namespace

DailyShop::DailyShop(TalvornManager& lobby, Boxes& boxes, Widget& shelf)
    : lobby_(lobby), game_(lobby.game), boxes_(boxes) {
  skin::section(shelf, Text::shop_daily);
  const int slots = count_of(game_.save().daily_shop_target);
  Box& line = skin::grid(shelf, slots);
  for (int slot = 0; slot < slots; ++slot) {
    const GoodsCard card = goods_card(line, Text::shop_goods_names, skin::control("get_daily_shop", slot),
                                      [this, slot] { get_daily_shop(slot); });
    card.buy.button->keep_space();
    Label& discount = skin::tag(*card.root, "").at(kTopLeft, {-4, 12}).hidden();
    Box& sold = skin::claimed(*card.root);
    // The name stays readable over the shade, where the card's own title is.
    Label& sold_name = skin::heading(sold).font_size(23).height(56).at(kTop, {0, -14});
    // Where the price was.
    skin::number(sold, Text::shop_sold).font_size(22).wrap().fill_x().pad(8, 0).at(kBottom, {0, 44});
    daily_shop_item_group_tr.push_back({card, &discount, &sold, &sold_name});
  }

  const GoodsCard& gift = daily_shop_item_group_tr[kFreeSlot].card;
  gift.icon->set_sprite("pack_ruby");
  gift.amount->set_text(format("X {0}", kFreeRubies));
  gift.buy.button->icon->hide();
  skin::set_caption(*gift.buy.price, Text::free);
  skin::set_tone(*gift.buy.button, skin::Tone::good);
  free_dot_ = &skin::dot(*gift.buy.button);
  game_.rewarded_buttons.add(*gift.buy.button);
}

const DailyShopItemData& DailyShop::offer(int slot) const {
  const std::vector<DailyShopItemData>& rows = game_.rules().daily_shop_data;
  return rows[std::clamp(game_.save().daily_shop_target[slot], 0, count_of(rows) - 1)];
}

void DailyShop::refresh_daily_shop() {
  if (game_.save().daily_shop_target[0] == kNone) game_.data.init_daily_shop();
  // The offers of the last day that the clock was trusted stay in view, but can be taken only once it is again.
  const bool today = drawn_trusted_ = !game_.services.server_time.offlineFlag;
  // Nothing of a day is marked as there to be taken before the clock can say which day it is.
  free_dot_->set_active(today);
  for (int slot = 0; slot < count_of(daily_shop_item_group_tr); ++slot) {
    if (slot != kFreeSlot) show_offer(slot);
    const bool taken = game_.save().daily_shop_get_flag[slot];
    const Slot& view = daily_shop_item_group_tr[slot];
    view.card.buy.button->set_active(!taken);
    view.card.buy.button->dull = !today;
    view.sold->set_active(taken);
    view.sold_name->set_text(view.card.title->text());
    view.card.amount->set_active(!taken);
    if (taken) view.discount->hide();
  }
}

void DailyShop::follow_clock() {
  if (drawn_trusted_ != !game_.services.server_time.offlineFlag) refresh_daily_shop();
}

void DailyShop::show_offer(int slot) {
  const DailyShopItemData& row = offer(slot);
  const Slot& view = daily_shop_item_group_tr[slot];
  view.card.title->set_text(game_.text(Text::shop_goods_names + row.buy_get.id));
  view.card.icon->set_sprite(reward_icon(row.buy_get.id));
  view.card.amount->set_text(format("X {0}", row.buy_get.amount));
  view.card.buy.button->icon->set_sprite(reward_icon(row.buy_need.id));
  view.card.buy.set(format("X {0}", row.buy_need.amount), can_pay(game_.save(), row.buy_need));
  view.discount->set_active(row.discount >= 1);
  view.discount->set_text(game_.text(Text::shop_discount, row.discount));
}

void DailyShop::get_daily_shop(int m_index) {
  const int shown = game_.save().daily_shop_target[m_index];
  if (!lobby_.rewards().check_today()) return;
  // A new day found just now has put new offers on the page: the tap was meant for the one it replaced.
  if (m_index != kFreeSlot && game_.save().daily_shop_target[m_index] != shown) return;
  if (game_.save().daily_shop_get_flag[m_index]) return;
  if (m_index == kFreeSlot) return game_.services.ads.ShowRewardAd(Placement::shop_free_ruby);

  const IdAmount price = offer(m_index).buy_need;
  const IdAmount goods = offer(m_index).buy_get;
  if (!can_pay(game_.save(), price)) {
    const bool rubies = price.id == REWARD_ITEM_ID::RUBY;
    return lobby_.show_alert(game_.text(rubies ? Text::not_enough_rubies : Text::not_enough_datachips));
  }
  if (is_currency(price.id)) lobby_.get_reward({price.id, -price.amount});

  // Marked first, so that the save of a draw holds it too.
  game_.save().daily_shop_get_flag[m_index] = true;
  if (goods.id == REWARD_ITEM_ID::CHIPSET_BOX) {
    boxes_.open(BoxKind::chipset);
  } else if (goods.id == REWARD_ITEM_ID::DRONE_BOX) {
    boxes_.open(BoxKind::drone);
  } else {
    lobby_.get_reward(goods);
  }
  game_.data.savePlayerData();
  lobby_.shop().refresh_shop();
}

void DailyShop::complete_ruby_ads() {
  if (!lobby_.rewards().check_today() || game_.save().daily_shop_get_flag[kFreeSlot]) return;
  lobby_.change_ruby(kFreeRubies);
  game_.save().daily_shop_get_flag[kFreeSlot] = true;
  lobby_.save_data_server();
  lobby_.shop().refresh_shop();
  lobby_.show_alert(game_.text(Text::shop_reward_received));
}

}  // namespace dz
