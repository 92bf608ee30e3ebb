#pragma once

#include <vector>

#include "battle/actors/drone1.h"
#include "battle/actors/interceptor1.h"
#include "battle/actors/pet1.h"

namespace dz {

/// Every drone, pet and interceptor, and the chances that they give the robot. Those of the loadout are shown.
class Companions {
 public:
  Companions(Node& node, PlayManager& play);

  /// Sends the loadout's companions out with a new robot. After a revive, those whose extra life is spent stay away.
  void deploy(Player1& robot, bool revive_flag);
  void drone_hide();
  void pet_hide();
  void interceptor_hide();

  Drone1& drone(int id) const { return *drone_ptr[id]; }
  Pet1& pet(int id) const { return *pet_ptr[id]; }
  int interceptors_out() const;

  // Each of these draws a chance, and shows the companion at work when it comes up.

  bool drone_lays_mine();
  /// How many mines the pet adds to one that the robot lays.
  int pet_mines();
  /// The seconds of overclock that a headshot earns.
  float headshot_overclock();

 private:
  void deploy_drones(Player1& robot, bool revive_flag);
  void deploy_pet(Player1& robot, bool revive_flag);
  void deploy_interceptors(const Player1& robot);
  bool comes_up(int percent) const;

  PlayManager& _pM;
  Node& node_;
  std::vector<Drone1*> drone_ptr;
  std::vector<Pet1*> pet_ptr;
  std::vector<Interceptor1*> interceptor_ptr;
  /// In percent.
  int make_drone_rate = 0;
  int make_minebot_rate = 0;
  int make_minebot_3rate = 0;
  int head_over_rate = 0;
  float head_over_value = 0.5f;
};

}  // namespace dz
