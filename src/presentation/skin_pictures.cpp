/*
 * Draws the animated night sky and builds the pictures laid behind or over other widgets, such as
 * lights, badges, veils and the joystick. Most are images or boxes placed against their parent
 * with `at`, and those that mark a state start hidden until the caller shows them. The sky keeps
 * no state between frames: it is worked out afresh from the clock and the size of the window.
 */
#include "engine/render/particles.h"
#include "engine/scene/scene.h"
#include "presentation/skin.h"

namespace dz::skin {
namespace {

/// A night sky with drifting stars over two ridges, as wide as the window.
class Backdrop : public Box {
 public:
  using Box::Box;

  // Painted from back to front, so the order of the calls decides what covers what: sky, clouds,
  // stars, planet, then the ridges.
  void draw(Canvas& canvas, const DrawState& state) override {
    const Rect sky = painted_rect(canvas, state);
    // Folded before the cast to `float`, which near 86400 still tells apart steps of about 0.008.
    // A clock left to grow would lose the fine steps, and the motion would turn jerky.
    const auto time = static_cast<float>(std::fmod(real_now(), 86400));
    canvas.gradient(sky, state.transform, state.paint(Color::rgb(0x1d2a5c)), state.tint * Color::rgb(0x0c0e24));
    draw_cloud(canvas, state, {-260 + 50 * std::sin(time * 0.11f), 260}, Color::rgb(0x6a3fd0, 0.3f));
    draw_cloud(canvas, state, {240 + 60 * std::sin(time * 0.07f), sky.min.y + 200}, Color::rgb(0x00b8d4, 0.26f));
    draw_stars(canvas, state, sky, time);
    const Transform planet{.origin = {230, sky.max.y - 300 + 8 * std::sin(time * 0.4f)}};
    canvas.sprite(sprite("ui_planet"), state.transform * planet, state.paint(kWhite.with_alpha(0.6f)));
    // The far ridge is taller and goes first, so that it shows above the near one. Its shift of
    // 250 keeps the two from lining up, as both use the same picture.
    draw_ridge(canvas, state, sky, 250, 330, Color::rgb(0x182350));
    draw_ridge(canvas, state, sky, 0, 200, Color::rgb(0x10163a));
  }

 private:
  const Sprite& sprite(std::string_view name) const { return scene().art().sprite(name); }

  void draw_cloud(Canvas& canvas, const DrawState& state, Vec2 centre, Color color) const {
    canvas.sprite_in(sprite("ui_glow"), Rect::around(centre, {1100, 900}), state.transform, state.paint(color, true));
  }

  void draw_stars(Canvas& canvas, const DrawState& state, Rect sky, float time) const {
    const Sprite& star = sprite("ui_twinkle");
    // The fixed seed gives each star the same random numbers in every frame; with a changing one
    // the stars would jump about. Each pass must also draw equally many numbers.
    Random places(11);
    // One star for every 9 of width, up to 260: a sky 720 wide has 80, and the limit is reached at
    // 2340.
    for (int left = std::min(to_int(sky.size().x / 9), 260); left > 0; --left) {
      // The product of two random numbers leans towards small values, 0.3 on average, so small,
      // slow stars outnumber big, quick ones. Depth sets the size, from 6 to 24, and the speed,
      // from 1 to 8.
      const float depth = places.real(0, 1) * places.real(0.2f, 1);
      // A star that drifts out on the right comes back on the left: in a sky 720 wide, one that
      // started at 700 with speed 8 is at 740 after 5, which wraps to 20.
      const float x = std::fmod(places.real(0, 1) * sky.size().x + time * (1 + depth * 7), sky.size().x);
      const Vec2 centre = sky.min + Vec2{x, places.real(0, 1) * sky.size().y};
      // Swings between 0.15 and 0.75, so no star goes out entirely. The depth shifts the phase,
      // which keeps them from twinkling together.
      const float light = 0.45f + 0.3f * std::sin(time * places.real(0.6f, 2.2f) + depth * 90);
      canvas.sprite_in(star, Rect::around(centre, Vec2{1, 1} * (6 + depth * 18)), state.transform,
                       state.paint(Color::rgb(0xbfd4ff, light), true));
    }
  }

