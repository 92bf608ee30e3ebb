#pragma once

#include "engine/scene/node.h"

namespace dz {

/// Everything that lies on the field to be collected, and the effects of collecting it.
class Pickups {
 public:
  /// At a spawn point of the spawner's choosing, or at a given point.
  void spawn_box();
  void spawn_box(Vec2 m_target_pos);
  void spawn_field_obj();
  void spawn_onyx_obj();
  void spawn_gacha_prop_obj(Vec2 spawn_pos);
  /// An active medikit, 0 small and 1 big, for the caller to place.
  Node& get_medi_obj(int m_type);
  /// How many medikits lie on the field.
  int medikit_count() const;

  /// Takes a box or an event object out of play and leaves it standing, a box with its lid open.
  void mark_opened(Node& find);

  void spawn_ruby_up_obj(Vec2 position);
  void spawn_ruby2_up_obj(Vec2 position);
  void spawn_onyx_up_obj(Vec2 position);
  void spawn_chipset_prop_up_obj(Vec2 position);
};

}  // namespace dz
