/*
 * Lands a ship beside the robot and takes it away when the robot touches it. `launch_rocket`
 * places the node and restarts it, and a coroutine waits out the landing before the body can be
 * touched and the guide appears. The touch hides the node, and that in turn hides the guide.
 */
#include "battle/flow/rocket.h"

#include "battle/layers.h"
#include "engine/motion/animator.h"
#include "engine/physics/body.h"
#include "engine/render/particles.h"
#include "engine/render/sprites.h"
#include "presentation/palette.h"

namespace dz {
namespace {

// Both the animation and the wait in the coroutine use it, so the ship can be entered just as it
// touches down.
constexpr float kLandingTime = 1;

const AnimatorController& landing() {
  static const AnimatorController controller{
      .states = {{.name = "land",
                  .length = kLandingTime,
                  .tracks = {{"ship", Track::y, {{0, 14}, {1, 0}}}, {"exhaust", Track::alpha, {{0.8f, 1}, {1, 0}}}}}}};
  return controller;
}

}  // namespace

Rocket::Rocket(Node& node, Node& guide) : Component(node), go_rocket_guide_obj(guide) {
  node.sorting = Depth::kActors;
  Node& ship = node.add_child("ship");
  ship.set_position({-0.7f, 0.9f});
  Node& exhaust = ship.add_child("exhaust");
  exhaust.set_position({0, -1.2f});
  exhaust.add<Particles>(ParticleStyle{
      .sprite = "fx_glow", .count = 14, .loop = true, .speed = {3, 6}, .angle = {255, 285}, .color = skin::kGold});
  add_sprite(ship, "pickup_rocket");
  node.add<Animator>(landing());
  node.add<Body>(BodyDef{.layer = Layer::kPickup, .radius = 0.3f, .offset = {-0.7f, 0}}).set_colliding(false);
}

void Rocket::launch_rocket(Vec2 robot) {
  node().set_world_position(robot + Vec2{-1, 0});
  // An earlier landing left it on, and the robot could then enter a ship that is still in the air.
  node().get<Body>()->set_colliding(false);
  node().restart();
  run(show_go_rocket_guide_obj());
}

Routine Rocket::show_go_rocket_guide_obj() {
  co_await seconds(kLandingTime);
  node().get<Body>()->set_colliding(true);
  if (go_rocket_guide_obj) go_rocket_guide_obj->show();
}

void Rocket::on_trigger_enter(Body& other) {
  if (other.tag() == Tag::kRobot) arrived_rocket();
}

void Rocket::on_disable() {
  if (go_rocket_guide_obj) go_rocket_guide_obj->hide();
}

}  // namespace dz
