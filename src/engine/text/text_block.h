#pragma once

#include "engine/render/canvas.h"
#include "engine/text/fonts.h"

namespace dz {

/// In a text that reads from right to left, `start` is the right.
enum class Align { start, centre, end };

struct TextStyle {
  float size = 26;
  Color color;
  bool bold = false;
  /// The width of a dark rim that keeps it legible over pictures.
  float outline = 0;
  Align align = Align::centre;
  bool wrap = true;
};

/// A rich text, shaped once and then broken into lines for whatever box it is given.
class TextBlock {
 public:
  struct Line {
    /// Characters, without the spaces at the end.
    int begin = 0;
    int end = 0;
    float width = 0;
    float height = 0;
    float size = 0;
    /// Where `start` lies: for a text that reads from the right, and for any text to a reader who does.
    bool starts_right = false;
  };
  enum class Coat { both, outline, face };
  /// The colour of the rim of an outlined text.
  static constexpr Color kRimColor = Color::rgb(0x10121f);
  static constexpr float kUnbounded = 1e6f;

  explicit TextBlock(Fonts& fonts, const TextStyle& style = {}) : fonts_(fonts), style_(style) {}

  /// Whether that changed anything.
  bool set_text(std::string_view text);
  const std::string& text() const { return text_; }
  void set_style(const TextStyle& style);
  const TextStyle& style() const { return style_; }

  /// The room it wants when no wider than `width`.
  Vec2 measure(float width = kUnbounded);
  /// The width below which it has to shrink: that of its longest word, or line if it does not wrap.
  float narrowest();
  /// Breaks it into lines inside a box centred on the origin, as large as fits.
  void fit(Vec2 box);

  // As last fitted.
  const std::vector<Line>& lines() const { return lines_; }
  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  float scale() const { return scale_; }
  /// It overflows even at its smallest, has a word cut in two for want of room, or lacks a glyph.
  bool clipped() const { return overflows_ || lacks_glyph_; }
  /// The size of its smallest letter as drawn, shrinking included; that of its style while it is empty.
  float smallest_size() const { return smallest_size_; }
  /// In characters, without the tags.
  int length();

  /// `pixel_scale` is the screen pixels to a unit at which the glyphs are sharp. Draws the first `shown` characters.
  void draw(Canvas& canvas, const Transform& to_screen, Color tint, float pixel_scale, int shown = INT_MAX,
            Coat coat = Coat::both);

 private:
  struct Letter {
    float size = 0;
    float advance = 0;
    bool may_break_after = false;
    bool starts_right = false;
  };

  void shape();
  void shape_paragraph(int begin, int end);
  float smallest_scale() const;
  float scale_for(float width) const;
  Vec2 break_lines(float width, std::vector<Line>& lines) const;
  Line make_line(int begin, int end) const;
  /// Whether the last lines broken go on inside a word.
  bool cuts_a_word() const;
  void draw_coat(Canvas& canvas, const Transform& to_screen, Color tint, float pixel_scale, int shown, bool outline);

  Fonts& fonts_;
  TextStyle style_;
  std::string text_;
  std::vector<StyledChar> chars_;
  std::vector<Letter> letters_;
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  std::vector<Line> trial_lines_;
  std::optional<Vec2> box_;
  int shaped_version_ = -1;
  float narrowest_ = 0;
  float scale_ = 1;
  float height_ = 0;
  float smallest_size_ = 0;
  bool overflows_ = false;
  bool lacks_glyph_ = false;
};

}  // namespace dz
