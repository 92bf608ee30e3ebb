/*
 * Keeps a pet beside the robot and picks its animation from what happens to it. The constructor
 * builds the picture, but update does nothing until init_pet has given it a robot and marked it
 * alive. From then on update compares the pet's place with its spot by the robot, which decides
 * between sitting and trotting, and follow_robot moves it. After destroy_me the alive flag stops
 * update, so the node is no longer moved from here.
 */
#include "battle/actors/pet1.h"

#include "battle/actors/drone1.h"
#include "battle/actors/player1.h"
#include "battle/actors/robot_looks.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "engine/motion/animator.h"
#include "engine/render/sprites.h"

namespace dz {
namespace {

constexpr Vec2 kPlace{-1.3f, -0.45f};

// One controller is built on the first call and shared by the pets. Where trotting lifts the whole
// figure by 0.1, the shadow track goes down by 0.1, so the shadow stays on the ground. The
// parameter alive must default to 1, because a value of 0 is what leads to "spent".
const AnimatorController& pet_controller() {
  static const AnimatorController controller{
      .states = {{.name = "sit",
                  .length = 1.4f,
                  .loop = true,
                  .tracks = {{"body", Track::scale_y, {{0, 1}, {0.5f, 1.05f}, {1, 1}}},
                             {"head", Track::rotation, {{0, -4}, {0.5f, 6}, {1, -4}}}}},
                 {.name = "trot",
                  .length = 0.32f,
                  .loop = true,
                  .tracks = {{"", Track::y, {{0, 0}, {0.5f, 0.1f}, {1, 0}}},
                             {"shadow", Track::y, {{0, 0}, {0.5f, -0.1f}, {1, 0}}},
                             {"leg_a", Track::x, {{0, -0.06f}, {0.5f, 0.06f}, {1, -0.06f}}},
                             {"leg_b", Track::x, {{0, 0.06f}, {0.5f, -0.06f}, {1, 0.06f}}},
                             {"body", Track::rotation, {{0, -4}, {0.5f, 4}, {1, -4}}}}},
                 {.name = "leap",
                  .length = 0.4f,
                  .next = "sit",
                  .tracks = {{"", Track::y, {{0, 0}, {0.45f, 0.55f}, {1, 0}}},
                             {"", Track::scale, {{0, 1}, {0.45f, 1.3f}, {1, 1}}}}},
                 {.name = "spent",
                  .length = 0.6f,
                  .tracks = {{"", Track::rotation, {{0, 0}, {1, 180}}},
                             {"", Track::y, {{0, 0}, {0.4f, 0.6f}, {1, 0}}},
                             {"", Track::alpha, {{0, 1}, {1, 0.6f}}},
                             {"shadow", Track::alpha, {{0, 0}}}}}},
      .transitions = {{.to = "spent", .parameter = "alive", .equals = 0},
                      {.from = {"sit", "trot"}, .to = "leap", .trigger = "atk"},
                      {.from = {"sit"}, .to = "trot", .parameter = "move"},
                      {.from = {"trot"}, .to = "sit", .parameter = "move", .equals = 0}},
      .defaults = {{"alive", 1}},
      .ambient = {.length = 0.45f,
                  .tracks = {{"tail", Track::rotation, {{0, -12}, {0.5f, 12}, {1, -12}}},
                             {"wing_a", Track::rotation, {{0, 20}, {0.5f, -20}, {1, 20}}},
                             {"wing_b", Track::rotation, {{0, -20}, {0.5f, 20}, {1, -20}}}}}};
  return controller;
}

}  // namespace

// The animator sits on the child figure, not on the pet's own node, so hops and turns leave the
// position that update measures untouched. figure_ must stay declared before my_anim, which is
// built from it.
Pet1::Pet1(Node& node, PlayManager& play, int id)
    : Component(node), _pM(play), figure_(node.add_child("figure")), my_anim(figure_.add<Animator>(pet_controller())) {
  node.sorting = Depth::kActors;
  add_rig(figure_, play.game.sprite("pet_", id));
}

void Pet1::init_pet(Player1& m_p1) {
  player1 = m_p1;
  alive = true;
  node().set_position(m_p1.position() + kPlace);
}

void Pet1::destroy_me() {
  alive = false;
  my_anim.set_bool("alive", false);
}

void Pet1::show_attack() { my_anim.set_trigger("atk"); }

void Pet1::update(float dt) {
  if (!_pM.running() || !alive || !player1) return;
  // A gap of 0.1 to its spot counts as arrived and lets it sit, while 0.2 makes it trot.
  my_anim.set_bool("move", distance(node().position(), player1->position() + player1->looks().facing(kPlace)) >= 0.14f);
  follow_robot(node(), figure_, *player1, kPlace, 0.3f, dt);
}

}  // namespace dz
