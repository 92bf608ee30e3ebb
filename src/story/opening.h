#pragma once

#include "engine/scene/node.h"

namespace dz {

class TutorialManager;

/// The crash landing that opens the tutorial, played in the battle's world from the moment its node is shown. It only
/// moves pictures: sounds, the camera and the real robot are the tutorial's, which it tells what is happening.
class Opening : public Component {
 public:
  /// The real robot takes the figure's place at this offset from it.
  static constexpr Vec2 kRobotOffset{0.028f, -0.463f};

  Opening(Node& node, TutorialManager& tutorial);

  /// The ship, and the figure that climbs out of it.
  Node& homun;
  Node& temp_dazevez_obj;

  void on_enable() override { run(play()); }
  /// Lets the wreck fade from the field.
  void fade_out(float time);

 private:
  Routine play();
  void set_the_stage();
  /// Shows one of the pilot's faces, or with an empty name the empty seat.
  void show_pilot(std::string_view face);
  Routine fly();
  Routine crash();
  Routine climb_out();

  TutorialManager& tutorial_;
  Node& sky_;
  Node& cloud_bank_;
  Node& hull_;
  Node& smoke_;
  Node& crater_;
};

}  // namespace dz
