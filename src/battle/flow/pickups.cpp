/*
 * Places what can be picked up in the world, draws it toward the robot and clears it away. Loot,
 * medikits and the rising pictures come from pools, while boxes and event objects are created
 * singly under box_ptr. spawn() turns an enemy's drops into pickups, and pull_toward() moves loot
 * by a step that depends on the frame time. An opened find is made inert and moved under
 * box_opened_ptr. clear() has to respect the difference: pooled nodes are hidden for reuse, and
 * finds are destroyed.
 */
#include "battle/flow/pickups.h"

#include "battle/enemies/enemy_spawner.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "engine/motion/animator.h"
#include "engine/physics/body.h"
#include "engine/render/particles.h"
#include "engine/render/sprites.h"
#include "presentation/behaviours/fades.h"
#include "presentation/palette.h"
#include "presentation/sound_manager.h"

namespace dz {
namespace {

// Speeds are distances per second, multiplied by the frame time before use: at 0.02 seconds a pull
// moves loot 0.194 and a sweep 0.7.
constexpr float kPullSpeed = 9.7f;
constexpr float kSweepSpeed = 35;
constexpr float kPullReach = 3.6f;
// Stands for no limit, so that pull() needs only one distance test.
constexpr float kAnyDistance = 1e6f;

/// It hops out, and then bobs.
const AnimatorController& bobbing() {
  // The tracks find their target by the name "picture", which pickup() gives to the sprite. Only
  // that child moves; the node with the body stays where it was placed.
  static const AnimatorController controller{
      .states = {{.name = "appear",
                  .length = 0.35f,
                  .next = "idle",
                  .tracks = {{"picture", Track::scale, {{0, 0.2f}, {0.6f, 1.2f}, {1, 1}}},
                             {"picture", Track::y, {{0, 0}, {0.5f, 0.6f}, {1, 0}}}}},
                 {.name = "idle",
                  .length = 1.2f,
                  .loop = true,
                  .tracks = {{"picture", Track::y, {{0, 0}, {0.5f, 0.12f}, {1, 0}}}}}}};
  return controller;
}

// Filled by position in the tables below, so the order of the fields matters. Fields left out keep
// their defaults: a ruby has radius 0.5, scale 1 and one white star.
struct PickupLook {
  std::string_view sprite;
  // Kept as a view and not a copy, so the text must outlive the pools; the looks here use
  // literals.
  std::string_view tag;
  float radius = 0.5f;
  float scale = 1;
  /// The stars that rise from it.
  int stars = 1;
  Color star_color = kWhite;
};

constexpr PickupLook kBox{"pickup_box", Tag::kBox, 0.8f, 1.2f, 6, skin::kGold};
constexpr PickupLook kEventObject{"pickup_event", Tag::kEventObject, 0.8f, 1.2f, 6, skin::kViolet};

Template pickup(PickupLook look) {
  // Captures the look by value, because a pool can build more nodes long after the temporary look
  // is gone.
  return [look](Node& node) {
    node.tag = look.tag;
    add_sprite(node, look.sprite, {0, 0}, look.scale).node().name = "picture";
    // mark_opened() looks this child up by its name. The spread follows the body: a radius of 0.8
    // gives 0.64.
    node.add_child("stars").add<Particles>(ParticleStyle{.sprite = "fx_star",
                                                         .count = look.stars,
                                                         .loop = true,
                                                         .life = {0.8f, 1.3f},
                                                         .speed = {0.3f, 0.9f},
                                                         .angle = {80, 100},
                                                         .spread = Vec2{look.radius, look.radius} * 0.8f,
                                                         .size = 0.45f,
                                                         .end_size = 0.1f,
                                                         .color = look.star_color,
                                                         .spin = 90});
    node.add<Animator>(bobbing());
    node.add<Body>(BodyDef{.layer = Layer::kPickup, .radius = look.radius});
  };
}

// Works only on nodes built by pickup(), since the child is not checked for null.
SpriteRenderer& picture_of(Node& pickup) { return *pickup.find("picture")->get<SpriteRenderer>(); }

/// What floats up over the robot's head when it has collected something.
Template rising(std::string_view sprite, float scale) {
  return [=](Node& node) {
    node.sorting = Depth::kBars;
    add_sprite(node, sprite, {0, 1.2f}, scale);
    node.add<FadeOutCanvasGroupMe>(FadeOutSettings{.targetTime = 0.6f, .moveupSpeed = 2.4f});
  };
}

// Makes a new node each time, outside the pools, and sets its position before showing it.
void place_find(const PickupLook& look, Node& holder, Vec2 position) {
  Node& find = instantiate(pickup(look), holder);
  find.set_world_position(position);
  find.show();
}

void pull(const Pool& pool, Vec2 robot, float step, float reach = kAnyDistance) {
  for (Node& loot : pool.members()) {
    // Inactive members are waiting in the pool and must not move. The reach is exclusive: loot at
    // exactly that distance stays.
    if (loot.active() && distance(loot.position(), robot) < reach) {
      loot.set_position(move_towards(loot.position(), robot, step));
    }
  }
}

const FarmingItems& farming_items(const Context& game) {
  return game.rules().farming_items.at(game.save().current_farming_dungeon);
}

}  // namespace

Pickups::Pickups(Node& world, PlayManager& play)
    : play_(play),
      node_(world.add_child("pickups")),
      box_opened_ptr(node_.add_child("opened")),
      box_ptr(node_.add_child("finds")),
      medikit_ptr(node_, "medikits", pickup({"pickup_medikit", Tag::kMedikit, 0.55f})),
      medikit2_ptr(node_, "big medikits", pickup({"pickup_medikit2", Tag::kBigMedikit, 0.65f})),
      ruby_ptr(node_, "rubies", pickup({"pickup_ruby", Tag::kRuby})),
      ruby2_ptr(node_, "big rubies", pickup({"pickup_ruby2", Tag::kBigRuby, 0.6f})),
      onyx_ptr(node_, "onyx", pickup({"pickup_onyx", Tag::kOnyx, 0.6f, 1.2f, 3, skin::kViolet})),
      chipset_prop_ptr(node_, "chipsets", pickup({"pickup_chipset", Tag::kChipset, 0.6f, 1, 3, skin::kBlue})),
      drone_prop_ptr(node_, "drones", pickup({"pickup_drone", Tag::kDrone, 0.6f, 1, 3, skin::kGood})),
      gacha_prop_ptr(node_, "prizes", pickup({"box_chipset", Tag::kGacha, 1.1f, 0.75f, 10, skin::kGold})),
      ruby_up_ptr(node_, "rising rubies", rising("pickup_ruby", 0.9f)),
      ruby2_up_ptr(node_, "rising big rubies", rising("pickup_ruby2", 0.9f)),
      onyx_up_ptr(node_, "rising onyx", rising("pickup_onyx", 1)),
      chipset_prop_up_ptr(node_, "rising props", rising("pickup_chipset", 0.8f)),
      drone_prop_up_ptr(node_, "rising drones", rising("pickup_drone", 0.8f)) {
  node_.sorting = Depth::kPickups;
}

Vec2 Pickups::spawn_point() const { return play_.spawner().get_event_box_spawn_point(); }

void Pickups::spawn_box() { spawn_box(spawn_point()); }

void Pickups::spawn_box(Vec2 m_target_pos) { place_find(kBox, box_ptr, m_target_pos); }

void Pickups::spawn_field_obj() { place_find(kEventObject, box_ptr, spawn_point()); }

void Pickups::spawn_onyx_obj() { spawn_onyx_obj(spawn_point()); }

void Pickups::spawn_onyx_obj(Vec2 spawn_pos) { take_chiming(onyx_ptr, spawn_pos); }

void Pickups::spawn_ruby_group(int m_big_cnt, int m_basic_cnt) {
  for (int i = 0; i < m_big_cnt; ++i) spawn_ruby2_obj(spawn_point());
  for (int i = 0; i < m_basic_cnt; ++i) spawn_ruby_obj(spawn_point());
}

void Pickups::spawn_chipset_prop_obj(Vec2 spawn_pos) {
  const std::vector<int>& chipsets = farming_items(play_.game).farming_chips;
  // The name carries the chipset id as text. It is written on every take, since a reused node
  // still bears the id of its last use.
  take_chiming(chipset_prop_ptr, spawn_pos).name = std::to_string(chipsets.at(play_.game.random().integer(0, 2)));
}

void Pickups::spawn_drone_prop_obj(Vec2 spawn_pos) {
  take_chiming(drone_prop_ptr, spawn_pos).name = std::to_string(farming_items(play_.game).farming_drone);
}

void Pickups::spawn_gacha_prop_obj(Vec2 spawn_pos) {
  // Only a draw of 0 gives a drone, so chipset boxes are the more frequent.
  const bool chipset = play_.game.random().integer(0, 4) > 0;
  Node& box = take_chiming(gacha_prop_ptr, spawn_pos);
  box.name = chipset ? "chipset" : "drone";
  // Name and picture are both set again for either kind, because the pool may hand back a box that
  // was last used for the other.
  picture_of(box).sprite = &play_.game.sprite(chipset ? "box_chipset" : "box_drone");
}

void Pickups::spawn(Drops drops, Vec2 position) {
  // Handled apart from the loot, so one set of drops can leave both a medikit and something else
  // at the same spot.
  if (drops.medikit != Medikit::none) get_medi_obj(drops.medikit == Medikit::big ? 1 : 0).set_world_position(position);
  switch (drops.loot) {
    case Loot::none:
      return;
    case Loot::ruby:
      return spawn_ruby_obj(position);
    case Loot::big_ruby:
      return spawn_ruby2_obj(position);
    case Loot::onyx:
      return spawn_onyx_obj(position);
    case Loot::chipset:
      return spawn_chipset_prop_obj(position);
    case Loot::drone:
      return spawn_drone_prop_obj(position);
  }
}

/// The chime is heard only when the pool has to grow.
Node& Pickups::take_chiming(Pool& pool, Vec2 position) {
  // Asked before take(), which would use up the free node or make a new one and so hide the
  // answer.
  if (!pool.find_free()) play_.game.sound.PlayFx3(Clip::onix);
  return pool.take(position);
}

// Type 0 is the small medikit and any other value the big one. It is taken at the origin, so the
// caller has to move it, as spawn() does.
Node& Pickups::get_medi_obj(int m_type) { return (m_type == 0 ? medikit_ptr : medikit2_ptr).take({0, 0}); }

void Pickups::mark_opened(Node& find) {
  // Only the box has an opened picture; an event object keeps its own and is just greyed.
  if (find.tag == Tag::kBox) picture_of(find).sprite = &play_.game.sprite("pickup_box_open");
  // Without collisions the find cannot be touched a second time.
  find.get<Body>()->set_colliding(false);
  find.get<Animator>()->set_enabled(false);
  find.find("stars")->hide();
  find.tint = Color::rgb(0x80849c);
  // Leaves box_ptr with the finds that are still unopened.
  find.set_parent(box_opened_ptr);
}

void Pickups::pull_toward(Vec2 robot, float dt) {
  const int version = play_.game.save().dazevez_version;
  // Once the run is cleared the version no longer matters: rubies and onyx are swept in from any
  // distance.
  if (play_.clear_flag) {
    for (const Pool* pool : {&ruby_ptr, &ruby2_ptr, &onyx_ptr}) pull(*pool, robot, kSweepSpeed * dt);
  } else if (version >= 7) {
    // From version 7 on, farming props are pulled as well and the reach falls away. Medikits and
    // prize boxes are not pulled at any version.
    for (const Pool* pool : {&ruby_ptr, &ruby2_ptr, &onyx_ptr, &chipset_prop_ptr, &drone_prop_ptr}) {
      pull(*pool, robot, kPullSpeed * dt);
    }
  } else {
    // The steps add up: version 2 pulls rubies, 3 and 4 also big rubies, 5 and 6 also onyx, all
    // within kPullReach. Version 1 pulls nothing.
    if (version >= 2) pull(ruby_ptr, robot, kPullSpeed * dt, kPullReach);
    if (version >= 3) pull(ruby2_ptr, robot, kPullSpeed * dt, kPullReach);
    if (version >= 5) pull(onyx_ptr, robot, kPullSpeed * dt, kPullReach);
  }
  // Comes on top of the branches above. A farming prop at version 7 can therefore move twice in
  // one call, at 9.7 and 35, or 44.7 per second together.
  if (play_.farming_boss_die) {
    for (const Pool* pool : {&chipset_prop_ptr, &drone_prop_ptr}) pull(*pool, robot, kSweepSpeed * dt);
  }
}

void Pickups::clear() {
  for (const Node& holder : node_.children()) {
    // The holders are told apart by address. Pooled nodes must survive because their pool still
    // lists them as members; hiding makes them free again. This also ends the rising pictures that
    // are still fading.
    const bool pooled = &holder != &box_ptr && &holder != &box_opened_ptr;
    for (Node& thing : holder.children()) pooled ? thing.hide() : thing.destroy();
  }
}

}  // namespace dz
