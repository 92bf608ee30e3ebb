/*
 * Draws two kinds of line, a beam held on a monster and the streak behind a shot. ShootBeamInDir()
 * is fed the target and the frame time; it counts towards the next tick, and tick() deals the
 * damage. late_update() then fits the line to where both ends are drawn. A Tracer follows one
 * flight of a shot and fades once that flight is over.
 */
#include "battle/actors/beam.h"

#include "battle/actors/combat.h"
#include "battle/actors/flourishes.h"
#include "battle/layers.h"

namespace dz {
namespace {

constexpr float kThinnest = 0.35f;
constexpr float kScrollSpeed = 8;
constexpr float kTileLength = 1;

}  // namespace

Beam::Beam(Node& node, std::string_view tile, Color color)
    : Component(node),
      line(node.add<LineRenderer>(node.scene().art().sprite(tile))),
      beamEnd(node.add_child("beamEnd")) {
  node.sorting = Depth::kEffects;
  line.width = kThinnest;
  for (Node* end : {&node, &beamEnd}) {
    SpriteRenderer& glow = add_whirling(*end, "fx_glow", end == &node ? 0.4f : 0.7f, {.throb = 0.2f, .rate = 9});
    glow.color = color;
    glow.additive = true;
  }
  beamEnd.add<Particles>(ParticleStyle{.sprite = "fx_spark",
                                       .count = 7,
                                       .loop = true,
                                       .life = {0.15f, 0.25f},
                                       .speed = {3, 6},
                                       .size = 0.5f,
                                       .color = color});
}

void Beam::ShootBeamInDir(EnemyMonster& target, const ChipsetLiveData& chipset_live_data, float dt) {
  target_ = target;
  c_time += dt;
  // The timer is not reset by a change of target, so switching monsters neither delays nor repeats
  // a tick.
  if (c_time <= chipset_live_data.chipset_target_timer) return;
  c_time = 0;
  tick(target, chipset_live_data);
}

void Beam::tick(EnemyMonster& target, const ChipsetLiveData& live) {
  // Counts unbroken ticks on one monster, starting from 0, and another target resets it. With 10
  // damage, a second value of 5 and a count of 10, the tick is worth 10 + 10 / 5 * 5 = 20 before
  // the roll.
  atk_focus_cnt = before_monster_tr.get() == &target ? atk_focus_cnt + 1 : 0;
  before_monster_tr = target;
  const auto focus = static_cast<float>(atk_focus_cnt);
  // The width grows from 0.35 to 1 and stops there at a count of 26, while the damage bonus has no
  // cap here.
  line.width = kThinnest + std::min(0.025f * focus, 0.65f);

  Random& random = scene().random();
  const bool slows = live.ice_rate > 0 && chance(random, live.ice_rate);
  Hit hit = roll_hit(random, live, live.atk_dmg + to_int(focus / 5 * static_cast<float>(live.atk_dmg2)));
  hit.m_slow_time = slows ? live.ice_hole_life_time : 0;
  target.dmg_event(hit);
}

void Beam::late_update(float dt) {
  // When the target is gone, the line keeps its last end point instead of jumping.
  if (target_) line.to = target_->node().drawn_position();
  ShootBeamTurret();
  line.texture_offset = std::fmod(line.texture_offset - dt * kScrollSpeed, 1.f);
}

void Beam::ShootBeamTurret() {
  // The far end hangs from an animated part, whose every nod would swing it off the target.
  Transform posed = node().drawn_transform();
  // Multiplying by each parent in turn gives the pose as drawn in the world. Its inverse brings
  // the target point into this node's own space, where the end's position is set.
  for (const Node* above = node().parent(); above; above = above->parent()) posed = above->drawn_transform() * posed;
  beamEnd.set_position(posed.inverse().point(line.to));
  line.from = posed.origin;
  // One tile per unit of length: a beam 6 units long repeats the tile 6 times and does not stretch
  // it.
  line.texture_scale = distance(line.from, line.to) / kTileLength;
}

void Tracer::follow(Node& shot) {
  shot_ = shot;
  // Shots are pooled, so the same node may soon fly again as another shot. The number of
  // deactivations tells the flights apart: once it changes, this one is over, even if the node is
  // active.
  flight_ = shot.deactivations();
  from_ = to_ = shot.world_position();
  strength_ = 1;
}

void Tracer::late_update(float dt) {
  constexpr float kFadeSeconds = 0.35f;
  if (shot_ && shot_->deactivations() == flight_) {
    to_ = shot_->drawn_position();
    return;
  }
  // `to_` stays where the shot was last seen, and the streak fades there over 0.35 seconds.
  strength_ -= dt / kFadeSeconds;
  if (strength_ <= 0) node().hide();
}

void Tracer::draw(Canvas& canvas, const DrawState& state) {
  // The violet glow narrows as it fades, while the white core keeps its width and only grows
  // fainter.
  canvas.line(from_, to_, 0.2f * strength_, state.view, state.paint(Glow::kViolet.with_alpha(0.45f * strength_), true));
  canvas.line(from_, to_, 0.05f, state.view, state.paint(kWhite.with_alpha(0.7f * strength_), true));
}

}  // namespace dz
