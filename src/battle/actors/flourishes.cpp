/*
 * Draws brief flashes and turning fields from the clock instead of stored progress. `Flash` and
 * `Whirl` note the time when their node is shown and work out size, fade or pose from its age at
 * each draw, so showing the node again restarts them. The helper functions stack flashes and
 * particles into sparks, explosions and frost, and scale pictures to a wanted radius by the radius
 * at which they were drawn. None of this hides a node when it is done; that is left to the caller.
 */
#include "battle/actors/flourishes.h"

#include "engine/motion/ease.h"
#include "engine/scene/scene.h"

namespace dz {
namespace {

/// The radii, in world units, at which the pictures were drawn.
constexpr float kFieldRadius = 2;
constexpr float kRingRadius = 0.95f;
constexpr float kFireballRadius = 1.5f;

void add_shock_ring(Node& node, float radius, Color color) {
  // Dividing by the drawn radius makes the ring end at the wanted one: 1.9 / 0.95 gives a scale of
  // 2.
  node.add<Flash>(FlashStyle{"fx_ring", color.with_alpha(0.55f), radius * 0.3f, radius / kRingRadius, 0.3f});
}

}  // namespace

// Looks the sprite up once, so that `draw` needs no search by name.
Flash::Flash(Node& node, const FlashStyle& style)
    : Drawable(node), style_(style), sprite_(node.scene().art().sprite(style.sprite)) {}

void Flash::on_enable() { shown_at_ = scene().time().now; }

void Flash::draw(Canvas& canvas, const DrawState& state) {
  // Subtracts as doubles before narrowing, which keeps a short age exact when the clock has run
  // for long. `seconds` must be above zero.
  const float share = static_cast<float>(scene().time().now - shown_at_) / style_.seconds;
  if (share >= 1) return;
  // Most of the growth comes early: at half the time `way` is 0.875, so a size going from 0.4 to 1
  // has already reached 0.925.
  const float way = eased(Ease::out_cubic, share);
  const float size = mix(style_.size, style_.end_size, way) / kPixelsPerUnit;
  const Transform place{{size, 0}, {0, size}, style_.offset + Vec2{0, style_.rise * way}};
  // Full strength for the first half, then a straight fade: at a share of 0.75 the alpha is
  // halved.
  const Color color = style_.color.with_alpha(style_.color.a * clamp01(2 * (1 - share)));
  canvas.sprite(sprite_, state.transform * place, state.paint(color, style_.additive));
}

void Whirl::on_enable() { shown_at_ = scene().time().now; }

void Whirl::before_draw() {
  const auto age = static_cast<float>(scene().time().now - shown_at_);
  // `out_back` runs a little past 1 before it settles, which makes the pop. An entrance of 0 skips
  // the division and starts at full size.
  const float entered = style_.entrance > 0 ? eased(Ease::out_back, clamp01(age / style_.entrance)) : 1;
  // Keeps the angle within one turn and keeps its sign: a spin of -220 gives -440 after 2 s, which
  // becomes -80.
  node().pose.rotation = std::fmod(age * style_.spin, 360.f);
  // A throb of 0.03 swings the scale between 0.97 and 1.03. The pose is overwritten at each draw,
  // so other changes to its rotation or scale are lost.
  node().pose.scale = Vec2{1, 1} * (entered * (1 + style_.throb * std::sin(age * style_.rate * 2 * kPi)));
}

SpriteRenderer& add_whirling(Node& parent, std::string_view sprite, float scale, const WhirlStyle& style) {
  SpriteRenderer& shown = add_sprite(parent, sprite, {0, 0}, scale);
  // Sits on the sprite's own node, so the parent and its other children do not turn.
  shown.node().add<Whirl>(style);
  return shown;
}

SpriteRenderer& add_field(Node& parent, std::string_view sprite, float radius, const WhirlStyle& style) {
  return add_whirling(parent, sprite, radius / kFieldRadius, style);
}

void add_lasting_field(Node& parent, std::string_view sprite, float radius, const WhirlStyle& style) {
  add_field(parent, sprite, radius, style).color.a = 0.55f;
}

void add_sparks(Node& node, Color color, float size) {
  node.add<Flash>(FlashStyle{"fx_glow", color, 0.5f * size, 0.75f * size, 0.14f});
  node.add<Flash>(FlashStyle{"fx_star", kWhite, 0.9f * size, 0.4f * size, 0.1f});
  node.add<Particles>(ParticleStyle{.sprite = "fx_spark",
                                    .count = 5,
                                    .life = {0.14f, 0.24f},
                                    .speed = {4 * size, 8 * size},
                                    .drag = 7,
                                    .size = 0.6f * size,
                                    .color = color});
}

void add_explosion(Node& node, float radius, Color ring) {
  node.add<Particles>(ParticleStyle{.sprite = "fx_smoke",
                                    .count = 6,
                                    .life = {0.35f, kExplosionSeconds},
                                    .speed = {2.4f * radius, 3.6f * radius},
                                    .drag = 5,
                                    .size = 0.45f * radius,
                                    .end_size = 0.7f * radius,
                                    .color = Color::rgb(0x8d93ad, 0.55f),
                                    .spin = 90,
                                    .additive = false});
  // The fireball ends at 0.7 of the radius and leaves the rim to the shock ring: a radius of 3
  // gives a scale of 1.4.
  const float fireball = 0.7f * radius / kFireballRadius;
  node.add<Flash>(FlashStyle{"fx_explosion", kWhite, 0.4f * fireball, fireball, 0.28f, false});
  add_shock_ring(node, radius, ring);
  node.add<Particles>(ParticleStyle{.sprite = "fx_spark",
                                    .count = 8,
                                    .life = {0.2f, 0.4f},
                                    .speed = {4 * radius, 6.5f * radius},
                                    .drag = 5,
                                    .size = 0.8f,
                                    .color = ring});
}

void add_frost_burst(Node& node, float radius) {
  // The ice grows to the full radius by the end of its flash: a radius of 1.6 gives a scale of
  // 0.8, starting from 0.32.
  const float field = radius / kFieldRadius;
  node.add<Flash>(FlashStyle{"field_ice", kWhite, 0.4f * field, field, kExplosionSeconds, false});
  node.add<Flash>(FlashStyle{"fx_snow", Glow::kIce, 0.5f * radius, 1.2f * radius, 0.3f});
  node.add<Particles>(ParticleStyle{.sprite = "fx_shard",
                                    .count = 8,
                                    .life = {0.3f, kExplosionSeconds},
                                    .speed = {3 * radius, 5 * radius},
                                    .drag = 5,
                                    .size = 0.55f,
                                    .color = Glow::kIce,
                                    .spin = 300,
                                    .additive = false});
}

}  // namespace dz
