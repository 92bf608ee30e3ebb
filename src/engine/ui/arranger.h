#pragma once

#include "engine/ui/widget.h"

namespace dz {

/// Works out the sizes and places of one widget's children: widths first, then heights at those widths.
class Arranger {
 public:
  explicit Arranger(Widget& parent);

  /// The room that the children in the flow want, without the padding, when at most `width` wide.
  Vec2 measure(float width);
  /// The height below which they would be squeezed: one that grows asks only for its least.
  float needed_height(float width);
  /// Places those children in `area` of the parent's space, and the anchored ones on the parent.
  void arrange(Rect area);

  /// Gives a widget its size and place, and lays out its children if anything changed.
  static void place(Widget& widget, Vec2 centre, Vec2 size);
  /// Moves a widget that is laid out already.
  static void shift(Widget& widget, Vec2 distance);

 private:
  enum Axis { kX, kY };
  struct Slot {
    Widget* widget;
    Vec2 size{0, 0};
  };

  float gaps() const;
  float total(Axis axis) const;
  float largest(Axis axis) const;
  float cell_width(float width) const;
  float natural_width();
  void choose_sizes(float width);
  float flow_height() const;
  void share_out(Axis axis, float room);
  void shrink(Axis axis, float room, bool pinched);
  void grow(Axis axis, float room);
  static float least(const Slot& slot, Axis axis, bool pinched);
  float least_flow(Axis axis, float width, bool pinched);
  float line_height(size_t first) const;
  void arrange_line(Rect area, Axis axis);
  void arrange_grid(Rect area);
  void arrange_anchored();

  Widget& parent_;
  const Layout& layout_;
  std::vector<Slot> slots_;
};

}  // namespace dz
