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
constexpr float kAltitude = 2.3f;

const AnimatorController& ship_motions() {
  static const AnimatorController controller{
      .states = {
          {"cruise", 1.4f, true, {}, {{"", Track::y, {{0, 0}, {0.5f, 0.12f}, {1, 0}}}}},
          {"eat", 0.3f, true, {},
           {{"pilot", Track::scale_y, {{0, 1}, {0.5f, 0.9f}, {1, 1}}}, {"snack", Track::x, {{0, 0}, {0.5f, -0.1f}, {1, 0}}}}},
          {"shudder", 0.14f, true, {},
           {{"", Track::rotation, {{0, -3}, {0.5f, 3}, {1, -3}}}, {"snack", Track::alpha, {{0, 0}}},
            {"pilot", Track::y, {{0, 0}, {0.5f, 0.08f}, {1, 0}}}}},
          {"wrecked", 0.4f, false, {},
           {{"", Track::scale_y, {{0, 0.7f}, {0.5f, 1.08f}, {1, 1}}}, {"snack", Track::alpha, {{0, 0}}}}},
          {"open", 0.5f, false, {},
           {{"door", Track::rotation, {{0, 0}, {0.7f, 115}, {1, 105}}}, {"snack", Track::alpha, {{0, 0}}}}}}};
  return controller;
}

const AnimatorController& figure_motions() {
  static const AnimatorController controller{
      .states = {{"leap", 0.8f, false, "dazed",
                  {{"", Track::y, {{0, 0}, {0.45f, 1.7f}, {0.85f, 0}}}, {"", Track::spin, {{0, 0}, {0.85f, -360}}},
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

}  // namespace

Opening::Opening(Node& node, TutorialManager& tutorial)
    : Component(node),
      homun(node.add_child("homun")),
      temp_dazevez_obj(node.add_child("temp_dazevez_obj")),
      tutorial_(tutorial),
      hull_(homun.add_child("hull")),
      exhaust_(add_effect(hull_, {-2.1f, -0.1f},
                          {.sprite = "fx_glow", .count = 26, .loop = true, .speed = {4, 7}, .angle = {174, 186}, .size = 1.1f,
                           .color = Color::rgb(0x00ffea)})),
      smoke_(add_effect(homun, {-1.2f, 0.3f},
                        {.sprite = "fx_smoke", .count = 16, .loop = true, .life = {1.2f, 1.9f}, .speed = {1, 2.2f},
                         .angle = {95, 125}, .size = 0.5f, .end_size = 1.7f, .color = Color::rgb(0x55505e, 0.8f), .spin = 60,
                         .additive = false})),
      crater_(node.add_child("crater")) {
  homun.sorting = temp_dazevez_obj.sorting = Depth::kActors;
  add_sprite(homun, "shadow", {0, 0}, 2.4f).node().sorting = Depth::kGroundEffects;
  hull_.set_scale(0.72f);
  add_rig(hull_, scene().art().sprite("story_ship"));
  hull_.add<Animator>(ship_motions());

  Node& figure = temp_dazevez_obj.add_child("figure");
  figure.set_position(kRobotOffset);
  add_rig(figure, scene().art().sprite("robot_0"));
  figure.add<Animator>(figure_motions());

  crater_.set_position(kWreck + Vec2{0.2f, -0.6f});
  crater_.set_scale(0.72f);
  add_sprite(crater_, "story_crater").node().sorting = Depth::kGroundEffects;
  crater_.sorting = Depth::kEffects;
  add_effect(crater_, {0, 0},
             {.sprite = "fx_smoke", .count = 26, .life = {0.7f, 1.3f}, .speed = {4, 11}, .drag = 3, .size = 1, .end_size = 2.2f,
              .color = Color::rgb(0xd9a06b), .spin = 90, .additive = false});
  add_effect(crater_, {0, 0},
             {.sprite = "fx_spark", .count = 30, .life = {0.4f, 0.9f}, .speed = {6, 15}, .angle = {10, 170},
              .gravity = {0, -22}, .color = Color::rgb(0xffbb28)});
}

Routine Opening::play() {
  co_await fly();
  co_await crash();
  co_await climb_out();
}

Routine Opening::fly() {
  for (Node* later : {&temp_dazevez_obj, &smoke_, &crater_}) later->hide();
  exhaust_.show();
  hull_.find("pilot")->show();
  hull_.set_rotation(0);
  homun.find("shadow")->set_position({0, -kAltitude});
  homun.set_position(kFlightStart);
  scene().tweens().move_to(homun, kStall, {.time = 3.8f, .ease = Ease::linear});

  Animator& ship = *hull_.get<Animator>();
  co_await seconds(0.7f);
  ship.play("eat");
  tutorial_.eat_start();
  co_await seconds(1.8f);
  tutorial_.eat_end();
  ship.play("shudder");
  exhaust_.hide();
  smoke_.show();
  tutorial_.tut0_camera_zoom_out();
  co_await seconds(1.3f);
  tutorial_.fly_end();
}

Routine Opening::crash() {
  constexpr float kFall = 1.3f;
  Tweens& tweens = scene().tweens();
  tutorial_.rocket_falling_sound();
  tweens.move_to(homun, kWreck, {.time = kFall, .ease = Ease::in_cubic});
  tweens.move_local(*homun.find("shadow"), {0, -0.6f}, {.time = kFall, .ease = Ease::in_cubic});
  tweens.value(hull_, 0, -20, [this](float angle) { hull_.set_rotation(angle); }, {.time = kFall, .ease = Ease::in_out_sine});
  co_await seconds(kFall);

  hull_.get<Animator>()->play("wrecked");
  crater_.show();
  temp_dazevez_obj.set_position(kWreck - kRobotOffset);
  tutorial_.rocket_impact_sound();
  tutorial_.tut0_camera_zoom_out2();
  co_await seconds(1.1f);
}

Routine Opening::climb_out() {
  hull_.get<Animator>()->play("open");
  tutorial_.door_open();
  co_await seconds(0.5f);
  hull_.find("pilot")->hide();
  temp_dazevez_obj.show();
  scene().tweens().move_to(temp_dazevez_obj, kFirstStand, {.time = 0.7f, .ease = Ease::linear});
  co_await seconds(1.7f);
  tutorial_.tut0_swipe_player1();
  co_await seconds(0.6f);
  tutorial_.tut0_end();
}

}  // namespace dz
