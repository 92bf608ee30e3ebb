/*
 * Builds the widgets of the box screen and of the haul grid, along with the animations of the
 * shaking box, the burst and the leaping prize. The builders return structs of pointers which
 * BoxReveal then fills and times; the buttons call back into it. Box screen widgets are made once
 * and reused for every box, while grid cells are rebuilt for each haul.
 */
#include "lobby/shop/box_reveal_view.h"

#include "engine/motion/animator.h"
#include "engine/render/particles.h"
#include "lobby/shop/box_reveal.h"
#include "texts/common.h"
#include "texts/shop.h"

namespace dz {
namespace {

constexpr float kBoxSize = 360;
constexpr Vec2 kBoxPlace{0, -150};
constexpr Vec2 kPrizePlace{0, 170};
constexpr int kCellsInLine = 3;

/// Rattles harder and harder, and crouches to burst.
const AnimatorController& shaking() {
  // Ends stretched to 1.2 by 0.8, the scale at which bursting() starts, so the change from the
  // closed to the open sprite shows no jump. Change the two together.
  static const AnimatorController kController{
      .states = {
          {.name = "shake",
           .length = 0.35f,
           .tracks = {
               {"", Track::rotation, {{0, 0}, {0.14f, -5}, {0.3f, 7}, {0.46f, -10}, {0.62f, 12}, {0.8f, -12}, {1, 0}}},
               {"", Track::scale_x, {{0, 0.7f}, {0.2f, 1}, {0.75f, 1.04f}, {1, 1.2f}}},
               {"", Track::scale_y, {{0, 0.7f}, {0.2f, 1}, {0.75f, 1.04f}, {1, 0.8f}}}}}}};
  return kController;
}

const AnimatorController& bursting() {
  static const AnimatorController kController{
      .states = {{.name = "burst",
                  .length = 0.4f,
                  .tracks = {{"", Track::scale_x, {{0, 1.2f}, {0.25f, 0.9f}, {0.6f, 1.04f}, {1, 1}}},
                             {"", Track::scale_y, {{0, 0.8f}, {0.25f, 1.22f}, {0.6f, 0.96f}, {1, 1}}}}}}};
  return kController;
}

/// Out of the box and up to its place.
const AnimatorController& leaping() {
  // The height is relative to the prize's own place. It starts at -150 - 170 + 60 = -260, which is
  // 60 above the centre of the box, overshoots to 30 and settles at 0.
  static const AnimatorController kController{
      .states = {{.name = "leap",
                  .length = 0.4f,
                  .tracks = {{"", Track::y, {{0, kBoxPlace.y - kPrizePlace.y + 60}, {0.6f, 30}, {1, 0}}},
                             {"", Track::scale, {{0, 0.2f}, {0.6f, 1.15f}, {1, 1}}}}}}};
  return kController;
}

// Padding and offset grow with the font, so one plate suits both screens: size 44 gives a padding
// of 19.8 and an offset of -17.6, size 26 gives 11.7 and -10.4.
void show_copies_on_plate(Label& copies, float size) {
  copies.font_size(size).background("ui_round", skin::kInk).pad(size * 0.45f, 0).at(kBottom, {0, -size * 0.4f});
}

}  // namespace

// The callbacks keep a reference to the reveal, so it must outlive these widgets. They do not call
// it while the screen is being built, which lets BoxReveal pass itself from its constructor.
BoxScreen build_box_screen(Widget& layer, BoxReveal& reveal) {
  // It is hidden and shown again between boxes, so it must not fade in.
  BoxScreen view{&skin::overlay(layer, "gacha_panel", 0.7f).enters(Entrance::none).gap(10)};
  Box& stage = skin::stack(*view.root).height(680);
  // Glow, rays and sparkles sit inside this one box, so the motion reveals them together by
  // showing it.
  view.burst = skin::stack(stage).at(kCentre, kPrizePlace).enters(Entrance::pop).ptr();
  view.glow = &skin::glow(*view.burst, 900);
  view.rays = &skin::rays(*view.burst, 900);
  skin::sparkles(*view.burst, {520, 420});

  view.box = skin::image(stage, "", kBoxSize).at(kCentre, kBoxPlace).ptr();
  view.box->node().add<Animator>(shaking());
  view.open_box = skin::image(stage, "", kBoxSize).at(kCentre, kBoxPlace).ptr();
  view.open_box->node().add<Animator>(bursting());
  // The particles belong to the open box and so appear with it. Count and colour are left out here
  // because show_gacha_panel() sets them for each draw.
  view.sparks = &skin::stage(*view.open_box)
                     .add<Particles>(ParticleStyle{.sprite = "ui_twinkle",
                                                   .life = {0.6f, 1.3f},
                                                   .speed = {6, 17},
                                                   .angle = {35, 145},
                                                   .gravity = {0, -14},
                                                   .drag = 1,
                                                   .size = 1.6f,
                                                   .spin = 300});

  view.prize = skin::stack(stage).at(kCentre, kPrizePlace).ptr();
  view.prize->node().add<Animator>(leaping());
  view.item = item_tile(*view.prize, 220);
  show_copies_on_plate(*view.item.note, 44);
  view.badge = skin::tag(*view.prize, "").font_size(32).at(kTop, {0, 56}).enters(Entrance::stamp).ptr();

  // The name, description and Next button keep their space while hidden; otherwise the column
  // would shift as each one appears.
  view.name = skin::title(*view.root).keep_space().enters(Entrance::rise).ptr();
  view.description = skin::body(*view.root).height(110).keep_space().enters(Entrance::rise).ptr();
  view.next = skin::primary(*view.root, "next_gacha", Text::ok, [&reveal] { reveal.next_gacha(); }).ptr();
  view.next->width(340).keep_space().enters(Entrance::pop);
  // Not among the staged parts, so it can be pressed from the first moment of the motion.
  skin::quiet_button(*view.root, "skip_gacha", Text::skip, [&reveal] {
    reveal.skip_gacha();
  }).at(kTopRight, {-20, -20});
  return view;
}

// The grid starts without cells; make_cells() must run before it is shown.
DrawGrid build_draw_grid(Widget& layer, BoxReveal& reveal) {
  DrawGrid view{&skin::overlay(layer, "gacha_result_panel", 0.7f).enters(Entrance::none)};
  skin::ribbon(*view.root, Text::shop_haul);
  view.grid = skin::column(*view.root, 8).keep_space().ptr();
  view.close = skin::primary(*view.root, "hide_gacha_result_panel", Text::ok, [&reveal] {
                 reveal.hide_gacha_result_panel();
               }).ptr();
  view.close->width(340).keep_space().enters(Entrance::pop);
  return view;
}

// The cells hold pointers to widgets in the grid, so both are emptied together, and pointers from
// an earlier haul must not be kept. Cells go three to a row: ten make rows of 3, 3, 3 and 1. Index
// 0 always opens a row, so line is set before its first use.
void DrawGrid::make_cells(int count) {
  grid->clear();
  cells.clear();
  Box* line = nullptr;
  for (int index = 0; index < count; ++index) {
    if (index % kCellsInLine == 0) line = &skin::row(*grid, 8);
    Box& cell = skin::column(*line, 2).size(212, 212).pad(0, 16, 0, 0).keep_space().enters(Entrance::stamp).hidden();
    Box& stand = skin::stack(cell).size(132);
    // The values follow the order of Cell's fields. A braced list is evaluated left to right, so
    // the rays, the tile and the badge are also added to the stand in that order.
    cells.push_back({&cell, &skin::rays(stand, 290), item_tile(stand, 132),
                     skin::tag(stand, "").at(kTop, {0, 18}).ptr(),
                     skin::number(cell).font_size(23).wrap().height(60).ptr()});
    show_copies_on_plate(*cells.back().item.note, 26);
  }
}

}  // namespace dz
