#pragma once

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/render/canvas.h"

struct SDL_Window;

namespace dz {

/// A window and the canvas that draws on it. Throws `std::runtime_error` when the system cannot give one.
class Display {
 public:
  /// What happened to the window since the last `poll`.
  struct Events {
    bool quit = false;
    /// The window is minimised, or the app is not the one in front.
    bool background = false;
    /// The link with which the system opened the app, if it just did.
    std::string link;
  };

  /// A resizable window of the proportions of `design_size` that fits the monitor.
  static std::unique_ptr<Display> window(const std::string& title, Vec2 design_size);
  /// A surface of exactly `size` pixels that needs no monitor.
  static std::unique_ptr<Display> offscreen(Vec2 size);
  ~Display();

  /// Posts the player's doings to `input`. With a `patience`, waits up to that many seconds for something to happen.
  Events poll(Input& input, float patience = 0);
  /// In pixels.
  Vec2 size() const;
  Canvas& canvas() { return *canvas_; }
  void present();
  /// Writes what has been drawn since the last `present`.
  void save_png(const std::string& path);
  void set_icon(const Sprite& icon);

 private:
  Display(const std::string& title, Vec2 size, uint32_t flags);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
  bool background_ = false;
};

}  // namespace dz
