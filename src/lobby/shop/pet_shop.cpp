/*
 * Sells pets for onyx on a page of its own, reached through a button on the shop shelf that
 * appears from a set chapter. There is one row for each pet of the design, and the row number is
 * also the index into the pet arrays of the save. A purchase changes the save first, and the page
 * is then redrawn from it. Closing the page leads on to the pet tab.
 */
#include "lobby/shop/pet_shop.h"

#include "lobby/talvorn_manager.h"
#include "texts/common.h"
#include "texts/shop.h"

namespace dz {
namespace {

constexpr int kPetPrice = 30;
constexpr int kPetsChapter = 17;
/// The pets' names and descriptions follow the drones'.
constexpr int kFirstPetText = 30;

}  // namespace

// The order of the members matters: the onyx chip is added to the footer of the panel, so the
// panel must be made before it.
PetShop::PetShop(TalvornManager& lobby, Widget& shelf)
    : lobby_(lobby),
      game_(lobby.game),
      entrance_(skin::card_button(shelf, "show_pet_shop_panel", [this] { show_pet_shop_panel(); })),
      pet_shop_panel(skin::page(game_.layers.lobby, "pet_shop_panel", Text::shop_pets)),
      onyx_(skin::chip(*pet_shop_panel.footer, "icon_onyx")) {
  entrance_.as_row(16).background("ui_plate", Color::rgb(0x8c3c6c));
  skin::image(entrance_, "box_pet", 130);
  Box& words = skin::column(entrance_, 4).grow();
  skin::title(words, Text::shop_pets).font_size(34).leading();
  skin::body(words, Text::shop_pets_blurb).font_size(22).leading();
  skin::image(entrance_, "ui_arrow_right", 48).points_ahead();

  // Bound to the method and not just to hiding the panel, because leaving must also switch the
  // tab.
  pet_shop_panel.close->bind("hide_pet_shop_panel", [this] { hide_pet_shop_panel(); });
  pet_shop_panel.body->gravity(kTop);
  onyx_.root->min_size(200, 60);
  for (int pet = 0; pet < count_of(game_.design().pets); ++pet) rows_.push_back(build_row(pet));
}

PetShop::Row PetShop::build_row(int pet) {
  Box& card = skin::card(*pet_shop_panel.body).as_row(14);
  Row row{item_tile(card, 124)};
  Box& words = skin::column(card, 2).grow();
  // Pet 2 reads entry 30 + 2 = 32 of both lists.
  skin::heading(words, TextId{TextList::drone_name, kFirstPetText + pet}).leading();
  skin::quiet(words, TextId{TextList::drone_content, kFirstPetText + pet}).leading();
  row.gives = skin::quiet(words).tinted(skin::kAccent).leading().ptr();
  row.buy = skin::price_button(card, skin::control("purchase_pet_onyx", pet), Text::shop_adopt, "icon_onyx",
                               [this, pet] { purchase_pet_onyx(pet); });
  row.buy.button->width(170);
  return row;
}

// Compares with the latest opened chapter, so the button shows from 17 on.
void PetShop::refresh_entrance() { entrance_.set_active(game_.data.get_latest_opened_chapter() >= kPetsChapter); }

void PetShop::show_pet_shop_panel() {
  pet_shop_panel.show();
  refresh_pet_shop_panel();
}

void PetShop::hide_pet_shop_panel() {
  pet_shop_panel.hide();
  lobby_.bot_btn_event(Tab::kPets);
}

void PetShop::refresh_pet_shop_panel() {
  const PlayerData& save = game_.save();
  onyx_.amount->set_text(format_number(save.onyx));
  for (int pet = 0; pet < count_of(rows_); ++pet) {
    const Row& row = rows_[pet];
    // Ownership is read from the grade alone. A pet owned without copies has a count of 0 and
    // still shows "x0".
    const bool owned = save.pet_grade[pet] != kNone;
    const std::string& name = game_.text(TextList::drone_name, kFirstPetText + pet);
    row.item.show_pet(game_.data, pet);
    row.item.note->set_text(owned ? format("x{0}", save.pet_cnt[pet]) : "");
    row.gives->set_text(game_.text(owned ? Text::shop_pet_copy : Text::shop_pet_joins, name));
    row.buy.set(format_number(kPetPrice), save.onyx >= kPetPrice);
  }
}

void PetShop::purchase_pet_onyx(int m_target) {
  PlayerData& save = game_.save();
  // The button can be tapped without enough onyx, so the balance is tested here before anything
  // changes.
  if (save.onyx < kPetPrice) return lobby_.show_alert(game_.text(Text::not_enough_materials));

  save.onyx -= kPetPrice;
  // The first purchase gives the pet at grade 0 and no copy, and each later one adds a copy. Three
  // purchases cost 90 onyx and leave grade 0 with 2 copies.
  if (save.pet_grade[m_target] == kNone) {
    save.pet_grade[m_target] = 0;
  } else {
    ++save.pet_cnt[m_target];
  }
  game_.data.savePlayerData();
  // Redraws all rows, since the onyx spent can put the other pets out of reach too.
  refresh_pet_shop_panel();
  lobby_.show_alert(game_.text(Text::shop_purchased));
}

}  // namespace dz
