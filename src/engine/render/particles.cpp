/*
 * Draws bursts and endless streams without storing a single particle. `play` notes the time and
 * picks a seed; `draw` then derives each particle from the elapsed time and a generator seeded for
 * it, so the same moment gives the same picture.
 */
#include "engine/render/particles.h"

#include "engine/scene/scene.h"

namespace dz {

Particles::Particles(Node& node, const ParticleStyle& look)
    : Drawable(node), style(look), sprite_(node.scene().art().sprite(look.sprite)) {}

double Particles::clock() const { return style.real_time ? scene().time().real_now : scene().time().now; }

void Particles::play() {
  started_at_ = clock();
  seed_ = static_cast<uint64_t>(scene().looks().integer(0, INT_MAX));
}

void Particles::draw(Canvas& canvas, const DrawState& state) {
  const double elapsed = clock() - started_at_;
  const double period = style.life.high;
  if (!style.loop && elapsed >= period) return;

  for (int index = 0; index < style.count; ++index) {
    // A loop staggers the births: 4 particles with a longest life of 2 seconds are 0.5 seconds
    // apart.
    const double since = style.loop ? elapsed + period * index / style.count : elapsed;
    const int lap = to_int(since / period);
    const auto age = static_cast<float>(since - lap * period);
    // The lap is part of the seed, so a looping particle is reborn with new values. The draws
    // below must keep their order from frame to frame, or a particle would jump.
    Random random(seed_ + static_cast<uint64_t>(lap) * 7919 + static_cast<uint64_t>(index) * 104729);
    const auto within = [&](Range range) { return random.real(range.low, range.high); };
    const float share = age / within(style.life);
    // One with a shorter life than the period stays hidden until its next lap.
    if (share >= 1) continue;

    const float angle = within(style.angle);
    // Distance under exponential slowing, per unit of speed: it approaches 1 / drag, so a drag of
    // 2 allows at most 0.5.
    const float travel = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
    const Vec2 start{within({-style.spread.x, style.spread.x}), within({-style.spread.y, style.spread.y})};
    const Vec2 position = start + direction(angle) * (within(style.speed) * travel) + style.gravity * (age * age / 2);
    const float size = mix(style.size, style.end_size, share) * within({0.75f, 1.15f}) / kPixelsPerUnit;
    const Vec2 axis = direction(angle + within({-style.spin, style.spin}) * (age + 1)) * size;

    Color color = mix(style.color, style.end_color.value_or(style.color), share);
    // Fades out over the last 40% of its life; in a loop it also fades in over the first sixth.
    color.a *= clamp01((1 - share) * 2.5f) * (style.loop ? clamp01(share * 6) : 1);
    canvas.sprite(sprite_, state.transform * Transform{axis, {-axis.y, axis.x}, position},
                  {state.tint * color, style.additive});
  }
}

}  // namespace dz
