/*
 * Deals a monster's contact damage and fires its basic shots, on two separate clocks. The tick
 * advances them and tries the robot first, then the taunting turret; a hit either spends the
 * ordinary interval through swing or uses up a running dash. Shots are asked for separately, and
 * the bullets leave partway through the wind-up animation. Hits and shots alike add to the
 * monster's stop_timer, which ties them to the lengths of the animation states.
 */
#include "battle/enemies/monster_attacks.h"

#include <span>

#include "battle/actors/player1.h"
#include "battle/actors/turret1.h"
#include "battle/enemies/enemy_monster.h"
#include "battle/enemies/enemy_shots.h"
#include "battle/enemies/monster_rules.h"
#include "battle/enemies/turret1_e.h"
#include "battle/flow/play_manager.h"

namespace dz {
namespace {

constexpr int kThornsMod = 33;
constexpr float kThornsSlow = 3;
constexpr float kBossTurretDamage = 4;
constexpr float kEliteTurretDamage = 1.8f;

bool is_shooter(int type) {
  using namespace MONSTER_TYPE;
  return type == SHOOTER || type == TRI_SHOOTER || type == RANDOM_SHOOTER || type == NEAR_HIDE_SHOOTER ||
         type == FAR_STONE_SHOOTER;
}

/// The degrees off the aim of each bullet of a basic shot.
std::span<const float> draw_fan(int type, Random& random) {
  // The arrays are static because the returned span only points at them and must outlive this
  // call.
  static constexpr float kOne[] = {0}, kThree[] = {-30, 0, 30}, kFour[] = {-40, -20, 20, 40},
                         kFive[] = {-50, -25, 0, 25, 50};
  static constexpr std::span<const float> kScattered[] = {kThree, kFour, kFive};
  if (type == MONSTER_TYPE::TRI_SHOOTER) return kThree;
  if (type == MONSTER_TYPE::RANDOM_SHOOTER) return kScattered[random.index(kScattered)];
  // The two types above are shooters as well, so they have to be tested before this line. A type
  // that matches nothing gets an empty fan, and no bullet is fired.
  if (is_shooter(type) || type == MONSTER_TYPE::ETURRET) return kOne;
  return {};
}

}  // namespace

void MonsterAttacks::tick(float dt) {
  atk_timer += dt;
  if (monster_.atk_flag) {
    atk_event();
  } else if (monster_.aggro_target_tr) {
    atk_turret();
  }
  if (monster_.my_monster_inform.bullet_interval > 0) missile_timer += dt;
}

void MonsterAttacks::atk_event() {
  PlayManager& play = monster_._pM;
  if (play.pause_flag) return;
  const bool dashing = monster_.dash.charge_flag;
  // A dash hits without regard to the interval. Swing must not even be called for it, since it
  // resets the clock and starts the animation.
  if (!dashing && !swing()) return;

  const int damage = dashing ? survival_damage(monster_.dash.charge_dmg, monster_.sur_add_per)
                             : survival_damage(monster_.my_monster_inform.collision_dmg, monster_.sur_add_per, 0.2f);
  const bool landed = play._player1->dmg_event(damage, 0, false, 0);
  // The dash is over on contact, even if the robot took no damage; thorns need a hit that landed.
  if (dashing) end_dash();
  if (landed) feel_thorns();
}

void MonsterAttacks::atk_turret() {
  Turret1& turret = *monster_.aggro_target_tr;
  if (distance(monster_.position(), turret.node().position()) > 1) return;
  const float factor = monster_.is_boss() ? kBossTurretDamage : 1;
  if (monster_.dash.charge_flag) {
    turret.dmg_event(to_int(monster_.dash.charge_dmg * factor));
    end_dash();
  } else if (swing()) {
    // The elite factor counts for ordinary hits and never adds to the boss factor. A collision_dmg
    // of 10 costs the turret 40 from a boss, 18 from an elite and 10 from others.
    const bool elite = monster_.traits.elite_flag && !monster_.is_boss();
    turret.dmg_event(to_int(monster_.my_monster_inform.collision_dmg * (elite ? kEliteTurretDamage : factor)));
  }
}

// Spends the interval when it returns true, so call it only if the hit follows at once.
bool MonsterAttacks::swing() {
  if (atk_timer < monster_.my_monster_inform.collision_interval) return false;
  atk_timer = 0;
  monster_.status.stop_timer += monster_.look.play("atk");
  return true;
}

void MonsterAttacks::end_dash() {
  // Keeps an ordinary hit from following the dash at once.
  atk_timer = 0;
  monster_.status.stop_timer += 0.097f;
  monster_.dash.close();
}

void MonsterAttacks::feel_thorns() {
  const PlayManager& play = monster_._pM;
  constexpr int kArmour = CHIPSET_ID::DEF_UP;
  if (play.game.save().chipset_extra[kArmour] != kThornsMod || !play.game.data.is_chipset_placed(kArmour)) return;
  if (!play._player1 || play._player1->p1_data.chipset_level[kArmour] <= 0) return;
  // With a rate of 0.5 this adds 3 + 1.5 = 4.5 seconds.
  monster_.status.add_slow_time(kThornsSlow + kThornsSlow * play._player1->add_slow_time_rate);
}

bool MonsterAttacks::shoot_if_due() {
  const MonsterInform& inform = monster_.my_monster_inform;
  if (!is_shooter(inform.type)) return false;
  if (distance(monster_.position(), monster_.target()->position()) > inform.bullet_range) return false;
  if (missile_timer > inform.bullet_interval) {
    // Reset as the wind-up begins, so the interval runs from one wind-up to the next, not from
    // bullet to bullet.
    missile_timer = 0;
    const float wind_up = monster_.look.play("atk");
    monster_.status.stop_timer += wind_up;
    fire_bullet_invoke(wind_up * monster_._pM.game.random().real(0.5f, 0.77f));
  }
  return true;
}

void MonsterAttacks::fire_bullet_invoke(float m_target_time) {
  monster_.invoke(m_target_time, [this] { fireBullet(); });
}

void MonsterAttacks::fireBullet() {
  const Node* target = monster_.target();
  // The shot was delayed by the wind-up, and the target may have gone in the meantime.
  if (!target) return;
  const MonsterInform& inform = monster_.my_monster_inform;
  Random& random = monster_._pM.game.random();
  const Vec2 muzzle = monster_.gear.turret ? monster_.gear.turret->muzzle() : monster_.look.muzzle();
  const std::span<const float> fan = draw_fan(inform.type, random);

  for (const float offset : fan) {
    // Drawn anew for each bullet, so one fan can mix exact aims with aims shifted by zero_point.
    const bool exact = random.integer(0, 100) < (fan.size() == 1 ? 30 : 36);
    const Vec2 aim = target->position() + (exact ? Vec2{0, 0} : monster_.movement.zero_point);
    // The offset turns the bullet away from its aim: at 90 degrees, a fan of three leaves at 60,
    // 90 and 120.
    Bullet_e* bullet =
        monster_._pM.enemy_shots().get_ebullet(inform.etc_value, muzzle, angle_of(aim - muzzle) + offset);
    // Without a bullet to use, just this one is dropped and the rest of the fan still flies.
    if (!bullet) continue;
    bullet->launch(inform.bullet_speed);
    bullet->init_bullet(inform.etc_value, survival_damage(inform.bullet_dmg, monster_.sur_add_per));
  }
}

}  // namespace dz
