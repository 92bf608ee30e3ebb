/*
 * Flies the shots of the robot's side and settles what they hit. `init_bullet` arms a shot with a
 * record; touching a monster then leads through `touch` to `atk_enemy`, which handles the hit,
 * passes an impact effect to `release` and hides the shot once it is used up. Guided shots and
 * boomerangs add steering, while a mine collects the monsters it touches and strikes when it
 * reaches one. Splash areas strike by themselves, with the values that `release` gave them. Damage
 * is read from the shared record at impact, but stun and piercing are fixed when the shot is
 * armed.
 */
#include "battle/actors/bullet.h"

#include "battle/actors/areas.h"
#include "battle/actors/arsenal.h"
#include "battle/actors/combat.h"
#include "battle/actors/player1.h"
#include "battle/layers.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/physics/body.h"
#include "presentation/behaviours/timers.h"
#include "presentation/sound_manager.h"

namespace dz {
namespace {

using namespace CHIPSET_TYPE;

constexpr int kPiercingHitPoints = 30;
constexpr float kChanceSlowSeconds = 0.9f;
constexpr float kKnifeStunSeconds = 0.18f;
constexpr float kMineSpeed = 5.9f;
/// Closer than this, a mine has caught its monster and a boomerang is home.
constexpr float kArrived = 0.1f;

}  // namespace

void Bullet::init_bullet(int m_impact_num, float m_period, ChipsetLiveData& m_live_data, Player1* m_player1) {
  Random& random = _pM.game.random();
  const int type = m_live_data.chipset_type;
  impact_num = m_impact_num;
  period = m_period;
  chipset_live_data = &m_live_data;
  _player1 = m_player1;

  stun_amount = type == SPIN_KNIFE ? kKnifeStunSeconds : 0;
  ice_amount = m_live_data.ice_rate > 0 && chance(random, m_live_data.ice_rate) ? kChanceSlowSeconds : 0;
  // Rolled once for the flight, not for each monster. A drill's record sets the flag, so its hit
  // points come from `tesla_cnt`.
  piercing_flag = m_live_data.piercing_flag || chance(random, m_live_data.piercing_rate);
  hit_points = !piercing_flag ? 1 : type == DRILL_PUNCH ? m_live_data.tesla_cnt : kPiercingHitPoints;
  if (type == SNIPER) _pM.arsenal().trace(node());
}

void Bullet::update(float dt) {
  // Without this return, a shot armed with a period of 0 would be hidden in its first frame.
  if (period <= 0) return;
  period -= dt;
  if (period <= 0) node().hide();
}

void Bullet::on_trigger_enter(Body& other) {
  if (EnemyMonster* monster = monster_of(other)) {
    // Shots pass through illusions without losing a hit point.
    if (!monster->illusion_flag) touch(*monster);
  } else if (other.tag() == Tag::kWall) {
    node().hide();
  }
}

void Bullet::atk_enemy(EnemyMonster& m_enemy) {
  // A shot whose hit points are already used up deals nothing more.
  if (--hit_points < 0) return node().hide();
  const ChipsetLiveData& live = *chipset_live_data;
  Random& random = _pM.game.random();
  // Set before the hit and before `release`, because the direct hit and the splash both take their
  // slow from `ice_amount`. It replaces the roll made at launch.
  if (is_one_of(live.chipset_type, ICE_PUNCH, TURRET_ICE)) ice_amount = live.ice_hole_life_time;

  const bool head_shot = random.real(0, 100) < live.headshot_rate;
  // This mine deals no direct hit; `release` arms a `BulletCircle` for it instead.
  if (live.chipset_type != BOMBARDING_MINE) {
    Hit hit = roll_hit(random, live, live.atk_dmg);
    hit.m_head_shot = head_shot;
    hit.m_slow_time = ice_amount;
    hit.m_stun_time = stun_amount;
    const int dealt = m_enemy.dmg_event(hit);
    if (_player1) _player1->life_stolen_event(dealt, live.life_stolen);
  }
  if (Node* effect = _pM.arsenal().get_pbullet_i(impact_num, node().world_position())) release(*effect);
  if (!piercing_flag || hit_points <= 1) node().hide();
}

// The effect must carry the parts that the type asks for: a `BulletCircle` for the bombarding
// mine, otherwise a `BulletSplash`, and a `CoolTimeHide` too for gas and black holes.
void Bullet::release(Node& effect) {
  ChipsetLiveData& live = *chipset_live_data;
  SoundManager& sound = _pM.game.sound;
  const int type = live.chipset_type;
  if (type == SPIN_KNIFE || type == POISON_GAS_MINE) sound.PlayFx(Clip::poison_mine_explosion);
  if (type == HIGHTECH_MINE) sound.PlayFx(Clip::hightech_mine_explosion);
  if (type == BLACK_HOLE_MINE) sound.PlayFx(Clip::blackhole_mine_vacuum);
  if (type == BOMBARDING_MINE) return effect.get<BulletCircle>()->init_bullet(0, live, _player1.get());
  if (!is_mine(type) && !is_one_of(type, ROCKET_PUNCH, ICE_PUNCH, TURRET_ROCKET, TURRET_ICE)) return;

  BulletSplash& splash = *effect.get<BulletSplash>();
  splash.init_bullet_splash(live, live.splash_dmg, ice_amount, stun_amount);
  if (is_one_of(type, TURRET_ROCKET, TURRET_ICE, BLACK_HOLE_MINE)) {
    splash.widen(live.splash_range_buff);
  } else {
    effect.set_scale(1 + live.splash_range_buff);
  }
  if (type == BLACK_HOLE_MINE || type == POISON_GAS_MINE) {
    CoolTimeHide& timer = *effect.get<CoolTimeHide>();
    // The timer gets one second more than the record's life: 4 s gives 5 s.
    timer.targetCooltime = live.ice_hole_life_time + 1;
    timer.on_enable();
  }
  if (type == POISON_GAS_MINE) effect.child(0)->get<BlackHole>()->sec_dmg = live.splash_dmg;
}

void GuidedBullet::init_guided(float m_target_speed) {
  speed = m_target_speed;
  // Forgets the target of an earlier flight. The node must already face its way, as the velocity
  // is taken from it.
  nearestEnemy = nullptr;
  rb.velocity = node().right() * speed;
}

void GuidedBullet::fixed_update(float /*dt*/) {
  const Vec2 position = node().world_position();
  if (target_gone(nearestEnemy)) {
    nearestEnemy = nearest_monster(_pM, position, [](const EnemyMonster&) { return true; }).monster;
  }
  if (!nearestEnemy) {
    // With no target it stops turning but keeps its velocity, so it flies straight on.
    rb.angular_velocity = 0;
    return;
  }
  const Vec2 facing = node().right();
  // The turn follows the sine of the angle to the target: 90 degrees off gives the full
  // `rotateSpeed`, 30 degrees half of it.
  rb.angular_velocity = -cross(normalized(nearestEnemy->position() - position), facing) * rotateSpeed;
  rb.velocity = facing * speed;
}

void BoomerangBullet::init_boomerang(Vec2 m_target_pos, float m_target_speed) {
  speed = m_target_speed;
  arrived_target_flag = false;
  // The way out takes one second whatever the distance; `speed` counts only on the way back, which
  // `arrived` starts.
  scene().tweens().move_to(node(), m_target_pos,
                           {.time = 1, .ease = Ease::in_out_sine, .on_complete = [this] { arrived(); }});
}

void BoomerangBullet::fixed_update(float dt) {
  if (!arrived_target_flag) return;
  if (!_player1) return node().hide();
  node().step_to(move_towards(node().world_position(), _player1->position(), speed * dt));
  if (distance(node().world_position(), _player1->position()) < kArrived) node().hide();
}

void Mine::add_mine_enemy(EnemyMonster& m_target_enemy) {
  // A second touch neither repeats the sound nor adds the monster twice.
  if (mine_ranged_enemys.contains(m_target_enemy)) return;
  mine_ranged_enemys.add(m_target_enemy);
  mine_anim.set_bool("move_flag", true);
  _pM.game.sound.PlayFx2(Clip::mine_up);
}

void Mine::update(float dt) {
  Bullet::update(dt);
  // The base update may just have hidden the mine, so this is checked before it moves.
  if (!node().active() || !_pM._player1 || _pM.pause_flag) return;
  for (EnemyMonster& monster : mine_ranged_enemys) {
    node().set_world_position(move_towards(node().world_position(), monster.position(), kMineSpeed * dt));
    if (distance(node().world_position(), monster.position()) < kArrived) atk_enemy(monster);
    // Only the first monster is chased. Leaving here also matters because the hit can hide the
    // mine, and `on_disable` clears the list being walked.
    return;
  }
  mine_anim.set_bool("move_flag", false);
}

BulletSplash::BulletSplash(Node& node, float radius, bool lingers)
    : Component(node),
      area_(node.add<Body>(BodyDef{.layer = Layer::kArea, .radius = radius})),
      radius_(radius),
      lingers_(lingers) {
  // Off until `init_bullet_splash` has set `live_`, which a contact dereferences.
  area_.set_colliding(false);
}

void BulletSplash::init_bullet_splash(const ChipsetLiveData& live, int m_atk, float m_ice, float m_stun) {
  live_ = &live;
  atk_dmg = m_atk;
  ice_time = m_ice;
  stun_time = m_stun;
  spent_ = false;
  area_.set_colliding(true);
}

void BulletSplash::widen(float share) { area_.set_radius(radius_ * (1 + share)); }

void BulletSplash::fixed_update(float /*dt*/) {
  // Switching off waits for this step, so that one contact doesn't shut out others that arrive
  // along with it.
  if (spent_) area_.set_colliding(false);
}

void BulletSplash::on_trigger_enter(Body& other) {
  EnemyMonster* monster = monster_of(other);
  if (!monster) return;
  Hit hit = roll_hit(scene().random(), *live_, atk_dmg);
  hit.m_slow_time = ice_time;
  hit.m_stun_time = stun_time;
  monster->dmg_event(hit);
  spent_ = !lingers_;
}

}  // namespace dz
