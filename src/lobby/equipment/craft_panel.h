/*
 * Declares the uncopyable panel that the pet page opens through `Equipment::crafting()`; it keeps
 * the list of choices, one target slot and the ingredient rows beside the popup.
 */
#pragma once

#include "lobby/equipment/item_slot.h"

namespace dz {

struct Context;
class TalvornManager;

/// The workshop in which spare chipsets become pets.
class CraftPanel {
 public:
  explicit CraftPanel(TalvornManager& lobby);
  CraftPanel(const CraftPanel&) = delete;

  void show_craft_pet_panel();

 private:
  struct Choice {
    ItemTile tile;
    Image* selection;
    Image* craftable;
  };
  struct Ingredient {
    Box* root;
    ItemSlot slot;
    Label* name;
    Label* count;
  };

  void build_choices(Widget& parent);
  void build_ingredients(Widget& parent);
  void select_craft_pet(int m_target);
  void refresh_craft_pet_panel();
  void craft_pet();
  void hide_craft_pet_panel();

  // Held by reference, so the lobby must outlive the panel.
  TalvornManager& lobby_;
  Context& game_;
  int current_craft_pet = 0;

  skin::Popup popup_;
  std::vector<Choice> craftable_pet_trs;
  ItemSlot target_craft_pet;
  Flourish effect_;
  Label* name_;
  Label* content_;
  std::vector<Ingredient> target_craft_ingredients;
  Button* craft_;
};

}  // namespace dz
