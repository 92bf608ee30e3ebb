/*
 * Turns sprites, fills, lines and polygons into one growing list of coloured, textured triangles
 * and passes it to SDL. Shapes queue vertices against the current texture; flush() uploads that
 * texture if needed, draws the list and empties it, and it runs when the texture or the clip
 * changes and at end(). Plain shapes borrow white texels from the current texture, so they join
 * the running batch. A frame starts with begin(), which sets the size, time and base clip that the
 * drawing calls rely on.
 */
#include "engine/render/canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <memory>

#include "engine/core/files.h"
#include "engine/core/random.h"

namespace dz {
namespace {

/// Materials that vary across a sprite are worked out at the corners of this many cells a side.
constexpr int kEffectCells = 12;
constexpr float kShinePeriod = 2.6f;

// Rounds to the nearest byte by working in half steps: 0.5 becomes 255, then (255 + 1) / 2 = 128,
// and 1 gives 511 / 2 = 255.
uint8_t to_byte(float share) { return static_cast<uint8_t>((to_int(clamp01(share) * 510) + 1) / 2); }

/// How much is left of a point that gives way at `threshold`, when `whole` of the sprite is.
float remaining(float whole, float threshold) { return clamp01((whole * 1.25f - threshold) * 4); }

// Scales colour by alpha to suit the blend mode set in upload(): 200 at alpha 128 becomes 100.
void premultiply(SDL_Surface& image) {
  auto* texel = static_cast<uint8_t*>(image.pixels);
  for (const uint8_t* end = texel + static_cast<ptrdiff_t>(image.pitch) * image.h; texel < end; texel += 4) {
    if (texel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel)
      texel[channel] = static_cast<uint8_t>(texel[channel] * texel[3] / 255);
  }
}

}  // namespace

Material::Property Material::property(std::string_view name) {
  if (name == "_AddColorFade") return &Material::add_color_fade;
  if (name == "_FullDistortionFade") return &Material::full_distortion_fade;
  if (name == "_FullGlowDissolveFade") return &Material::full_glow_dissolve_fade;
  if (name == "_Steps") return &Material::steps;
  throw ContentError("no material property is named " + std::string(name));
}

// SDL textures belong to their renderer, so the renderer must still exist here.
Canvas::~Canvas() {
  for (const auto& [texture, entry] : uploads_) SDL_DestroyTexture(entry.texture);
}

void Canvas::begin(Vec2 size, Color background, double real_time) {
  size_ = size;
  time_ = static_cast<float>(std::fmod(real_time, 3600));
  draw_calls_ = 0;
  texture_ = &white_;
  // This base clip stays at the bottom of the stack for the whole frame: hidden(), visible() and
  // push_clip() read the last entry without checking for an empty stack.
  clips_ = {Rect{{0, 0}, size}};
  apply_clip();
  SDL_SetRenderDrawColor(renderer_, to_byte(background.r), to_byte(background.g), to_byte(background.b), 255);
  SDL_RenderClear(renderer_);
}

void Canvas::sprite(const Sprite& sprite, const Transform& to_screen, const Paint& paint) {
  if (sprite.texture) return quad(*sprite.texture, sprite.uv, sprite.quad, to_screen, paint);
  for (const Sprite::Part& part : sprite.parts) {
    if (part.sprite) this->sprite(*part.sprite, to_screen * Transform{.origin = part.rig_position}, paint);
  }
}

void Canvas::sprite_in(const Sprite& sprite, Rect area, const Transform& to_screen, const Paint& paint) {
  if (!sprite.sliced()) {
    // Scales about the pivot, then shifts box.min onto area.min. A box from -10 to 10 over an area
    // from 0 to 40 gets scale 2 and origin 20.
    const Vec2 scale = area.size() / sprite.box.size();
    return this->sprite(sprite, to_screen * Transform{{scale.x, 0}, {0, scale.y}, area.min - sprite.box.min * scale},
                        paint);
  }
  const Vec2 borders = sprite.slice_min + sprite.slice_max;
  // Borders shrink together, by the tighter axis, once they no longer fit: 20 + 20 across a width
  // of 30 gives 0.75, so each takes 15. The floor of 1 avoids dividing by zero where an axis has
  // no borders.
  const Vec2 room = area.size() / Vec2{std::max(borders.x, 1.f), std::max(borders.y, 1.f)};
  const float shrink = clamp01(std::min(room.x, room.y));
  const Vec2 texel = sprite.uv.size() / sprite.box.size();
  const std::array at{area.min, area.min + sprite.slice_min * shrink, area.max - sprite.slice_max * shrink, area.max};
  const std::array uv{sprite.uv.min, sprite.uv.min + sprite.slice_min * texel, sprite.uv.max - sprite.slice_max * texel,
                      sprite.uv.max};
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      quad(*sprite.texture, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}},
           {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}, to_screen, paint);
    }
  }
}

