/*
 * Builds the pictures of the crash landing once, then plays them as one routine when the component
 * is enabled: reset, flight, fall, climb out. The sky, cloud bank, smoke and hull hang from homun,
 * so moving that node carries them along. Movement is left to tweens that run beside the routine,
 * and the routine's own waits match their lengths only by their numbers, so a changed time needs
 * its partners changed too. At set moments it calls the tutorial, which answers with sounds,
 * camera moves and the real robot.
 */
#include "story/opening.h"

#include "battle/layers.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/render/particles.h"
#include "engine/render/sprites.h"
#include "story/tutorial_manager.h"

namespace dz {
namespace {

constexpr Vec2 kFlightStart{-19, 8};
constexpr Vec2 kStall{-7.5f, 6.5f};
constexpr Vec2 kWreck{-2.8f, 2.4f};
constexpr Vec2 kFirstStand{0, 0.4f};
// How far the shadow lies below the ship in flight; the fall closes this gap.
constexpr float kAltitude = 4;
constexpr float kShipScale = 0.57f;

// Key times are shares of a clip's length: the 0.5 in "cruise" comes 0.7 s into its 1.4 s. An
// empty part name means the hull itself; other names must match parts of the ship's rig. The
// ambient clip runs beside whichever state is playing, so flame, alarm and moth keep moving
// throughout.
const AnimatorController& ship_motions() {
  static const AnimatorController controller{
      .states = {{"cruise", 1.4f, true, {}, {{"", Track::y, {{0, 0}, {0.5f, 0.12f}, {1, 0}}}}},
                 {"eat",
                  0.3f,
                  true,
                  {},
                  {{"pilot", Track::scale_y, {{0, 1}, {0.5f, 0.9f}, {1, 1}}},
                   {"snack", Track::x, {{0, 0}, {0.5f, -0.1f}, {1, 0}}}}},
                 {"shudder",
                  0.14f,
                  true,
                  {},
                  {{"", Track::rotation, {{0, -3}, {0.5f, 3}, {1, -3}}},
                   {"pilot", Track::y, {{0, 0}, {0.5f, 0.08f}, {1, 0}}}}},
                 {"wrecked", 0.4f, false, {}, {{"", Track::scale_y, {{0, 0.7f}, {0.5f, 1.08f}, {1, 1}}}}},
                 {"open", 0.5f, false, {}, {{"door", Track::rotation, {{0, 0}, {0.7f, 115}, {1, 105}}}}}},
      .ambient = {"hum",
                  0.6f,
                  true,
                  {},
                  {{"flame",
                    Track::scale_x,
                    {{0, 1}, {0.17f, 0.8f}, {0.33f, 1.05f}, {0.5f, 0.7f}, {0.67f, 1}, {0.83f, 0.85f}, {1, 1}}},
                   {"alarm", Track::alpha, {{0, 1}, {0.5f, 0.1f}, {1, 1}}},
                   {"moth", Track::y, {{0, 0}, {0.5f, 0.14f}, {1, 0}}},
                   {"moth", Track::scale_x, {{0, 1}, {0.25f, 0.85f}, {0.5f, 1}, {0.75f, 0.85f}, {1, 1}}}}}};
  return controller;
}

// "leap" passes into "dazed" by itself. Its arc lands at 0.85 of 0.8 s, which is 0.68 s, just as
// the 0.7 s slide in climb_out ends. The shadow stays away while the figure is in the air and
// returns from 0.64 s on.
const AnimatorController& figure_motions() {
  static const AnimatorController controller{
      .states = {{"leap",
                  0.8f,
                  false,
                  "dazed",
                  {{"", Track::y, {{0, 0}, {0.45f, 1.7f}, {0.85f, 0}}},
                   {"", Track::spin, {{0, 0}, {0.85f, -360}}},
                   {"shadow", Track::alpha, {{0.8f, 0}, {0.9f, 1}}}}},
                 {"dazed", 0.7f, true, {}, {{"head", Track::rotation, {{0, -9}, {0.5f, 9}, {1, -9}}}}}}};
  return controller;
}

Node& add_effect(Node& parent, Vec2 position, const ParticleStyle& style) {
  Node& effect = parent.add_child();
  effect.set_position(position);
  effect.add<Particles>(style);
  return effect;
}

/// The evening sky that hides the field during the flight, with clouds and wind streaming past.
Node& add_sky(Node& ship) {
  Node& sky = ship.add_child("sky");
  sky.sorting = Depth::kPickups;
  add_sprite(sky, "story_sky");
  Node& clouds = sky.add_child("clouds");
  constexpr Vec2 kClouds[] = {{0.5f, 2.9f}, {2.5f, -1.5f}, {5.5f, 1.7f}, {8, -2.3f},  {10.5f, 3.2f},
                              {13, -1.2f},  {16, 2},       {19, 4.6f},   {21, -2.8f}, {24, 1.4f}};
  // Clouds below the middle are drawn larger. The row reaches as far right as x 24 because fly()
  // slides it 24 to the left, which brings the last cloud to the middle.
  for (const Vec2 place : kClouds) add_sprite(clouds, "story_cloud", place, place.y < 0 ? 0.8f : 0.55f);
  add_effect(sky, {6, 0},
             {.sprite = "fx_spark",
              .count = 22,
              .loop = true,
              .life = {0.7f, 0.9f},
              .speed = {14, 20},
              .angle = {178, 178},
              .spread = {0, 6},
              .size = 0.8f,
              .end_size = 0.8f,
              .color = Color::rgb(0xffffff, 0.45f)});
  return sky;
}

/// The clouds that the ship falls through, wide and thick enough to hide the change from the sky to the field. Every
/// shade lies under every face, so that the bank is shaded only at its rim.
Node& add_cloud_bank(Node& ship) {
  Node& bank = ship.add_child("cloud_bank");
  bank.sorting = Depth::kEffects;
  for (const char* tone : {"story_cloud_shade", "story_cloud_face"}) {
    for (int row = 0; row < 5; ++row) {
      for (int column = -1; column <= 1; ++column) {
        // Odd rows are shifted 2.4 to the right of even ones, so that puffs do not stand in
        // columns. The lower two rows are turned upside down to round off the bank's underside.
        const Vec2 place{column * 5 + (row % 2 == 0 ? -1.2f : 1.2f), 3.2f - row * 1.5f + column * 0.3f};
        add_sprite(bank, tone, place, 2.6f).flip_y = row >= 3;
      }
    }
  }
  // More faces between the rows close the seams that the puffs' flat sides and dips leave; where the upright rows
  // meet the upturned ones, both kinds.
  for (int row = 0; row < 4; ++row) {
    for (int column = -3; column <= 3; ++column) {
      // Half way between two rows of the first pass: 2.45 lies between 3.2 and 1.7. Row 2 falls
      // where upright puffs meet upturned ones and passes both tests.
      const Vec2 place{column * 3.5f, 2.45f - row * 1.5f};
      if (row <= 2) add_sprite(bank, "story_cloud_face", place, 2.6f);
      if (row >= 2) add_sprite(bank, "story_cloud_face", place, 2.6f).flip_y = true;
    }
  }
  return bank;
}

}  // namespace

// Members are initialised in the order in which the header declares them, so homun must stay
// declared before the sky, cloud bank, hull and smoke, which are created as its children.
Opening::Opening(Node& node, TutorialManager& tutorial)
    : Component(node),
      homun(node.add_child("homun")),
      temp_dazevez_obj(node.add_child("temp_dazevez_obj")),
      tutorial_(tutorial),
      sky_(add_sky(homun)),
      cloud_bank_(add_cloud_bank(homun)),
      hull_(homun.add_child("hull")),
      smoke_(add_effect(homun, {-1.2f, 0.3f},
                        {.sprite = "fx_smoke",
                         .count = 16,
                         .loop = true,
                         .life = {1.2f, 1.9f},
                         .speed = {1, 2.2f},
                         .angle = {95, 125},
                         .size = 0.5f,
                         .end_size = 1.7f,
                         .color = Color::rgb(0x55505e, 0.8f),
                         .spin = 60,
                         .additive = false})),
      crater_(node.add_child("crater")) {
  homun.sorting = temp_dazevez_obj.sorting = Depth::kActors;
  add_sprite(homun, "shadow", {0, 0}, 2.4f).node().sorting = Depth::kGroundEffects;
  hull_.set_scale(kShipScale);
  add_rig(hull_, scene().art().sprite("story_ship"));
  hull_.add<Animator>(ship_motions());

  Node& figure = temp_dazevez_obj.add_child("figure");
  // The figure is drawn at this offset from its parent, and the tutorial adds the same offset when
  // it places the real robot, so the swap causes no jump.
  figure.set_position(kRobotOffset);
  add_rig(figure, scene().art().sprite("robot_0"));
  figure.add<Animator>(figure_motions());

  // At y 1.8, the height at which the ship's shadow ends its fall: 2.4 - 0.6.
  crater_.set_position(kWreck + Vec2{0.2f, -0.6f});
  crater_.set_scale(kShipScale);
  // The hole gets a depth of its own on the ground, under the actors; crater_ itself is set to the
  // effects' depth for the bursts below.
  add_sprite(crater_, "story_crater").node().sorting = Depth::kGroundEffects;
  crater_.sorting = Depth::kEffects;
  add_effect(crater_, {0, 0},
             {.sprite = "fx_ring",
              .count = 1,
              .life = {0.5f, 0.5f},
              .speed = {0, 0},
              .end_size = 14,
              .color = Color::rgb(0xffd27a)});
  add_effect(crater_, {0, 0},
             {.sprite = "fx_shard",
              .count = 14,
              .life = {0.7f, 1},
              .speed = {8, 16},
              .angle = {30, 150},
              .gravity = {0, -30},
              .end_size = 0.8f,
              .color = Color::rgb(0xeef4fb),
              .spin = 500,
              .additive = false});
  add_effect(crater_, {0, 0},
             {.sprite = "fx_smoke",
              .count = 26,
              .life = {0.7f, 1.3f},
              .speed = {4, 11},
              .drag = 3,
              .size = 1,
              .end_size = 2.2f,
              .color = Color::rgb(0xd9a06b),
              .spin = 90,
              .additive = false});
  add_effect(crater_, {0, 0},
             {.sprite = "fx_spark",
              .count = 30,
              .life = {0.4f, 0.9f},
              .speed = {6, 15},
              .angle = {10, 170},
              .gravity = {0, -22},
              .color = Color::rgb(0xffbb28)});
}

// Fades the component's whole node but leaves it active; set_the_stage restores the opacity for
// another showing.
void Opening::fade_out(float time) {
  scene().tweens().value(node(), 1, 0, [this](float alpha) { node().tint.a = alpha; },
                         {.time = time, .ease = Ease::linear});
}

Routine Opening::play() {
  set_the_stage();
  co_await fly();
  co_await crash();
  co_await climb_out();
}

// Undoes what an earlier showing left behind, wherever it stopped: the turned hull, the shrunken
// snack, the faded sky, the moved clouds. Anything that a later step changes and that must start
// afresh has to be reset here.
void Opening::set_the_stage() {
  for (Node* later : {&temp_dazevez_obj, &cloud_bank_, &smoke_, &crater_, hull_.find("alarm")}) later->hide();
  for (Node* first : {&sky_, hull_.find("flame"), hull_.find("snack")}) first->show();
  node().tint.a = sky_.tint.a = 1;
  show_pilot("happy");
  hull_.set_rotation(0);
  hull_.find("snack")->set_scale(1);
  sky_.find("clouds")->set_position({0, 0});
  sky_.find("story_sky")->set_position({0.8f, 0});
  // Far below the ship, from where crash() sends it upwards.
  cloud_bank_.set_position({0, -14});
  homun.find("shadow")->set_position({0, -kAltitude});
  homun.set_position(kFlightStart);
}

void Opening::show_pilot(std::string_view face) {
  for (const std::string_view each : {"happy", "shocked", "dazed"}) hull_.find(each)->set_active(each == face);
}

// With the core gone the ship flies on its last battery, which is also the pilot's last snack.
Routine Opening::fly() {
  Tweens& tweens = scene().tweens();
  // The waits below add up to the same 3.8 s (0.7 + 1.8 + 0.4 + 0.9), so the ship reaches kStall
  // just as crash() starts moving it from there.
  tweens.move_to(homun, kStall, {.time = 3.8f, .ease = Ease::linear});
  // These two outlast the flight by 0.6 s, so that the sky still streams past until crash() has
  // almost faded it out.
  tweens.move_local(*sky_.find("clouds"), {-24, 0}, {.time = 4.4f, .ease = Ease::linear});
  tweens.move_local(*sky_.find("story_sky"), {-0.8f, 0}, {.time = 4.4f, .ease = Ease::linear});

  Animator& ship = *hull_.get<Animator>();
  Node& snack = *hull_.find("snack");
  co_await seconds(0.7f);
  ship.play("eat");
  tutorial_.eat_start();
  // Shrinks for as long as the wait below, so the snack is hidden at its smallest, not in mid
  // bite.
  tweens.scale_to(snack, {0.2f, 0.2f}, {.time = 1.8f, .ease = Ease::in_cubic});
  co_await seconds(1.8f);
  tutorial_.eat_end();
  snack.hide();
  hull_.find("flame")->hide();
  hull_.find("alarm")->show();
  smoke_.show();
  show_pilot("shocked");
  ship.play("shudder");
  co_await seconds(0.4f);
  tutorial_.tut0_camera_zoom_out();
  co_await seconds(0.9f);
  tutorial_.fly_end();
}

Routine Opening::crash() {
  constexpr float kFall = 1.7f;
  Tweens& tweens = scene().tweens();
  tutorial_.rocket_falling_sound();
  // The cubic ease starts slowly: after half the time the ship has covered only an eighth of the
  // way. The shadow uses the same time and ease, so the two close up evenly and meet the ground
  // together.
  tweens.move_to(homun, kWreck, {.time = kFall, .ease = Ease::in_cubic});
  tweens.move_local(*homun.find("shadow"), {0, -0.6f}, {.time = kFall, .ease = Ease::in_cubic});
  tweens.value(hull_, 0, -20, [this](float angle) { hull_.set_rotation(angle); },
               {.time = kFall, .ease = Ease::in_out_sine});
  cloud_bank_.show();
  // The bank rises past the ship from 14 below to 14 above and is level with it at 0.55 s. The sky
  // fades between 0.4 and 0.65 s, while the bank moves from about 3.8 below to 2.5 above, and so
  // behind its cover.
  tweens.move_local(cloud_bank_, {0, 14}, {.time = 1.1f, .ease = Ease::linear});
  tweens.value(sky_, 1, 0, [this](float alpha) { sky_.tint.a = alpha; },
               {.time = 0.25f, .delay = 0.4f, .ease = Ease::linear});
  co_await seconds(kFall);

  sky_.hide();
  cloud_bank_.hide();
  show_pilot("dazed");
  hull_.get<Animator>()->play("wrecked");
  crater_.show();
  // Puts the drawn figure exactly on the wreck, since it stands at kRobotOffset from this node.
  // This comes before tut0_camera_zoom_out2, which makes the camera follow the figure while it is
  // still hidden.
  temp_dazevez_obj.set_position(kWreck - kRobotOffset);
  tutorial_.rocket_impact_sound();
  tutorial_.tut0_camera_zoom_out2();
  co_await seconds(1.1f);
}

Routine Opening::climb_out() {
  hull_.get<Animator>()->play("open");
  tutorial_.door_open();
  // The length of the "open" clip, so the door is wide before anyone leaves.
  co_await seconds(0.5f);
  // The seat empties in the same step in which the figure appears, so the pilot is not seen twice.
  show_pilot({});
  temp_dazevez_obj.show();
  scene().tweens().move_to(temp_dazevez_obj, kFirstStand, {.time = 0.7f, .ease = Ease::linear});
  // The slide takes 0.7 s of this; for the remaining second the figure stands dazed. It must be at
  // rest by then, because the next call puts the real robot where it stands.
  co_await seconds(1.7f);
  tutorial_.tut0_swipe_player1();
  // Leaves the robot alone for a moment before tut0_end brings its first line.
  co_await seconds(0.6f);
  tutorial_.tut0_end();
}

}  // namespace dz
