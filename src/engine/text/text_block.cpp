/*
 * Lays out and draws rich text. `shape` runs on demand from the measuring and fitting calls, and
 * does its work again when the text, the shaping part of the style or the fonts' version has
 * changed. It fills characters, letters and glyphs, which are tied together by character index.
 * `fit` then picks a scale and breaks the lines that `draw` uses, so it must come after a change
 * and before drawing. Line widths and heights are kept unscaled; a smaller scale therefore means
 * breaking at a larger width.
 */
#include "engine/text/text_block.h"

#include <linebreak.h>

namespace dz {
namespace {

constexpr float kSmallestSize = 14;
constexpr float kSmallestScale = 0.5f;
constexpr float kShrinkStep = 0.05f;
/// Absorbs rounding when a text is given exactly the room it measured.
constexpr float kSlack = 0.05f;

// Shares of the text's size.
constexpr float kLineHeight = 1.22f;
constexpr float kArabicLineHeight = 1.5f;
constexpr float kBaselineBelowMiddle = 0.33f;

bool is_arabic(char32_t code) {
  return (code >= 0x600 && code <= 0x8ff) || (code >= 0xfb50 && code <= 0xfdff) || (code >= 0xfe70 && code <= 0xfefc);
}
bool is_hangul(char32_t code) { return code >= 0xac00 && code <= 0xd7a3; }
bool is_latin_letter(char32_t code) { return (code | 0x20) >= 'a' && (code | 0x20) <= 'z'; }
bool is_blank(char32_t code) { return code == ' ' || code == '\n' || code == 0x3000; }

/// The first letter decides, except that to a reader of Arabic any paragraph with Arabic in it is Arabic.
bool reads_right_to_left(std::span<const StyledChar> paragraph, bool arabic_reader) {
  for (const StyledChar& entry : paragraph) {
    if (is_arabic(entry.code)) return true;
    if (!arabic_reader && is_latin_letter(entry.code)) return false;
  }
  return false;
}

}  // namespace

bool TextBlock::set_text(std::string_view text) {
  if (text == text_) return false;
  text_ = text;
  shaped_version_ = -1;
  return true;
}

void TextBlock::set_style(const TextStyle& style) {
  // Colour, outline and alignment are read while drawing, so changing them keeps the shaped text
  // and its lines.
  if (style.size != style_.size || style.bold != style_.bold || style.wrap != style_.wrap) shaped_version_ = -1;
  style_ = style;
}

int TextBlock::length() {
  shape();
  return count_of(chars_);
}

void TextBlock::shape() {
  // Stores the current version and compares the one before it, so a second call does nothing.
  if (std::exchange(shaped_version_, fonts_.version()) == fonts_.version()) return;
  // The fitted lines index the old characters; without a box, `fit` must break anew and `draw`
  // does nothing.
  box_.reset();
  chars_ = parse_markup(text_);
  letters_.assign(chars_.size(), {});
  glyphs_.clear();
  // Runs one step past the last character, which closes the last paragraph as a newline would.
  // Newlines belong to no paragraph and keep an empty letter.
  for (int begin = 0, end = 0; end <= count_of(chars_); ++end) {
    if (end < count_of(chars_) && chars_[end].code != '\n') continue;
    shape_paragraph(begin, end);
    begin = end + 1;
  }
  lacks_glyph_ = std::ranges::any_of(glyphs_, [](const Glyph& glyph) { return glyph.index == 0; });

  // Measures the pieces between places to break, without their trailing blanks. "ab cd" gives "ab"
  // and "cd", and the wider one counts. Without wrapping, only newlines divide the text.
  narrowest_ = 0;
  for (int begin = 0, end = 1; end <= count_of(chars_); ++end) {
    if (end < count_of(chars_) && chars_[end - 1].code != '\n' && !letters_[end - 1].may_break_after) continue;
    narrowest_ = std::max(narrowest_, make_line(begin, end).width);
    begin = end;
  }
}

void TextBlock::shape_paragraph(int begin, int end) {
  if (begin == end) return;
  const auto paragraph = std::span(chars_).subspan(begin, end - begin);
  const bool right_to_left = reads_right_to_left(paragraph, fonts_.right_to_left());
  // To a reader who reads from the right, a name or a number in other letters keeps its order but starts there too.
  const bool starts_right = right_to_left || fonts_.right_to_left();

  std::vector<utf32_t> codes;
  for (const StyledChar& entry : paragraph) codes.push_back(entry.code);
  // Stays as it is for a text that does not wrap, so none of its characters offers a break.
  std::string breaks(codes.size(), LINEBREAK_NOBREAK);
  [[maybe_unused]] static const bool ready = (init_linebreak(), true);
  if (style_.wrap) set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());

