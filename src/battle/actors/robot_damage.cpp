/*
 * Carries a hit on the robot from the first dodge roll to its death. dmg_event is the way in: it
 * tests whether the hit is avoided or absorbed, applies ailments and the flinch, subtracts the
 * damage, and then tries an extra life before letting the robot die. arm_shields has to run at the
 * start of a battle for the slow shields to work, and update recharges them and runs down the
 * ailments.
 */
#include "battle/actors/robot_damage.h"

#include "battle/actors/arsenal.h"
#include "battle/actors/companions.h"
#include "battle/actors/player1.h"
#include "battle/actors/robot_health.h"
#include "battle/actors/robot_looks.h"
#include "battle/actors/robot_weapons.h"
#include "battle/flow/battle_hud.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/physics/body.h"
#include "engine/text/world_text.h"
#include "presentation/behaviours/cameras.h"
#include "presentation/sound_manager.h"

namespace dz {
namespace {

constexpr int kTerrariumArtifact = 15;
constexpr float kAilmentSeconds = 3;
constexpr float kPlainStun = 0.077f;
constexpr float kHeavyStun = 0.333f;
constexpr float kFlashSeconds = 0.1f;
/// A hit of this share of the robot's hit points flashes the whole screen.
constexpr float kHeavyShare = 0.3f;
constexpr float kDyingSeconds = 1.5f;

// A resistance of 0.5 turns 3 s into 1.5 s, and a negative one counts as 0. At 1 or more the
// result is zero or less, which the timers treat as not running.
float resisted(float seconds, float resistance) { return seconds - seconds * std::max(resistance, 0.f); }

}  // namespace

// Succeeding spends the charge, so call it only when the hit is really to be absorbed.
bool RobotDamage::SlowShield::absorb() {
  if (!flag || timer < kRechargeSeconds) return false;
  timer = 0;
  return true;
}

RobotDamage::RobotDamage(Player1& robot) : robot_(robot), _pM(robot._pM) {}

// The drone's shield needs the top grade, the pet's just grade 1. Assigning a whole new shield
// also puts its timer back to the default.
void RobotDamage::arm_shields() {
  const RobotBuild build = robot_.build();
  shield_ar = {build.has_drone(DRONE_ID::SLOW_SHIELD) && build.save.drone_grade[DRONE_ID::SLOW_SHIELD] == kMaxGrade};
  shield_ar2 = {build.has_pet(PET_ID::SLOW_SHIELD) && build.save.pet_grade[PET_ID::SLOW_SHIELD] >= 1};
}

void RobotDamage::update(float dt) {
  for (SlowShield* shield : {&shield_ar, &shield_ar2}) {
    // The timer counts up and stops once the shield is charged.
    if (shield->timer < SlowShield::kRechargeSeconds) shield->timer += dt;
  }
  for (float* timer : {&blind_timer, &def_minus_timer}) {
    if (*timer > 0) *timer -= dt;
  }
  robot_.looks().show(Aura::blind, blind_timer > 0);
  robot_.looks().show(Aura::defence_down, def_minus_timer > 0);
}

// The order matters. Dodging comes before the shields, so an avoided hit spends no charge, and
// afflict comes before damage_taken, so a hit that lowers defence already profits from it. The
// result is false when nothing landed.
bool RobotDamage::dmg_event(int m_damage, float m_slow_amount, bool m_distance_flag, int m_bullet_type) {
  if (!_pM.running() || !robot_._pMove.alive || avoids(m_damage)) return false;
  if (m_slow_amount > 0 && absorbs_slow()) return false;
  afflict(m_slow_amount, m_bullet_type);
  flinch(m_damage);

  const int damage = damage_taken(robot_, m_damage, m_distance_flag, def_minus_timer > 0);
  float& current_hp = robot_.p1_data.current_hp;
  current_hp -= static_cast<float>(damage);
  // current_hp is a reference into the run record, so a refill by use_extra_life is seen by the
  // refresh and by the death test below.
  if (current_hp <= 0) use_extra_life();

  robot_.refreshHP();
  if (_pM.game.save().statusOn) _pM.floating_text().show(FloatingStyle::player_damage, robot_.position(), damage);
  robot_.looks().body().set_trigger("dmg");
  if (current_hp <= 0) die();
  return true;
}

// A dodge_rate of 25 avoids about a quarter of ordinary hits. A hit of exactly kUnavoidableDamage
// skips the roll, but one that meets invincibility is used up in ending it: the first returns true
// here, and a second one right after it lands.
bool RobotDamage::avoids(int damage) {
  if (damage != kUnavoidableDamage) {
    return _pM.game.random().real(0, 100) < robot_.dodge_rate || robot_.invincible_time > 0;
  }
  log_info("no dodge!");
  if (robot_.invincible_time <= 0) return false;
  log_info("broke invincible armor!");
  robot_.invincible_time = 0;
  return true;
}

bool RobotDamage::absorbs_slow() {
  // The pet's shield is tried only when the drone's is not ready, so one hit never spends both.
  if (!shield_ar.absorb()) {
    if (!shield_ar2.absorb()) return false;
    _pM.arsenal().companions().pet(PET_ID::SLOW_SHIELD).show_attack();
  }
  robot_.invincible_time += 1;
  return true;
}

void RobotDamage::afflict(float slow, int bullet_type) {
  const float resistance = robot_.ailment_resist;
  if (slow > 0) robot_._pMove.set_slow(resisted(slow, resistance));
  // Defence loss and blindness, like slow and stun, are not renewed while they still run.
  if (bullet_type == HitKind::kDefenceDown && def_minus_timer <= 0)
    def_minus_timer = resisted(kAilmentSeconds, resistance);
  if (bullet_type == HitKind::kBlinding && blind_timer <= 0) blind_timer = resisted(kAilmentSeconds, resistance);
  robot_._pMove.set_stun(
      resisted(bullet_type == HitKind::kHeavy ? kHeavyStun : kPlainStun, robot_.reduce_stun_time_rate));
}

// Judged by the damage before defence: with 100 maximum hit points, 20 tints the robot, while 40
// flashes the red panel and shakes the camera harder and longer.
void RobotDamage::flinch(int damage) {
  const bool light = kHeavyShare * robot_.max_hp > static_cast<float>(damage);
  robot_.run(light ? SwitchColor() : SwitchColorCrt());
  if (_pM.game.save().vibrateOn) CameraShake::Instance(robot_.scene()).ShakeCamera(light ? 5 : 7, light ? 0.2f : 0.5f);
}

Routine RobotDamage::SwitchColor() {
  robot_.looks().set_tint(kRed);
  co_await real_seconds(kFlashSeconds);
  robot_.looks().set_tint(kWhite);
}

Routine RobotDamage::SwitchColorCrt() {
  _pM.hud().show_dmg_red_panel(true);
  co_await real_seconds(kFlashSeconds);
  _pM.hud().show_dmg_red_panel(false);
}

// Spends one reserve at most, the artifact before the drone and the drone before the pet. Erasing
// the artifact or clearing the bonus makes it work once. The early returns leave hit points at
// zero or below, which dmg_event then takes as death.
void RobotDamage::use_extra_life() {
  Player1Data& run = robot_.p1_data;
  Companions& companions = _pM.arsenal().companions();
  const float half = 0.5f * robot_.max_hp;

  if (const auto held = std::ranges::find(run.artifact_list, kTerrariumArtifact); held != run.artifact_list.end()) {
    run.artifact_list.erase(held);
    if (_pM.game.save().statusOn) _pM.floating_text().show(FloatingStyle::heal, robot_.position(), to_int(half));
    _pM.game.play(Clip::start_game);
    robot_.looks().play(Flourish::terrarium);
  } else if (robot_.looks().playing(Flourish::terrarium)) {
    return;
  } else if (std::exchange(run.drone_bonus, false)) {
    companions.drone(DRONE_ID::HEALER).node().hide();
    robot_.looks().play(Flourish::heart);
  } else if (std::exchange(run.pet_bonus, false)) {
    // No pet may be chosen, and a negative id must not be used to look one up.
    if (const int pet = _pM.game.save().current_pet(); pet >= 0) companions.pet(pet).destroy_me();
    robot_.looks().play(Flourish::mini);
  } else {
    return;
  }
  // Sets the value instead of adding to it, so the overkill is forgotten: with a maximum of 80 the
  // robot gets up with 40.
  run.current_hp = half;
  robot_.invincible_time += 3;
}

// The run record and its earnings are stored first. Clearing alive then makes dmg_event refuse
// further hits during the dying time.
void RobotDamage::die() {
  const Player1Data& run = robot_.p1_data;
  _pM.game.save().player1_data = run.Clone();
  _pM.set_got_rd(run.exp, run.got_ruby, run.got_onyx);

  robot_._pMove.alive = false;
  robot_.set_enabled(false);
  // The node carries more than one body, the feet and the box, so the whole component list is
  // searched.
  for (const auto& component : robot_.node().components()) {
    if (auto* body = dynamic_cast<Body*>(component.get())) body->set_colliding(false);
  }
  robot_.weapons().stand_down();
  robot_.show_hp_bar(false);
  robot_.looks().hide_auras();
  robot_.looks().body().set_bool("alive", false);
  robot_.looks().play(Flourish::death);

  Arsenal& arsenal = _pM.arsenal();
  arsenal.drone_hide();
  arsenal.pet_hide();
  arsenal.interceptor_hide();
  _pM.game.play(Clip::dazevez_die);
  // The node stays for 1.5 s of dying before the battle is told. Destroying it comes last, because
  // the robot owns this object and the callback uses it.
  robot_.invoke(kDyingSeconds, [this] {
    robot_.game_over_event();
    robot_.node().destroy();
  });
}

}  // namespace dz
