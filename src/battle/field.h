#pragma once

#include <string>

#include "engine/scene/node.h"

namespace dz {

/// The look of a battlefield: one of the grounds in content/art/grounds.
struct Backdrop {
  std::string ground;
  bool night = false;
  /// Scatters the props.
  int seed = 0;
  /// The ground whose rocks and trees line the edge, if not its own.
  std::string border;
};

Backdrop chapter_backdrop(int chapter);
Backdrop epic_backdrop(int epic_chapter);
Backdrop challenge_backdrop(int tier);
Backdrop gemmine_backdrop();
Backdrop farming_backdrop();

/// The ground that a run is played on, and the walls round it.
class Field {
 public:
  explicit Field(Node& world);

  /// Moves the walls to the edge of the ordinary field or of the smaller farming dungeon. Call it before `show`.
  void set_farming(bool farming);
  /// Replaces the ground.
  void show(const Backdrop& backdrop);

  /// Where one can walk, centred on the origin.
  Rect area() const;
  /// Where the camera may look: a little beyond the edge.
  Rect camera_area() const;

 private:
  Node& node_;
  Ref<Node> current_bg_obj_;
  Ref<Node> walls_;
  bool farming_ = false;
};

}  // namespace dz
