/*
 * Turns styled text into placed glyphs, and glyphs into images on shared texture pages. `shape`
 * picks a font face for each character and lets raqm lay out the paragraph in units of the font
 * size, so the result suits any size. `image` then rounds the wanted size and outline, and
 * rasterises and packs the glyph only if that combination is not yet in the atlas. Both go through
 * `Faces`, whose FreeType faces each hold one current size, so a size must be set before every
 * use.
 */
#include "engine/text/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <raqm.h>

#include <unordered_map>

#include "engine/core/files.h"
#include "engine/scene/scene.h"

namespace dz {
namespace {

struct Family {
  const char* name;
  const char* extension;
  /// Which face of a collection.
  int member;
};

// These values index `kFamilies`, so both must keep the same order.
enum FamilyId { kLatin, kArabic, kJapanese, kKorean, kSimplified, kTraditional };
constexpr Family kFamilies[] = {{"Play", ".ttf", 0},        {"NotoSansArabic", ".ttf", 0}, {"NotoSansCJK", ".ttc", 0},
                                {"NotoSansCJK", ".ttc", 1}, {"NotoSansCJK", ".ttc", 2},    {"NotoSansCJK", ".ttc", 3}};

/// Text is shaped at this size, in FreeType's 64ths of a pixel, and scaled from there.
constexpr int kShapingSize = 256 * 64;

// Packs family and weight into one number: bold Korean is 3 * 2 + 1 = 7. Dividing by 2 gives back
// the family, and the remainder the weight.
int face_id(FamilyId family, bool bold) { return family * 2 + bold; }

// Chinese, Japanese and Korean share code points but draw many of them differently, so the
// language decides the face. Any language not named here gets the Japanese forms.
FamilyId regional_family(std::string_view language) {
  return language == "ko"       ? kKorean
         : language == "zh-chs" ? kSimplified
         : language == "zh-cht" ? kTraditional
                                : kJapanese;
}

/// Spaces, joiners and marks of direction, which must not split the run they stand in.
bool follows_neighbour(char32_t code) { return code == ' ' || (code >= 0x200b && code <= 0x200f); }

}  // namespace

class Fonts::Faces {
 public:
  Faces() {
    if (FT_Init_FreeType(&library_) || FT_Stroker_New(library_, &stroker_)) throw ContentError("cannot start FreeType");
  }
  ~Faces() {
    // The stroker must go before the library it was made from. `FT_Done_FreeType` also closes the
    // faces opened through it, so they are not released one by one.
    FT_Stroker_Done(stroker_);
    FT_Done_FreeType(library_);
  }

  FT_Face get(int id) {
    FT_Face& face = faces_[id];
    // Faces are opened on first use, so a font that no text needs is never read.
    if (face) return face;
    const Family& family = kFamilies[id / 2];
    const std::string path =
        find_assets() + "/fonts/" + family.name + (id % 2 ? "-Bold" : "-Regular") + family.extension;
    if (FT_New_Face(library_, path.c_str(), family.member, &face)) throw ContentError(path + ": cannot be read");
    return face;
  }

  /// `size` is in 64ths of a pixel.
  FT_Face sized(int id, int size) {
    FT_Face face = get(id);
    // At 72 dots per inch a point is a pixel, so `size` passes through unconverted. The last size
    // is remembered to skip needless changes, which holds only while nothing else resizes the
    // face.
    if (std::exchange(sizes_[id], size) != size) FT_Set_Char_Size(face, 0, size, 72, 72);
    return face;
  }

  bool has(int id, char32_t code) { return FT_Get_Char_Index(get(id), code) != 0; }

  int choose(char32_t code, bool bold, FamilyId regional) {
    // The order decides who draws a character that several families hold: Latin comes first and
    // the regional face last.
    for (const FamilyId family : {kLatin, kArabic, regional}) {
      if (has(face_id(family, bold), code)) return face_id(family, bold);
    }
    // No family has the character, so the Latin face's missing-glyph shape will stand for it.
    return face_id(kLatin, bold);
  }

