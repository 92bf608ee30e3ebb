#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"

namespace dz {

class Fonts;
class ScrollList;

/// The root of the interface, and the scene's one instance of it. Its children share a centred column inside the
/// screen's safe area, always 720 design pixels wide and at least 1280 high; later ones are drawn over earlier ones.
/// Its node's space is scaled to screen pixels, so a widget's `world_position` is a point of the screen.
class Ui : public Widget {
 public:
  static constexpr Vec2 kDesignSize = Screen::kDesignSize;

  explicit Ui(Node& node);

  /// Lays out what has changed. Happens by itself before touches are read, in the late update and before drawing.
  void refresh();
  /// Draws every active node below it, in the order of the tree.
  void render(Canvas& canvas);

  /// Screen pixels to a design pixel.
  float scale() const { return node().scale().x; }
  /// The whole window in design pixels, about the middle of the column.
  Rect window() const;
  /// The uppermost widget that takes a touch at a point of the screen, or null.
  Widget* widget_at(Vec2 screen_point);

  void handle_input() override;
  void late_update(float /*dt*/) override { refresh(); }

 private:
  struct Finger {
    int64_t id = 0;
    Vec2 start{0, 0};
    Vec2 position{0, 0};
    Ref<Widget> pressed;
    uint32_t deactivations = 0;
    /// The widget that it came down on, which is no longer `pressed` once it has let go.
    Ref<Widget> origin;
    Ref<ScrollList> list;
    bool dragged = false;
  };

  void draw_branch(Node& branch, const DrawState& parent, Canvas& canvas, bool clipped);
  void invalidate_branch(const Node& branch);
  void turn_wheel();
  Widget* hit(Widget& widget, Vec2 point_in_parent);
  void touch_down(const TouchEvent& event);
  void touch_move(Finger& finger, Vec2 position);
  void touch_up(Finger finger);
  void begin_drag(Finger& finger);
  bool still_holds(const Finger& finger);
  static void let_go(Finger& finger);

  Fonts& fonts_;
  int fonts_version_ = 0;
  std::vector<Finger> fingers_;
};

}  // namespace dz
