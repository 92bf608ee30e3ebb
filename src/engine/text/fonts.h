#pragma once

#include <memory>
#include <span>

#include "engine/render/art.h"
#include "engine/scene/component.h"
#include "engine/text/markup.h"

namespace dz {

/// A glyph of a shaped paragraph. Lengths are shares of the text's size.
struct Glyph {
  int face = 0;
  uint32_t index = 0;
  /// The first character that it stands for.
  int character = 0;
  float advance = 0;
  Vec2 offset{0, 0};
};

/// A rasterised glyph; `area` is in pixels from the pen. A blank has no texture.
struct GlyphImage {
  const Texture* texture = nullptr;
  Rect uv;
  Rect area;
};

/// The game's typefaces, each opened when a character first needs it, and the glyphs drawn so far. Needs no display.
class Fonts : public Component {
 public:
  /// The scene's fonts, made on first use.
  static Fonts& of(Scene& scene);

  explicit Fonts(Node& node);
  ~Fonts() override;

  /// A code such as "ja" or "zh-cht". It picks the regional forms of Chinese characters.
  void set_language(std::string_view code);
  const std::string& language() const { return language_; }
  /// Whether its language writes lines from the right, so that rows and pages read from the right too.
  bool right_to_left() const { return language_ == "ar"; }
  /// Moves on whenever texts must be shaped again.
  int version() const { return version_; }

  /// Appends the glyphs of one paragraph from left to right. A character that no face has gets the index 0.
  void shape(std::span<const StyledChar> paragraph, bool bold, bool right_to_left, std::vector<Glyph>& glyphs);
  /// The glyph `pixels` high, fattened by `outline` pixels. Valid for this frame.
  const GlyphImage& image(const Glyph& glyph, float pixels, float outline);

 private:
  class Faces;
  class Atlas;

  std::unique_ptr<Faces> faces_;
  std::unique_ptr<Atlas> atlas_;
  std::string language_ = "en";
  int version_ = 0;
};

}  // namespace dz
