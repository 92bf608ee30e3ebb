#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/render/art.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dz {

/// Effects on top of a sprite's own colours.
struct Material {
  /// Light added in the sprite's shape; its alpha is the strength. It throbs `pulse` times a second.
  Color glow{0, 0, 0, 0};
  float pulse = 0;
  /// The strength of a band of light that sweeps across every few seconds.
  float shine = 0;
  /// "_AddColorFade": 0 as drawn, 1 white-hot.
  float add_color_fade = 0;
  /// "_FullDistortionFade" and "_FullGlowDissolveFade": 1 whole, 0 melted or burnt away.
  float full_distortion_fade = 1;
  float full_glow_dissolve_fade = 1;
  /// "_Steps": the number of segments marked on a bar.
  float steps = 0;

  using Property = float Material::*;
  /// The property of one of the names above; throws a `ContentError` for any other.
  static Property property(std::string_view name);
  void set_float(std::string_view name, float value) { this->*property(name) = value; }
};

struct Paint {
  Color color;
  bool additive = false;
  const Material* material = nullptr;
};

/// Collects what a frame draws and hands it to the renderer in as few calls as it can: only a change of texture or of
/// clip ends a batch. Transforms lead to screen pixels from the lower left corner.
class Canvas {
 public:
  explicit Canvas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~Canvas();
  Canvas(const Canvas&) = delete;

  /// `real_time` moves the materials.
  void begin(Vec2 size, Color background, double real_time);
  void end() { flush(); }

  /// In art pixels about its pivot. A rig is drawn standing still.
  void sprite(const Sprite& sprite, const Transform& to_screen, const Paint& paint);
  /// With its box stretched over `area`; the borders of a sliced sprite keep their size while they fit.
  void sprite_in(const Sprite& sprite, Rect area, const Transform& to_screen, const Paint& paint);
  /// The part `uv` of a texture over `area`.
  void quad(const Texture& texture, Rect uv, Rect area, const Transform& to_screen, const Paint& paint);
  void fill(Rect area, const Transform& to_screen, const Paint& paint);
  /// A plain fill that blends from `paint.color` at the bottom to `top`.
  void gradient(Rect area, const Transform& to_screen, const Paint& paint, Color top);
  /// A plain convex polygon.
  void polygon(std::span<const Vec2> points, const Transform& to_screen, const Paint& paint);
  /// The part of a plain sprite inside a fan of points, given in its art pixels.
  void fan(const Sprite& sprite, std::span<const Vec2> points, const Transform& to_screen, const Paint& paint);
  void line(Vec2 from, Vec2 to, float width, const Transform& to_screen, const Paint& paint);

  /// Draws only inside `area`, in screen pixels, and inside the clips pushed before.
  void push_clip(Rect area);
  void pop_clip();
  /// What can be drawn on now.
  Rect visible() const { return clips_.back(); }
  /// Since `begin`.
  int draw_calls() const { return draw_calls_; }

 private:
  struct Vertex {
    Vec2 position;
    uint8_t color[4];
    Vec2 uv;
  };
  struct Upload {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
  };

  void use(const Texture& texture);
  Vec2 white_uv() const;
  bool hidden(Rect area, const Transform& to_screen) const;
  void add_vertex(Vec2 screen, Vec2 uv, Color color, bool additive);
  void close_fan(int first);
  void add_quad(Rect uv, Rect area, const Transform& to_screen, Color bottom, Color top, bool additive);
  void add_effects(Rect uv, Rect area, const Transform& to_screen, const Paint& paint);
  SDL_Texture* upload(const Texture& texture);
  void apply_clip();
  void flush();

  SDL_Renderer* renderer_;
  Texture white_{4, 4, {}, std::vector<uint8_t>(64, 255)};
  const Texture* texture_ = &white_;
  std::map<const Texture*, Upload> uploads_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Rect> clips_;
  Vec2 size_{0, 0};
  float time_ = 0;
  int draw_calls_ = 0;
};

}  // namespace dz