  using Bitmap = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;
  /// Null when the glyph cannot be drawn.
  Bitmap rasterise(const Glyph& glyph, int size, int outline) {
    FT_Face face = sized(glyph.face, size);
    const int hinting = glyph.face / 2 == kLatin ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
    FT_Glyph shape = nullptr;
    // `FT_Get_Glyph` copies the shape out of the face's slot, which the next load overwrites.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | hinting) || FT_Get_Glyph(face->glyph, &shape)) {
      return {nullptr, FT_Done_Glyph};
    }
    if (outline > 0) {
      FT_Stroker_Set(stroker_, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      // Takes the outer border only, which gives the whole glyph grown by `outline` rather than a
      // hollow ring.
      FT_Glyph_StrokeBorder(&shape, stroker_, false, true);
    }
    const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
    // Ownership is taken after the conversion, because that replaces `shape` on success and leaves
    // the outline in it on failure. A failed one is dropped, since the caller casts the result to
    // a bitmap glyph.
    Bitmap bitmap(shape, FT_Done_Glyph);
    if (failed) bitmap.reset();
    return bitmap;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Stroker stroker_ = nullptr;
  std::array<FT_Face, std::size(kFamilies) * 2> faces_{};
  std::array<int, std::size(kFamilies) * 2> sizes_{};
};

/// Pages of glyphs packed in shelves. When they grow too many, all are forgotten between two frames.
class Fonts::Atlas {
 public:
  std::unordered_map<uint64_t, GlyphImage> images;

  // Acts only on the first request of a new frame, so images handed out during a frame stay valid
  // to its end even if the page limit is passed meanwhile. The pages themselves are kept and wiped
  // when used again.
  void begin(uint64_t frame) {
    if (std::exchange(frame_, frame) == frame || used_ <= kMostPages) return;
    images.clear();
    used_ = 0;
  }

  GlyphImage add(const FT_BitmapGlyphRec& glyph) {
    // A blank texel all round keeps filtering from reaching the neighbours.
    const int width = static_cast<int>(glyph.bitmap.width) + 2;
    const int height = static_cast<int>(glyph.bitmap.rows) + 2;
    // A width of 2 is border alone, as for a space. A glyph too large for a page also gets an
    // empty image.
    if (width == 2 || width > kSide || height > kSide - kWhiteCorner) return {};
    make_room(width, height);

    Texture& page = pages_[used_ - 1];
    for (int row = 0; row < height - 2; ++row) {
      const uint8_t* coverage = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
      uint8_t* texel = &page.pixels[((y_ + 1 + row) * kSide + x_ + 1) * 4];
      // All four channels get the coverage, which is white with premultiplied alpha. `fill_n`
      // returns the position after the texel, which moves the pointer on.
      for (int column = 0; column < width - 2; ++column) texel = std::fill_n(texel, 4, coverage[column]);
    }
    ++page.version;

    // The lower left corner relative to the pen, with y upward and the border included. With 10
    // rows and a top of 8, `height` is 12 and the corner lies at 8 + 1 - 12 = -3.
    const Vec2 corner{glyph.left - 1, glyph.top + 1 - height};
    const GlyphImage image{&page,
                           {Vec2{x_, y_ + height} / float{kSide}, Vec2{x_ + width, y_} / float{kSide}},
                           {corner, corner + Vec2{width, height}}};
    x_ += width;
    shelf_height_ = std::max(shelf_height_, height);
    return image;
  }

 private:
  static constexpr int kSide = 1024;
  static constexpr int kWhiteCorner = 4;
  // The limit may be passed within a frame; it only decides whether the next one starts afresh.
  static constexpr size_t kMostPages = 4;

  void make_room(int width, int height) {
    // With `x_` at 1000, a width of 40 would end at 1040, beyond 1024, so a new shelf starts below
    // the tallest glyph of the current one.
    if (x_ + width > kSide) {
      x_ = 0;
      y_ += std::exchange(shelf_height_, 0);
    }
    // After `begin` has forgotten everything, `used_` is 0 and the old position means nothing, so
    // a page is set up anew.
    if (used_ > 0 && y_ + height <= kSide) return;
    if (used_ == pages_.size()) pages_.push_back({kSide, kSide});
    std::vector<uint8_t>& pixels = pages_[used_++].pixels;
    pixels.assign(kSide * kSide * 4, 0);
    for (int row = 0; row < kWhiteCorner; ++row) std::fill_n(&pixels[row * kSide * 4], kWhiteCorner * 4, 255);
    x_ = shelf_height_ = 0;
    // Shelves start below the white square, so no glyph covers it.
    y_ = kWhiteCorner;
  }

