/*
 * Draws a line of speech above a point in the world at a size fixed on the screen. A new line sets
 * the text and the delays of two fades, then restarts the node. Each draw measures the words
 * again, builds the bubble around them and slides it sideways to stay in view, while the tail
 * stays on the node.
 */
#include "battle/actors/speech_bubble.h"

#include "engine/scene/scene.h"
#include "presentation/behaviours/fades.h"

namespace dz {
namespace {

// In design pixels of the screen, whatever the camera's size, as the other words in the world are.
constexpr float kWidest = 440;
constexpr Vec2 kPadding{26, 18};
constexpr float kTailHeight = 16;
constexpr float kMargin = 10;

}  // namespace

SpeechBubble::SpeechBubble(Node& node)
    : Drawable(node),
      dialog_text(Fonts::of(node.scene()), {.size = 30, .color = Color::rgb(0x10121f), .bold = true}),
      bubble_(node.scene().art().sprite("speech_bubble")),
      tail_(node.scene().art().sprite("speech_tail")),
      fade_out_(node.add<SpriteFadeOut>(node, FadeOutSettings{.targetTime = 0.3f})),
      fade_in_(node.add<SpriteFadeIn>(node, FadeInSettings{.targetTime = 0.2f})) {}

void SpeechBubble::player_dialog(std::string_view m_text, float m_show_time, float m_delay) {
  // A show time of 0.4 with a delay of 0.5 gives 1 + 0.5 = 1.5 seconds, while the fade in waits
  // 0.5.
  fade_out_.delay = std::max(m_show_time, 1.f) + m_delay;
  fade_in_.delay = m_delay;
  dialog_text.set_text(m_text);
  node().restart();
}

void SpeechBubble::draw(Canvas& canvas, const DrawState& state) {
  const float scale = scene().screen().design_scale();
  // Upright, about the point of the screen that its node stands on.
  const Transform pixels{{scale, 0}, {0, scale}, state.transform.point({0, 0})};
  const Vec2 words = dialog_text.measure(kWidest) + 2.f;
  const Vec2 size = words + kPadding * 2.f;

  const Transform from_screen = pixels.inverse();
  const float left = from_screen.point(canvas.visible().min).x + size.x / 2 + kMargin;
  const float right = from_screen.point(canvas.visible().max).x - size.x / 2 - kMargin;
  // Zero is centred on the node. With a view from -100 to 900 and a bubble 300 wide, left is 60,
  // so the bubble shifts by 60. Where both bounds cannot be met, the left one wins.
  const Vec2 centre{std::max(left, std::min(0.f, right)), kTailHeight + size.y / 2};

  canvas.sprite_in(bubble_, Rect::around(centre, size), pixels, {state.tint});
  canvas.sprite(tail_, pixels, {state.tint});
  dialog_text.fit(words);
  dialog_text.draw(canvas, pixels * Transform{.origin = centre}, state.tint, scale);
}

}  // namespace dz