void Canvas::quad(const Texture& texture, Rect uv, Rect area, const Transform& to_screen, const Paint& paint) {
  // Tested before use(), so a sprite out of sight does not end the batch.
  if (paint.color.a <= 0 || hidden(area, to_screen)) return;
  use(texture);
  if (paint.material) return add_effects(uv, area, to_screen, paint);
  add_quad(uv, area, to_screen, paint.color, paint.color, paint.additive);
}

void Canvas::fill(Rect area, const Transform& to_screen, const Paint& paint) {
  if (paint.color.a > 0) gradient(area, to_screen, paint, paint.color);
}

void Canvas::gradient(Rect area, const Transform& to_screen, const Paint& paint, Color top) {
  // The bottom colour's alpha is not tested here, because a gradient may start transparent and
  // still show its top; fill() makes that test itself.
  if (!hidden(area, to_screen)) add_quad({white_uv(), white_uv()}, area, to_screen, paint.color, top, paint.additive);
}

void Canvas::polygon(std::span<const Vec2> points, const Transform& to_screen, const Paint& paint) {
  const int first = count_of(vertices_);
  for (const Vec2 point : points) add_vertex(to_screen.point(point), white_uv(), paint.color, paint.additive);
  close_fan(first);
}

void Canvas::fan(const Sprite& sprite, std::span<const Vec2> points, const Transform& to_screen, const Paint& paint) {
  if (!sprite.texture) return;
  use(*sprite.texture);
  const int first = count_of(vertices_);
  for (const Vec2 point : points) {
    const Vec2 uv = sprite.uv.min + sprite.uv.size() * (point - sprite.quad.min) / sprite.quad.size();
    add_vertex(to_screen.point(point), uv, paint.color, paint.additive);
  }
  close_fan(first);
}

void Canvas::close_fan(int first) {
  // Four points starting at vertex 8 give the triangles 8, 9, 10 and 8, 10, 11; fewer than three
  // points give none.
  for (int corner = first + 2; corner < count_of(vertices_); ++corner) {
    indices_.insert(indices_.end(), {first, corner - 1, corner});
  }
}

void Canvas::line(Vec2 from, Vec2 to, float width, const Transform& to_screen, const Paint& paint) {
  const Vec2 along = normalized(to - from);
  fill({{0, -width / 2}, {distance(from, to), width / 2}}, to_screen * Transform{along, {-along.y, along.x}, from},
       paint);
}

void Canvas::push_clip(Rect area) {
  // The clip is renderer state that applies to a whole draw call, so whatever is queued must be
  // drawn under the old one first.
  flush();
  clips_.push_back(area.intersection(clips_.back()));
  apply_clip();
}

void Canvas::pop_clip() {
  flush();
  clips_.pop_back();
  apply_clip();
}

void Canvas::apply_clip() {
  const Rect clip = clips_.back();
  // SDL measures from the top, so the clip's upper edge becomes its y: in a height of 100, a clip
  // from 20 to 50 starts at 50 and is 30 high.
  const SDL_Rect area{to_int(clip.min.x), to_int(size_.y - clip.max.y), to_int(std::ceil(clip.size().x)),
                      to_int(std::ceil(clip.size().y))};
  SDL_RenderSetClipRect(renderer_, clips_.size() > 1 ? &area : nullptr);
}

bool Canvas::hidden(Rect area, const Transform& to_screen) const {
  const Vec2 x = to_screen.x * area.size().x;
  const Vec2 y = to_screen.y * area.size().y;
  // Size of the upright box around the transformed area: a 10 x 10 square turned by 45 degrees
  // needs about 14.1 each way.
  const Vec2 extent{std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)};
  const Rect clip = clips_.back();
  return clip.size().x <= 0 || clip.size().y <= 0 ||
         !clip.overlaps(Rect::around(to_screen.point(area.centre()), extent));
}

void Canvas::use(const Texture& texture) {
  if (&texture == texture_) return;
  flush();
  texture_ = &texture;
}

// The middle of the 4 x 4 white block, so that linear filtering meets only white neighbours. It
// depends on the current texture's size, so call use() first when a shape needs a particular
// texture.
Vec2 Canvas::white_uv() const { return Vec2{2, 2} / Vec2{texture_->width, texture_->height}; }

// Colours are premultiplied, so light is added simply by drawing with an alpha of 0, in the same batch.
void Canvas::add_vertex(Vec2 screen, Vec2 uv, Color color, bool additive) {
  const float alpha = clamp01(color.a);
  vertices_.push_back({{screen.x, size_.y - screen.y},
                       {to_byte(color.r * alpha), to_byte(color.g * alpha), to_byte(color.b * alpha),
                        additive ? uint8_t{0} : to_byte(alpha)},
                       uv});
}

