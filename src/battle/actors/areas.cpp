/*
 * Areas that act on what overlaps them: the trigger callbacks pick out the visitors that count,
 * and update() does the timed work. A BulletCircle acts on entry and needs init_bullet() first,
 * since touches do nothing until it has a record. A BlackHole lists who is inside and works
 * through that list every frame or tick. A HealingField hands itself to the robot on entry and
 * takes itself back on exit.
 */
#include "battle/actors/areas.h"

#include "battle/actors/arsenal.h"
#include "battle/actors/combat.h"
#include "battle/actors/player1.h"
#include "battle/actors/robot_health.h"
#include "battle/enemies/enemy_shots.h"
#include "battle/layers.h"

namespace dz {
namespace {

using namespace CHIPSET_TYPE;

constexpr float kBurnSeconds = 3;
constexpr float kFadeSeconds = 0.25f;
constexpr float kTickSeconds = 0.93f;
constexpr float kRingDegrees = 150;

// Kinds that are not listed do not stun.
float stun_seconds(int type) {
  switch (type) {
    case SPKIY_DISK:
      return 0.0586f;
    case LAZER_BAZOOKA:
      return 0.1f;
    case MD_DISK:
      return 0.0397f;
    case CALL_LIGHTNING:
      return 1;
    default:
      return 0;
  }
}

Body& add_area(Node& node, BodyDef shape) {
  shape.layer = Layer::kArea;
  return node.add<Body>(shape);
}

Player1* robot_of(const Body& body) { return body.tag() == Tag::kRobot ? body.node().get<Player1>() : nullptr; }

}  // namespace

BulletCircle::BulletCircle(Node& node, PlayManager& play, BodyDef shape, int impact)
    : Component(node), _pM(play), my_col2d(add_area(node, shape)), impact_num(impact) {}

void BulletCircle::init_bullet(float m_period, ChipsetLiveData& m_chipset_live_data, Player1* m_player1) {
  ChipsetLiveData& live = m_chipset_live_data;
  // A rate of 0.5 stretches the 0.9 seconds below to 1.35. Without a robot the factor is 1.
  const float slow_factor = 1 + (m_player1 ? m_player1->add_slow_time_rate : 0);
  if (live.chipset_type == SONIC_BOOM && live.ice_rate > 0) {
    // The slow is rolled once per arming, not per monster. A miss writes 0, which clears the time
    // left in the record by an earlier success.
    live.ice_hole_life_time = chance(scene().random(), live.ice_rate) ? 0.9f * slow_factor : 0;
  } else if (live.chipset_type == BOMBARDING_MINE) {
    live.ice_hole_life_time = has_icy_mega_mine(_pM.game.save()) ? 1.1f * slow_factor : 0;
  }

  my_chipset_live_data = &live;
  // The copy fixes the damage and the kind for this use. The slow time and the life steal are
  // still read through the pointer, so they follow later changes to the record.
  armed_ = live;
  player1 = m_player1;
  stun_time = stun_seconds(live.chipset_type);
  life_ = m_period;
  node().tint.a = 1;
}

void BulletCircle::on_enable() {
  my_col2d.set_colliding(true);
  if (pulse > 0) run(col2d_on_off_loop(pulse));
}

// Only entering counts as a hit, so a monster that stays inside would be hit just once. Switching
// the body off for a moment makes it enter again: a pulse of 0.5 hits about every 0.51 seconds.
Routine BulletCircle::col2d_on_off_loop(float wait) {
  for (;;) {
    co_await seconds(wait);
    my_col2d.set_colliding(false);
    co_await seconds(0.01f);
    my_col2d.set_colliding(true);
  }
}

void BulletCircle::update(float dt) {
  // A period of 0 ends here every time, so such a circle neither fades nor hides itself.
  if (life_ <= 0) return;
  life_ -= dt;
  // Full strength until the last quarter of a second; with 0.1 seconds left the alpha is 0.4.
  node().tint.a = clamp01(life_ / kFadeSeconds);
  if (life_ <= 0) node().hide();
}

void BulletCircle::on_trigger_enter(Body& other) {
  EnemyMonster* monster = monster_of(other);
  if (!monster || !my_chipset_live_data) return;

  int dealt = 0;
  if (armed_.chipset_type == FLAME_THROWER) {
    // Fire burns over time instead of hitting, so `dealt` stays 0 and no life is stolen.
    monster->set_fire_dmg(armed_.atk_dmg, kBurnSeconds, armed_.chipset_id);
  } else {
    Hit hit = roll_hit(scene().random(), armed_, armed_.atk_dmg);
    hit.m_slow_time = my_chipset_live_data->ice_hole_life_time;
    hit.m_stun_time = stun_time;
    dealt = monster->dmg_event(hit);
  }
  if (!player1) return;
  // The beams of a turret steal no life.
  if (dealt > 0 && armed_.chipset_type != TURRET_BEAM) {
    player1->life_stolen_event(dealt, my_chipset_live_data->life_stolen);
  }
  if (impact_num > 0) _pM.arsenal().get_pbullet_i(impact_num, monster->position());
}

BlackHole::BlackHole(Node& node, float radius, bool pulls) : Component(node), hole_flag(pulls) {
  add_area(node, {.radius = radius});
}

void BlackHole::on_trigger_enter(Body& other) {
  EnemyMonster* monster = monster_of(other);
  // Bosses never enter the list, which keeps them out of both the pull and the damage.
  if (monster && monster->my_monster_inform.id < kFirstBossId) enemy_monster_list.add(*monster);
}

void BlackHole::on_trigger_exit(Body& other) {
  if (const EnemyMonster* monster = monster_of(other)) enemy_monster_list.remove(*monster);
}

void BlackHole::update(float dt) {
  if (hole_flag) {
    if (hole_strong < 0.1f) hole_strong += dt * 0.3f;
    const Vec2 centre = node().world_position();
    for (const EnemyMonster& monster : enemy_monster_list) {
      // Each frame closes a share of the remaining distance. The strength reaches about 0.1 after
      // a third of a second, and then a monster 5 units away drifts in at about half a unit a
      // second, slowing as it nears the centre.
      monster.node().set_world_position(mix(monster.position(), centre, clamp01(dt * hole_strong)));
    }
  }
  // With no damage set, the area may still pull but never ticks.
  if (sec_dmg <= 0) return;
  c_time += dt;
  if (c_time <= kTickSeconds) return;
  c_time = 0;
  const int credited = hole_flag ? CHIPSET_ID::BLACK_HOLE_MINE : CHIPSET_ID::POISON_GAS_MINE;
  for (EnemyMonster& monster : enemy_monster_list) {
    monster.dmg_event({.m_damage = sec_dmg, .m_stun_time = 0.15f, .attack_chipset_id = credited});
  }
}

void RotationCircle::place(Node& child, int index, int places) const {
  // The second of four places, index 1, lies at 90 degrees.
  const float angle = 360 * static_cast<float>(index) / static_cast<float>(places);
  child.set_position(direction(angle) * radius_);
  // An upright child is turned back by the ring's own rotation, so that the two cancel out.
  child.set_rotation(child_ro_fixed ? -node().rotation() : angle);
}

void RotationCircle::lay_out(int count) {
  // The cap comes before the spacing: asking for 6 with 4 children spreads those 4 at 90 degrees
  // and leaves no gaps.
  count = std::min(count, node().child_count());
  int index = 0;
  for (Node& child : node().children()) {
    if (index < count) place(child, index, count);
    child.set_active(index++ < count);
  }
  node().set_active(count > 0);
}

// A speed of 0 means standing still and must not reach the division. A value of 0.5 gives 300
// degrees a second.
void RotationCircle::refresh_ro_eular() { ro_eular = ro_speed == 0 ? 0 : kRingDegrees / ro_speed; }

void RotationCircle::update(float dt) {
  node().set_rotation(std::fmod(node().rotation() + ro_eular * dt, 360.f));
  if (!child_ro_fixed) return;
  for (Node& child : node().children()) child.set_rotation(-node().rotation());
}

ProtectCircle::ProtectCircle(Node& node, float radius) : Component(node) {
  node.add<Body>(BodyDef{.layer = Layer::kShield, .radius = radius});
}

void ProtectCircle::on_trigger_enter(Body& other) {
  Bullet_e* bullet = other.tag() == Tag::kEnemyBullet ? other.node().get<Bullet_e>() : nullptr;
  if (bullet) bullet->ProtectCircle();
}

HealingField::HealingField(Node& node, float radius, Kind kind) : Component(node), type(kind) {
  node.add<Body>(BodyDef{.layer = Layer::kAid, .radius = radius});
}

void HealingField::on_trigger_enter(Body& other) {
  Player1* robot = robot_of(other);
  if (!robot) return;
  type == Kind::moving ? robot->_pMove.insert_moving_field_data(*this)
                       : robot->health().insert_healing_field_data(*this);
}

void HealingField::on_trigger_exit(Body& other) {
  Player1* robot = robot_of(other);
  // The robot may be leaving because it is being destroyed, and then its parts must not be
  // touched.
  if (!robot || robot->destroyed()) return;
  type == Kind::moving ? robot->_pMove.remove_moving_field_data(*this)
                       : robot->health().remove_healing_field_data(*this);
}

}  // namespace dz
