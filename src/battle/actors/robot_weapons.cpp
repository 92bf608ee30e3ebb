/*
 * Lets the robot's chipsets act while a run goes on. `refresh` recomputes the records of the
 * chipsets that act and lists those with a cooldown. `update` then picks a target, advances the
 * cooldowns and calls `act`, which hands each type to the arsenal, the rings, the emitters or a
 * boost timer of the robot. The records are the arsenal's own, reached by reference, so all of
 * these see the same values. Until `refresh` has filled the list, `update` runs no chipset.
 */
#include "battle/actors/robot_weapons.h"

#include "battle/actors/areas.h"
#include "battle/actors/arsenal.h"
#include "battle/actors/bullet.h"
#include "battle/actors/combat.h"
#include "battle/actors/companions.h"
#include "battle/actors/player1.h"
#include "battle/actors/robot_looks.h"
#include "battle/flow/battle_hud.h"
#include "battle/layers.h"
#include "engine/motion/tweens.h"
#include "presentation/sound_manager.h"

namespace dz {
namespace {

using namespace CHIPSET_TYPE;

constexpr float kFanDegrees = 77;
constexpr float kMineSeconds = 60;
constexpr float kBoomerangReach = 5.5f;
constexpr float kFarBoomerangReach = 7.5f;
/// Turrets that are all due at the start of a run are scattered by up to this much.
constexpr float kTurretScatter = 1.5f;

/// The same direction, from 0 up to 360 degrees.
float Clamp0360(float angle) {
  // Rounding up leaves a rest above -360 and at most 0, so one added turn is enough: 370 - 720 =
  // -350 becomes 10, -90 becomes 270, and 360 becomes 0.
  const float rest = angle - std::ceil(angle / 360) * 360;
  return rest < 0 ? rest + 360 : rest;
}

/// The seconds that a gun's shot flies; 0 for until it hits.
float flight_seconds(int type) { return type == DEFAULT_GUN ? 0.32f : type == SHOT_GUN ? 0.25f : 0; }

}  // namespace

// Members are built in the order of their declaration, and the later ones use the earlier: the
// arsenal comes from `_pM`, the records from the arsenal, and the rings and emitters need
// `holder_`. Keep that order when fields move.
RobotWeapons::RobotWeapons(Player1& robot)
    : robot_(robot),
      _pM(robot._pM),
      arsenal_(_pM.arsenal()),
      chipset_live_data(arsenal_.chipset_live_data),
      holder_(robot.node().add_child("weapons")),
      rings_(holder_, robot),
      emitters_(holder_, robot) {
  holder_.sorting = Depth::kShots;
  acting_.reserve(kChipsetIds);
}

int RobotWeapons::mount_of(int id) const { return _pM.game.design().chipsets[id].weapon; }

Vec2 RobotWeapons::tip_of(int id) const { return robot_.looks().tip(mount_of(id)).world_position(); }

// Reads the run's level at the time of the call, whereas a live record is recomputed by `refresh`.
const level_data& RobotWeapons::row_of(int id) const {
  return _pM.game.design().chipsets[id].level_data[robot_.p1_data.chipset_level[id]];
}

void RobotWeapons::refresh() {
  const RobotBuild build = robot_.build();
  acting_.clear();
  for (int id = 0; id < count_of(build.design.chipsets); ++id) {
    if (!chipset_acts(build, id)) continue;
    ChipsetLiveData& live = chipset_live_data[id];
    refresh_live_data(live, id, build, robot_);
    emitters_.arm(live);
    if (has_cooldown_indicator(live.chipset_type)) _pM.hud().show_cooldown(live.chipset_type);
    // A chipset without a cooldown still gets its record, but no turn in `update`. The test also
    // keeps `run_chipset` from dividing by a zero cooldown.
    if (live.chipset_target_timer > 0) acting_.push_back(id);
  }
  // Comes after the loop, because the rings are laid out from the records that it recomputes.
  rings_.refreshCircleBullet(chipset_live_data);
}

void RobotWeapons::stand_down() {
  emitters_.stop_laser();
  emitters_.put_out_flame();
  holder_.hide();
  // The mark sits on the monster, so it would stay there after the weapons are put away.
  if (robot_.m_nearestEnemy) robot_.m_nearestEnemy->nearest_flag = false;
}

void RobotWeapons::update(float dt) {
  // Measured once a frame, so the chipsets in the loop all compare their range with the same
  // distance.
  const float reach = choose_target();
  // By index, since a kill may bring a refresh.
  for (size_t index = 0; index < acting_.size(); ++index) run_chipset(acting_[index], reach, dt);
  emitters_.update(dt);
}

float RobotWeapons::choose_target() {
  RobotLooks& looks = robot_.looks();
  const Vec2 gun = looks.mount(Mount::kGun).world_position();
  const Target target = nearest_monster(
      _pM, gun, [](const EnemyMonster& monster) { return !monster.flower_state && in_plain_sight(monster); });

  // The old mark has to go before the pointer is replaced, since nothing here knows the old
  // monster afterwards. When no target is found, the aim is left as it was.
  if (robot_.m_nearestEnemy) robot_.m_nearestEnemy->nearest_flag = false;
  robot_.m_nearestEnemy = target.monster;
  if (target.monster) {
    target.monster->nearest_flag = true;
    looks.aim(Clamp0360(angle_of(target.monster->position() - gun)));
  }
  return target.distance;
}

void RobotWeapons::run_chipset(int id, float reach, float dt) {
  ChipsetLiveData& live = chipset_live_data[id];
  const int type = live.chipset_type;
  // Counts plain time, before the early return and without the overclock, so it also runs for the
  // types that leave on the next line.
  robot_.p1_data.chipset_etimer[id] += dt;
  if (is_one_of(type, SPKIY_DISK, PROTECT_DISK, MD_DISK, INTERCEPTOR)) return;

  float& timer = robot_.chipset_timer[id];
  // An overclock doubles the pace: a cooldown of 2 seconds is over after 1.
  timer += robot_.overclock_time > 0 ? 2 * dt : dt;
  if (has_cooldown_indicator(type)) _pM.hud().set_cooldown(type, clamp01(timer / live.chipset_target_timer));
  if (is_boost(type)) {
    _pM.hud().set_remaining_seconds(type,
                                    std::max(type == SHIELD ? robot_.invincible_time : robot_.overclock_time, 0.f));
  }
  if (timer >= live.chipset_target_timer) {
    // Starts over before `act`, whatever that then does. Time beyond the cooldown is dropped, and
    // a gun that finds nothing in range waits for a full cooldown again.
    timer = 0;
    act(id, reach);
  }
  // The beam is driven on every frame, not just when the cooldown ends.
  if (type == LAZER_BEAM) emitters_.drive_laser(live, reach, dt);
}

void RobotWeapons::act(int id, float reach) {
  ChipsetLiveData& live = chipset_live_data[id];
  const int type = live.chipset_type;
  // Turrets and mines leave before any test of the range, so they are set down even with no
  // monster about.
  if (is_turret(type)) return makeTurret(id);
  if (is_mine(type)) return fireBullet(id);
  switch (type) {
    case TESLA_COIL:
      return emitters_.discharge(live, tip_of(id));
    case FLAME_THROWER:
      return emitters_.feed_flame(live, reach);
    case BOMBARDING:
    case CALL_LIGHTNING:
      fireBombarding(id);
      if (live.doubleshot_flag) robot_.run(fireBombardingDelay(id, 0.5f));
      return;
    case SPIN_KNIFE:
      return rings_.add_player_circle_attack(live);
    case SHIELD:
    case OVERCLOCK:
      (type == SHIELD ? robot_.invincible_time : robot_.overclock_time) = live.invincible_time;
      // A boost sets its remaining time instead of adding to it, so a second one does not stack.
      // Both kinds also clear the slow timer.
      robot_._pMove.slow_timer = 0;
      return;
    default:
      // Without a target `reach` is infinite, so this line also holds the fire when there is
      // nothing to shoot at.
      if (reach >= live.atk_range) return;
      fireBullet(id);
      if (live.doubleshot_flag) robot_.run(fireBulletDelay(id, 0.1f));
  }
}

// Keeps the id and not the record, so the second shot uses the values that hold after the wait.
// The robot may have died by then, hence the test.
Routine RobotWeapons::fireBulletDelay(int id, float delay) {
  co_await real_seconds(delay);
  if (robot_._pMove.alive) fireBullet(id);
}

Routine RobotWeapons::fireBombardingDelay(int id, float delay) {
  co_await real_seconds(delay);
  if (robot_._pMove.alive) fireBombarding(id);
}

void RobotWeapons::fireBullet(int id) {
  ChipsetLiveData& live = chipset_live_data[id];
  RobotLooks& looks = robot_.looks();
  const int type = live.chipset_type;
  const int mount = mount_of(id);
  const Vec2 tip = tip_of(id);
  // Only a chipset on the gun mount follows the aim. The others fire level, towards the side that
  // the robot faces.
  const float angle = mount == Mount::kGun ? looks.aim() : looks.faces_left() ? 180 : 0;

  if (is_one_of(type, DEFAULT_GUN, SNIPER, SHOT_GUN, RIFLE_GUN)) {
    arsenal_.shoot({.kind = id, .from = tip, .angle = angle, .period = flight_seconds(type)}, live, &robot_);
  } else if (is_one_of(type, ROCKET_PUNCH, ICE_PUNCH, DRILL_PUNCH)) {
    arsenal_.shoot_guided({.kind = id, .from = tip, .angle = angle, .speed = row_of(id).bspeed}, live, &robot_);
  } else if (type == MULTISHOT) {
    fire_fan(live, tip);
  } else if (type == BOOMERANG) {
    throw_boomerang(live, tip);
  } else if (type == PLASMA_FIELD || type == ELECTRIC_FIELD) {
    open_field(live);
  } else if (is_mine(type)) {
    lay_mines(live, tip);
  } else if (type == LAZER_BAZOOKA) {
    emitters_.fire_bazooka(live);
  } else if (type == SONIC_BOOM) {
    emitters_.fire_sonic_boom(live);
  }

  sound_fx_play(type);
  arsenal_.get_pbullet_m(id, tip, angle);
  if (mount == Mount::kGun || mount == Mount::kShoulder) looks.recoil(mount);
}

void RobotWeapons::fire_fan(ChipsetLiveData& live, Vec2 from) {
  // The second volley of a double shot comes after a wait, when the target may be gone.
  if (!robot_.m_nearestEnemy) return;
  // From the grip, since a monster that is close may be behind the tip.
  const float aim = angle_of(robot_.m_nearestEnemy->position() - robot_.looks().mount(Mount::kGun).world_position());
  // There is one gap fewer than there are shots: 5 shots give 77 / 4 = 19.25 degrees. The `max`
  // keeps a single shot from dividing by zero.
  const float gap = kFanDegrees / static_cast<float>(std::max(live.multishot_cnt - 1, 1));
  for (int index = 0; index < live.multishot_cnt; ++index) {
    const float offset = static_cast<float>(index) / 2 * (index % 2 == 0 ? gap : -gap);
    arsenal_.shoot({.kind = live.chipset_id, .from = from, .angle = aim + offset}, live, &robot_);
  }
}

void RobotWeapons::throw_boomerang(ChipsetLiveData& live, Vec2 from) {
  const int id = live.chipset_id;
  // Grade 3 and up reaches 7.5 units, grade 2 and below 5.5.
  const float reach = _pM.game.save().chipset_grade[id] > 2 ? kFarBoomerangReach : kBoomerangReach;
  BoomerangBullet& boomerang = *arsenal_.get_pbullet(id, from)->get<BoomerangBullet>();
  // The reach is counted from the robot's position, though the boomerang starts at the tip. The
  // speed is that of the current level.
  boomerang.init_boomerang(robot_.position() + direction(robot_.looks().aim()) * reach, row_of(id).bspeed);
  boomerang.init_bullet(id, 0, live, &robot_);
}

void RobotWeapons::open_field(ChipsetLiveData& live) {
  Node& field = *arsenal_.get_pbullet(live.chipset_id, robot_.position());
  // `splash_range` serves as a factor here, not as a distance: it scales the field that the
  // template built.
  field.set_scale(live.splash_range);
  field.get<BulletCircle>()->init_bullet(row_of(live.chipset_id).fvalue1, live, &robot_);
}

void RobotWeapons::lay_mines(ChipsetLiveData& live, Vec2 from) {
  // Hands the mine back so that the caller can go on moving it. Mines of the drone and the pet use
  // the same record and lifetime as the robot's own.
  const auto lay = [&](Vec2 position) -> Node& {
    Node& mine = *arsenal_.get_pbullet(live.chipset_id, position);
    mine.get<Bullet>()->init_bullet(live.chipset_id, kMineSeconds, live, &robot_);
    return mine;
  };
  constexpr Vec2 kDrop{0, -0.7f};
  constexpr Vec2 kBelow{0, -0.3f};
  lay(from + kDrop);

  Companions& companions = arsenal_.companions();
  if (companions.drone_lays_mine()) {
    const Vec2 drone = companions.drone(DRONE_ID::MINE_LAUNCHER).node().world_position();
    // The drone's mine appears just below the drone and sinks by `kDrop` in half a second, while
    // the robot's own is placed at its lower spot at once.
    robot_.scene().tweens().move_by(lay(drone + kBelow), kDrop, {.time = 0.5f});
  }
  const int from_pet = companions.pet_mines();
  for (int index = 0; index < from_pet; ++index) {
    // A single mine lies right below the pet. Several are spread 0.7 units around that spot, 120
    // degrees apart: three lie at 90, 210 and 330 degrees.
    const Vec2 spot = from_pet > 1 ? direction(90 + 120 * static_cast<float>(index)) * 0.7f : Vec2{0, 0};
    lay(companions.pet(PET_ID::MINE_LAUNCHER).node().world_position() + spot + kBelow);
  }
}

void RobotWeapons::fireBombarding(int id) {
  ChipsetLiveData& live = chipset_live_data[id];
  // Bombs fall on a random place on the screen and need no target, unlike the lightning below.
  if (live.chipset_type == BOMBARDING) return arsenal_.drop_bomb(robot_.get_random_screen_pos(), live, robot_);

  // Looks once more before giving up, which also moves the mark and the aim to the monster found.
  if (!robot_.m_nearestEnemy) choose_target();
  if (!robot_.m_nearestEnemy) return;
  arsenal_.call_lightning(robot_.m_nearestEnemy->position(), live, robot_);
  _pM.game.play(Clip::call_lightning);
}

void RobotWeapons::makeTurret(int id) {
  Vec2 position = tip_of(id);
  // Only in the first half second of a run is the place scattered, on each axis by itself. Later
  // turrets stand exactly at the tip.
  if (_pM.elapsed_time < 0.5f) {
    position.x += _pM.game.random().real(-kTurretScatter, kTurretScatter);
    position.y += _pM.game.random().real(-kTurretScatter, kTurretScatter);
  }
  arsenal_.place_turret(position, chipset_live_data[id], robot_);
  sound_fx_play(chipset_live_data[id].chipset_type);
}

// A type that matches none of these lines makes no sound here.
void RobotWeapons::sound_fx_play(int type) {
  SoundManager& sound = _pM.game.sound;
  if (type == DEFAULT_GUN) sound.PlayFx(Clip::basic_gun);
  if (type == SHOT_GUN) sound.PlayFx(Clip::shotgun_shoot);
  if (type == RIFLE_GUN) sound.PlayFx(Clip::rifle_shoot);
  if (type == MULTISHOT) sound.PlayFx(Clip::multishot_shoot);
  if (type == SNIPER) sound.PlayFx3(Clip::sniper_shoot);
  if (type == ELECTRIC_FIELD) sound.PlayFx3(Clip::electric_field);
  if (is_one_of(type, ROCKET_PUNCH, ICE_PUNCH, DRILL_PUNCH)) sound.PlayFx3(Clip::rocket_punch_shoot);
  if (is_turret(type)) sound.PlayFx3(Clip::turret_setting);
  if (is_mine(type)) sound.PlayFx3(Clip::mine_setting);
}

}  // namespace dz
