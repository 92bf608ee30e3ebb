#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_block.h"

namespace dz {

class SpriteFadeIn;
class SpriteFadeOut;

/// A line of speech in a bubble whose tail points at its node. The bubble keeps to the screen, and its size on the
/// screen does not change with the camera's.
class SpeechBubble : public Drawable {
 public:
  explicit SpeechBubble(Node& node);

  /// It fades in after the delay, and out after the show time or a second, whichever is longer.
  void player_dialog(std::string_view m_text, float m_show_time, float m_delay);
  const std::string& text() const { return dialog_text.text(); }

  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  TextBlock dialog_text;
  const Sprite& bubble_;
  const Sprite& tail_;
  SpriteFadeOut& fade_out_;
  SpriteFadeIn& fade_in_;
};

}  // namespace dz
