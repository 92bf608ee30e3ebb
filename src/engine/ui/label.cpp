/*
 * Shows a block of text, at once or character by character. For typing, a helper component on the
 * same node counts the characters shown; it is made on first use, and a label is typing exactly
 * while that helper is enabled.
 */
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"

namespace dz {

/// Apart from the label, so that only labels that are typing are visited each frame.
class Label::Typewriter : public Component {
 public:
  Typewriter(Node& node, Label& label) : Component(node), label_(label) {}

  float shown = 0;
  float speed = 0;
  std::function<void()> on_complete;

  void update(float /*dt*/) override {
    shown += speed * scene().time().real_dt;
    if (to_int(shown) >= label_.block_.length()) label_.finish_typing();
  }

 private:
  Label& label_;
};

Label::Label(Node& node, std::string_view text, const TextStyle& style)
    : Chained(node), block_(Fonts::of(node.scene()), style) {
  block_.set_text(text);
}

void Label::set_text(std::string_view text) {
  // Stops any typing without calling its on_complete; type() relies on this before it starts anew.
  if (typewriter_) typewriter_->set_enabled(false);
  if (block_.set_text(text)) invalidate();
}

void Label::set_color(Color color) {
  TextStyle style = block_.style();
  style.color = color;
  block_.set_style(style);
}

void Label::type(std::string_view text, std::function<void()> on_complete, float characters_a_second) {
  set_text(text);
  if (!typewriter_) typewriter_ = &node().add<Typewriter>(*this);
  typewriter_->shown = 0;
  typewriter_->speed = characters_a_second;
  typewriter_->on_complete = std::move(on_complete);
  typewriter_->set_enabled(true);
}

bool Label::typing() const { return typewriter_ && typewriter_->enabled(); }

void Label::finish_typing() {
  if (!typing()) return;
  typewriter_->set_enabled(false);
  // The helper is off and the callback taken out before the call, so a callback may itself call
  // type() on this label.
  if (const auto call = std::exchange(typewriter_->on_complete, nullptr)) call();
}

Vec2 Label::least_content(bool pinched) { return {block_.narrowest() * (pinched ? 0.65f : 1), -1}; }

void Label::arrange_children() {
  block_.fit(padded_rect().size());
  Widget::arrange_children();
}

void Label::draw(Canvas& canvas, const DrawState& state) {
  Widget::draw(canvas, state);
  // Glyphs are made for the label at rest; only a much larger one gets its own.
  const float at_rest = length(state.view.y);
  // With 1.5 at rest, drawing at up to 2.1 keeps the glyphs for 1.5, and beyond that 3 is used. A
  // punch, which peaks at 1.25 times, therefore needs no new glyphs.
  const float pixel_scale = length(state.transform.y) > at_rest * 1.4f ? at_rest * 2 : at_rest;
  block_.draw(canvas, state.transform * Transform{.origin = padded_rect().centre()}, state.tint, pixel_scale,
              typing() ? to_int(typewriter_->shown) : INT_MAX);
}

}  // namespace dz
