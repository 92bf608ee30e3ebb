#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace dz {

/// Art pixels in one world unit. In the interface an art pixel is a design pixel.
inline constexpr float kPixelsPerUnit = 64;

/// A picture that the canvas can draw from: a PNG file, loaded on first use, or pixels kept in memory.
/// Its upper left 4 x 4 texels must be opaque white: plain colours are drawn from them.
struct Texture {
  int width = 0;
  int height = 0;
  std::string file;
  /// RGBA, premultiplied, top row first. Raise `version` after changing them.
  std::vector<uint8_t> pixels;
  uint32_t version = 0;
};

/// A picture of an atlas, or a rig: a list of such pictures, which can also be drawn as one still sprite.
/// Rectangles are art pixels from the pivot, +y up.
struct Sprite {
  struct Part {
    std::string name;
    /// An earlier entry of `parts`, or -1.
    int parent = -1;
    /// From the parent's pivot, and from the rig's.
    Vec2 position{0, 0};
    Vec2 rig_position{0, 0};
    /// Null for a part that only marks a point.
    const Sprite* sprite = nullptr;
  };

  std::string name;
  const Texture* texture = nullptr;
  /// `uv.min` belongs to `quad.min`.
  Rect uv;
  /// What holds paint, and the size it was drawn at. For a rig both are what its parts cover.
  Rect quad;
  Rect box;
  /// The borders of a panel that stretches: left and bottom, right and top.
  Vec2 slice_min{0, 0};
  Vec2 slice_max{0, 0};
  std::vector<Part> parts;

  bool sliced() const { return slice_min + slice_max != Vec2{0, 0}; }
};

/// Every baked sprite, by name.
class Art {
 public:
  /// Reads `<assets>/art/art.json`. Throws `ContentError`.
  explicit Art(const std::string& assets);

  /// Throws a `ContentError` that names an unknown sprite.
  const Sprite& sprite(std::string_view name) const;
  /// `sprite("chipset_", 7)`
  const Sprite& sprite(std::string_view prefix, int number) const;
  bool has(std::string_view name) const { return sprites_.contains(name); }
  /// The colour in the middle of a sprite that is a picture, not premultiplied; transparent for a rig. Reads its atlas
  /// the first time, for tools and tests: drawing never needs it.
  Color middle_color(const Sprite& sprite) const;

 private:
  std::deque<Texture> pages_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  /// The pixels of the atlases read by `middle_color`, premultiplied.
  mutable std::map<const Texture*, std::vector<uint8_t>> read_;
};

}  // namespace dz
