/*
 * Builds the pictures of enemy attacks, states and deaths out of sprites, particles and small
 * looping or one-shot animations. Shared helpers make the rings, sparks and smoke and stretch a
 * one-second controller to the time wanted. The splat, the heal sparkle, the death burst and the
 * puff hide themselves when their time is up; the other effects leave their end to whoever builds
 * them.
 */
#include "battle/enemies/enemy_effects.h"

#include "battle/enemies/telegraphs.h"
#include "battle/layers.h"
#include "engine/motion/animator.h"
#include "engine/render/particles.h"
#include "engine/render/sprites.h"
#include "presentation/behaviours/timers.h"
#include "presentation/palette.h"

namespace dz {
namespace {

constexpr Color kEmber = Color::rgb(0xffb347);
constexpr Color kDust = Color::rgb(0xd9c7b0, 0.75f);

/// Controllers of one state, which lasts a second unless the animator's speed says otherwise.
AnimatorController once(std::vector<Track> tracks) {
  // Without a loop or a next state, the tracks run through one time and stay at their last key.
  return {.states = {{.name = "play", .tracks = std::move(tracks)}}};
}
AnimatorController forever(std::vector<Track> tracks) {
  // The first and last key of a looping track should show the same picture, or it jumps at each
  // round.
  return {.states = {{.name = "play", .loop = true, .tracks = std::move(tracks)}}};
}

SpriteRenderer& add_animated(Node& parent, std::string_view sprite, float scale, const AnimatorController& controller,
                             float seconds) {
  SpriteRenderer& picture = add_sprite(parent, sprite, {0, 0}, scale);
  // A controller lasts one second at speed 1, so a time of 0.25 plays it at speed 4. The seconds
  // must not be 0.
  picture.node().add<Animator>(controller).speed = 1 / seconds;
  return picture;
}

/// A ring that runs out to `radius` and fades.
void add_ripple(Node& parent, float radius, Color color, float seconds) {
  // Most of the growth is over before half the time, and the ring passes its radius slightly while
  // it fades. Key times are shares of the whole: with 0.45 seconds the fading starts at 0.3, about
  // 0.14 seconds in.
  static const AnimatorController kRipple =
      once({{"", Track::scale, {{0, 0.45f}, {0.45f, 0.95f}, {1, 1.08f}}}, {"", Track::alpha, {{0.3f, 1}, {1, 0}}}});
  add_animated(parent, "fx_ring", radius, kRipple, seconds).color = color;
}

void add_sparks(Node& parent, float radius, Color color, int count) {
  parent.add<Particles>(ParticleStyle{.sprite = "fx_spark",
                                      .count = count,
                                      .life = {0.22f, 0.42f},
                                      .speed = {radius * 4, radius * 8},
                                      .drag = 5,
                                      .size = 0.6f,
                                      .color = color});
}

void add_smoke(Node& parent, float radius, Color color, int count) {
  parent.add<Particles>(ParticleStyle{.sprite = "fx_smoke",
                                      .count = count,
                                      .life = {0.3f, 0.5f},
                                      .speed = {radius * 2.5f, radius * 5},
                                      .gravity = {0, 2},
                                      .drag = 5,
                                      .size = 0.55f + radius * 0.3f,
                                      .end_size = 0.3f,
                                      .color = color,
                                      .spin = 120,
                                      .additive = false});
}

const AnimatorController& flare() {
  static const AnimatorController kFlare =
      once({{"", Track::scale, {{0, 0.55f}, {0.2f, 1}, {1, 1.06f}}}, {"", Track::alpha, {{0.3f, 1}, {1, 0}}}});
  return kFlare;
}

const AnimatorController& turning() {
  // A full turn ends where it began, so the loop has no visible seam.
  static const AnimatorController kTurning = forever({{"", Track::spin, {{0, 0}, {1, 360}}}});
  return kTurning;
}

const AnimatorController& breathing() {
  static const AnimatorController kBreathing = forever({{"", Track::scale, {{0, 0.95f}, {0.5f, 1.08f}, {1, 0.95f}}}});
  return kBreathing;
}

}  // namespace

void build_explosion(Node& node, float radius) {
  node.sorting = Depth::kEffects;
  add_smoke(node, radius, Color::rgb(0x4a3a44, 0.8f), 8);
  // The blast, whirl, aura, shield and puddle pictures go through field_scale to match a radius,
  // whereas the rings take the radius as their scale.
  add_animated(node, "enemy_blast", field_scale(radius), flare(), 0.35f);
  add_sparks(node.add_child("sparks"), radius, kEmber, 12);
}

void build_quake(Node& node, float radius) {
  node.sorting = Depth::kTelegraphs;
  add_smoke(node, radius * 1.15f, kDust, 14);
  // Two rings of different size and pace, the inner one gone 0.1 seconds sooner, so the shock
  // seems to roll outward.
  add_ripple(node, radius, skin::kDanger, 0.45f);
  add_ripple(node, radius * 0.78f, kEmber, 0.35f);
}

void build_lightning(Node& node, float radius) {
  static const AnimatorController kBolt = once({{"", Track::scale_x, {{0, 1.2f}, {1, 0.3f}}},
                                                {"", Track::alpha, {{0.2f, 1}, {0.35f, 0.5f}, {0.5f, 1}, {1, 0}}}});
  node.sorting = Depth::kEnemyShots;
  add_animated(node, "enemy_blast", field_scale(radius), flare(), 0.25f);
  // The number in the name is the value of EnemyBullet::kLightning, so the bolt looks like the
  // bullet that called it. If the enum is renumbered, this name must follow.
  Node& bolt = add_animated(node, "ebullet_10", 1, kBolt, 0.35f).node();
  bolt.set_scale({1.6f, 3.2f});
  // Lifts the tall bolt so that it comes down on the node instead of being centred on it.
  bolt.set_position({0.2f, 2.1f});
  add_sparks(node.add_child("sparks"), radius, Color::rgb(0xffe866), 10);
}

void build_ray(Node& node, Vec2 size, float seconds) {
  static const AnimatorController kRay = once(
      {{"", Track::scale_y, {{0, 0.3f}, {0.1f, 1.15f}, {0.3f, 0.9f}, {0.5f, 1.1f}, {0.7f, 0.9f}, {0.85f, 1}, {1, 0}}}});
  constexpr Vec2 kPictureSize{8, 1};
  node.sorting = Depth::kEnemyShots;
  // The picture is 8 by 1 units, so a ray of 4 by 0.5 is scaled by a half both ways.
  add_animated(node, "enemy_beam", 1, kRay, seconds).node().set_scale(size / kPictureSize);
  // The glare sits at the node, where the ray's picture is centred too, and pulses every 0.12
  // seconds. It loops, so it does not end with the ray by itself.
  SpriteRenderer& glare = add_animated(node, "fx_glow", size.y * 1.1f, breathing(), 0.12f);
  glare.color = kEmber;
  glare.additive = true;
}

void build_whirl(Node& node, float radius) {
  node.sorting = Depth::kTelegraphs;
  // One turn takes 1.3 seconds here and 9 in the aura, which sets a pull apart from a calm field
  // though both share the controller.
  add_animated(node, "enemy_vacuum", field_scale(radius), turning(), 1.3f).color.a = 0.8f;
}

void build_aura(Node& node, float radius) {
  node.sorting = Depth::kTelegraphs;
  add_animated(node, "enemy_aura", field_scale(radius), turning(), 9).color.a = 0.85f;
}

void build_shield(Node& node, float radius) {
  node.sorting = Depth::kEffects;
  add_animated(node, "enemy_shield", field_scale(radius), breathing(), 0.7f);
}

void build_puddle(Node& node, float radius, float seconds) {
  // Spreads, holds and dries up in shares of its time. With 3.5 seconds it is full after about
  // 0.18 and starts to shrink and fade at 3.22.
  static const AnimatorController kPuddle = once({{"", Track::scale, {{0, 0.4f}, {0.05f, 1}, {0.92f, 1}, {1, 0.75f}}},
                                                  {"", Track::alpha, {{0.92f, 0.85f}, {1, 0.1f}}}});
  node.sorting = Depth::kTelegraphs;
  add_animated(node, "enemy_puddle", field_scale(radius), kPuddle, seconds);
}

// Pulses until its node is hidden or removed. The name carries the value of EnemyBullet::kMine and
// must follow the enum as well.
void build_ticking_mine(Node& node) { add_animated(node, "ebullet_13", 1, breathing(), 0.3f); }

void build_snore(Node& node) {
  node.sorting = Depth::kEffects;
  // Rings that grow as they drift up and to the right, over and over until the node goes.
  node.add<Particles>(ParticleStyle{.sprite = "fx_ring",
                                    .count = 3,
                                    .loop = true,
                                    .life = {1.8f, 1.8f},
                                    .speed = {0.5f, 0.6f},
                                    .angle = {55, 75},
                                    .size = 0.05f,
                                    .end_size = 0.22f,
                                    .color = Color::rgb(0xcfe0ff),
                                    .additive = false});
}

void build_splat(Node& node, Color color) {
  node.sorting = Depth::kEnemyShots;
  // The longest spark lives 0.42 seconds, so the node hides just as the last one dies. A longer
  // life in add_sparks would be cut off here.
  node.add<CoolTimeHide>(0.42f);
  add_sparks(node, 0.7f, color, 7);
  add_ripple(node, 0.55f, color, 0.25f);
}

void build_heal_sparkle(Node& node) {
  node.sorting = Depth::kEffects;
  // Equals the longest life of the particles below; the ripple is done by then.
  node.add<CoolTimeHide>(0.9f);
  node.add<Particles>(ParticleStyle{.sprite = "fx_plus",
                                    .count = 7,
                                    .life = {0.55f, 0.9f},
                                    .speed = {1, 2.2f},
                                    .angle = {90, 90},
                                    .spread = {0.7f, 0.4f},
                                    .size = 0.6f,
                                    .end_size = 0.35f,
                                    .color = skin::kGood,
                                    .additive = false});
  add_ripple(node, 1.1f, skin::kGood, 0.5f);
}

void build_death_burst(Node& node) {
  constexpr Color kPale = Color::rgb(0xfff0c4);
  node.sorting = Depth::kEffects;
  // Matches the shards, which live longest at 0.55 seconds. The dust ends by 0.45 and the ripple
  // by 0.25.
  node.add<CoolTimeHide>(0.55f);
  node.add<Particles>(ParticleStyle{.sprite = "fx_smoke",
                                    .count = 6,
                                    .life = {0.25f, 0.45f},
                                    .speed = {4, 8},
                                    .drag = 5,
                                    .size = 1.7f,
                                    .end_size = 0.4f,
                                    .color = kDust,
                                    .spin = 120,
                                    .additive = false});
  node.add<Particles>(ParticleStyle{.sprite = "fx_shard",
                                    .count = 7,
                                    .life = {0.35f, 0.55f},
                                    .speed = {6, 12},
                                    .angle = {0, 180},
                                    .gravity = {0, -30},
                                    .drag = 2,
                                    .size = 0.9f,
                                    .end_size = 0.4f,
                                    .color = kPale,
                                    .end_color = kEmber,
                                    .spin = 500,
                                    .additive = false});
  add_ripple(node, 1.7f, kPale.with_alpha(0.7f), 0.25f);
}

void build_puff(Node& node) {
  constexpr Color kViolet = skin::kViolet.with_alpha(0.8f);
  node.sorting = Depth::kEffects;
  // The longest life of a puff in add_smoke, so the two have to change together.
  node.add<CoolTimeHide>(0.5f);
  add_smoke(node, 1.4f, kViolet, 8);
  add_ripple(node, 1.7f, kViolet, 0.35f);
}

}  // namespace dz