  for (size_t index = 0; index < codes.size(); ++index) {
    // Korean has spaces, and reads better broken at them.
    const bool inside_word = index + 1 < codes.size() && is_hangul(codes[index + 1]) && !is_blank(codes[index]);
    letters_[begin + index] = {.size = paragraph[index].size > 0 ? paragraph[index].size : style_.size,
                               .may_break_after = breaks[index] == LINEBREAK_ALLOWBREAK && !inside_word,
                               .starts_right = starts_right};
  }

  const size_t first = glyphs_.size();
  fonts_.shape(paragraph, style_.bold, right_to_left, glyphs_);
  for (Glyph& glyph : std::span(glyphs_).subspan(first)) {
    // Shaping counts from the start of the paragraph, while the letters are indexed over the whole
    // text.
    glyph.character += begin;
    // Sums up, as several glyphs may stand for one character. An advance of 0.5 at size 26 adds
    // 13.
    letters_[glyph.character].advance += glyph.advance * letters_[glyph.character].size;
  }
}

TextBlock::Line TextBlock::make_line(int begin, int end) const {
  while (end > begin && is_blank(chars_[end - 1].code)) --end;
  // An empty line takes the style's size, so that a blank line still has height.
  Line line{.begin = begin, .end = end, .size = begin == end ? style_.size : 0};
  bool arabic = false;
  for (int index = begin; index < end; ++index) {
    line.width += letters_[index].advance;
    line.size = std::max(line.size, letters_[index].size);
    line.starts_right = letters_[index].starts_right;
    arabic |= is_arabic(chars_[index].code);
  }
  line.height = line.size * (arabic ? kArabicLineHeight : kLineHeight);
  return line;
}

// Fills each line greedily. With characters 10 wide, "ab cd" in a width of 40 runs over at "d",
// goes back to the break after the space, and yields "ab" and "cd".
Vec2 TextBlock::break_lines(float width, std::vector<Line>& lines) const {
  lines.clear();
  Vec2 size{0, 0};
  // Even an empty text yields one line, which `fit` relies on when it looks at the first.
  for (int begin = 0; begin < count_of(chars_) || lines.empty();) {
    int end = begin;
    int last_break = begin;
    for (float used = 0; end < count_of(chars_) && chars_[end].code != '\n'; ++end) {
      used += letters_[end].advance;
      // A line takes at least one character, or the loop would never advance in a narrow box.
      // Blanks may run over, since `make_line` trims them.
      if (style_.wrap && used > width + kSlack && end > begin && !is_blank(chars_[end].code)) {
        // With no place to break, the word itself is cut.
        if (last_break > begin) end = last_break;
        break;
      }
      if (letters_[end].may_break_after) last_break = end + 1;
    }
    const Line& line = lines.emplace_back(make_line(begin, end));
    size = {std::max(size.x, line.width), size.y + line.height};
    // The newline itself is skipped, so one at the very end adds no empty line.
    begin = end < count_of(chars_) && chars_[end].code == '\n' ? end + 1 : end;
  }
  return size;
}

// Size 26 may shrink to 14/26, about 0.54; size 40 stops at a half; a size of 14 or less does not
// shrink.
float TextBlock::smallest_scale() const { return std::clamp(kSmallestSize / style_.size, kSmallestScale, 1.f); }

float TextBlock::scale_for(float width) const {
  if (narrowest_ <= width + kSlack) return 1;
  // A longest word of 200 in a width of 150 gives 0.75, unless the smallest scale is larger.
  return std::clamp(width / std::max(narrowest_, 1.f), smallest_scale(), 1.f);
}

float TextBlock::narrowest() {
  shape();
  return narrowest_;
}

Vec2 TextBlock::measure(float width) {
  shape();
  const float scale = scale_for(width);
  // Uses its own list of lines, so that measuring leaves the fitted ones alone.
  const Vec2 size = break_lines(width / scale, trial_lines_);
  // A line that shrinks keeps its height, so that its neighbours stay where they are.
  return {std::min(size.x * scale, width), size.y * (trial_lines_.size() > 1 ? scale : 1)};
}

