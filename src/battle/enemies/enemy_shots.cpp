/*
 * Lends out pooled bullets, impacts, ground markers and effects, so that fights reuse nodes. A
 * bullet request takes a free member or grows the pool, while a counter that rises with each new
 * bullet and falls by one a frame limits the growth. Callers arm what they receive, and hiding a
 * node returns it.
 */
#include "battle/enemies/enemy_shots.h"

#include "battle/enemies/bullet_templates.h"
#include "battle/enemies/enemy_effects.h"
#include "battle/enemies/hazards.h"
#include "battle/enemies/telegraphs.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "services/ab_values.h"

namespace dz {
namespace {

constexpr int kMostRecentBullets = 30;
constexpr int kMostBulletsOfAKind = 400;
constexpr int kHealEffects = 12;

void build_marker(Node& node) {
  node.sorting = Depth::kTelegraphs;
  node.add<WarningRing>(1.f);
}

}  // namespace

EnemyShots::EnemyShots(Node& node, PlayManager& play)
    : Component(node),
      target_pos_ptr(node, "markers", build_marker),
      e_healing_effect_group_tr(node, "heals", build_heal_sparkle, kHealEffects),
      bursts_(node, "bursts", build_death_burst),
      puffs_(node, "puffs", build_puff),
      ice_slow_amount_(play.game.ab.ab_yeti_slow_time) {
  for (int kind = 0; kind < EnemyBullet::kCount; ++kind) {
    // The position in the vector is the bullet kind. kind is captured by value because the builder
    // runs again whenever the pool grows, long after this loop.
    e_bullet_group_tr.emplace_back(node, "bullets", [&play, kind](Node& made) { build_bullet(made, play, kind); });
    e_bullet_impact_group_tr.emplace_back(node, "impacts",
                                          [&play, kind](Node& made) { build_impact(made, play, kind); });
  }
}

void EnemyShots::clear() {
  for (Node& holder : node().children()) {
    for (Node& member : holder.children()) member.hide();
  }
}

Bullet_e* EnemyShots::get_ebullet(int m_target, Vec2 position, float rotation) {
  Pool& pool = e_bullet_group_tr.at(m_target);
  Node* member = pool.find_free();
  if (!member) {
    // From rest, 31 bullets can be made in one frame (counter 0 to 30); after that, about one more
    // per frame. Callers must expect null.
    if (spawn_e_bullet_cnt > kMostRecentBullets || pool.size() >= kMostBulletsOfAKind) return nullptr;
    ++spawn_e_bullet_cnt;
    member = &pool.grow();
  }
  member->set_position(position);
  member->set_rotation(rotation);
  member->show();

  Bullet_e* bullet = member->get<Bullet_e>();
  // Set at every hand-out, so reused bullets also follow a changed slow.
  if (m_target == EnemyBullet::kIce) bullet->slow_amount = ice_slow_amount_;
  return bullet;
}

Node* EnemyShots::get_ebullet_impact(int m_target, Vec2 position) {
  if (m_target < 0 || m_target >= count_of(e_bullet_impact_group_tr)) return nullptr;
  return &e_bullet_impact_group_tr[m_target].take(position);
}

WarningRing& EnemyShots::get_targetpos_obj_tr(Vec2 position, float radius, float seconds) {
  WarningRing& ring = *target_pos_ptr.take(position).get<WarningRing>();
  ring.radius = radius;
  ring.warn(seconds);
  return ring;
}

void EnemyShots::update(float) {
  if (spawn_e_bullet_cnt > 0) --spawn_e_bullet_cnt;
}

}  // namespace dz
