/*
 * Opens an SDL window or an offscreen one, owns the renderer and canvas, and translates SDL events
 * into the game's input. Both factories set their hints and start video before the constructor
 * creates the window, then the renderer, then the canvas. Within a frame, poll() feeds Input, the
 * canvas draws, and present() shows the result. Positions reach Input in drawn pixels from the
 * lower left corner, the same space the canvas uses.
 */
#include "engine/render/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <stdexcept>

namespace dz {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int64_t kMouseFinger = -1;
constexpr float kShareOfMonitor = 0.9f;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

void start_video() {
  // Without these two hints SDL can also report a touch as a mouse event, or a mouse as a touch,
  // and one press would be posted twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
}

// A missing sensor is no error: the function returns quietly and no accelerometer readings arrive.
// The first accelerometer that opens is used.
void open_accelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int index = 0; index < SDL_NumSensors(); ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL && SDL_SensorOpen(index)) return;
  }
}

std::optional<Key> key_of(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::back;
    case SDL_SCANCODE_1:
      return Key::digit1;
    case SDL_SCANCODE_2:
      return Key::digit2;
    case SDL_SCANCODE_3:
      return Key::digit3;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      return Key::left;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      return Key::right;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      return Key::up;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      return Key::down;
    default:
      return std::nullopt;
  }
}

/// `window` is the window's size in its own units and `pixels` the size of what is drawn.
void post_input(const SDL_Event& event, Vec2 window, Vec2 pixels, Input& input) {
  using Kind = TouchEvent::Kind;
  // Takes a share of the window measured from the top left: (0.25, 0.25) on 400 x 800 pixels
  // becomes (100, 600).
  const auto place = [&](Vec2 share) { return Vec2{share.x, 1 - share.y} * pixels; };
  const auto post_finger = [&](Kind kind) {
    input.post({kind, event.tfinger.fingerId, place({event.tfinger.x, event.tfinger.y})});
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // Mouse positions come in window units, which differ from pixels on a high-density display,
      // so they are first divided by the window's size; finger positions already arrive as shares.
      return input.post({event.type == SDL_MOUSEBUTTONDOWN ? Kind::down : Kind::up, kMouseFinger,
                         place(Vec2{event.button.x, event.button.y} / window)});
    case SDL_MOUSEMOTION:
      return input.post({Kind::move, kMouseFinger, place(Vec2{event.motion.x, event.motion.y} / window)});
    case SDL_MOUSEWHEEL:
      return input.post_wheel(event.wheel.preciseY, place(Vec2{event.wheel.mouseX, event.wheel.mouseY} / window));
    case SDL_FINGERDOWN:
      return post_finger(Kind::down);
    case SDL_FINGERMOTION:
      return post_finger(Kind::move);
    case SDL_FINGERUP:
      return post_finger(Kind::up);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = key_of(event.key.keysym.scancode)) input.post_key(*key, event.type == SDL_KEYDOWN);
      return;
    case SDL_SENSORUPDATE:
      // SDL reports metres per second squared; this turns them into multiples of gravity with the
      // sign reversed.
      input.accelerometer = Vec2{event.sensor.data[0], event.sensor.data[1]} / -SDL_STANDARD_GRAVITY;
      return;
    default:
      return;
  }
}

}  // namespace

std::unique_ptr<Display> Display::window(const std::string& title, Vec2 design_size) {
  start_video();
  open_accelerometer();
  // Starts as the design size, which remains the fallback if SDL cannot tell the usable bounds.
  SDL_Rect monitor{0, 0, to_int(design_size.x), to_int(design_size.y)};
  SDL_GetDisplayUsableBounds(0, &monitor);
  const Vec2 room = Vec2{monitor.w, monitor.h} * kShareOfMonitor / design_size;
  // The window only ever shrinks, and keeps its proportions: a 1080 x 1920 design on a 1920 x 1080
  // monitor has room for 1.6 by 0.506 and opens at about 547 x 972.
  const Vec2 size = design_size * std::min({room.x, room.y, 1.f});
  std::unique_ptr<Display> display(new Display(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  SDL_SetWindowMinimumSize(display->window_, to_int(design_size.x / 4), to_int(design_size.y / 4));
  SDL_RenderSetVSync(display->renderer_, 1);
  SDL_StopTextInput();
  return display;
}

std::unique_ptr<Display> Display::offscreen(Vec2 size) {
  // The driver is chosen when video starts, so the hint must come first; override priority lets it
  // win over an environment variable.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  start_video();
  return std::unique_ptr<Display>(new Display("", size, SDL_WINDOW_HIDDEN));
}

Display::Display(const std::string& title, Vec2 size, uint32_t flags) {
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, to_int(size.x),
                             to_int(size.y), flags);
  if (!window_) fail("cannot open a window");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) fail("cannot draw in the window");
  canvas_ = std::make_unique<Canvas>(renderer_);
}

