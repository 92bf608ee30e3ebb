#pragma once

#include "engine/scene/node.h"

namespace dz {

class Animator;
class PlayManager;
class Player1;

/// One pet. It only trots after the robot, which applies its effects itself.
class Pet1 : public Component {
 public:
  Pet1(Node& node, PlayManager& play, int id);

  /// False once it has given its life for the robot.
  bool alive = false;

  void init_pet(Player1& m_p1);
  /// It lies down where it is.
  void destroy_me();
  void show_attack();

  void update(float dt) override;

 private:
  PlayManager& _pM;
  Node& figure_;
  Animator& my_anim;
  Ref<Player1> player1;
};

}  // namespace dz
