#pragma once

#include "engine/render/drawable.h"

namespace dz {

/// Points of a box, as shares of its size from the centre.
inline constexpr Vec2 kCentre{0, 0}, kTop{0, 0.5f}, kBottom{0, -0.5f}, kLeft{-0.5f, 0}, kRight{0.5f, 0},
    kTopLeft{-0.5f, 0.5f}, kTopRight{0.5f, 0.5f}, kBottomLeft{-0.5f, -0.5f}, kBottomRight{0.5f, -0.5f};

enum class Flow { stack, row, column, grid };

/// How a widget is sized and how it places its children, in design pixels.
struct Layout {
  Flow flow = Flow::stack;
  int columns = 1;
  float gap = 0;
  /// Left and bottom, right and top.
  Vec2 pad_min{0, 0};
  Vec2 pad_max{0, 0};
  /// Where the children go when they leave room.
  Vec2 gravity = kCentre;

  /// 0 on an axis: as its content or its parent decides.
  Vec2 size{0, 0};
  Vec2 min_size{0, 0};
  float grow = 0;
  bool fill_x = false;
  bool fill_y = false;
  /// A column or a grid does not widen it.
  bool snug = false;
  /// With an anchor it is out of its parent's flow.
  std::optional<Vec2> anchor;
  Vec2 offset{0, 0};
  bool keep_space = false;
};

/// What a widget does each time it is shown, and then for as long as it is. Only seen: touches ignore both.
/// Each fades in as it moves, but for `dim`, in which only the widget's own background fades and what it holds shows
/// at once, and `pop`, which grows into place already opaque.
enum class Entrance { none, fade, dim, pop, stamp, rise, drop, from_left, from_right };
enum class Idle { none, pulse, bob, spin, blink };

/// A rectangle of the interface, centred on its node. Any widget can hold others. Layout keeps whatever displacement a
/// tween or `set_position` has added to the node, and a widget whose node has a tint alpha of 0 takes no touches.
class Widget : public Drawable {
 public:
  using Drawable::Drawable;

  /// A new widget on a new last child node.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return node().add_child().add<T>(std::forward<Args>(args)...);
  }
  /// Null when the node has none.
  static Widget* on(const Node& node);
  Widget* parent() const;
  /// Destroys its children.
  void clear();
  /// Above, and after, its siblings.
  void bring_to_front();

  void show() { node().show(); }
  void hide() { node().hide(); }
  void set_active(bool active) { node().set_active(active); }
  bool active() const { return node().active(); }
  void set_alpha(float alpha) { node().tint.a = alpha; }
  /// A brief swell, as when a number changes.
  void punch();

  /// A sprite stretched behind it; an empty name removes it.
  void set_background(std::string_view sprite, Color color = kWhite);
  void set_background(Color color);
  /// Null when it has none, or only a flat colour.
  const Sprite* background_sprite() const { return background_; }
  /// The flat colour, or the tint of the sprite; transparent for none.
  Color background_color() const { return background_color_; }

  const Layout& layout() const { return layout_; }
  Layout& edit_layout();
  /// As last laid out; `Ui::refresh` brings that up to date. `home` is where layout put the node.
  Vec2 extent() const { return extent_; }
  Vec2 home() const { return home_; }
  Rect screen_rect() const;
  bool is_panel() const { return panel_; }

  void on_enable() override;
  void on_disable() override { invalidate(); }
  void draw(Canvas& canvas, const DrawState& state) override;

 protected:
  friend class Ui;
  friend class Arranger;

  /// Asks for a new layout.
  void invalidate();
  Rect local_rect() const { return Rect::around({0, 0}, extent_); }
  /// What it paints: its rectangle, or the whole window if it bleeds.
  Rect painted_rect(const Canvas& canvas, const DrawState& state) const;
  Rect padded_rect() const { return {local_rect().min + layout_.pad_min, local_rect().max - layout_.pad_max}; }
  double real_now() const;

  /// The size it wants when at most `width` wide.
  Vec2 measure(float width);
  /// The room for what it shows itself, apart from its children and padding.
  virtual Vec2 content_size(float /*width*/) { return {0, 0}; }
  /// How small it can be made at no harm, and at a pinch. Negative: as its children allow.
  virtual Vec2 least_content(bool /*pinched*/) { return {-1, -1}; }
  virtual void arrange_children();
  /// Moves or tints it and its descendants for this drawing only.
  virtual void adjust(DrawState& state);
  /// The part of its own space outside which its children are neither seen nor touched.
  virtual std::optional<Rect> clip() const { return clips_ ? std::optional(local_rect()) : std::nullopt; }

