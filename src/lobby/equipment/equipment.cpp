/*
 * Builds the screens of the four item kinds together and hands out references to them. `open_tab`
 * turns a tab number into a page through the kind traits, while the accessors let pages, details
 * and extraction reach one another through `Equipment`. The pages are held by value in `Screens`;
 * the place, extraction and mod panels are components added to the owner's node.
 */
#include "lobby/equipment/equipment.h"

#include "battle/flow/play_manager.h"
#include "lobby/equipment/craft_panel.h"
#include "lobby/equipment/extraction.h"
#include "lobby/equipment/item_detail.h"
#include "lobby/equipment/item_kinds.h"
#include "lobby/equipment/item_page.h"
#include "lobby/equipment/mod_panel.h"
#include "lobby/equipment/place_panel.h"

namespace dz {

struct Equipment::Screens {
  struct OfKind {
    OfKind(TalvornManager& lobby, Equipment& owner, ItemKind kind) : page(lobby, owner, kind) {
      // Pets stop here, which leaves both pointers below null for them.
      if (kind == ItemKind::pet) return;
      place_panel = &owner.node().add<PlacePanel>(lobby.game, page, kind);
      extraction = &owner.node().add<Extraction>(lobby, page, kind);
    }

    // `Extraction` keeps a reference to this page, so an `OfKind` must stay where it was built;
    // the fixed array does that.
    ItemPage page;
    PlacePanel* place_panel = nullptr;
    Extraction* extraction = nullptr;
  };

  // The entries of `kinds` must follow the numeric order of `ItemKind`, because `of` uses the
  // enum's value as the index.
  Screens(TalvornManager& lobby, Equipment& owner)
      : kinds{{lobby, owner, ItemKind::chipset},
              {lobby, owner, ItemKind::hchipset},
              {lobby, owner, ItemKind::drone},
              {lobby, owner, ItemKind::pet}},
        chipset_detail(lobby, owner, ItemKind::chipset),
        drone_detail(lobby, owner, ItemKind::drone),
        pet_detail(lobby, owner, ItemKind::pet),
        mods(owner.node().add<ModPanel>(lobby)),
        crafting(lobby) {}

  OfKind& of(ItemKind kind) { return kinds[static_cast<int>(kind)]; }

  OfKind kinds[kItemKinds];
  ItemDetail chipset_detail;
  ItemDetail drone_detail;
  ItemDetail pet_detail;
  ModPanel& mods;
  CraftPanel crafting;
};

// `screens_` is still unset while `Screens` is being built. Constructors may keep the `Equipment`
// reference for later clicks, but must not call its accessors.
Equipment::Equipment(Node& node, TalvornManager& lobby)
    : Component(node), lobby_(lobby), screens_(std::make_unique<Screens>(lobby, *this)) {}

// Defined here because `unique_ptr` needs the complete `Screens` to delete it.
Equipment::~Equipment() = default;

void Equipment::open_tab(int tab) {
  for (ItemKind kind : {ItemKind::chipset, ItemKind::hchipset, ItemKind::drone, ItemKind::pet}) {
    if (traits(kind).tab == tab) page(kind).open();
  }
}

void Equipment::show_run_chipset_detail(int chipset_id) {
  // The id indexes the run record directly. A recorded level of 0 is shown as level 1 by the clamp
  // below.
  const int level = lobby_.battle().run_record().chipset_level[chipset_id];
  screens_->chipset_detail.show(chipset_item(lobby_.game.design(), chipset_id), std::clamp(level, 1, kMaxRunLevel));
}

bool Equipment::close_detail() { return screens_->chipset_detail.close() || screens_->drone_detail.close(); }

bool Equipment::close_extraction_result() {
  for (ItemKind kind : {ItemKind::chipset, ItemKind::drone}) {
    if (!extraction(kind).showing_result()) continue;
    // Steps on instead of hiding the panel: with three results, Back must be pressed three times
    // to return to the page.
    extraction(kind).next();
    return true;
  }
  return false;
}

ItemPage& Equipment::page(ItemKind kind) const { return screens_->of(kind).page; }

ItemDetail& Equipment::detail(ItemKind kind) const {
  if (kind == ItemKind::drone) return screens_->drone_detail;
  return kind == ItemKind::pet ? screens_->pet_detail : screens_->chipset_detail;
}

// Dereferences without a check, so a caller has to rule out pets first, as `ItemDetail::place`
// does.
PlacePanel& Equipment::place_panel(ItemKind kind) const { return *screens_->of(kind).place_panel; }
Extraction& Equipment::extraction(ItemKind kind) const { return *screens_->of(kind).extraction; }
ModPanel& Equipment::mods() const { return screens_->mods; }
CraftPanel& Equipment::crafting() const { return screens_->crafting; }

}  // namespace dz
