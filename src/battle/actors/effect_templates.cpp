/*
 * Builds the templates that dress a node as a muzzle flash, an impact, an air strike, lightning or
 * a heal, and the dust of a step. `muzzle_template` and `impact_template` pick a look by kind, and
 * the small builders above them combine flashes and particles with a `BulletSplash` or
 * `BulletCircle` where an area is hit. Most looks pass through `effect`, which sets depth and
 * lifetime; the cloud, the air strike and the dust set their own. Templates that capture `play`
 * hold it by reference, so it must outlive them.
 */
#include "battle/actors/effect_templates.h"

#include "battle/actors/areas.h"
#include "battle/actors/bullet.h"
#include "battle/actors/flourishes.h"
#include "battle/actors/rides_robot.h"
#include "battle/actors/shot_templates.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "engine/motion/animator.h"
#include "presentation/behaviours/timers.h"
#include "presentation/sound_manager.h"

namespace dz {
namespace {

using namespace CHIPSET_ID;

/// Marks the ground, drops a bomb on the mark, and shows the blast.
class AirStrike : public Component {
 public:
  // Public, since `air_strike_template` derives the length of its falling animation from it.
  static constexpr float kFallSeconds = 0.55f;

  AirStrike(Node& node, SoundManager& sound, Node& blast, Node& warning)
      : Component(node), sound_(sound), blast_(blast), warning_(warning) {}
  // Runs the whole sequence each time the node is shown, so a reused node starts over.
  void on_enable() override { run(fall()); }

 private:
  Routine fall() {
    // The previous run ended with the blast still shown inside the hidden node, so it has to be
    // put away first.
    blast_.hide();
    warning_.show();
    sound_.PlayFx(scene().looks().integer(0, 2) == 0 ? Clip::orbital_bomb_falling_00 : Clip::orbital_bomb_falling_01);
    co_await seconds(kFallSeconds);
    warning_.hide();
    // The blast node carries the `BulletCircle`, so it stays hidden until the bomb has come down.
    blast_.show();
    sound_.PlayFx(Clip::orbital_bomb_explosion);
    co_await seconds(kExplosionSeconds);
    // Ends the strike after 0.55 + 0.5 = 1.05 s. This node has no `CoolTimeHide`, so without this
    // line it would stay out.
    node().hide();
  }

