#pragma once

#include <SDL.h>

#include <functional>

#include "engine/render/canvas.h"
#include "engine/render/drawable.h"

namespace dz {

/// Draws into a picture of the screen, and tells which pixels are lit.
class Picture {
 public:
  explicit Picture(Vec2 size)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
  ~Picture() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  /// How many pixels `draw` lights, and the height of the rows that it lights.
  std::pair<int, int> lit(const std::function<void(Canvas&)>& draw) {
    {
      Canvas canvas(renderer_);
      canvas.begin({static_cast<float>(surface_->w), static_cast<float>(surface_->h)}, kBlack, 0);
      draw(canvas);
      canvas.end();
    }
    SDL_RenderFlush(renderer_);
    int lit = 0, top = surface_->h, bottom = -1;
    for (int row = 0; row < surface_->h; ++row) {
      const auto* pixel = static_cast<const uint8_t*>(surface_->pixels) + row * surface_->pitch;
      for (int column = 0; column < surface_->w; ++column, pixel += 4) {
        if (pixel[0] <= 128) continue;
        ++lit;
        top = std::min(top, row);
        bottom = std::max(bottom, row);
      }
    }
    return {lit, bottom - top + 1};
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

/// From the world to the screen, centred on it, at that many pixels a unit.
inline DrawState camera(Vec2 screen, float pixels) {
  return {.transform = {{pixels, 0}, {0, pixels}, screen * 0.5f}, .tint = kWhite};
}

}  // namespace dz
