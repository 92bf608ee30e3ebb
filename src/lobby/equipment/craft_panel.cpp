/*
 * Lets the player pick a pet and craft it from chipsets. The constructor builds one choice per
 * recipe and enough ingredient columns for the longest; after that, widgets are only refilled.
 * Choosing and crafting both end in refresh_craft_pet_panel, which redraws everything from the
 * save and `current_craft_pet`. That number is at once the pet's id, the recipe's index and the
 * index of its choice, so the three must stay in step.
 */
#include "lobby/equipment/craft_panel.h"

#include "lobby/equipment/equipment.h"
#include "lobby/equipment/item_kinds.h"
#include "lobby/equipment/item_page.h"
#include "lobby/equipment/item_texts.h"

namespace dz {

CraftPanel::CraftPanel(TalvornManager& lobby)
    : lobby_(lobby),
      game_(lobby.game),
      popup_(skin::popup(game_.layers.lobby, "craft_pet_panel", Text::craft_title, 680)) {
  // Closing has to go through this method, since it also redraws the pet page.
  popup_.close->bind("hide_craft_pet_panel", [this] { hide_craft_pet_panel(); });
  Widget& body = popup_.body->gap(12);
  build_choices(body);

  Box& target = skin::card(body).as_row(24);
  target_craft_pet = item_slot(target, 150);
  Box& words = skin::column(target, 6).grow();
  name_ = &skin::heading(words).leading();
  content_ = &skin::body(words).font_size(24).leading();
  effect_ = Flourish(*target_craft_pet.tile.root, 1.3f);

  skin::section(body, Text::craft_takes);
  build_ingredients(body);
  craft_ = &skin::primary(*popup_.footer, "craft_pet", Text::craft_now, [this] { craft_pet(); }).grow();
}

void CraftPanel::build_choices(Widget& parent) {
  constexpr int kInRow = 4;
  // Set on the first pass, as 0 % 4 is 0, so it is never null when used. Six recipes make a row of
  // four and a row of two.
  Box* row = nullptr;
  for (int id = 0; id < count_of(game_.rules().pet_craft_ingredients); ++id) {
    if (id % kInRow == 0) row = &skin::row(parent, 20);
    Button& button = skin::hotspot(*row, skin::control("select_craft_pet", id), [this, id] { select_craft_pet(id); });
    const ItemTile tile = item_tile(button, 100);
    craftable_pet_trs.push_back({tile, &skin::selection(button), &skin::dot(button)});
  }
}

void CraftPanel::build_ingredients(Widget& parent) {
  // The longest recipe sets how many columns are made; the refresh hides those a shorter one does
  // not need.
  size_t most = 0;
  for (const PetCraftIngredient& recipe : game_.rules().pet_craft_ingredients) {
    most = std::max(most, recipe.ingredients.size());
  }
  Box& row = skin::row(parent, 8);
  while (target_craft_ingredients.size() < most) {
    Box& root = skin::column(row, 2).grow().fill_y().gravity(kTop);
    const ItemSlot slot = item_slot(root, 112);
    Label& name = skin::quiet(root).one_line();
    target_craft_ingredients.push_back({&root, slot, &name, &skin::number(root).font_size(32)});
  }
}

void CraftPanel::show_craft_pet_panel() {
  // Ends a flourish that may still be running from the last time the panel was open.
  effect_.stop();
  popup_.show();
  // Each opening starts at the first pet, and selecting it also fills in the panel.
  select_craft_pet(0);
}

void CraftPanel::select_craft_pet(int m_target) {
  current_craft_pet = m_target;
  refresh_craft_pet_panel();
}

void CraftPanel::refresh_craft_pet_panel() {
  const PlayerData& save = game_.save();
  for (int id = 0; id < count_of(craftable_pet_trs); ++id) {
    const Choice& choice = craftable_pet_trs[id];
    choice.tile.show_pet(game_.data, id);
    choice.tile.root->set_alpha(id == current_craft_pet ? 1 : 0.6f);
    choice.selection->set_active(id == current_craft_pet);
    choice.craftable->set_active(can_craft(game_.rules(), save, id));
  }

  const Item pet{ItemKind::pet, current_craft_pet};
  target_craft_pet.refresh_icon_group(game_.data, pet);
  name_->set_text(game_.text(item_name(pet)));
  content_->set_text(game_.text(item_content(pet)));

  const std::vector<IdAmount>& recipe = game_.rules().pet_craft_ingredients[pet.id].ingredients;
  for (int i = 0; i < count_of(target_craft_ingredients); ++i) {
    const Ingredient& shown = target_craft_ingredients[i];
    shown.root->set_active(i < count_of(recipe));
    // Also the bounds check: past this line `i` is a valid index into the recipe.
    if (!shown.root->active()) continue;
    const Item chipset = chipset_item(game_.design(), recipe[i].id);
    const int copies = save.chipset_cnt[chipset.id];
    shown.slot.refresh_icon_group(game_.data, chipset);
    shown.name->set_text(game_.text(item_name(chipset)));
    // Red while there are too few copies: 2 of 3 is red, 3 of 3 is green.
    shown.count->set_text(
        format(copies < recipe[i].amount ? "<color=red>{0}</color>/{1}" : "<color=green>{0}</color>/{1}", copies,
               recipe[i].amount));
  }
  craft_->dull = !can_craft(game_.rules(), save, pet.id);
}

void CraftPanel::craft_pet() {
  // A refused craft ends here with the alert, before anything is saved or played.
  if (!craft(game_.rules(), game_.save(), current_craft_pet)) return lobby_.show_alert("NOT ENOUGH CHIPSETS!");
  game_.data.savePlayerData();
  effect_.play(skin::kGold);
  target_craft_pet.root->punch();
  game_.play(Clip::chipset_upgrade);
  // All the choices are redrawn, not just this one, since the chipsets spent may have been needed
  // for another pet as well.
  refresh_craft_pet_panel();
}

void CraftPanel::hide_craft_pet_panel() {
  popup_.hide();
  game_.play(Clip::ui_click);
  // The pet page may still show the state from before a craft, so it is redrawn on the way out.
  lobby_.equipment().page(ItemKind::pet).refresh();
}

}  // namespace dz
