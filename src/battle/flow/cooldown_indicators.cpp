/*
 * Creates one hidden dial for each entry of kDials and then only shows, hides and updates them by
 * chipset type. Calls look their dial up through dial_of and do nothing when the type has none, so
 * callers need not check first.
 */
#include "battle/flow/cooldown_indicators.h"

#include "data/ids.h"

namespace dz {
namespace {

/// Each type, and the chipset whose icon stands for it.
constexpr std::pair<int, int> kDials[] = {
    {CHIPSET_TYPE::TURRET_RIFLE, CHIPSET_ID::TURRET_GUN},
    {CHIPSET_TYPE::TURRET_ROCKET, CHIPSET_ID::TURRET_ROCKET},
    {CHIPSET_TYPE::TURRET_ICE, CHIPSET_ID::TURRET_ICE},
    {CHIPSET_TYPE::TURRET_BEAM, CHIPSET_ID::TURRET_BEAM},
    {CHIPSET_TYPE::TURRET_HEALING, CHIPSET_ID::TURRET_HEALING},
    {CHIPSET_TYPE::POISON_GAS_MINE, CHIPSET_ID::POISON_GAS_MINE},
    {CHIPSET_TYPE::HIGHTECH_MINE, CHIPSET_ID::HIGHTECH_MINE},
    {CHIPSET_TYPE::BLACK_HOLE_MINE, CHIPSET_ID::BLACK_HOLE_MINE},
    {CHIPSET_TYPE::SHIELD, CHIPSET_ID::SHILED},
    {CHIPSET_TYPE::BOMBARDING_MINE, CHIPSET_ID::BOMBARD_MINE},
    {CHIPSET_TYPE::TURRET_MOVING, CHIPSET_ID::TURRET_MOVING},
    {CHIPSET_TYPE::TURRET_AGGRO, CHIPSET_ID::TURRET_AGGRO},
    {CHIPSET_TYPE::OVERCLOCK, CHIPSET_ID::OVERCLOCK},
    {CHIPSET_TYPE::TURRET_TESLA, CHIPSET_ID::TURRET_TESLA},
    {CHIPSET_TYPE::TURRET_DECOY, CHIPSET_ID::TURRET_DECOY},
};

constexpr float kDialSize = 62;

}  // namespace

CooldownIndicators::CooldownIndicators(Widget& parent) {
  for (const auto& [type, chipset] : kDials) {
    Box& root = skin::stack(parent).size(kDialSize).enters(Entrance::pop).hidden();
    skin::image(root, "ui_disc", kDialSize).tinted(skin::kInk.with_alpha(0.8f));
    // The discs are stacked to form a ring: this one is 58 wide and the panel disc above it 48, so
    // a rim of 5 stays visible and sweeps round with fill_amount.
    Image& ring = skin::image(root, "ui_disc", kDialSize - 4).tinted(skin::kAccent).sweep(Image::Sweep::radial);
    skin::image(root, "ui_disc", kDialSize - 14).tinted(skin::kPanel);
    skin::image(root, {}, kDialSize - 20).set_sprite("chipset_", chipset);
    dials_.push_back({type, &root, &ring, skin::number(root).tinted(skin::kGold).hidden().ptr()});
  }
}

// The pointer stays valid because dials_ grows only in the constructor.
CooldownIndicators::Dial* CooldownIndicators::dial_of(int chipset_type) {
  const auto found = std::ranges::find(dials_, chipset_type, &Dial::chipset_type);
  return found == dials_.end() ? nullptr : &*found;
}

void CooldownIndicators::hide_all() {
  for (const Dial& dial : dials_) {
    dial.root->hide();
    // Empty marks are enough here: at 0 seconds the label is hidden and no number is formatted.
    set_remaining_seconds(dial.chipset_type, 0, {});
  }
}

void CooldownIndicators::show(int chipset_type) {
  if (Dial* dial = dial_of(chipset_type)) dial->root->show();
}

void CooldownIndicators::set_fill(int chipset_type, float fill) {
  if (Dial* dial = dial_of(chipset_type)) dial->ring->fill_amount = clamp01(fill);
}

void CooldownIndicators::set_remaining_seconds(int chipset_type, float seconds, const NumberMarks& marks) {
  Dial* dial = dial_of(chipset_type);
  if (!dial) return;
  dial->seconds->set_active(seconds > 0);
  // Whole seconds from 1 up, tenths below: 2.6 becomes 30 and reads 3, while 0.44 becomes 4 and
  // reads 0.4.
  const int tenths = to_int(seconds < 1 ? std::round(seconds * 10) : std::round(seconds) * 10);
  // At 0 the stored tenths are left alone, so they still match the text of the hidden label and
  // the same value needs no rewrite when it returns.
  if (seconds > 0 && std::exchange(dial->tenths, tenths) != tenths) {
    dial->seconds->set_text(format_number(tenths / 10.0, "0.#", marks));
  }
}

}  // namespace dz
