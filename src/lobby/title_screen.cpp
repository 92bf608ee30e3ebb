/*
 * Shows the loading screen and fades it out. The constructor puts up two siblings, a full-screen
 * panel that blocks touches and the picture, and hide() starts a coroutine that fades the picture
 * and then hides both.
 */
#include "lobby/title_screen.h"

#include "engine/render/sprites.h"
#include "engine/scene/scene.h"
#include "presentation/skin.h"
#include "texts/lobby.h"

namespace dz {
namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr Color kLurking = Color::rgb(0x4a3f7a);

Widget& build_picture(Widget& parent) {
  Box& root = skin::stack(parent).fill();
  skin::backdrop(root);

  Box& hero = skin::stack(root).size(720, 520).at(kCentre, {0, -130});
  skin::rays(hero, 980, skin::kAccent);
  Node& flier = skin::stage(skin::stack(hero).at(kCentre, {-200, 190}), 1.1f);
  add_rig(flier, parent.scene().art().sprite("title_flier"));
  // The tint and the missing shadow turn the rig into a dark shape like the two lurkers below.
  flier.tint = kLurking;
  flier.find("shadow")->hide();
  skin::image(hero, "title_lurker_left", 330).tinted(kLurking).at(kCentre, {-240, -100});
  skin::image(hero, "title_lurker_right", 400).tinted(kLurking).at(kCentre, {270, -80}).flip_x = true;
  skin::image(hero, "title_ground").size(1400, 900).at(kCentre, {0, -620});
  skin::image(hero, "title_robot", 520).at(kCentre, {10, -10});

  Box& words = skin::column(root, 0).width(680).at(kCentre, {0, 370});
  skin::glow(words, 620, skin::kBlue);
  skin::title(words, Text::game_title).font_size(132).outline(9).one_line();
  skin::heading(words, Text::game_tagline).tinted(skin::kGold).outline();
  skin::heading(skin::pill(root).pad(28, 6).at(kBottom, {0, 64}).idles(Idle::pulse), Text::loading).outline();
  return root;
}

}  // namespace

TitleScreen::TitleScreen(Node& node, Widget& parent)
    : Component(node),
      loading_panel_(skin::stack(parent).fill().bleed().blocks().panel("loading_panel")),
      picture_(build_picture(parent)) {}

void TitleScreen::hide() { run(fade_away()); }

Routine TitleScreen::fade_away() {
  // Counts real time, so a changed game speed does not alter the fade. At 60 frames a second the
  // alpha drops from 1 in about 24 steps.
  for (float left = kFadeSeconds; left > 0; left -= scene().time().real_dt) {
    picture_.set_alpha(left / kFadeSeconds);
    co_await next_frame();
  }
  // The last alpha set is still above 0, so the picture is hidden outright. The blocking panel
  // stays until now, keeping touches out for the whole fade.
  picture_.hide();
  loading_panel_.hide();
}

}  // namespace dz
