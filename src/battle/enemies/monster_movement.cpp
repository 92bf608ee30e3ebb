/*
 * Turns a monster's goal into a heading and the heading into motion. steer() picks the direction
 * towards a dash marker, the target or a wander point and stores it in `movement`; step() applies
 * that at the physics rate, after the checks that can keep the monster in place. Those checks also
 * drive waking, hiding and shooting, so their order matters.
 */
#include "battle/enemies/monster_movement.h"

#include "battle/enemies/enemy_monster.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/enemies/monster_animation.h"
#include "battle/enemies/monster_ids.h"
#include "battle/field.h"
#include "battle/flow/play_manager.h"
#include "engine/motion/animator.h"
#include "engine/physics/body.h"
#include "presentation/sound_manager.h"

namespace dz {
namespace {

constexpr float kMarkerReach = 1.7f;
/// Nearer than this, it heads straight for its target.
constexpr float kClose = 1.5f;

}  // namespace

// Other than a FAIRY, the monster must have a target when this is called.
bool MonsterMovement::steer() {
  const Vec2 position = monster_.position();
  const bool wanders = monster_.my_monster_inform.type == MONSTER_TYPE::FAIRY;
  const Vec2 target = wanders ? wander_point() : monster_.target()->position();
  MonsterDash& dash = monster_.dash;

  Vec2 c_dir = target + zero_point - position;
  if (const Node* marker = dash.marker()) {
    c_dir = marker->position() - position;
    // While charge_flag is still down, the monster faces the marker but cannot arrive, however
    // near it stands.
    if (dash.charge_flag && length(c_dir) <= kMarkerReach) {
      dash.arrive();
      return false;
    }
  } else if (length(c_dir) < kClose || distance(target, position) < kClose) {
    // Without this it would settle at its offset beside the target. A wanderer too needs it to
    // come within the 0.1 at which wander_point() picks a new goal.
    c_dir = target - position;
  }

  // The margin keeps the figure from flipping back and forth when its goal is almost straight
  // above or below.
  if (std::abs(c_dir.x) > 0.1f && !MonsterId::never_turns(monster_.my_monster_inform.id)) {
    monster_.look.face(c_dir.x < 0);
  }
  movement = normalized(c_dir) * (dash.charge_flag ? dash.charge_speed : 1);
  return true;
}

void MonsterMovement::step(float dt, Vec2 robot) {
  const MonsterStatus& status = monster_.status;
  if (status.stop_timer > 0) return;
  if (monster_.flower_state) wake_if_disturbed(robot);
  // Asked again because the call above may have woken the monster, which then goes on with this
  // step.
  if (monster_.flower_state) return;
  // Called only to replace a wander point that has been reached; the result is not needed here.
  if (monster_.my_monster_inform.type == MONSTER_TYPE::FAIRY) wander_point();
  if (keep_hiding(dt, robot)) return;

  // This comes before the stun test, so a stun holds up the walk but not this call.
  const bool in_range = monster_.attacks.shoot_if_due();
  const bool stands = monster_.traits.rooted || (in_range && MonsterId::stands_to_shoot(monster_.my_monster_inform.id));
  monster_.look.set_walking(!stands);
  if (stands || status.stun_timer > 0) return;
  // At speed 5 and a step of 0.02 seconds a monster covers 0.1, or 0.05 while slowed; a dash at
  // three times the speed triples that.
  monster_.rb.move_position(monster_.position() + movement * (move_speed * dt * (status.slow_timer > 0 ? 0.5f : 1)));
}

void MonsterMovement::place(Vec2 position) {
  // The field must be wider and higher than the monster's diameter, or the clamp has no valid
  // range. With an edge at x = 10 and radius 1, a request for 12 ends at 9.
  const Rect inside = monster_._pM.field().area().grown(-monster_.traits.radius);
  position = {std::clamp(position.x, inside.min.x, inside.max.x), std::clamp(position.y, inside.min.y, inside.max.y)};
  monster_.node().set_position(position);
  monster_.status.stun_start_pos = position;
}

Vec2 MonsterMovement::wander_point() {
  if (!moveTarget || distance(*moveTarget, monster_.position()) <= 0.1f) moveTarget = monster_._es.get_wander_point();
  return *moveTarget;
}

void MonsterMovement::wake_if_disturbed(Vec2 robot) {
  const MonsterInform& inform = monster_.my_monster_inform;
  // Either coming within bullet_range or any lost hit point wakes it.
  if (distance(robot, monster_.position()) > inform.bullet_range && monster_.current_hp >= monster_.max_hp) return;
  monster_.wake();
  // Read after wake(), and assigned rather than added, so an earlier stop time does not lengthen
  // this one.
  monster_.status.stop_timer = 0.8f * monster_.look.my_anim.state_length();
  if (inform.type == MONSTER_TYPE::FLOWER) monster_.look.show_hp_bar(true);
  if (MonsterId::is_sleeping_giant(inform.id)) {
    monster_._pM.game.sound.PlayFx3(Clip::last_boss_wakeup);
    // A skill with an interval of up to 10 seconds is thereby due at once.
    for (MonsterSkills::Slot& slot : monster_.skills.my_skills) slot.timer = 10;
  }
}

bool MonsterMovement::keep_hiding(float dt, Vec2 robot) {
  const MonsterInform& inform = monster_.my_monster_inform;
  // The animator hears only of changes. hide_timer starts at 0.5 on entering and grows for as long
  // as the form is kept.
  const auto keep = [&](bool& flag, bool wanted, Hiding form) {
    if (flag != wanted) {
      flag = wanted;
      if (wanted) monster_.hide_timer = 0.5f;
      monster_.look.my_anim.set_integer("hide", static_cast<int>(wanted ? form : Hiding::no));
    }
    if (wanted) monster_.hide_timer += dt;
  };
  // The two types react in opposite ways: with a range of 8, one burrows when the robot is within
  // 4, the other is stone while the robot is beyond 8.
  if (inform.type == MONSTER_TYPE::NEAR_HIDE_SHOOTER) {
    keep(monster_.hide_flag, distance(robot, monster_.position()) <= inform.bullet_range / 2, Hiding::burrowed);
  } else if (inform.type == MONSTER_TYPE::FAR_STONE_SHOOTER) {
    keep(monster_.stone_flag, distance(robot, monster_.position()) > inform.bullet_range, Hiding::stone);
  }
  // The flags are read rather than the type, because teleport_skill() also raises hide_flag to
  // keep a monster from walking.
  return monster_.hide_flag || monster_.stone_flag;
}

}  // namespace dz
