/*
 * Builds rings of bodies that circle the robot, each with as many hidden bodies as it can ever
 * show, and later only lays out, scales and arms them. Disks and shields are refreshed as whole
 * rings, the disks and the protecting ring from their chipset records and the stat shields from
 * the save. Knives and drones are shown one at a time as they are added. In each case the turning
 * speed is set first and refresh_ro_eular is called after it.
 */
#include "battle/actors/robot_rings.h"

#include "battle/actors/areas.h"
#include "battle/actors/bullet.h"
#include "battle/actors/drone1.h"
#include "battle/actors/flourishes.h"
#include "battle/actors/player1.h"
#include "battle/actors/shot_templates.h"
#include "battle/layers.h"
#include "engine/render/lines.h"

namespace dz {
namespace {

// The position in this list is also the number of the drone's body in its ring, so building and
// lookup must share it.
constexpr int kOrbitingDrones[] = {DRONE_ID::ORBIT, DRONE_ID::ORBIT2, DRONE_ID::ORBIT_ICE};
/// The order in which knives take their places, which keeps the ring balanced.
constexpr int kKnifePlaces[] = {0, 4, 2, 6, 1, 5, 3, 7};

/// A ring of hidden bodies, each built by `build(node, index)`.
template <class Build>
RotationCircle& add_ring(Node& holder, float radius, int bodies, bool upright, Build build) {
  Node& ring = holder.add_child("ring");
  for (int index = 0; index < bodies; ++index) build(ring.add_child("body", false), index);
  return ring.add<RotationCircle>(radius, upright);
}

// The sprite, the id and the colour are copied into the builder, but the play manager is held by
// reference, so the builder must not outlive it.
auto disk(PlayManager& play, std::string_view sprite, int id, Color trail) {
  return [=, &play](Node& node, int /*index*/) {
    node.add<BulletCircle>(play, BodyDef{.radius = 0.6f}, id);
    node.add<Trail>(trail.with_alpha(0.3f), 0.6f, 0.2f);
    add_whirling(node, sprite, 1, {.spin = -720, .entrance = 0.25f});
  };
}

auto shield(std::string_view sprite) {
  return [=](Node& node, int /*index*/) {
    node.add<ProtectCircle>(0.62f);
    add_whirling(node, sprite, 1.1f, {.throb = 0.04f, .entrance = 0.25f});
  };
}

// Knives are bullets with a body of their own, unlike the disks, so they are armed one by one and
// not by refresh_disks.
auto knife(PlayManager& play) {
  return [&play](Node& node, int /*index*/) {
    node.add<Bullet>(play);
    node.add<Body>(BodyDef{.layer = Layer::kShot, .box = {1.4f, 0.55f}});
    add_whirling(node, "shot_knife", 1, {.entrance = 0.2f});
  };
}

auto orbiting_drone(PlayManager& play) {
  return [&play](Node& node, int index) {
    node.add<BulletCircle>(play, BodyDef{.radius = 0.6f}, CHIPSET_ID::SPIKY_DISK);
    add_drone_figure(node, kOrbitingDrones[index]).set_scale(1.1f);
  };
}

}  // namespace

// The number of bodies given here is the most that a ring can hold: five and four disks, four and
// three shields, eight knives and three drones. The radii differ, so the rings don't lie on one
// another.
RobotRings::RobotRings(Node& holder, Player1& robot)
    : robot_(robot),
      bullet_circle_p(
          add_ring(holder, 2.7f, 5, true, disk(robot._pM, "shot_spiky_disk", CHIPSET_ID::SPIKY_DISK, Glow::kBlue))),
      bullet_circle2_p(
          add_ring(holder, 3.7f, 4, true, disk(robot._pM, "shot_md_disk", CHIPSET_ID::MD_DISK, Glow::kViolet))),
      bullet_protect_circle_p(add_ring(holder, 1.75f, 4, true, shield("shot_protect_disk"))),
      stat_protect_circle_p(add_ring(holder, 1.25f, 3, true, shield("shot_stat_shield"))),
      circle_attack_ptr(add_ring(holder, 2, count_of(kKnifePlaces), false, knife(robot._pM))),
      drone_circle_p(add_ring(holder, 3.2f, count_of(kOrbitingDrones), true, orbiting_drone(robot._pM))) {
  int index = 0;
  for (Node& blade : circle_attack_ptr.node().children()) {
    // Places are fixed once, while the blades are hidden. The first two knives get places 0 and 4
    // of 8, opposite each other, and the next two get 2 and 6, which fill the gaps.
    circle_attack_ptr.place(blade, kKnifePlaces[index++], count_of(kKnifePlaces));
  }
}

void RobotRings::refreshCircleBullet(ChipsetRecords& records) {
  refresh_disks(bullet_circle_p, records[CHIPSET_ID::SPIKY_DISK], 1);
  refresh_disks(bullet_circle2_p, records[CHIPSET_ID::MD_DISK], -1);
  refresh_disks(bullet_protect_circle_p, records[CHIPSET_ID::PROTECT_CIRCLE], -1);
  // Only the speed is refreshed here; a knife takes its record when it is added.
  circle_attack_ptr.ro_speed = records[CHIPSET_ID::SPIN_KNIFE].circle_bullet_speed;
  circle_attack_ptr.refresh_ro_eular();
  refresh_stat_shields();
}

// The sign of turn gives the direction, so neighbouring rings can run against each other at speeds
// from their own records.
void RobotRings::refresh_disks(RotationCircle& ring, ChipsetLiveData& live, float turn) {
  ring.ro_speed = turn * live.circle_bullet_speed;
  ring.refresh_ro_eular();
  ring.lay_out(live.circle_bullet_cnt);
  for (Node& body : ring.node().children()) {
    body.set_scale(live.circle_bullet_scale);
    // The protecting ring passes through here too, but its bodies have no BulletCircle and need no
    // arming.
    if (BulletCircle* blade = body.get<BulletCircle>()) blade->init_bullet(0, live, &robot_);
  }
}

void RobotRings::refresh_stat_shields() {
  const PlayerData& save = robot_.build().save;
  const int version = save.dazevez_version;
  const int level = save.stat_level[STAT_ID::PROTECT];
  // Versions above 10 have three shields, 9 and 10 have two, and version 8 has one. Below that a
  // single shield appears only with a lab level above 0.
  stat_protect_circle_p.lay_out(version > 10 ? 3 : version > 8 ? 2 : version > 7 || level > 0 ? 1 : 0);
  stat_protect_circle_p.ro_speed = version >= 12 ? 1.1f : version >= 10 ? 1.4f : version >= 8 ? 1.7f : 2;
  stat_protect_circle_p.refresh_ro_eular();
  // The lab grows only the first two.
  int index = 0;
  for (Node& body : stat_protect_circle_p.node().children()) {
    // At level 3 the first two shields have a scale of 0.8, while the third stays at 0.5.
    body.set_scale(0.5f + (index++ < 2 ? 0.1f * static_cast<float>(level) : 0));
  }
}

// Uses the first hidden blade, so a knife that has gone leaves its place to the next one. With all
// eight out the call does nothing.
void RobotRings::add_player_circle_attack(ChipsetLiveData& live) {
  for (Node& blade : circle_attack_ptr.node().children()) {
    if (blade.active()) continue;
    blade.get<Bullet>()->init_bullet(ShotKind::kKnife, 0, live, &robot_);
    return blade.show();
  }
}

void RobotRings::setCircleDrone(int drone_id, ChipsetLiveData& live, int index, int count) {
  // The id must be one of kOrbitingDrones; any other would give slot 3, for which the ring has no
  // body.
  const auto slot = static_cast<int>(std::ranges::find(kOrbitingDrones, drone_id) - kOrbitingDrones);
  Node& body = *drone_circle_p.node().child(slot);
  // The drones share one ring, so the speed of the last one set applies to all of them. The minus
  // makes them turn against a ring with a positive speed.
  drone_circle_p.ro_speed = -live.chipset_target_timer;
  drone_circle_p.refresh_ro_eular();
  // The place depends on how many drones are carried, not on the slot, so each must be set again
  // with the new count when that number changes.
  drone_circle_p.place(body, index, count);
  body.get<BulletCircle>()->init_bullet(0, live, &robot_);
  body.show();
}

}  // namespace dz
