/*
 * Runs a dash as a coroutine: a warning, the charge itself, then arrival, which closes the dash
 * and may begin the next. A hit can end it earlier through the same close, so both paths leave the
 * flags, the lane and the marker in the same state. skill_ing stays set from the start until the
 * dash closes or finds no target.
 */
#include "battle/enemies/monster_dash.h"

#include "battle/enemies/enemy_monster.h"
#include "battle/enemies/enemy_shots.h"
#include "battle/enemies/hazards.h"
#include "battle/enemies/monster_animation.h"
#include "battle/enemies/monster_ids.h"
#include "battle/enemies/telegraphs.h"
#include "battle/flow/play_manager.h"
#include "engine/motion/animator.h"
#include "presentation/sound_manager.h"
#include "services/ab_values.h"

namespace dz {
namespace {

/// A straight dash leads this many times the way to its target.
constexpr float kOvershoot = 1.5f;

}  // namespace

void MonsterDash::start(const MonsterSkillInform& skill, int damage) {
  // Kept as a pointer and read again by later repeats, so the skill must outlive the whole series.
  skill_ = &skill;
  monster_.skills.skill_ing = true;
  if (monster_.gear.shockwave) monster_.gear.shockwave->area.atk_dmg = skill.value2;
  charge_cnt = skill.value3;
  charge_co = monster_.run(charge_attack(damage));
}

bool MonsterDash::is_straight() const {
  return skill_->type == MONSTER_SKILL_TYPE::CHARGE ||
         (skill_->type == MONSTER_SKILL_TYPE::CHARGE_CHASE && monster_.my_monster_inform.id == MonsterId::kGorilla &&
          monster_._pM.game.ab.ab_boss_gorilla_weakness == 1);
}

Routine MonsterDash::charge_attack(int m_charge_dmg) {
  const float ready_time = skill_->fvalue1, charge_time = skill_->fvalue2, speed = skill_->fvalue3;
  // The farthest the charge can get: a move_speed of 2, a speed of 3 and 0.5 seconds give 6 * 0.5
  // = 3 units.
  const float range = monster_.movement.move_speed * speed * charge_time;
  Animator& animator = monster_.look.my_anim;
  WarningLane& lane = *monster_.gear.dash_lane;
  co_await end_of_frame();

  if (ready_time > 0) {
    animator.set_bool("charge_ready", true);
    monster_.status.stop_timer = ready_time;
    if (Node* target = monster_.target()) {
      lane.warn(*target, is_straight() ? kOvershoot : 1, range);
      monster_.look.face(target->position().x < monster_.position().x);
    }
    co_await seconds(ready_time);
  }
  animator.set_bool("charge_ready", false);
  lane.node().hide();
  const Node* target = monster_.target();
  // The target may have vanished during the warning. charge_flag is not set yet, so there is
  // little to undo.
  if (!target) {
    monster_.skills.skill_ing = false;
    co_return;
  }

  animator.set_bool("charge_attack", true);
  charge_flag = true;
  charge_speed = speed;
  charge_dmg = m_charge_dmg;
  if (is_straight()) {
    // The end is fixed now and does not follow the target: from x = 0 with the target at 4, it
    // lies at 6.
    const Vec2 end = mix(monster_.position(), target->position(), kOvershoot);
    target_pos_tr = monster_._pM.enemy_shots().get_targetpos_obj_tr(end, monster_.traits.radius * 0.9f).node();
    lane.warn(*target_pos_tr, 1, range);
    monster_._pM.game.sound.PlayFx(monster_.is_boss() ? Clip::boss_dash_attack : Clip::monster_dash_attack);
  }
  co_await real_seconds(charge_time);
  arrive();
}

void MonsterDash::close() {
  // Stopped first, so that a dash ended by a hit does not arrive later and close a second time.
  monster_.stop(charge_co);
  if (Blast* shockwave = monster_.gear.shockwave) {
    monster_.status.stop_timer += monster_.look.play("shockwave") + 0.1f;
    // Makes the blast go off together with the slam of the animation started above.
    shockwave->warning_seconds = kSlamDelay;
    shockwave->node().restart();
  }
  charge_attack_false();
  monster_.gear.dash_lane->node().hide();
  drop_marker();
  charge_flag = false;
  monster_.skills.skill_ing = false;
}

void MonsterDash::charge_attack_false() { monster_.look.my_anim.set_bool("charge_attack", false); }

void MonsterDash::arrive() {
  close();
  // Repeats are begun here alone, so a dash that ends by a hit forgoes the rest. A value3 of 2
  // allows three dashes in all.
  if (charge_cnt <= 0) return;
  --charge_cnt;
  monster_.skills.skill_ing = true;
  charge_co = monster_.run(charge_attack(skill_->dmg));
}

void MonsterDash::drop_marker() {
  if (target_pos_tr) target_pos_tr->hide();
  target_pos_tr = nullptr;
}

}  // namespace dz
