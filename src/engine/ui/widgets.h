#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/widget.h"

namespace dz {

/// A sprite, or a rig standing still. It keeps its proportions unless it is a sliced panel or told otherwise.
class Image : public Chained<Image> {
 public:
  enum class Fit { contain, cover, stretch };
  /// What `fill_amount` uncovers: from the left, from the bottom, or clockwise from the top.
  enum class Sweep { horizontal, vertical, radial };

  /// An empty name shows nothing.
  explicit Image(Node& node, std::string_view sprite = {});

  Color color;
  float fill_amount = 1;
  bool additive = false;
  bool flip_x = false;

  void set_sprite(const Sprite* sprite);
  void set_sprite(std::string_view name);
  /// `set_sprite("chipset_", 7)`
  void set_sprite(std::string_view prefix, int number);
  const Sprite* sprite() const { return sprite_; }

  Image& tinted(Color tint) { return set(color, tint); }
  Image& fit(Fit how) { return set(fit_, how); }
  Image& sweep(Sweep how) { return set(sweep_, how); }
  /// It points the way its row runs, so it turns about where lines read from the right.
  Image& points_ahead() { return set(points_ahead_, true); }

  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  Vec2 content_size(float width) override;
  void draw_radial(Canvas& canvas, Rect area, const Transform& to_screen, const Paint& paint) const;

  const Sprite* sprite_ = nullptr;
  Fit fit_ = Fit::contain;
  Sweep sweep_ = Sweep::horizontal;
  bool points_ahead_ = false;
};

/// Rich text. It wraps to the width it is given and asks for the height it needs; given less, it shrinks.
class Label : public Chained<Label> {
 public:
  explicit Label(Node& node, std::string_view text = {}, const TextStyle& style = {});

  /// Costs nothing when the text is the same. Ends any typing without calling back.
  void set_text(std::string_view text);
  const std::string& text() const { return block_.text(); }
  void set_color(Color color);
  const TextBlock& block() const { return block_; }

  Label& font_size(float pixels) { return restyle(&TextStyle::size, pixels); }
  Label& tinted(Color color) { return restyle(&TextStyle::color, color); }
  Label& bold(bool on = true) { return restyle(&TextStyle::bold, on); }
  Label& outline(float pixels = 3) { return restyle(&TextStyle::outline, pixels); }
  Label& align(Align how) { return restyle(&TextStyle::align, how); }
  /// From the side at which its language starts a line.
  Label& leading() { return align(Align::start); }
  Label& trailing() { return align(Align::end); }
  Label& wrap(bool on = true) { return restyle(&TextStyle::wrap, on); }
  Label& one_line() { return wrap(false); }

  /// Reveals the text a character at a time, in real time and only while shown, then calls `on_complete`.
  void type(std::string_view text, std::function<void()> on_complete = {}, float characters_a_second = 40);
  bool typing() const;
  /// Shows the rest at once and calls back.
  void finish_typing();

  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  class Typewriter;

  template <class T>
  Label& restyle(T TextStyle::*field, T value) {
    TextStyle style = block_.style();
    style.*field = value;
    block_.set_style(style);
    invalidate();
    return *this;
  }
  Vec2 content_size(float width) override { return block_.measure(width); }
  Vec2 least_content(bool pinched) override;
  void arrange_children() override;

  TextBlock block_;
  Typewriter* typewriter_ = nullptr;
};

/// Anything that can be tapped. It dips under a finger, and a drag is never a tap.
class Button : public Chained<Button> {
 public:
  Button(Node& node, std::string control_name, std::function<void()> action = {});

  /// The operation bound to it, such as `playGame` or `bot_btn_event(3)`; tools press it by this name.
  std::string control;
  /// A second name that tools may press it by, such as `close` for a close button that has an operation of its own.
  std::string alias;
  std::function<void()> on_tap;
  /// While false it looks dull and swallows touches.
  bool interactable = true;
  /// Looks dull while it still takes taps: for an action that can only say why it cannot be done yet.
  bool dull = false;
  /// Its caption and its picture, where its builder gave it them.
  Label* label = nullptr;
  Image* icon = nullptr;

  Button& bind(std::string control_name, std::function<void()> action);
  /// Does not dip: for a whole screen that is tapped to go on.
  Button& still() { return set(dips_, false); }
  /// The background while it is not interactable, in place of a darker one.
  Button& disabled_background(std::string_view sprite);

  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  void press(Vec2 point) override;
  void release(bool tap) override;
  void adjust(DrawState& state) override;

  const Sprite* disabled_background_ = nullptr;
  double changed_at_ = -1;
  bool held_ = false;
  bool dips_ = true;
};

/// A column, a grid or a row that scrolls when its children need more room than it has. It is as large as they are
/// while there is room, and is the first to give way when there is not.
class ScrollList : public Chained<ScrollList> {
 public:
  explicit ScrollList(Node& node);

  bool horizontal() const { return layout_.flow == Flow::row; }
  /// From 0 at the top, or the left, to `range`.
  float scrolled() const { return scrolled_; }
  float range() const { return range_; }
  void scroll_to(float distance);
  void scroll_to_top() { scroll_to(0); }
  /// Brings a descendant as near to the middle as it can. The list must be shown.
  void scroll_to(const Widget& descendant);

  void late_update(float dt) override;
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  friend class Ui;

  Vec2 least_content(bool pinched) override;
  void arrange_children() override;
  std::optional<Rect> clip() const override;
  /// The direction in which the children move as it scrolls on.
  Vec2 axis() const { return horizontal() ? Vec2{-1, 0} : Vec2{0, 1}; }
  void lay_out();
  void pull(float distance);
  void shift_to(float distance);

  float scrolled_ = 0;
  float range_ = 0;
  float velocity_ = 0;
  float pulled_ = 0;
  bool held_ = false;
};

}  // namespace dz
