#pragma once

#include "presentation/item_icons.h"

namespace dz {

class BoxReveal;
class Particles;

/// One box bursting open.
struct BoxScreen {
  Box* root;
  Image* box;
  Image* open_box;
  Box* burst;
  Image* rays;
  Image* glow;
  Particles* sparks;
  Box* prize;
  ItemTile item;
  Label* badge;
  Label* name;
  Label* description;
  Button* next;
};

/// Everything that several boxes held.
struct DrawGrid {
  struct Cell {
    Box* root;
    Image* rays;
    ItemTile item;
    Label* badge;
    Label* name;
  };

  Box* root;
  Box* grid;
  Button* close;
  std::vector<Cell> cells;

  /// Replaces the cells by that many hidden ones.
  void make_cells(int count);
};

BoxScreen build_box_screen(Widget& layer, BoxReveal& reveal);
DrawGrid build_draw_grid(Widget& layer, BoxReveal& reveal);

}  // namespace dz
