/*
 * Counts down a monster's skills and carries them out. skill_loop() hands a due skill to use(),
 * which either sets something off at once, such as a volley, a dash or a beam, or passes a routine
 * to perform(). Such a routine holds skill_ing until it ends, and this, like stop_timer, freezes
 * the cooldowns of skills that have an interval. The gear built for the same skill slots supplies
 * the rings, blasts and beams used here.
 */
#include "battle/enemies/monster_skills.h"

#include "battle/actors/player1.h"
#include "battle/enemies/enemy_monster.h"
#include "battle/enemies/enemy_shots.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/enemies/hazards.h"
#include "battle/enemies/monster_ids.h"
#include "battle/enemies/monster_rules.h"
#include "battle/enemies/telegraphs.h"
#include "battle/enemies/volleys.h"
#include "battle/flow/play_manager.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/physics/body.h"
#include "presentation/sound_manager.h"

namespace dz {
namespace {

/// What a tornado dash begins with.
constexpr MultiShot kTornadoes{.m_type = VolleyType::guided_from_screen,
                               .m_bullet_num = EnemyBullet::kTornado,
                               .m_bullet_dmg = 100,
                               .m_bullet_speed = 4,
                               .m_fire_cnt = 5};

constexpr float kJumpHeight = 30;
constexpr float kJumpSeconds = 2;
constexpr float kFallSeconds = 0.3f;
constexpr float kLandingScatter = 2;
// Five summons stand 72 degrees apart.
constexpr int kRingOfSummons = 5;

}  // namespace

MonsterSkills::MonsterSkills(EnemyMonster& monster) : monster_(monster) {
  const MonsterInform& inform = monster.my_monster_inform;
  for (const int id : {inform.skill_id1, inform.skill_id2, inform.skill_id3}) {
    // A negative id means no skill. Timers start at 0, so a skill with an interval is first used
    // after a full one. MonsterDash keeps a pointer to the skill it was started with, so the slots
    // must not be added to or removed during a dash.
    if (id >= 0) my_skills.push_back({monster._pM.game.design().monster_skills.at(id)});
  }
}

void MonsterSkills::skill_loop(float dt) {
  for (Slot& slot : my_skills) {
    // Checked for each slot, since the skill just used may have ended the monster's life.
    if (monster_.die_flag) return;
    if (slot.skill.interval > 0) {
      // This leaves the whole loop, not just the slot. When two skills fall due together, the
      // earlier slot goes first, and if it stops the monster the later one keeps its time and
      // waits.
      if (skill_ing || monster_.status.stop_timer > 0) return;
      slot.timer += dt;
    }
    // A skill without an interval is used on every pass that gets as far as its slot.
    if (slot.timer < slot.skill.interval) continue;
    // The cooldown is spent even if use() then does nothing, for want of a target or because the
    // target is out of range.
    slot.timer = 0;
    use(slot.skill);
  }
}

void MonsterSkills::use(const MonsterSkillInform& skill) {
  using namespace MONSTER_SKILL_TYPE;
  const Node* target = monster_.target();
  if (!target) return;
  const Vec2 aim = target->position() - monster_.position();
  // Healing skills use this value as the amount healed, so survival raises it too: 30 with
  // multiplier 2 becomes 90.
  const int damage = survival_damage(skill.dmg, monster_.sur_add_per);
  float& stop_timer = monster_.status.stop_timer;
  const auto fire = [&](VolleyType type) {
    monster_.run(fire_multiShot(monster_, MultiShot::of(skill, type, damage)));
  };

  switch (skill.type) {
    case CHARGE_TORNADO:
      // Skills with an interval never get here while skill_ing is set; the test matters for those
      // without one.
      if (!skill_ing) fire_multishot_func(monster_, kTornadoes);
      [[fallthrough]];
    case CHARGE:
    case CHARGE_CHASE:
      return monster_.dash.start(skill, damage);
    case BEAM:
      stop_timer += monster_.look.play("shot_beam");
      // Damage and direction must be set before the restart. The beam needs no null check, because
      // build_gear() makes one for any monster with this skill.
      monster_.gear.beam->area.atk_dmg = damage;
      monster_.gear.beam->node().set_rotation(angle_of(aim));
      return monster_.gear.beam->node().restart();
    case THROW:
    case SPAWN_BULLET:
      monster_.run(throw_bullet(monster_, skill, damage));
      return;
    case TORNADO_SINGE:
      return fire(VolleyType::guided);
    case TORNADO_MULTI:
      return fire(VolleyType::guided_from_screen);
    case LIGHTNING_SHOT:
      if (length(aim) >= monster_.my_monster_inform.bullet_range) return;
      stop_timer += 1;
      return fire(VolleyType::strike);
    case SPAWN:
      return perform(spawn_enemy(skill));
    case JUMP_ATTACK:
      return perform(jump_attack(damage));
    case MY_HEAL:
      return perform(my_heal(damage, skill.fvalue1));
    case OTHER_HEAL:
      return perform(other_heal(damage, skill.fvalue1, skill.fvalue2));
    case VACCUM:
      return perform(vacuum_skill(skill.fvalue1));
    case TELEPORT:
      return perform(teleport_skill(skill.fvalue1));
    case INVINCIBLE:
      monster_.status.invincible_time = skill.fvalue1;
      return;
    default:
      // The remaining skill types are volley types by number; a number outside that range is
      // ignored.
      if (skill.type < 0 || skill.type > static_cast<int>(VolleyType::four_way)) return;
      fire(static_cast<VolleyType>(skill.type));
      // Holds the monster for the length of the volley: 0.3 with a count of 5 gives 1.5 seconds.
      stop_timer += skill.fvalue1 * skill.value3;
  }
}

void MonsterSkills::perform(Routine routine) { monster_.run(exclusively(std::move(routine))); }

// Waits for the inner routine to the end, pauses included, before it lets other skills start
// again.
Routine MonsterSkills::exclusively(Routine routine) {
  skill_ing = true;
  co_await std::move(routine);
  skill_ing = false;
}

WarningRing& MonsterSkills::warn(float radius, float time) {
  WarningRing& ring = *monster_.gear.ring;
  // The ring is shared, and a teleport leaves it at the robot's front, so it has to be brought
  // back to the monster each time.
  ring.node().set_position({0, 0});
  ring.radius = radius;
  ring.warn(time);
  return ring;
}

// Runs in four stages: rise, hang over the landing point, fall, strike. Collisions stay off from
// the start until the blast, so both ends must be kept together.
Routine MonsterSkills::jump_attack(int m_dmg) {
  PlayManager& play = monster_._pM;
  Random& random = play.game.random();
  MonsterLook& look = monster_.look;
  Tweens& tweens = monster_.scene().tweens();
  Blast& shockwave = *monster_.gear.shockwave;

  look.my_anim.set_bool("jump", true);
  look.show_hp_bar(false);
  play.game.sound.PlayFx(Clip::boss_jump_up);
  monster_.rb.set_colliding(false);
  monster_.status.add_stop_time(kJumpSeconds);
  // The rise ends after 1.35 of the 2 seconds, so the figure is fully up before the monster is
  // moved beneath it.
  tweens.move_local(look.lift, {0, kJumpHeight}, {.time = 1, .delay = 0.35f, .ease = Ease::in_cubic});
  co_await seconds(kJumpSeconds);

  // Without a robot it comes down where it took off.
  if (play._player1) {
    const Vec2 miss{random.real(-kLandingScatter, kLandingScatter), random.real(-kLandingScatter, kLandingScatter)};
    monster_.movement.place(play._player1->position() + miss);
  }
  const float hang_time = random.real(0.5f, 1);
  WarningRing& mark = warn(shockwave_radius(monster_), hang_time + kFallSeconds);
  // It must not walk its mark away, and it needs a moment to get up.
  monster_.status.add_stop_time(hang_time + kFallSeconds + 0.45f);
  co_await seconds(hang_time);

  look.my_anim.set_bool("jump", false);
  tweens.move_local(look.lift, {0, 0}, {.time = kFallSeconds, .ease = Ease::linear});
  co_await seconds(look.my_anim.state_length() + kFallSeconds);

  mark.node().hide();
  look.play("land");
  shockwave.area.atk_dmg = m_dmg;
  // The ring has already given the warning, so the blast goes off without one of its own.
  shockwave.warning_seconds = 0;
  shockwave.node().restart();
  play.game.sound.PlayFx(Clip::boss_jump_attack);
  monster_.rb.set_colliding(true);
}

// The skill is taken by value because the routine still reads it after its waits.
Routine MonsterSkills::spawn_enemy(MonsterSkillInform skill) {
  const bool in_a_ring = skill.value1 == MonsterId::kFlurry && skill.value2 == kRingOfSummons;
  const float gap = monster_.traits.radius + 0.7f;
  for (int batch = 0; batch < skill.value3; ++batch) {
    const float length = monster_.look.play("spawn_enemy");
    monster_.status.stop_timer += length;
    co_await seconds(length + 0.05f);
    for (int index = 0; index < skill.value2; ++index) {
      // The ring starts straight up, at 90, 162, 234 degrees and so on. Otherwise the whole batch
      // appears at one spot, below and to the side that the monster faces.
      const float angle = in_a_ring ? 90 + index * 360.f / kRingOfSummons : monster_.look.faces_left() ? -145 : -35;
      monster_._es.SpawnMonster(skill.value1, monster_.position() + direction(angle) * gap, &monster_);
    }
    co_await end_of_frame();
    co_await seconds(skill.fvalue1);
  }
}

// The sound plays only near the robot, but the monster stands still for the animation in any case.
void MonsterSkills::begin_heal(Clip clip) {
  if (near_robot(monster_._pM, monster_.position())) monster_._pM.game.sound.PlayFx(clip);
  monster_.status.stop_timer += monster_.look.play("heal_skill");
}

Routine MonsterSkills::my_heal(int m_heal_amount, float m_heal_delay) {
  begin_heal(Clip::boss_heal_sound);
  co_await seconds(m_heal_delay);
  monster_.my_heal_event(m_heal_amount);
}

Routine MonsterSkills::other_heal(int m_heal_amount, float m_heal_delay, float m_heal_range) {
  begin_heal(Clip::monster_heal_sound);
  co_await seconds(m_heal_delay);
  // The patient is looked up after the delay, so no pointer is held across the wait and the choice
  // fits the positions at that moment. Null means that nobody was found.
  EnemyMonster* patient = monster_._es.findHealMonster(monster_.position(), m_heal_range);
  if (patient) patient->my_heal_event(m_heal_amount);
}

Routine MonsterSkills::vacuum_skill(float m_target_time) {
  constexpr float kDrawBreath = 0.6f;
  monster_.look.my_anim.set_bool("vacuum", true);
  WarningRing& reach = warn(vacuum_radius(monster_), 0);
  co_await seconds(kDrawBreath);
  reach.node().hide();
  monster_.gear.vacuum->show();
  // The monster walks at half speed while the field is open, on top of any slowing that it already
  // suffers.
  monster_.status.slow_timer += m_target_time;
  co_await seconds(m_target_time);
  monster_.gear.vacuum->hide();
  monster_.look.my_anim.set_bool("vacuum", false);
}

Routine MonsterSkills::teleport_skill(float m_target_time) {
  PlayManager& play = monster_._pM;
  const float radius = monster_.traits.radius;
  monster_.look.my_anim.set_bool("teleport", true);
  monster_.look.show_hp_bar(false);
  // This keeps step() from walking or shooting during the teleport. It must be lowered again at
  // the end, or the monster could stay rooted.
  monster_.hide_flag = true;
  monster_.hide_timer = 0.5f;
  play.enemy_shots().show_puff(monster_.position(), radius);

  // It arrives wherever the robot's front is by then, so the mark keeps up with that.
  WarningRing& mark = warn(radius + 0.2f, m_target_time);
  const Time& time = monster_.scene().time();
  for (const double due = time.now + m_target_time; time.now < due;) {
    // The robot is looked up anew in each frame, as it may disappear during the wait; the mark
    // then stays where it was.
    if (play._player1) mark.node().set_world_position(play._player1->front_position());
    co_await next_frame();
  }
  mark.node().hide();

  // Uses the robot's front at this moment, not at the start. With no robot the monster reappears
  // where it was.
  if (play._player1) monster_.movement.place(play._player1->front_position());
  play.enemy_shots().show_puff(monster_.position(), radius);
  monster_.look.my_anim.set_bool("teleport", false);
  monster_.status.add_stop_time(monster_.look.my_anim.state_length());
  co_await seconds(0.1f);
  monster_.hide_flag = false;
}

}  // namespace dz