  void draw_ridge(Canvas& canvas, const DrawState& state, Rect sky, float shift, float height, Color color) const {
    const Sprite& ridge = sprite("ui_ridge");
    const float width = ridge.box.size().x;
    // Starts at the multiple of the width at or before the left edge, then goes back by the shift,
    // so no gap opens there. With a width of 400, an edge at -360 and a shift of 250, the first
    // tile starts at -650 and the next at -250. The shift must not be negative.
    for (float left = std::floor(sky.min.x / width) * width - shift; left < sky.max.x; left += width) {
      canvas.sprite_in(ridge, {{left, sky.min.y}, {left + width, sky.min.y + height}}, state.transform,
                       state.paint(color));
    }
  }
};

Image& light(Widget& parent, std::string_view sprite, float size, Color color) {
  Image& made = image(parent, sprite, size).at(kCentre).tinted(color);
  // Adds its light to what is beneath, so black parts of the picture leave no mark.
  made.additive = true;
  return made;
}

Box& veil(Widget& parent) {
  return column(parent, 2).at(kCentre).fill().pad(6).background("ui_round", kInk.with_alpha(0.68f)).hidden();
}

}  // namespace

Image& image(Widget& parent, std::string_view sprite, float size) { return parent.add<Image>(sprite).size(size); }

Node& stage(Widget& parent, float zoom) {
  Node& node = parent.node().add_child("stage");
  // At zoom 1, one unit of the world covers `kPixelsPerUnit` pixels.
  node.set_scale(kPixelsPerUnit * zoom);
  return node;
}

Image& rays(Widget& parent, float size, Color color) { return light(parent, "ui_rays", size, color).idles(Idle::spin); }
Image& glow(Widget& parent, float size, Color color) { return light(parent, "ui_glow", size, color); }

Node& sparkles(Widget& parent, Vec2 area, Color color) {
  Node& node = stage(parent);
  // The stage is scaled, so the area is turned from pixels into units of the world, and halved
  // because it spreads to both sides of the centre.
  node.add<Particles>(ParticleStyle{.sprite = "ui_twinkle",
                                    .count = 14,
                                    .loop = true,
                                    .life = {0.8f, 1.5f},
                                    .speed = {0.1f, 0.5f},
                                    .angle = {60, 120},
                                    .spread = area / (2 * kPixelsPerUnit),
                                    .color = color,
                                    .spin = 60,
                                    .real_time = true});
  return node;
}

Image& dot(Widget& parent) { return image(parent, "ui_dot", 30).at(kTopRight, {6, 6}).idles(Idle::pulse).hidden(); }

// The offset moves the picture right and down, which brings the fingertip to the centre.
Image& hand(Widget& parent) { return image(parent, "ui_hand").size(112, 128).at(kCentre, {32, -50}).idles(Idle::bob); }

Image& selection(Widget& parent, Color color) {
  // The negative padding lets the rim reach 5 beyond the edges.
  return image(parent, "ui_rim").at(kCentre).fill().pad(-5).tinted(color).hidden();
}

Lock lock(Widget& parent, const Caption& reason) {
  Box& root = veil(parent);
  image(root, "ui_lock", 52);
  // A reason stands under the padlock in the column. An empty label is taken out of the column
  // instead, but is still returned, so that it can be filled later.
  Label& label = number(root, reason).font_size(22).wrap();
  // With no reason the padlock is in the middle.
  if (reason.empty()) label.at(kBottom, {0, 4});
  return {&root, &label};
}

Box& claimed(Widget& parent) {
  Box& root = veil(parent);
  image(root, "ui_check", 64).enters(Entrance::stamp);
  return root;
}

Box& backdrop(Widget& parent) { return parent.add<Backdrop>().at(kCentre).fill().bleed(); }

Joystick& joystick(Widget& parent) {
  const Art& art = parent.scene().art();
  return parent.add<Joystick>(&art.sprite("ui_stick_pad"), &art.sprite("ui_stick_knob")).at(kCentre).fill().bleed();
}

}  // namespace dz::skin