Display::~Display() {
  // The canvas destroys its textures, which needs the renderer alive, so it goes before the
  // renderer and the window.
  canvas_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Events Display::poll(Input& input, float patience) {
  // Patience is in seconds. Passing null leaves the event that ended the wait in the queue, so the
  // loop below still receives it.
  if (patience > 0) SDL_WaitEventTimeout(nullptr, to_int(patience * 1000));
  int width = 1, height = 1;
  SDL_GetWindowSize(window_, &width, &height);

  Events events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
    // Kept in a member because these events mark only the change, while later polls must go on
    // reporting the state.
    if (event.type == SDL_APP_WILLENTERBACKGROUND || change == SDL_WINDOWEVENT_MINIMIZED) background_ = true;
    if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED ||
        change == SDL_WINDOWEVENT_MAXIMIZED) {
      background_ = false;
    }
    // Releases that happen while another window has the focus may not arrive here, which would
    // leave keys or fingers held down.
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) input.post_release_all();
    if (event.type == SDL_DROPFILE) {  // How SDL reports a link of the app's own scheme.
      // SDL hands over ownership of this string, hence the SDL_free. If several links arrive in
      // one poll, the last one stands.
      events.link = event.drop.file;
      SDL_free(event.drop.file);
    }
    events.quit |= event.type == SDL_QUIT;
    post_input(event, {width, height}, size(), input);
  }
  events.background = background_;
  return events;
}

Vec2 Display::size() const {
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {width, height};
}

void Display::present() { SDL_RenderPresent(renderer_); }

void Display::save_png(const std::string& path) {
  const Surface image(SDL_CreateRGBSurfaceWithFormat(0, to_int(size().x), to_int(size().y), 24, SDL_PIXELFORMAT_RGB24),
                      SDL_FreeSurface);
  // Reads what has been rendered so far, so call it after the canvas's end() and before present(),
  // which leaves the back buffer undefined.
  if (!image || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image->pixels, image->pitch) != 0 ||
      IMG_SavePNG(image.get(), path.c_str()) != 0) {
    fail("cannot write " + path);
  }
}

void Display::set_icon(const Sprite& icon) {
  const Surface page(IMG_Load(icon.texture->file.c_str()), SDL_FreeSurface);
  if (!page) return;
  const Vec2 texels{page->w, page->h};
  // uv.max.y is the upper edge, since texture rows run downwards. The added half absorbs the float
  // error of dividing by the page size and multiplying back: 63.9999 still ends up as 64.
  const Vec2 corner = Vec2{icon.uv.min.x, icon.uv.max.y} * texels + 0.5f;
  const Vec2 size = Vec2{icon.uv.size().x, -icon.uv.size().y} * texels + 0.5f;
  auto* first = static_cast<uint8_t*>(page->pixels) + to_int(corner.y) * page->pitch + to_int(corner.x) * 4;
  // The cut shares the page's pixels and steps by the page's pitch, so the page must outlive it;
  // SDL makes its own copy for the window icon.
  const Surface cut(
      SDL_CreateRGBSurfaceWithFormatFrom(first, to_int(size.x), to_int(size.y), 32, page->pitch, page->format->format),
      SDL_FreeSurface);
  SDL_SetWindowIcon(window_, cut.get());
}

}  // namespace dz