  // A finger that came down on it, in its own space. `tap` is false when the finger dragged or was taken away.
  virtual void press(Vec2 /*point*/) {}
  virtual void drag(Vec2 /*point*/) {}
  virtual void release(bool /*tap*/) {}
  /// Whether it keeps a finger that drags.
  virtual bool follows_drags() const { return false; }

  Layout layout_;
  const Sprite* background_ = nullptr;
  Color background_color_{0, 0, 0, 0};
  Entrance entrance_ = Entrance::none;
  Idle idle_ = Idle::none;
  float entrance_delay_ = 0;
  bool blocks_ = false;
  bool bleeds_ = false;
  bool clips_ = false;
  bool panel_ = false;

 private:
  Vec2 measure_anew(float width);

  Vec2 extent_{0, 0};
  Vec2 home_{0, 0};
  /// What it wants with all the room it likes, and at the last narrower width it was asked about.
  std::optional<Vec2> natural_;
  Vec2 measured_{0, 0};
  float measured_width_ = -1;
  double shown_at_ = 0;
  double punched_at_ = -1;
  bool dirty_ = true;
};

/// The settings that every widget has, as calls that chain.
template <class Self>
class Chained : public Widget {
 public:
  using Widget::Widget;

  // Its size.
  Self& size(float x, float y) { return set(layout_.size, {x, y}); }
  Self& size(float side) { return size(side, side); }
  Self& width(float x) { return set(layout_.size.x, x); }
  Self& height(float y) { return set(layout_.size.y, y); }
  Self& min_size(float x, float y) { return set(layout_.min_size, {x, y}); }
  /// Takes this share of the room that the others in its row or column leave.
  Self& grow(float share = 1) { return set(layout_.grow, share); }
  /// As large as its parent: in a stack, across a row, or when anchored.
  Self& fill() { return fill_x().fill_y(); }
  Self& fill_x() { return set(layout_.fill_x, true); }
  Self& fill_y() { return set(layout_.fill_y, true); }
  /// No wider than its content, even in a column or a grid.
  Self& snug() { return set(layout_.snug, true); }
  /// Out of the flow: its `anchor` point lies on its parent's, padding ignored, plus `offset` (+y up).
  Self& at(Vec2 anchor, Vec2 offset = {0, 0}) { return set(layout_.offset, offset).set(layout_.anchor, anchor); }
  /// Keeps its room while hidden.
  Self& keep_space() { return set(layout_.keep_space, true); }

  // Its children.
  Self& as_stack() { return set(layout_.flow, Flow::stack); }
  Self& as_row(float space = 12) { return set(layout_.flow, Flow::row).gap(space); }
  Self& as_column(float space = 12) { return set(layout_.flow, Flow::column).gap(space); }
  Self& as_grid(int columns, float space = 12) {
    return set(layout_.flow, Flow::grid).set(layout_.columns, columns).gap(space);
  }
  Self& gap(float space) { return set(layout_.gap, space); }
  Self& pad(float all) { return pad(all, all); }
  Self& pad(float x, float y) { return pad(x, y, x, y); }
  Self& pad(float left, float top, float right, float bottom) {
    return set(layout_.pad_min, {left, bottom}).set(layout_.pad_max, {right, top});
  }
  Self& gravity(Vec2 toward) { return set(layout_.gravity, toward); }
  /// Cuts its children off at its edges.
  Self& clips() { return set(clips_, true); }

  // Its look and behaviour.
  Self& background(std::string_view sprite, Color color = kWhite) {
    set_background(sprite, color);
    return self();
  }
  Self& background(Color color) {
    set_background(color);
    return self();
  }
  /// Touches do not reach what lies under it.
  Self& blocks() { return set(blocks_, true); }
  /// It paints and takes touches over the whole window; its children stay where they are.
  Self& bleed() { return set(bleeds_, true); }
  Self& enters(Entrance how, float delay = 0) { return set(entrance_, how).set(entrance_delay_, delay); }
  Self& idles(Idle how) { return set(idle_, how); }
  /// Names its node, and lists it among the shown panels.
  Self& panel(std::string_view name) { return named(name).set(panel_, true); }
  Self& named(std::string_view name) {
    node().name = name;
    return self();
  }
  Self& hidden() {
    hide();
    return self();
  }
  /// Its address, for a view's member: `view.price = skin::number(row, "").grow().ptr();`
  Self* ptr() { return &self(); }

 protected:
  Self& self() { return static_cast<Self&>(*this); }
  template <class T>
  Self& set(T& field, const std::type_identity_t<T>& value) {
    field = value;
    invalidate();
    return self();
  }
};

/// A container, a plain or framed background, a spacer or a blocker.
class Box : public Chained<Box> {
 public:
  using Chained::Chained;
};

}  // namespace dz