  // A deque, because images keep pointers to their pages while more are added.
  std::deque<Texture> pages_;
  size_t used_ = 0;
  uint64_t frame_ = 0;
  int x_ = 0;
  int y_ = 0;
  int shelf_height_ = 0;
};

Fonts& Fonts::of(Scene& scene) {
  Fonts* fonts = scene.find<Fonts>();
  // The constructor registers the new component with the scene, so later calls find this same one.
  return fonts ? *fonts : scene.root().add<Fonts>();
}

Fonts::Fonts(Node& node) : Component(node), faces_(std::make_unique<Faces>()), atlas_(std::make_unique<Atlas>()) {
  scene().provide(*this);
}

Fonts::~Fonts() = default;

void Fonts::set_language(std::string_view code) {
  if (code == language_) return;
  language_ = code;
  // Text shaped earlier may use another region's face. Atlas images need no clearing, as their key
  // includes the face.
  ++version_;
}

void Fonts::shape(std::span<const StyledChar> paragraph, bool bold, bool right_to_left, std::vector<Glyph>& glyphs) {
  if (paragraph.empty()) return;
  std::vector<uint32_t> codes;
  std::vector<int> faces;
  for (const StyledChar& entry : paragraph) {
    // A space between two Arabic words stays in the Arabic face, although `choose` would try Latin
    // first and break the run. This applies only if the neighbour's face has the character.
    const bool follows = !faces.empty() && follows_neighbour(entry.code) && faces_->has(faces.back(), entry.code);
    faces.push_back(follows ? faces.back()
                            : faces_->choose(entry.code, bold || entry.bold, regional_family(language_)));
    codes.push_back(entry.code);
  }

  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
  raqm_set_text(shaper.get(), codes.data(), codes.size());
  raqm_set_par_direction(shaper.get(), right_to_left ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
  for (size_t index = 0; index < codes.size(); ++index) {
    // Set for one character at a time; raqm joins neighbours with the same face into one run.
    raqm_set_freetype_face_range(shaper.get(), faces_->sized(faces[index], kShapingSize), index, 1);
  }
  if (!raqm_layout(shaper.get())) return;

  size_t count = 0;
  const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
  for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
    // `cluster` is the index of the source character, which leads back to its face. An advance of
    // 8192 becomes 8192 / 16384 = 0.5, or 15 pixels at size 30.
    glyphs.push_back({faces[glyph.cluster], glyph.index, static_cast<int>(glyph.cluster),
                      static_cast<float>(glyph.x_advance) / kShapingSize,
                      Vec2{glyph.x_offset, glyph.y_offset} / float{kShapingSize}});
  }
}

const GlyphImage& Fonts::image(const Glyph& glyph, float pixels, float outline) {
  atlas_->begin(scene().time().frame);
  // Sizes are rounded to half pixels so that nearly equal ones share an image: 24.3 gives 49,
  // rasterised at 49 * 32 = 1568 64ths, or 24.5 pixels.
  const int half_pixels = std::clamp(to_int(pixels * 2 + 0.5f), 2, 2000);
  const int rim_quarters = std::clamp(to_int(outline * 4 + 0.5f), 0, 255);
  // The clamps above keep each part within its bits: 8 for the rim, 16 for the size, then the
  // face, with the glyph index in the upper half.
  const uint64_t key = uint64_t{glyph.index} << 32 | glyph.face << 24 | half_pixels << 8 | rim_quarters;
  const auto [entry, fresh] = atlas_->images.try_emplace(key);
  if (!fresh) return entry->second;
  // On failure the empty entry stays in the map, so the glyph is not tried again until the atlas
  // is cleared.
  if (const auto bitmap = faces_->rasterise(glyph, half_pixels * 32, rim_quarters * 16)) {
    entry->second = atlas_->add(*reinterpret_cast<FT_BitmapGlyph>(bitmap.get()));
  }
  return entry->second;
}

}  // namespace dz
