/*
 * Turns a monster's skill record into bullets. `MultiShot::of` packs the record, and the two
 * multishot functions fire its volleys, one as a routine that waits out each wind-up and the other
 * within a single call. Most types go through `fire_fan`, which takes bullets from the shared
 * enemy shots, while strikes are placed directly on the target one after another. `throw_bullet`
 * stands apart and times single throws to the throwing animation.
 */
#include "battle/enemies/volleys.h"

#include "battle/actors/player1.h"
#include "battle/enemies/enemy_monster.h"
#include "battle/enemies/enemy_shots.h"
#include "battle/enemies/monster_rules.h"
#include "battle/flow/play_manager.h"

namespace dz {
namespace {

constexpr float kAlternatingAngle = 77.7f;
constexpr float kStrikeScatter = 2.8f;
constexpr float kStrikeGap = 0.07f;

/// A muzzle of a four-way volley, in radii from the middle of the body, and how far to the side it aims.
struct Muzzle {
  Vec2 place;
  float aim_x;
};
constexpr Muzzle kFourMuzzles[] = {{{-1, 0}, -0.7f}, {{0, 0.8f}, 0}, {{1, 0}, 0.7f}, {{0, -0.8f}, 0}};

/// Makes the monster busy, and returns for how long.
float wind_up(EnemyMonster& monster) {
  const float time = 0.7f * monster.look.play("shot_skill");
  // Adds to the busy time instead of raising it to a minimum, so three volleys in one call keep
  // the monster busy for three wind-ups.
  monster.status.stop_timer += time;
  return time;
}

// Null when no bullet was handed out; callers have to test for it.
Bullet_e* take_bullet(EnemyMonster& monster, const MultiShot& shot, int index, Vec2 from, float angle) {
  Bullet_e* bullet = monster._pM.enemy_shots().get_ebullet(
      shot.m_bullet_num, from, angle + fan_offset(index, shot.m_bullet_cnt, shot.m_fire_angle));
  if (bullet) bullet->init_bullet(shot.m_bullet_num, shot.m_bullet_dmg);
  return bullet;
}

// The angle before the fan's offset is added. The alternating type ignores the target and swaps
// sides with the parity of `volley`; the fixed and guided types start from 0.
float base_angle(VolleyType type, int volley, Vec2 aim, Random& random) {
  switch (type) {
    case VolleyType::aimed:
    case VolleyType::four_way:
      return angle_of(aim);
    case VolleyType::alternating:
      return volley % 2 == 0 ? -kAlternatingAngle : kAlternatingAngle;
    case VolleyType::scattered:
      return angle_of(aim) + random.real(0, 20);
    default:
      return 0;
  }
}

void fire_fan(EnemyMonster& monster, const MultiShot& shot, int volley, Vec2 muzzle, Vec2 target) {
  PlayManager& play = monster._pM;
  for (int index = 0; index < shot.m_bullet_cnt; ++index) {
    // Each bullet draws its own starting point on the screen. Without a player it leaves from the
    // muzzle.
    const bool from_screen = shot.m_type == VolleyType::guided_from_screen && play._player1;
    const Vec2 from = from_screen ? play._player1->get_random_screen_pos() : muzzle;
    Bullet_e* bullet =
        take_bullet(monster, shot, index, from, base_angle(shot.m_type, volley, target - muzzle, play.game.random()));
    // The cast gives null both for a plain bullet and for none at all, hence the second test
    // below.
    if (auto* missile = dynamic_cast<GuideBullet_e*>(bullet)) {
      missile->init_guided(shot.m_bullet_speed);
    } else if (bullet) {
      bullet->launch(shot.m_bullet_speed);
    }
  }
}

void fire_volley(EnemyMonster& monster, const MultiShot& shot, int volley, Vec2 target) {
  if (shot.m_type != VolleyType::four_way) return fire_fan(monster, shot, volley, monster.look.muzzle(), target);
  // Each muzzle fires a complete fan, so a count of 3 makes 12 bullets. The side muzzles aim 0.7
  // to the left and right of the target.
  for (const Muzzle& muzzle : kFourMuzzles) {
    fire_fan(monster, shot, volley, monster.position() + muzzle.place * monster.traits.radius,
             target + Vec2{muzzle.aim_x, 0});
  }
}

Routine call_strikes(EnemyMonster& monster, MultiShot shot, Ref<Node> target) {
  Random& random = monster._pM.game.random();
  for (int index = 0; index < shot.m_bullet_cnt && target; ++index) {
    // Read anew for each strike, so the series follows a moving target. The first lands exactly on
    // it, the others within 2.8 to either side on each axis.
    Vec2 point = target->position();
    if (index > 0)
      point += Vec2{random.real(-kStrikeScatter, kStrikeScatter), random.real(-kStrikeScatter, kStrikeScatter)};
    if (take_bullet(monster, shot, index, point, 0)) co_await seconds(kStrikeGap);
  }
}

}  // namespace

MultiShot MultiShot::of(const MonsterSkillInform& skill, VolleyType type, int damage) {
  // Filled by position, so the order must match the fields of `MultiShot`: `fvalue2` is the speed,
  // `value3` the number of volleys, `fvalue1` the interval and `fvalue3` the fan angle.
  return {type, skill.value1, skill.value2, damage, skill.fvalue2, skill.value3, skill.fvalue1, skill.fvalue3};
}

Routine fire_multiShot(EnemyMonster& monster, MultiShot shot) {
  const Ref<Node> target = monster.target();
  for (int volley = 0; volley < shot.m_fire_cnt; ++volley) {
    co_await seconds(wind_up(monster));
    if (shot.m_type == VolleyType::strike) {
      co_await call_strikes(monster, shot, target);
    } else if (target) {
      // The position is taken after the wind-up, so the volley goes to where the target is at the
      // moment of firing.
      fire_volley(monster, shot, volley, target->position());
    }
    co_await real_seconds(shot.m_fire_interval);
  }
}

void fire_multishot_func(EnemyMonster& monster, const MultiShot& shot) {
  for (int volley = 0; volley < shot.m_fire_cnt; ++volley) {
    wind_up(monster);
    if (const Node* target = monster.target()) fire_volley(monster, shot, volley, target->position());
  }
}

Routine throw_bullet(EnemyMonster& monster, MonsterSkillInform skill, int m_bullet_dmg) {
  PlayManager& play = monster._pM;
  const bool lobbed = skill.fvalue2 > 0;
  for (int thrown = 0; thrown < skill.value3; ++thrown) {
    const float length = monster.look.play("throw");
    // The bullet leaves at 0.6 of the animation's length, and this throw's share of busy time
    // lasts one more length after that.
    monster.status.stop_timer += 1.6f * length;
    co_await seconds(0.6f * length);
    if (!play._player1) continue;

    // A lobbed bullet starts above the middle of the body and flies to the robot; one that is left
    // behind starts below it and has its own origin as its destination.
    const Vec2 origin = monster.position() + Vec2{0, lobbed ? 0.7f : -0.7f} * monster.traits.radius;
    Bullet_e* bullet = play.enemy_shots().get_ebullet(skill.value1, origin);
    if (!bullet) continue;
    const float speed = lobbed ? skill.fvalue2 + play.game.random().integer(0, 5) : 0;
    bullet->init_bullet(skill.value1, m_bullet_dmg, speed, skill.value2, lobbed ? play._player1->position() : origin);
  }
}

}  // namespace dz
