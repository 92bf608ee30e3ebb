/*
 * Puts the pictures of chipsets, drones, pets and artifacts into framed tiles and keeps the glint
 * in step with them. The calls for owned items read the grade from the player's data and hand it
 * to the calls that take a grade. Those share one step that sets frame and picture and hides the
 * glint, and only the chipset path may light it again afterwards.
 */
#include "presentation/item_icons.h"

#include "data/data_manager.h"
#include "engine/text/format.h"

namespace dz {
namespace {

constexpr int kGlintingChipsets[] = {CHIPSET_ID::CRT_ATK_UP, CHIPSET_ID::LIFE_STOLEN, CHIPSET_ID::CRT_RATE_UP,
                                     CHIPSET_ID::ELECTRIC_FIELD, CHIPSET_ID::INTERCEPTOR};

// An icon without children is left as it is, so the setters also work on plain images.
void show_glint(Image& icon, bool shown) {
  if (Node* glint = icon.node().child(0)) glint->set_active(shown);
}

// A negative grade is raised to 0. The glint is hidden because the tile may have shown a glinting
// chipset before.
void fill(const ItemTile& tile, skin::Frame kind, int grade, std::string_view family, int id, bool modded = false) {
  tile.set(kind, std::max(grade, 0), format("{0}{1}", family, id), modded);
  show_glint(*tile.icon, false);
}

}  // namespace

void setting_chipset_icon(Image& icon, int m_chipset) {
  icon.set_sprite("chipset_", m_chipset);
  show_glint(icon, std::ranges::count(kGlintingChipsets, m_chipset) > 0);
}

void setting_drone_icon(Image& icon, int m_drone) {
  icon.set_sprite("drone_icon_", m_drone);
  show_glint(icon, false);
}

void setting_pet_icon(Image& icon, int m_pet) {
  icon.set_sprite("pet_icon_", m_pet);
  show_glint(icon, false);
}

void ItemTile::show_chipset(const DataManager& data, int id) const {
  // An extra of 0 already counts as a mod; only a negative one means none.
  show_chipset(data, id, data.myPlayerData.chipset_grade[id], data.myPlayerData.chipset_extra[id] >= 0);
}

void ItemTile::show_drone(const DataManager& data, int id) const { show_drone(id, data.myPlayerData.drone_grade[id]); }

void ItemTile::show_pet(const DataManager& data, int id) const { show_pet(id, data.myPlayerData.pet_grade[id]); }

void ItemTile::show_chipset(const DataManager& data, int id, int grade, bool modded) const {
  const bool hchipset = data.data_so.chipsets[id].is_hchipset();
  fill(*this, hchipset ? skin::Frame::hchipset : skin::Frame::chipset, grade, "chipset_", id, modded);
  // Must follow `fill`, which would put the glint out again.
  setting_chipset_icon(*icon, id);
}

void ItemTile::show_drone(int id, int grade) const { fill(*this, skin::Frame::drone, grade, "drone_icon_", id); }

void ItemTile::show_pet(int id, int grade) const { fill(*this, skin::Frame::pet, grade, "pet_icon_", id); }

void ItemTile::show_artifact(int id) const { fill(*this, skin::Frame::artifact, 0, "artifact_", id); }

void ItemTile::set_empty() const {
  Item::set_empty();
  show_glint(*icon, false);
}

ItemTile item_tile(Widget& parent, float size) {
  const ItemTile tile{skin::item(parent, size)};
  // The glint has to be the icon's first child, where `show_glint` looks for it. A tile of 128
  // gets a star of about 18.
  skin::image(*tile.icon, "ui_star", size * 0.14f).at(kTopLeft).idles(Idle::blink).hidden();
  return tile;
}

}  // namespace dz
