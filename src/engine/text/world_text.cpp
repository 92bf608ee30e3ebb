/*
 * Draws text at places in the scene, at a size set by the screen's design scale and not by the
 * node's own scale. `WorldText` keeps one block and fits it as it draws. `FloatingText` keeps a
 * ring of short-lived entries: `show` fills the next slot, age alone decides whether an entry is
 * still drawn, and `draw_entry` builds it from cached, already fitted pieces.
 */
#include "engine/text/world_text.h"

#include <charconv>

#include "engine/motion/ease.h"
#include "engine/scene/scene.h"

namespace dz {
namespace {

struct FloatingLook {
  float size;
  uint32_t color;
  /// How large it is at first, and how many design pixels it rises.
  float pop;
  float rise;
  std::string_view sign;
};

// In the order of `FloatingStyle`.
constexpr FloatingLook kLooks[] = {
    {27, 0xf2f5ff, 1.4f, 46},      {27, 0xffe9c4, 1.4f, 46}, {38, 0xffbb28, 1.9f, 58},     {24, 0xff8a3d, 1.2f, 38},
    {32, 0x6ee884, 1.3f, 70, "+"}, {26, 0xa5b0d6, 1.2f, 40}, {38, 0xff4d5e, 1.8f, 60, "-"}};
// In the units of the scene's clock; `age` divides by it.
constexpr float kLife = 0.7f;

constexpr float kOutline = 3;

/// Where a box of that size about the origin of a space lies on the screen.
Rect screen_box(const Transform& to_screen, Vec2 size) {
  // Begins as a single corner and grows by the other three, so it holds for turned or flipped
  // spaces too.
  Rect box{to_screen.point(size * -0.5f), to_screen.point(size * -0.5f)};
  for (const Vec2 corner : {Vec2{-0.5f, 0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}}) {
    const Vec2 point = to_screen.point(size * corner);
    box = {{std::min(box.min.x, point.x), std::min(box.min.y, point.y)},
           {std::max(box.max.x, point.x), std::max(box.max.y, point.y)}};
  }
  return box;
}

/// Design pixels about `place`, a point of the screen.
Transform design_pixels_at(Scene& scene, Vec2 place) {
  const float scale = scene.screen().design_scale();
  return {{scale, 0}, {0, scale}, place};
}

TextStyle style_of(const FloatingLook& look) {
  return {.size = look.size, .color = Color::rgb(look.color), .bold = true, .outline = kOutline};
}

}  // namespace

WorldText::WorldText(Node& node, std::string_view text, const TextStyle& style)
    : Drawable(node), block_(Fonts::of(node.scene()), style) {
  block_.set_text(text);
}

void WorldText::draw(Canvas& canvas, const DrawState& state) {
  // Fitted to its own unbounded size, so it breaks only at newlines and does not shrink.
  block_.fit(block_.measure());
  // Only the node's position is taken; its rotation and scale do not reach the letters.
  const Transform to_screen = design_pixels_at(scene(), state.transform.point({0, 0}));
  block_.draw(canvas, to_screen, state.tint, scene().screen().design_scale());
}

void FloatingText::show(FloatingStyle style, Vec2 position, int64_t number) {
  // Reuses the oldest slot, so a burst larger than the ring drops its earliest entries.
  entries_[next_++ % entries_.size()] = {style, position, number, {}, scene().time().now};
}

// `word` must not be empty: an empty one marks an entry as a number.
void FloatingText::show(FloatingStyle style, Vec2 position, std::string_view word) {
  entries_[next_++ % entries_.size()] = {style, position, 0, word, scene().time().now};
}

float FloatingText::age(const Entry& entry) const {
  // A share of its life: 0 when shown, 1 when it is over.
  return static_cast<float>(scene().time().now - entry.shown_at) / kLife;
}

int FloatingText::count() const {
  return static_cast<int>(std::ranges::count_if(entries_, [&](const Entry& entry) { return age(entry) < 1; }));
}

std::vector<FloatingText::Shown> FloatingText::in_air() const {
  std::vector<Shown> shown;
  for (const Entry& entry : entries_) {
    if (age(entry) >= 1) continue;
    const FloatingLook& look = kLooks[static_cast<size_t>(entry.style)];
    // The sign is for numbers above zero, as a negative one brings its own minus. With "+", 25
    // reads "+25" and 0 reads "0".
    shown.push_back({entry.word.empty() ? std::string(entry.number > 0 ? look.sign : "") + std::to_string(entry.number)
                                        : std::string(entry.word),
                     style_of(look)});
  }
  return shown;
}

// Shapes a text once for each style and keeps it. `draw_entry` holds pointers to earlier pieces
// while it asks for more, so the container must not move its elements as it grows.
FloatingText::Piece& FloatingText::piece(FloatingStyle style, std::string_view text) {
  auto& pieces = pieces_[static_cast<size_t>(style)];
  if (const auto known = pieces.find(text); known != pieces.end()) return known->second;
  const FloatingLook& look = kLooks[static_cast<size_t>(style)];
  TextBlock block(Fonts::of(scene()), style_of(look));
  block.set_text(text);
  const Vec2 size = block.measure();
  block.fit(size);
  return pieces.emplace(text, Piece{std::move(block), size.x}).first->second;
}

void FloatingText::draw(Canvas& canvas, const DrawState& state) {
  for (size_t offset = 0; offset < entries_.size(); ++offset) {
    // Starts at the slot that is next to be reused, the oldest, so that newer entries are drawn on
    // top.
    const size_t index = (next_ + offset) % entries_.size();
    // Neighbours drift apart, so that a burst on one spot stays readable.
    if (age(entries_[index]) < 1)
      draw_entry(canvas, state, entries_[index], static_cast<float>(index * 3 % 8) / 3.5f - 1);
  }
}

void FloatingText::draw_entry(Canvas& canvas, const DrawState& state, const Entry& entry, float sway) {
  const FloatingLook& look = kLooks[static_cast<size_t>(entry.style)];

  // A number is put together from digits that were shaped once.
  std::array<Piece*, 24> pieces;
  size_t count = 0;
  if (entry.word.empty()) {
    // The longest 64-bit number, with its minus, is exactly 20 characters. A sign is added only to
    // positive ones, so the 24 pieces suffice.
    char digits[20];
    if (entry.number > 0 && !look.sign.empty()) pieces[count++] = &piece(entry.style, look.sign);
    for (const char& digit : std::span(digits, std::to_chars(digits, std::end(digits), entry.number).ptr)) {
      pieces[count++] = &piece(entry.style, {&digit, 1});
    }
  } else {
    pieces[count++] = &piece(entry.style, entry.word);
  }
  float width = 0;
  for (const Piece* part : std::span(pieces).first(count)) width += part->width;

  const float time = age(entry);
  // The pop settles to normal size within the first fifth of its life.
  const float scale = mix(look.pop, 1.f, eased(Ease::out_cubic, clamp01(time * 5)));
  // Starts 20 above its place, then rises and drifts sideways by up to 26. `sway` runs from -1 to
  // 1: slot 0 gives -1, slot 1 gives 3/3.5 - 1, about -0.14.
  const Vec2 drift = Vec2{0, 20} + Vec2{sway * 26, look.rise} * eased(Ease::out_cubic, time);
  Transform to_screen =
      design_pixels_at(scene(), state.transform.point(entry.position)) * Transform{{scale, 0}, {0, scale}, drift};
  // A number by the edge of the screen, or under a notch, moves in rather than being cut.
  const Screen& screen = scene().screen();
  const Rect safe{{0, screen.inset_bottom}, {screen.size.x, screen.size.y - screen.inset_top}};
  // Uses the box at its present size, pop and rim included, so the shift is worked out anew each
  // frame.
  to_screen.origin += screen_box(to_screen, {width + 2 * kOutline, look.size * 1.3f}).shift_into(safe);
  // Opaque for three quarters of its life, then fading: at 0.9 the alpha is 0.4.
  const Color tint = state.tint * kWhite.with_alpha(clamp01((1 - time) * 4));
  // Sharp once it has popped up, so that its glyphs are not drawn anew each frame of the pop.
  const float sharp_at = screen.design_scale();
  // The rims of all pieces come before any face, or the rim of one digit would cover its
  // neighbour.
  for (const auto coat : {TextBlock::Coat::outline, TextBlock::Coat::face}) {
    float pen = -width / 2;
    for (Piece* part : std::span(pieces).first(count)) {
      // A block is centred on its origin, hence the half width. Pieces 10 and 20 wide start at -15
      // and get their centres at -10 and 5.
      part->block.draw(canvas, to_screen * Transform{.origin = {pen + part->width / 2, 0}}, tint, sharp_at, INT_MAX,
                       coat);
      pen += part->width;
    }
  }
}

}  // namespace dz
