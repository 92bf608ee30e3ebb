#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_block.h"

namespace dz {

/// A text in the world, centred on its node and upright. Its sizes are design pixels of the screen, as the
/// interface's are, whatever the camera's size or the node's scale.
class WorldText : public Drawable {
 public:
  WorldText(Node& node, std::string_view text, const TextStyle& style = {.size = 28, .bold = true, .outline = 3});

  void set_text(std::string_view text) { block_.set_text(text); }
  const std::string& text() const { return block_.text(); }
  const TextBlock& block() const { return block_; }

  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  TextBlock block_;
};

enum class FloatingStyle { normal, enemy_damage, critical, fire, heal, miss, player_damage };

/// All the combat numbers of a world: each pops up, rises and fades in game time, at a size in design pixels that the
/// camera does not change. One that is never drawn costs only its entry, and when there are too many the oldest gives
/// way.
class FloatingText : public Drawable {
 public:
  struct Shown {
    std::string text;
    /// Once it has popped up.
    TextStyle style;
  };

  explicit FloatingText(Node& node) : Drawable(node) {}

  /// At a point of its node's space, which is the world's while the node stays at the origin.
  void show(FloatingStyle style, Vec2 position, int64_t number);
  /// `word` must be a literal.
  void show(FloatingStyle style, Vec2 position, std::string_view word);
  void clear() { entries_.fill({}); }
  /// How many are in the air.
  int count() const;
  std::vector<Shown> in_air() const;

  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  struct Entry {
    FloatingStyle style = FloatingStyle::normal;
    Vec2 position{0, 0};
    int64_t number = 0;
    std::string_view word;
    double shown_at = -1e9;
  };
  struct Piece {
    TextBlock block;
    float width;
  };

  float age(const Entry& entry) const;
  Piece& piece(FloatingStyle style, std::string_view text);
  void draw_entry(Canvas& canvas, const DrawState& state, const Entry& entry, float sway);

  std::array<Entry, 96> entries_;
  size_t next_ = 0;
  std::array<std::map<std::string, Piece, std::less<>>, 7> pieces_;
};

}  // namespace dz