  SoundManager& sound_;
  Node& blast_;
  Node& warning_;
};

/// An effect that `build` draws, and that gives itself back after some seconds.
template <class Build>
Template effect(float seconds, Build build) {
  // Captures by value, since the template runs after `effect` has returned.
  return [seconds, build](Node& node) {
    node.sorting = Depth::kEffects;
    // Runs after the default depth is set, so `build` can choose another, as the heal effect does.
    build(node);
    node.add<CoolTimeHide>(seconds);
  };
}

Template muzzle(Color color, float size) {
  // Both flashes last as long as the node, so neither is cut short. The second is offset along the
  // node's own x axis by a quarter of the size, which puts it ahead of the muzzle.
  return effect(0.08f, [=](Node& node) {
    node.add<Flash>(FlashStyle{"fx_glow", color, 0.6f * size, 0.4f * size, 0.08f});
    node.add<Flash>(
        FlashStyle{"fx_muzzle", mix(color, kWhite, 0.6f), size, 0.7f * size, 0.08f, true, {0.25f * size, 0}});
  });
}

Template sparks(Color color, float size = 1) {
  // 0.24 s is the longest life of a spark in `add_sparks`; a shorter time would cut the spray off.
  return effect(0.24f, [=](Node& node) { add_sparks(node, color, size); });
}

Template slash(Color color) {
  return effect(0.24f, [=](Node& node) {
    node.add<Flash>(FlashStyle{"fx_slash", color, 0.45f, 0.85f, 0.18f, true, {-0.3f, 0}});
    add_sparks(node, color, 0.8f);
  });
}

Template blast(float radius, Color ring, bool lingers = false) {
  return effect(kExplosionSeconds, [=](Node& node) {
    // The splash and the explosion share one radius, so the picture matches the area; change them
    // together.
    node.add<BulletSplash>(radius, lingers);
    add_explosion(node, radius, ring);
  });
}

Template frost(float radius) {
  return effect(kExplosionSeconds, [=](Node& node) {
    node.add<BulletSplash>(radius);
    add_frost_burst(node, radius);
  });
}

/// A gas cloud or a black hole. Its `BlackHole` is on its first child.
Template cloud(bool pulls) {
  return [pulls](Node& node) {
    const float radius = pulls ? 2.6f : 2;
    node.sorting = Depth::kGroundEffects;
    // The gas lingers and the black hole does not, the reverse of `pulls`.
    node.add<BulletSplash>(radius, !pulls);
    // Alpha stays at 1 until a tenth is left and then falls: 0.05 left gives 0.5. The callback can
    // hold `node` by reference because it belongs to a component of that node.
    node.add<CoolTimeHide>(1.f, [&node](float left) { node.tint.a = clamp01(left * 10); });
    // Must be added before any other child to keep its place as the first; the fumes therefore go
    // beneath it and not beside it.
    Node& area = node.add_child("area");
    area.add<BlackHole>(radius, pulls);
    if (pulls) {
      add_field(area, "field_black_hole", radius, {.spin = -220, .throb = 0.03f, .rate = 2, .entrance = 0.3f});
      return;
    }
    add_field(area, "field_gas", radius, {.spin = 12, .throb = 0.04f, .rate = 0.7f, .entrance = 0.35f});
    area.add_child("fumes").add<Particles>(ParticleStyle{.sprite = "fx_smoke",
                                                         .count = 7,
                                                         .loop = true,
                                                         .life = {0.9f, 1.4f},
                                                         .speed = {0.3f, 0.7f},
                                                         .angle = {60, 120},
                                                         .spread = {1.3f, 1.1f},
                                                         .size = 0.5f,
                                                         .end_size = 1.1f,
                                                         .color = Glow::kLime.with_alpha(0.3f),
                                                         .spin = 40});
  };
}

/// Its first child shows fire and its second ice.
Template mega_blast(PlayManager& play) {
  return effect(kExplosionSeconds, [&play](Node& node) {
    constexpr float kRadius = 3.4f;
    node.add<BulletCircle>(play, BodyDef{.radius = kRadius});
    // Both looks are built and neither is hidden here, so the choice is left to the code that uses
    // the node. That code can tell them apart by their order, so keep fire before ice.
    add_explosion(node.add_child("fire"), kRadius, Glow::kBlue);
    add_frost_burst(node.add_child("ice"), kRadius);
  });
}

}  // namespace

Template muzzle_template(int kind) {
  switch (kind) {
    case DEFUALT_GUN:
      return muzzle(Glow::kCyan, 0.8f);
    case SHOT_GUN:
      return muzzle(Glow::kCyan, 1.5f);
    case MULTISHOT_GUN:
      return muzzle(Glow::kGreen, 1.1f);
    case SNIPER_RIFLE:
    case ShotKind::kDroneSniper:
      return muzzle(Glow::kViolet, 1.3f);
    case RIFLE_GUN:
    case TURRET_GUN:
    case ShotKind::kInterceptor:
      return muzzle(Glow::kBlue, 0.65f);
    case ROCKET_PUNCH:
    case TURRET_ROCKET:
    case DRILL_PUNCH:
      return muzzle(Glow::kGold, 0.9f);
    case ICE_PUNCH:
    case TURRET_ICE:
      return muzzle(Glow::kIce, 0.8f);
    case ShotKind::kDrone:
      return muzzle(Glow::kLime, 0.55f);
    default:
      return {};
  }
}

// Looks made by `sparks` and `slash` are only seen, while `blast`, `frost`, `cloud` and
// `mega_blast` also put a `BulletSplash` or `BulletCircle` on the node. `play` is needed for the
// mega blast alone.
Template impact_template(int kind, PlayManager& play) {
  switch (kind) {
    case DEFUALT_GUN:
    case DRILL_PUNCH:
      return sparks(Glow::kCyan);
    case SHOT_GUN:
    case LAZER_BAZOOKA:
      return sparks(Glow::kCyan, 1.5f);
    case RIFLE_GUN:
    case TURRET_GUN:
    case ShotKind::kInterceptor:
      return sparks(Glow::kBlue, 0.8f);
    case MULTISHOT_GUN:
      return sparks(Glow::kGreen);
    case SNIPER_RIFLE:
    case ShotKind::kDroneSniper:
      return sparks(Glow::kViolet, 1.7f);
    case PLASMA_FIELD:
      return sparks(Glow::kViolet);
    case ShotKind::kKnife:
    case SPIKY_DISK:
      return slash(Glow::kIce);
    case BOOMERANG:
      return slash(Glow::kCyan);
    case MD_DISK:
      return slash(Glow::kViolet);
    case ROCKET_PUNCH:
      return blast(1.5f, Glow::kGold);
    case TURRET_ROCKET:
      return blast(1.3f, Glow::kBlue);
    case HIGHTECH_MINE:
      return blast(2, Glow::kCyan, true);
    case TURRET_DECOY:
      return blast(2.4f, Glow::kPink);
    case ICE_PUNCH:
      return frost(1.6f);
    case TURRET_ICE:
      return frost(1.1f);
    case POISON_GAS_MINE:
    case BLACK_HOLE_MINE:
      // The comparison supplies `pulls`: true for the black hole, false for the gas.
      return cloud(kind == BLACK_HOLE_MINE);
    case BOMBARD_MINE:
      return mega_blast(play);
    default:
      return {};
  }
}

Template air_strike_template(PlayManager& play) {
  // Static, so that one controller serves every strike and the lambda below can use it without a
  // capture. The full run lasts 1.1 s from 9 to -8.5, whose midpoint is 0.25: the bomb is just
  // above the mark when `AirStrike` hides the warning at 0.55 s. The mark shrinks to its normal
  // scale in the first 0.275 s.
  static const AnimatorController falling{
      .states = {{.name = "fall",
                  .length = AirStrike::kFallSeconds * 2,  // Only its first half is seen, in which it speeds up.
                  .tracks = {{"bomb_falling", Track::y, {{0, 9}, {1, -8.5f}}},
                             {"bomb_falling", Track::alpha, {{0, 0}, {0.15f, 1}}},
                             {"target_mark", Track::scale, {{0, 1.6f}, {0.25f, 1}}},
                             {"target_mark", Track::spin, {{0, 0}, {1, 180}}}}}}};
  return [&play](Node& node) {
    constexpr float kRadius = 2;
    node.sorting = Depth::kEffects;
    Node& blast = node.add_child("blast");
    blast.add<BulletCircle>(play, BodyDef{.radius = kRadius});
    add_explosion(blast, kRadius, Glow::kCyan);
    Node& warning = node.add_child("warning");
    add_sprite(warning, "target_mark", {0, 0}, 1.2f).node().sorting = Depth::kGroundEffects;
    add_sprite(warning, "bomb_falling");
    warning.add<Animator>(falling);
    // Comes last, as it takes both children by reference.
    node.add<AirStrike>(play.game.sound, blast, warning);
  };
}

Template lightning_template(PlayManager& play) {
  return effect(0.4f, [&play](Node& node) {
    node.add<BulletCircle>(play, BodyDef{.radius = 1});
    // Ends at a scale of 0.5, which brings a field picture drawn at radius 2 to 1 unit, the radius
    // of the `BulletCircle`.
    node.add<Flash>(FlashStyle{"field_electric", kWhite, 0.3f, 0.5f, 0.4f});
    node.add<Flash>(FlashStyle{"lightning_bolt", kWhite, 0.55f, 0.55f, 0.35f, false});
    add_sparks(node, Glow::kIce, 1.3f);
  });
}

Template heal_effect_template(PlayManager& play) {
  return effect(0.8f, [&play](Node& node) {
    // Replaces the depth that `effect` has set just before.
    node.sorting = Depth::kBars;
    node.add<RidesRobot>(play);
    node.add<Flash>(FlashStyle{"fx_ring", Glow::kGreen, 0.4f, 1.3f, 0.4f});
    // Equal angles of 90 send the signs straight up, and their longest life of 0.8 s matches the
    // time of the effect.
    node.add<Particles>(ParticleStyle{.sprite = "fx_plus",
                                      .count = 7,
                                      .life = {0.5f, 0.8f},
                                      .speed = {1, 2.2f},
                                      .angle = {90, 90},
                                      .spread = {0.7f, 0.6f},
                                      .size = 0.4f,
                                      .color = Glow::kGreen});
  });
}

// Works on the node directly instead of returning a template. The node lasts 0.45 s, as long as
// the longest-lived puff.
void build_step_dust(Node& node) {
  node.sorting = Depth::kGroundEffects;
  node.add<CoolTimeHide>(0.45f);
  node.add<Particles>(ParticleStyle{.sprite = "fx_smoke",
                                    .count = 3,
                                    .life = {0.3f, 0.45f},
                                    .speed = {0.4f, 1},
                                    .angle = {10, 170},
                                    .spread = {0.15f, 0.03f},
                                    .size = 0.22f,
                                    .end_size = 0.5f,
                                    .color = Color::rgb(0xd9dcec, 0.35f),
                                    .spin = 80,
                                    .additive = false});
}

}  // namespace dz
