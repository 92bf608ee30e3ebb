/*
 * Keeps the robot's drones, pet and interceptors, and rolls for the extras they bring. Drones and
 * pets are all created hidden at the start; `deploy` hides them again and shows those of the
 * current build, while interceptors are created as they are needed. Deploying also stores the
 * chances that the roll methods use later. A chance of 0 means that its companion isn't out, so
 * the roll fails and nothing is shown.
 */
#include "battle/actors/companions.h"

#include "battle/actors/arsenal.h"
#include "battle/actors/player1.h"
#include "battle/flow/play_manager.h"
#include "data/equipment_values.h"

namespace dz {
namespace {

/// The Carrier adds one interceptor for each of its grades, up to this many.
constexpr int kMostCarried = 3;

int interceptor_count(const RobotBuild& build) {
  constexpr int kId = CHIPSET_ID::INTERCEPTOR;
  const int each = build.design.chipsets[kId].level_data[1].value2 +
                   to_int(get_grade_amount(build.design, build.save, kId, ITEM_OPTION_ID::ADD_INTERCEPTOR));
  // Each interceptor chipset in the set counts: 2 from each of two chipsets makes 4, and a Carrier
  // of grade 1 makes it 5. Without such a chipset the Carrier adds nothing.
  const int count = each * static_cast<int>(std::ranges::count(build.save.current_chipsets(), kId));
  if (count <= 0 || !build.has_drone(DRONE_ID::INTERCEPTOR_ATK)) return count;
  return count + std::min(build.save.drone_grade[DRONE_ID::INTERCEPTOR_ATK], kMostCarried);
}

}  // namespace

Companions::Companions(Node& node, PlayManager& play) : _pM(play), node_(node) {
  // `deploy_drones` checks ids against the length of this list, so the rows in the design must
  // stand in the order of their ids.
  for (const DroneInform& drone : play.game.design().drones) {
    drone_ptr.push_back(&node.add_child("drone", false).add<Drone1>(play, drone.id));
  }
  for (const DroneInform& pet : play.game.design().pets) {
    pet_ptr.push_back(&node.add_child("pet", false).add<Pet1>(play, pet.id));
  }
}

void Companions::deploy(Player1& robot, bool revive_flag) {
  deploy_drones(robot, revive_flag);
  deploy_pet(robot, revive_flag);
  deploy_interceptors(robot);
}

void Companions::deploy_drones(Player1& robot, bool revive_flag) {
  const RobotBuild build = robot.build();
  const auto& set = build.save.current_drones();
  const auto orbiting = static_cast<int>(std::ranges::count_if(set, is_orbiting));
  drone_hide();
  // Cleared first, so that a launcher from an earlier build no longer rolls.
  make_drone_rate = 0;
  for (int slot = 0, orbit_place = 0; slot < count_of(set); ++slot) {
    const int id = set[slot];
    if (id < 0 || id >= count_of(drone_ptr)) continue;
    // After a revive, a healer of the highest grade stays hidden unless the run still has its
    // `drone_bonus`.
    const bool spent =
        id == DRONE_ID::HEALER && build.save.drone_grade[id] == kMaxGrade && revive_flag && !build.run.drone_bonus;
    drone(id).node().set_active(!spent);
    drone(id).init_drone(robot, slot, orbit_place, orbiting);
    // Places count orbiting drones only: if the first and third of three orbit, they get places 0
    // and 1 of 2.
    if (is_orbiting(id)) ++orbit_place;
    if (id == DRONE_ID::MINE_LAUNCHER) make_drone_rate = to_int(drone_value(build.design, build.save, id));
  }
}

void Companions::deploy_pet(Player1& robot, bool revive_flag) {
  const RobotBuild build = robot.build();
  const int id = build.save.current_pet();
  pet_hide();
  // `head_over_value` can keep its old number, since it is read only after its rate has come up.
  make_minebot_rate = make_minebot_3rate = head_over_rate = 0;
  if (id < 0) return;

  // These pets follow the healer's rule, with `pet_bonus`.
  const bool gives_life = is_one_of(id, PET_ID::GUN_ATK, PET_ID::PUNCH_ATK) && build.save.pet_grade[id] == kMaxGrade;
  pet(id).node().set_active(!(gives_life && revive_flag && !build.run.pet_bonus));
  pet(id).init_pet(robot);
  const int rate = to_int(pet_value(build.design, build.save, id));
  if (id == PET_ID::MINE_LAUNCHER) {
    make_minebot_rate = rate;
    make_minebot_3rate = pet_row(build.design, build.save, id).value2;
  } else if (id == PET_ID::HEADSHOT_OVERCLOCK) {
    head_over_rate = rate;
    head_over_value = pet_row(build.design, build.save, id).fvalue1;
  }
}

void Companions::deploy_interceptors(const Player1& robot) {
  const int count = interceptor_count(robot.build());
  interceptor_hide();
  // The pool grows but doesn't shrink: going from 5 to 3 leaves two hidden for later use.
  while (count_of(interceptor_ptr) < count) {
    interceptor_ptr.push_back(&node_.add_child("interceptor", false).add<Interceptor1>(_pM));
  }
  for (int index = 0; index < count; ++index) {
    // All interceptors share one record, so a refresh of it reaches each of them.
    interceptor_ptr[index]->init_interceptor(_pM.arsenal().chipset_live_data[CHIPSET_ID::INTERCEPTOR], robot);
    interceptor_ptr[index]->node().show();
  }
}

void Companions::drone_hide() {
  for (const Drone1* each : drone_ptr) each->node().hide();
}

void Companions::pet_hide() {
  for (const Pet1* each : pet_ptr) each->node().hide();
}

void Companions::interceptor_hide() {
  for (const Interceptor1* each : interceptor_ptr) each->node().hide();
}

int Companions::interceptors_out() const {
  return static_cast<int>(
      std::ranges::count_if(interceptor_ptr, [](const Interceptor1* each) { return each->node().active(); }));
}

// The draw runs from 0 to 99, so 100 always succeeds, and a rate of 0 uses up no random number.
bool Companions::comes_up(int percent) const { return percent > 0 && _pM.game.random().integer(0, 100) < percent; }

bool Companions::drone_lays_mine() {
  if (!comes_up(make_drone_rate)) return false;
  drone(DRONE_ID::MINE_LAUNCHER).show_attack();
  return true;
}

int Companions::pet_mines() {
  if (!comes_up(make_minebot_rate)) return 0;
  pet(PET_ID::MINE_LAUNCHER).show_attack();
  // The second roll happens only after the first succeeds: rates of 20 and 50 give three mines in
  // 10 percent of calls and one in another 10.
  return comes_up(make_minebot_3rate) ? 3 : 1;
}

float Companions::headshot_overclock() {
  if (!comes_up(head_over_rate)) return 0;
  pet(PET_ID::HEADSHOT_OVERCLOCK).show_attack();
  return head_over_value;
}

}  // namespace dz
