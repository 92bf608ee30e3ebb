/*
 * Holds the recipes from which shots, mines and fields are built. `shot_template` maps a kind to a
 * `Template`, a function that fits out an empty node with its sprite, bodies and behaviour.
 * Nothing is built until that function is called on a node, and it can be called for many nodes.
 * The recipes keep a reference to the `PlayManager`, so that must outlive them, while looks and
 * numbers are stored by value. Aim, damage record and lifetime are not set here but when the shot
 * is fired.
 */
#include "battle/actors/shot_templates.h"

#include "battle/actors/areas.h"
#include "battle/actors/bullet.h"
#include "battle/actors/flourishes.h"
#include "battle/actors/rides_robot.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "engine/motion/animator.h"
#include "engine/render/lines.h"

namespace dz {
namespace {

using namespace CHIPSET_ID;

constexpr float kMineSenseRadius = 2.6f;
constexpr float kFieldRadius = 2.5f;

// The looks in `shot_template` are filled in by position, so the order of these fields matters:
// `{"shot_gun", 1, 0.25f, Glow::kCyan, 0.22f}` is scale 1, radius 0.25 and a cyan trail 0.22 wide
// that keeps the default 0.1 seconds.
struct ShotLook {
  std::string_view sprite;
  float scale;
  float radius;
  /// A width of 0 leaves no trail.
  Color trail;
  float trail_width = 0;
  float trail_seconds = 0.1f;
};

// Shared by the straight and the guided shots. It returns the body because `GuidedBullet` needs
// it.
Body& build_flier(Node& node, const ShotLook& look) {
  node.sorting = Depth::kShots;
  if (look.trail_width > 0) node.add<Trail>(look.trail.with_alpha(0.55f), look.trail_width, look.trail_seconds);
  add_sprite(node, look.sprite, {0, 0}, look.scale);
  return node.add<Body>(BodyDef{.layer = Layer::kShot, .motion = Motion::dynamic, .radius = look.radius});
}

Template straight(PlayManager& play, ShotLook look) {
  // Captures the look by copy, since the parameter is gone by the time the function runs. The
  // copied sprite name is only a view, so it must point to text that lasts, such as a literal.
  return [&play, look](Node& node) {
    node.add<Bullet>(play);
    build_flier(node, look);
  };
}

Template guided(PlayManager& play, ShotLook look, float turn_speed) {
  // The body is an argument of `GuidedBullet`, so `build_flier` finishes before that component is
  // made. In `straight` the bullet comes first.
  return [&play, look, turn_speed](Node& node) { node.add<GuidedBullet>(play, build_flier(node, look), turn_speed); };
}

Template boomerang(PlayManager& play) {
  return [&play](Node& node) {
    node.sorting = Depth::kShots;
    node.add<BoomerangBullet>(play);
    node.add<Body>(BodyDef{.layer = Layer::kShot, .radius = 0.75f});
    node.add<Trail>(Glow::kCyan.with_alpha(0.35f), 0.8f, 0.22f);
    add_whirling(node, "shot_boomerang", 1.2f, {.spin = 1100});
  };
}

// Built on the first call and then shared by all mines, so it must hold nothing that belongs to
// one mine. A mine lands, waits, and changes between waiting and chasing by `move_flag`. The way
// back to `wait` is limited to `chase`, so that a flag of 0 does not cut the landing short.
const AnimatorController& mine_controller() {
  static const AnimatorController controller{
      .states = {{.name = "land",
                  .length = 0.3f,
                  .next = "wait",
                  .tracks = {{"", Track::y, {{0, 0.6f}, {0.6f, 0}}},
                             {"", Track::scale, {{0, 0.4f}, {0.6f, 1.2f}, {1, 1}}}}},
                 {.name = "wait",
                  .length = 1.2f,
                  .loop = true,
                  .tracks = {{"", Track::scale, {{0, 1}, {0.1f, 1.1f}, {0.3f, 1}}}}},
                 {.name = "chase",
                  .length = 0.2f,
                  .loop = true,
                  .tracks = {{"", Track::y, {{0, 0.05f}, {0.5f, 0.25f}, {1, 0.05f}}},
                             {"", Track::rotation, {{0, -12}, {0.5f, 12}, {1, -12}}}}}},
      .transitions = {{.to = "chase", .parameter = "move_flag"},
                      {.from = {"chase"}, .to = "wait", .parameter = "move_flag", .equals = 0}}};
  return controller;
}

Template mine(PlayManager& play, std::string_view sprite, float scale = 0.9f) {
  return [&play, sprite, scale](Node& node) {
    node.sorting = Depth::kPickups;
    // The animator goes on the sprite's node, and `Mine` receives it on construction, so the
    // sprite has to be made first.
    node.add<Mine>(play, add_sprite(node, sprite, {0, 0}, scale).node().add<Animator>(mine_controller()));
    // It senses monsters from afar, but only its casing meets a wall.
    node.add<Body>(BodyDef{.layer = Layer::kArea, .radius = kMineSenseRadius});
    // The casing's radius of 0.1 is far below the 2.6 of the sensing body, so a mine can lie close
    // to a wall and still notice monsters across a wide area.
    node.add<Body>(BodyDef{.layer = Layer::kShot, .radius = 0.1f});
  };
}

Template plasma_field(PlayManager& play) {
  return [&play](Node& node) {
    node.sorting = Depth::kGroundEffects;
    // Body and picture both take `kFieldRadius`, so they stay the same size when it changes.
    node.add<BulletCircle>(play, BodyDef{.radius = kFieldRadius}, PLASMA_FIELD).pulse = 1;
    // This field goes along with the robot. The electric one has no such component.
    node.add<RidesRobot>(play);
    add_lasting_field(node, "field_plasma", kFieldRadius, {.spin = 70, .throb = 0.025f, .entrance = 0.25f});
  };
}

Template electric_field(PlayManager& play) {
  return [&play](Node& node) {
    node.sorting = Depth::kGroundEffects;
    // The pulse is a sixth of the plasma field's.
    node.add<BulletCircle>(play, BodyDef{.radius = kFieldRadius}).pulse = 1.f / 6;
    add_lasting_field(node, "field_electric", kFieldRadius, {.spin = 25, .throb = 0.015f, .rate = 6, .entrance = 0.2f});
    node.add<Particles>(ParticleStyle{.sprite = "fx_star",
                                      .count = 9,
                                      .loop = true,
                                      .life = {0.1f, 0.2f},
                                      .speed = {0, 0},
                                      .spread = {1.7f, 1.7f},
                                      .size = 0.7f,
                                      .color = Glow::kIce});
  };
}

}  // namespace

// Chipset ids and the `ShotKind` values share this one switch, so they must not overlap; two equal
// labels would not compile. Kinds may share a sprite and differ in size, as the sniper rifle at
// scale 1.1 and the sniper drone at 0.7 do.
Template shot_template(int kind, PlayManager& play) {
  switch (kind) {
    case DEFUALT_GUN:
      return straight(play, {"shot_gun", 1, 0.25f, Glow::kCyan, 0.22f});
    case RIFLE_GUN:
      return straight(play, {"shot_rifle", 1.1f, 0.2f});
    case MULTISHOT_GUN:
      return straight(play, {"shot_multishot", 1.1f, 0.27f, Glow::kGreen, 0.16f});
    case SHOT_GUN:
      return straight(play, {"shot_shotgun", 1.3f, 0.8f});
    case SNIPER_RIFLE:
      return straight(play, {"shot_sniper", 1.1f, 0.3f});
    case TURRET_GUN:
      return straight(play, {"shot_turret", 1.1f, 0.22f});
    case TURRET_ICE:
      return straight(play, {"shot_ice", 0.9f, 0.25f, Glow::kIce, 0.2f});
    case ShotKind::kDrone:
      return straight(play, {"shot_drone", 1.1f, 0.22f});
    case ShotKind::kInterceptor:
      return straight(play, {"shot_interceptor", 1, 0.25f});
    case ShotKind::kDroneSniper:
      return straight(play, {"shot_sniper", 0.7f, 0.25f});
    case ROCKET_PUNCH:
      // The last number is the turn speed: the three punches have 420, the turret's rocket 260, so
      // the rocket turns more slowly.
      return guided(play, {"shot_rocket_punch", 0.85f, 0.35f, Glow::kGold, 0.3f, 0.28f}, 420);
    case ICE_PUNCH:
      return guided(play, {"shot_ice_punch", 0.85f, 0.35f, Glow::kIce, 0.36f, 0.28f}, 420);
    case DRILL_PUNCH:
      return guided(play, {"shot_drill", 0.9f, 0.38f, Glow::kCyan, 0.22f, 0.35f}, 420);
    case TURRET_ROCKET:
      return guided(play, {"shot_rocket", 0.9f, 0.28f, Glow::kBlue, 0.2f, 0.45f}, 260);
    case BOOMERANG:
      return boomerang(play);
    case POISON_GAS_MINE:
      return mine(play, "mine_gas");
    case HIGHTECH_MINE:
      return mine(play, "mine_hightech");
    case BLACK_HOLE_MINE:
      return mine(play, "mine_black_hole");
    case BOMBARD_MINE:
      return mine(play, "mine_bombard", 1.2f);
    case PLASMA_FIELD:
      return plasma_field(play);
    case ELECTRIC_FIELD:
      return electric_field(play);
    default:
      // A kind without a recipe gets an empty template, which the caller must expect.
      return {};
  }
}

}  // namespace dz