void TextBlock::fit(Vec2 box) {
  shape();
  // `shape` clears the box whenever it works anew, so an equal box means that the lines still
  // hold.
  if (box_ == box) return;
  box_ = box;
  // Starts where the longest word fits and steps down until the height fits too. The `max` lands
  // exactly on the smallest scale, which ends the loop.
  for (scale_ = scale_for(box.x);; scale_ = std::max(scale_ - kShrinkStep, smallest_scale())) {
    const Vec2 size = break_lines(box.x / scale_, lines_);
    height_ = size.y;
    // The room above the first line and below the last may stick out.
    const float leading = lines_.front().height - lines_.front().size;
    overflows_ = size.x * scale_ > box.x + 0.5f || (size.y - leading) * scale_ > box.y + 0.5f || cuts_a_word();
    if (!overflows_ || scale_ <= smallest_scale()) break;
  }
  smallest_size_ = style_.size;
  bool any = false;
  for (const Line& line : lines_) {
    for (int index = line.begin; index < line.end; ++index) {
      // The first letter replaces the style's size, so a text wholly in a larger `<size>` reports
      // that larger one.
      smallest_size_ = any ? std::min(smallest_size_, letters_[index].size) : letters_[index].size;
      any = true;
    }
  }
  smallest_size_ *= scale_;
}

bool TextBlock::cuts_a_word() const {
  for (size_t next = 1; next < lines_.size(); ++next) {
    // The character just before the next line, trimmed blanks included. If it is neither a newline
    // nor a place to break, the line was cut for want of room.
    const int before = lines_[next].begin - 1;
    if (before >= 0 && chars_[before].code != '\n' && !letters_[before].may_break_after) return true;
  }
  return false;
}

void TextBlock::draw(Canvas& canvas, const Transform& to_screen, Color tint, float pixel_scale, int shown, Coat coat) {
  if (!box_ || tint.a <= 0 || pixel_scale <= 0) return;
  // The whole rim goes first, or the rim of one letter would cover the face of its neighbour.
  if (style_.outline > 0 && coat != Coat::face) draw_coat(canvas, to_screen, tint, pixel_scale, shown, true);
  if (coat != Coat::outline) draw_coat(canvas, to_screen, tint, pixel_scale, shown, false);
}

void TextBlock::draw_coat(Canvas& canvas, const Transform& to_screen, Color tint, float pixel_scale, int shown,
                          bool outline) {
  const float rim = outline ? style_.outline * scale_ : 0;
  // Unless it is being turned or scaled, baselines lie on whole pixels.
  const bool upright = to_screen.x.y == 0 && std::abs(to_screen.y.y - pixel_scale) < 0.001f;
  // The rim shows through a fading face, so it fades faster.
  const Color rim_color = kRimColor.with_alpha(tint.a * tint.a * style_.color.a);
  // The box is centred on the origin with y pointing up, so lines run down from half the height.
  float top = height_ * scale_ / 2;
  for (const Line& line : lines_) {
    const float spare = box_->x - line.width * scale_;
    // With `starts_right` the two ends swap. For a line of 120 in a box of 200 the pen starts at
    // -100 on the left, -60 centred or -20 on the right.
    const bool to_right = (style_.align == Align::end) != line.starts_right;
    float pen = -box_->x / 2 + (style_.align == Align::centre ? spare / 2 : to_right ? spare : 0);
    // The rim sits a little low, like a shadow.
    const float baseline = top - (line.height / 2 + line.size * kBaselineBelowMiddle) * scale_ - rim * 0.3f;
    top -= line.height * scale_;

    for (const Glyph& glyph : glyphs_) {
      // Glyphs are stored from left to right over a paragraph, so picking them by character keeps
      // that order within a line, in Arabic too.
      if (glyph.character < line.begin || glyph.character >= line.end) continue;
      const float size = letters_[glyph.character].size * scale_;
      Vec2 at = to_screen.point(Vec2{pen, baseline} + glyph.offset * size);
      // Moves on before the test for `shown`, so that letters keep their places while a text is
      // being revealed.
      pen += glyph.advance * size;
      if (glyph.character >= shown) continue;
      const GlyphImage& image = fonts_.image(glyph, size * pixel_scale, rim * pixel_scale);
      if (!image.texture) continue;
      if (upright) at.y = std::round(at.y);
      // The image's area is in pixels, so the axes are divided by the pixels to a unit.
      canvas.quad(*image.texture, image.uv, image.area, {to_screen.x / pixel_scale, to_screen.y / pixel_scale, at},
                  {outline ? rim_color : tint * chars_[glyph.character].color.value_or(style_.color)});
    }
  }
}

}  // namespace dz
