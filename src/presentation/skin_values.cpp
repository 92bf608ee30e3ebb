/*
 * Assembles the small widgets that show values (gauges, chips, rewards, pips and framed items) and
 * updates them later. Each builder returns a light struct of pointers into the tree it has just
 * made, and the `set` methods write through those pointers, so the structs are usable only while
 * the widgets exist. Sizes are derived from one height or size argument, with a floor of 20 for
 * computed font sizes.
 */
#include "presentation/skin.h"

namespace dz::skin {

void Gauge::set(float share, std::string_view text) const {
  set(share);
  label->set_text(text);
}

// The second and fourth paddings are shifted by 1 in opposite directions, so their sum stays twice
// the rim: a height of 40 pads 4, 3, 4, 5 and gets a font of 24.8.
Gauge gauge(Widget& parent, Color color, float height) {
  const float rim = height < 24 ? 2.5f : 4;
  Box& root =
      stack(parent).background("ui_track").height(height).min_size(80, 0).fill_x().pad(rim, rim - 1, rim, rim + 1);
  Image& trail = image(root, "ui_fill").fill();
  trail.fill_amount = 0;
  Image& bar = image(root, "ui_fill").fill().tinted(color);
  return {&root, &trail, &bar, &number(root).font_size(std::max(20.f, height * 0.62f)).outline(2.5f).at(kCentre)};
}

void Chip::set(std::string_view sprite, std::string_view text) const {
  icon->set_sprite(sprite);
  amount->set_text(text);
}

Chip chip(Widget& parent, std::string_view sprite, const Caption& amount) {
  Box& root = pill(parent).pad(8, 2, 18, 2);
  Image& icon = image(root, sprite, 44);
  return {&root, &icon, &number(root, amount).font_size(26).grow()};
}

// Everything scales with `size`: 100 gives a 66 icon moved by 8 and a font of 21. At 80 the font
// would be 16.8, so the floor of 20 applies.
Chip reward(Widget& parent, std::string_view sprite, const Caption& amount, float size) {
  Box& root = stack(parent).size(size).background("ui_plate", Color::rgb(0x4a5aa8));
  glow(root, size, kBlue.with_alpha(0.45f));
  Image& icon = image(root, sprite, size * 0.66f).at(kCentre, {0, size * 0.08f});
  Label& label = number(root, amount).font_size(std::max(20.f, size * 0.21f)).pad(7, 0).at(kBottom, {0, size * 0.07f});
  return {&root, &icon, &label};
}

// A `lit` of zero or less lights none, and one above the number of lights lights them all.
void Pips::set(int lit, Color color) const {
  for (int index = 0; index < count_of(lights); ++index)
    lights[index]->color = index < lit ? color : Color::rgb(0x4a5588);
}

Pips pips(Widget& parent, int count, float size) {
  Pips made{&row(parent, 1).snug()};
  for (int index = 0; index < count; ++index) made.lights.push_back(&image(*made.root, "ui_pip", size));
  made.set(0);
  return made;
}

// Artifacts have no grades and return before the lookup, as the table has no prefix for them. The
// prefixes must stay in the numeric order of `Frame`.
std::string frame_sprite(Frame kind, int grade) {
  constexpr const char* kPrefixes[] = {"frame_chipset_", "frame_hchipset_", "frame_drone_", "frame_pet_"};
  if (kind == Frame::artifact) return "frame_artifact";
  return kPrefixes[static_cast<int>(kind)] + std::to_string(std::clamp(grade, 0, kTopGrade));
}

// The results point to static objects, so an item can keep them. Grades above the top count as
// top, in line with the clamp in `frame_sprite`.
const Material* grade_material(int grade) {
  static constexpr Material kEpic{.shine = 0.5f};
  static constexpr Material kTop{.glow = kGold.with_alpha(0.2f), .pulse = 0.6f, .shine = 0.9f};
  return grade >= kTopGrade ? &kTop : grade == kTopGrade - 1 ? &kEpic : nullptr;
}

const Material* mod_material() {
  static constexpr Material kModded{.glow = Color::rgb(0xff4dc4, 0.7f), .pulse = 0.9f, .shine = 1};
  return &kModded;
}

// The mod material replaces the grade's instead of adding to it. `note` keeps its old text.
void Item::set(Frame kind, int grade, std::string_view sprite, bool modded) const {
  frame->set_sprite(frame_sprite(kind, grade));
  frame->node().material = modded ? mod_material() : grade_material(grade);
  icon->set_sprite(sprite);
}

void Item::set_empty() const {
  frame->set_sprite("frame_empty");
  // Without this, a slot that held a glowing item would go on glowing when empty.
  frame->node().material = nullptr;
  icon->set_sprite("");
  note->set_text("");
}

Item item(Widget& parent, float size) {
  Box& root = stack(parent).size(size);
  Image& frame = image(root, "frame_empty").fill();
  Image& icon = image(root, "", size * 0.66f);
  return {&root, &frame, &icon, &number(root).font_size(std::max(20.f, size * 0.17f)).at(kBottom, {0, size * 0.02f})};
}

}  // namespace dz::skin
