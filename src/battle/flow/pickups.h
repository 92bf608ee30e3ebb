#pragma once

#include "battle/flow/drops.h"
#include "engine/scene/pool.h"

namespace dz {

class PlayManager;

/// Everything that lies on the field to be collected, and the effects of collecting it.
class Pickups {
 public:
  Pickups(Node& world, PlayManager& play);

  /// At a spawn point of the spawner's choosing, or at a given point.
  void spawn_box();
  void spawn_box(Vec2 m_target_pos);
  void spawn_field_obj();
  void spawn_onyx_obj();
  void spawn_onyx_obj(Vec2 spawn_pos);
  void spawn_ruby_group(int m_big_cnt, int m_basic_cnt);
  void spawn_ruby_obj(Vec2 spawn_pos) { ruby_ptr.take(spawn_pos); }
  void spawn_ruby2_obj(Vec2 spawn_pos) { ruby2_ptr.take(spawn_pos); }
  /// A prop is named after its prize: an id, or for the box "chipset" or "drone".
  void spawn_chipset_prop_obj(Vec2 spawn_pos);
  void spawn_drone_prop_obj(Vec2 spawn_pos);
  void spawn_gacha_prop_obj(Vec2 spawn_pos);
  void spawn(Drops drops, Vec2 position);
  /// An active medikit, 0 small and 1 big, for the caller to place.
  Node& get_medi_obj(int m_type);
  /// How many medikits lie on the field.
  int medikit_count() const { return medikit_ptr.active_count() + medikit2_ptr.active_count(); }

  /// Takes a box or an event object out of play and leaves it standing, a box with its lid open.
  void mark_opened(Node& find);
  /// The oldest box or event object that is still to be opened, or null.
  Node* first_find() const { return box_ptr.child(0); }

  void spawn_ruby_up_obj(Vec2 position) { ruby_up_ptr.take(position); }
  void spawn_ruby2_up_obj(Vec2 position) { ruby2_up_ptr.take(position); }
  void spawn_onyx_up_obj(Vec2 position) { onyx_up_ptr.take(position); }
  void spawn_chipset_prop_up_obj(Vec2 position) { chipset_prop_up_ptr.take(position); }
  void spawn_drone_prop_up_obj(Vec2 position) { drone_prop_up_ptr.take(position); }

  /// Draws loot toward the robot, as far as its body version and the state of the run allow.
  void pull_toward(Vec2 robot, float dt);
  void clear();

 private:
  Node& take_chiming(Pool& pool, Vec2 position);
  Vec2 spawn_point() const;

  PlayManager& play_;
  Node& node_;
  Node& box_opened_ptr;
  Node& box_ptr;
  Pool medikit_ptr, medikit2_ptr, ruby_ptr, ruby2_ptr, onyx_ptr, chipset_prop_ptr, drone_prop_ptr, gacha_prop_ptr;
  Pool ruby_up_ptr, ruby2_up_ptr, onyx_up_ptr, chipset_prop_up_ptr, drone_prop_up_ptr;
};

}  // namespace dz
