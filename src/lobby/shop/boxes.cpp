/*
 * Sells boxes for rubies and gives away the beginner ones. Cards are built once from a small
 * product table; refresh() then sets which are visible and which prices can be met. Buying and
 * taking a free box both end in open(), which rolls, credits, saves and hands the results to the
 * reveal. It also serves the farming kinds, which have no card here.
 */
#include "lobby/shop/boxes.h"

#include "battle/flow/play_manager.h"
#include "lobby/shop/shop_manager.h"
#include "lobby/talvorn_manager.h"
#include "services/ab_values.h"
#include "texts/common.h"
#include "texts/shop.h"

namespace dz {
namespace {

/// The beginner quests from which the free draws are offered.
constexpr int kFreeChipsetQuest = 3;
constexpr int kFreeDroneQuest = 12;

}  // namespace

// The price is for the whole deal, not for one draw: ten chipset boxes cost 2700, against 3000
// bought singly.
struct Boxes::Deal {
  const char* control;
  int draws;
  int price;
};

struct Boxes::Product {
  BoxKind kind;
  const char* sprite;
  Color color;
  TextId name;
  TextId blurb;
  Deal single;
  Deal bundle;
};

// The H-chipset card has no free button. Its whole card is kept instead, because refresh() hides
// it until it is of use.
Boxes::Boxes(TalvornManager& lobby, Widget& shelf) : lobby_(lobby), game_(lobby.game), reveal_(lobby) {
  // clang-format off
  static constexpr Product
      kChipsets{BoxKind::chipset, "box_chipset", Color::rgb(0x2f56a8), Text::shop_chipset_box, Text::shop_chipset_blurb,
                {"gacha_chipset_onetime", 1, 300}, {"gacha_chipset_tentimes", 10, 2700}},
      kHChipsets{BoxKind::hchipset, "box_hchipset", Color::rgb(0x5c3aa0), Text::shop_hchipset_box, Text::shop_hchipset_blurb,
                 {"gacha_hchipset_onetime", 1, 900}, {"gacha_hchipset_5times", 5, 4000}},
      kDrones{BoxKind::drone, "box_drone", Color::rgb(0x1f6e62), Text::shop_drone_box, Text::shop_drone_blurb,
              {"gacha_drone_onetime", 1, 600}, {"gacha_drone_tentimes", 5, 2700}};
  // clang-format on

  Box& heading = skin::row(shelf);
  skin::spacer(heading, 88);
  skin::section(skin::column(heading).grow(), Text::shop_boxes);
  skin::icon_button(heading, "show_gacha_rate_inform", "ui_info", [this] { show_gacha_rate_inform(); });

  free_chipset_btn = &build_free_button(build_card(shelf, kChipsets), "gacha_chipset_free", BoxKind::chipset);
  h_chipset_gacha_group = &build_card(shelf, kHChipsets);
  free_drone_btn = &build_free_button(build_card(shelf, kDrones), "gacha_drone_free", BoxKind::drone);
}

// Adds both price buttons to buttons_, which is how refresh() finds them; a deal built elsewhere
// would have to be added there too.
Box& Boxes::build_card(Widget& shelf, const Product& product) {
  Box& card = skin::card(shelf).background("ui_plate", product.color);
  Box& line = skin::row(card, 14);
  Box& stand = skin::stack(line).size(190);
  skin::rays(stand, 260, kWhite.with_alpha(0.4f));
  skin::image(stand, product.sprite, 190).idles(Idle::bob);

  Box& words = skin::column(line, 6).grow();
  skin::title(words, product.name).font_size(34).leading();
  skin::body(words, product.blurb).font_size(22).leading();
  Box& deals = skin::grid(words, 2, 10);
  // The loop runs over temporary copies of the deals, so the callback takes its deal by value. A
  // reference would dangle once the card is built.
  for (const Deal& deal : {product.single, product.bundle}) {
    const skin::PriceButton button = skin::price_button(
        deals, deal.control, format("x{0}", deal.draws), "icon_ruby",
        [this, kind = product.kind, deal] { buy(kind, deal); },
        deal.draws > 1 ? skin::Tone::primary : skin::Tone::secondary);
    buttons_.push_back({button, deal.price});
  }
  return card;
}

Button& Boxes::build_free_button(Widget& card, const char* control, BoxKind kind) {
  Button& button =
      skin::button(card, skin::Tone::good, control, Text::shop_free_box, [this, kind] { take_free(kind); });
  skin::image(button, "icon_gift", 52).idles(Idle::pulse);
  skin::dot(button).show();
  return button;
}

// novice_present counts the gifts taken: at 0 the chipset box is offered from quest 3, at 1 the
// drone box from quest 12. The drone gift therefore stays hidden until the chipset one is taken,
// whatever the quest. The H-chipset card needs a non-negative entry in the first slot of the first
// set.
void Boxes::refresh() {
  const PlayerData& save = game_.save();
  free_chipset_btn->set_active(save.current_novice_quest >= kFreeChipsetQuest && save.novice_present == 0);
  free_drone_btn->set_active(save.current_novice_quest >= kFreeDroneQuest && save.novice_present == 1);
  h_chipset_gacha_group->set_active(save.placed_hchipsets[0].hchipsets[0] >= 0);
  for (const auto& [button, price] : buttons_) button.set(game_.number(price, "N0"), save.ruby >= price);
}

// Rubies are checked again at the press, and too few end in an alert with nothing changed. The
// price is taken before open(), so the save made there comes after both the payment and the draws.
void Boxes::buy(BoxKind kind, const Deal& deal) {
  if (game_.save().ruby < deal.price) return lobby_.show_alert(game_.text(Text::not_enough_rubies));
  lobby_.change_ruby(-deal.price);
  open(kind, deal.draws);
  lobby_.shop().refresh_shop();
}

// The counter goes up before open() saves, so the gift and the record of its being taken go into
// the same save. The shop refresh then hides the button.
void Boxes::take_free(BoxKind kind) {
  ++game_.save().novice_present;
  open(kind, 1, /*free_flag=*/true);
  lobby_.shop().refresh_shop();
}

// Each draw is credited as it is made, but the save is requested once, after the last. A free box
// credits kFreeDraw in place of the roll.
void Boxes::open(BoxKind kind, int draws, bool free_flag) {
  std::vector<IdAmount> results;
  for (int made = 0; made < draws; ++made) {
    const IdAmount rolled = roll_draw(kind, game_.data, game_.random(), game_.ab.abcd_gacha_good);
    const IdAmount draw = results.emplace_back(free_flag ? kFreeDraw : rolled);
    credit_draw(kind, game_.data, draw);

    if (kind == BoxKind::farming_chipset || kind == BoxKind::farming_drone) {
      // The run's record lists an id once for every copy, not once for every draw: a grade worth
      // three copies would add the same id three times.
      Player1Data& run = lobby_.battle().run_record();
      std::vector<int>& drops = holds_drones(kind) ? run.drop_drones : run.drop_chipsets;
      drops.insert(drops.end(), kCopiesOfDraw[draw.amount], draw.id);
    }
  }
  // Saving comes before the reveal, which only displays results and can be skipped without
  // changing what was won.
  lobby_.save_data_server();
  reveal_.reveal(results, holds_drones(kind));
}

void Boxes::show_gacha_rate_inform() {
  lobby_.show_info(game_.text(Text::shop_odds_title), game_.text(Text::shop_odds));
}

}  // namespace dz