void Canvas::add_quad(Rect uv, Rect area, const Transform& to_screen, Color bottom, Color top, bool additive) {
  const int first = count_of(vertices_);
  add_vertex(to_screen.point(area.min), uv.min, bottom, additive);
  add_vertex(to_screen.point({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, bottom, additive);
  add_vertex(to_screen.point(area.max), uv.max, top, additive);
  add_vertex(to_screen.point({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, top, additive);
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Canvas::add_effects(Rect uv, Rect area, const Transform& to_screen, const Paint& paint) {
  const Material& material = *paint.material;
  const float melt = material.full_distortion_fade;
  const float burn = material.full_glow_dissolve_fade;
  const int cells = melt < 1 || burn < 1 || material.shine > 0 ? kEffectCells : 1;
  const float glow = material.glow.a * (0.75f + 0.25f * std::cos(time_ * material.pulse * 2 * kPi));
  // The band moves 2.2 sprite widths a second, starting at -0.6. The slanted coordinate it is
  // compared with spans 0 to 1.6 and the band reaches 0.25 to either side, so it has passed after
  // about 1.1 seconds and the rest of the period is a pause.
  const float band = std::fmod(time_, kShinePeriod) * 2.2f - 0.6f;

  // The picture itself, then the light on it. Light only multiplies the picture, so white heat takes several coats.
  const int coats = material.add_color_fade > 0 || burn < 1 ? 4 : 1;
  for (int coat = 0; coat <= coats; ++coat) {
    const int first = count_of(vertices_);
    // The same seed for every coat and frame gives each corner a fixed threshold; otherwise the
    // burnt pattern would flicker and the light would not lie on the picture.
    Random grain(7);
    for (int row = 0; row <= cells; ++row) {
      for (int column = 0; column <= cells; ++column) {
        const Vec2 share = Vec2{column, row} / static_cast<float>(cells);
        const float threshold = grain.real(0, 1);
        // With burn at 0.5, corners with thresholds up to 0.375 are whole, those from 0.625 are
        // gone, and 0.5 is half left. At 1 even the highest threshold stays whole.
        const float unburnt = remaining(burn, threshold);
        Color color = paint.color;
        // Height weighs twice as much as the grain, so the sprite melts from the top down.
        color.a *= unburnt * remaining(melt, (threshold + share.y * 2) / 3);
        if (coat > 0) {
          const float shine = material.shine * clamp01(1 - std::abs(share.x + (1 - share.y) * 0.6f - band) * 4);
          const float white = material.add_color_fade + (coat == 1 ? shine : 0);
          const Color tinge = material.glow.with_alpha(coat == 1 ? glow : 0);
          // Light peaks along the burning edge: whole corners have no ember, and fully burnt ones
          // have an alpha of 0 that cancels it.
          const float ember = (1 - unburnt) * 2;
          color = {white + tinge.r * tinge.a + ember * 0.2f, white + tinge.g * tinge.a + ember,
                   white + tinge.b * tinge.a + ember, color.a};
        }
        // Only positions move, not texture coordinates, so the picture itself stretches. Fully
        // melted, the top drops by up to 0.45 of the height while the bottom row merely sways.
        const Vec2 sag = Vec2{std::sin(share.y * 9 + time_ * 8) * 0.08f, -threshold * share.y * 0.45f} * (1 - melt);
        add_vertex(to_screen.point(area.min + area.size() * (share + sag)), uv.min + uv.size() * share, color,
                   paint.additive || coat > 0);
        if (row == cells || column == cells) continue;
        const int corner = first + row * (cells + 1) + column;
        const int above = corner + cells + 1;
        indices_.insert(indices_.end(), {corner, corner + 1, above + 1, corner, above + 1, above});
      }
    }
  }
}

SDL_Texture* Canvas::upload(const Texture& texture) {
  Upload& entry = uploads_[&texture];
  if (entry.texture && entry.version == texture.version) return entry.texture;
  entry.version = texture.version;

  int width = 0, height = 0;
  if (entry.texture) SDL_QueryTexture(entry.texture, nullptr, nullptr, &width, &height);
  if (width != texture.width || height != texture.height) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width, texture.height);
    if (!entry.texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    // Source colour is added in full and the target is scaled by 1 - alpha, so an alpha of 0
    // purely adds light.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // SDL's software renderer, the last resort, knows no such blending: it shows no added light.
    if (SDL_SetTextureBlendMode(entry.texture, premultiplied) != 0) {
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
  }

  if (texture.file.empty()) {
    SDL_UpdateTexture(entry.texture, nullptr, texture.pixels.data(), texture.width * 4);
    return entry.texture;
  }
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(IMG_Load(texture.file.c_str()), SDL_FreeSurface);
  if (!image || image->format->format != SDL_PIXELFORMAT_RGBA32 || image->w != texture.width ||
      image->h != texture.height) {
    throw ContentError(texture.file + ": is missing or is not the atlas that was baked");
  }
  premultiply(*image);
  SDL_UpdateTexture(entry.texture, nullptr, image->pixels, image->pitch);
  return entry.texture;
}

void Canvas::flush() {
  if (!indices_.empty()) {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    // The cast relies on Vertex keeping SDL_Vertex's field order, which the size check alone does
    // not prove. Upload happens here rather than when shapes are queued, so a texture must stay
    // alive until the flush, and a new version of its pixels also shows in shapes already waiting.
    SDL_RenderGeometry(renderer_, upload(*texture_), reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                       count_of(vertices_), indices_.data(), count_of(indices_));
    ++draw_calls_;
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace dz
