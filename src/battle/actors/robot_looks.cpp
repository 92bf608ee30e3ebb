/*
 * Builds the robot's figure, its weapon mounts and a fixed set of hidden effect nodes, which later
 * calls only switch, turn or animate. The constructor fills the tables of mounts, auras and
 * flourishes, and the other methods index them without checks. Facing mirrors the figure alone, so
 * the auras and the bubble, which hang from the robot itself, keep their sides. The weapons depend
 * on the build: refreshWeapon picks their pictures and moves the tips that shots start from.
 * Aiming depends on the current facing, so a turn has to come before the aim.
 */
#include "battle/actors/robot_looks.h"

#include "battle/actors/flourishes.h"
#include "battle/actors/speech_bubble.h"
#include "battle/layers.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene.h"
#include "presentation/behaviours/timers.h"

namespace dz {
namespace {

// Whole division makes the steps: levels 0 to 2 give tier 0, 3 to 5 tier 1, 6 to 8 tier 2, and 9
// or more tier 3.
constexpr int kLevelsPerTier = 3;
constexpr int kTopTier = 3;
// Compared with the levels of all chipsets together, including those that sit on no mount.
constexpr int kEyeLevel = 25;

/// The tier of a mount whose chipsets' run levels add up to `count`.
int get_weapon_sprite_index(int count) { return std::clamp(count / kLevelsPerTier, 0, kTopTier); }

/// A track for the body and for each part that is drawn beside it but carried by it.
void add_torso_tracks(std::vector<Track>& tracks, Track::Property property, const std::vector<Track::Key>& keys) {
  // The legs are left out so that they don't bob with the torso; the walk gives them y tracks of
  // their own.
  for (const std::string_view part : {"body", "arm_a", "mount_1", "mount_2", "wing_a", "wing_b", "tail"}) {
    tracks.push_back({part, property, keys});
  }
}

// Key times are fractions of a state's length: 0.5 in the walk is about 0.2 seconds. The loops end
// on the values they begin with, so they repeat without a jump.
AnimatorController make_body_controller() {
  AnimationState idle{.name = "idle", .length = 1.3f, .loop = true};
  idle.tracks = {{"head", Track::rotation, {{0, 0}, {0.55f, 3}, {1, 0}}}};
  add_torso_tracks(idle.tracks, Track::y, {{0, 0}, {0.5f, -0.035f}, {1, 0}});

  AnimationState walk{.name = "walk", .length = 0.394f, .loop = true};
  // The legs swing in opposite phase, one at -42 degrees while the other is at 42. The first is
  // lifted during the first half of the cycle and the second during the other half.
  walk.tracks = {{"leg_a", Track::rotation, {{0, -42}, {0.5f, 42}, {1, -42}}},
                 {"leg_b", Track::rotation, {{0, 42}, {0.5f, -42}, {1, 42}}},
                 {"leg_a", Track::y, {{0, 0.02f}, {0.25f, 0.12f}, {0.5f, 0.02f}}},
                 {"leg_b", Track::y, {{0.5f, 0.02f}, {0.75f, 0.12f}, {1, 0.02f}}},
                 {"arm_a", Track::rotation, {{0, 25}, {0.5f, -25}, {1, 25}}},
                 {"head", Track::rotation, {{0, -7}, {0.25f, -3}, {0.5f, -7}, {0.75f, -3}, {1, -7}}},
                 {"tail", Track::rotation, {{0, -22}, {0.5f, -32}, {1, -22}}}};
  // Two rises in each cycle, one for each step, highest at 0.25 and 0.75, when a leg is also at
  // its highest.
  add_torso_tracks(walk.tracks, Track::y, {{0, 0}, {0.25f, 0.08f}, {0.5f, 0}, {0.75f, 0.08f}, {1, 0}});

  // The fall names no starting state, so it can interrupt the others, while a hit shows only from
  // idle or walk. After a hit the figure goes to idle, and the walking boolean takes it back to
  // the walk if it still moves. The default for "alive" is needed because a value of 0 means the
  // fall.
  return {.states = {idle,
                     walk,
                     {.name = "hurt",
                      .length = 0.16f,
                      .next = "idle",
                      .tracks = {{"", Track::scale_x, {{0, 1.18f}, {1, 1}}},
                                 {"", Track::scale_y, {{0, 0.84f}, {1, 1}}},
                                 {"head", Track::rotation, {{0, 18}, {1, 0}}},
                                 {"eye", Track::scale_y, {{0, 0.25f}}}}},
                     {.name = "fall",
                      .length = 0.7f,
                      .tracks = {{"", Track::rotation, {{0, 0}, {0.55f, 98}, {0.75f, 80}, {1, 88}}},
                                 {"", Track::y, {{0, 0}, {0.25f, 0.5f}, {0.55f, -0.4f}, {0.75f, -0.25f}, {1, -0.38f}}},
                                 {"shadow", Track::alpha, {{0, 0}}},
                                 {"leg_b", Track::rotation, {{0, 0}, {1, 45}}},
                                 {"eye", Track::scale_y, {{0, 1}, {1, 0.12f}}}}}},
          .transitions = {{.to = "fall", .parameter = "alive", .equals = 0},
                          {.from = {"idle", "walk"}, .to = "hurt", .trigger = "dmg"},
                          {.from = {"idle"}, .to = "walk", .parameter = "walking"},
                          {.from = {"walk"}, .to = "idle", .parameter = "walking", .equals = 0}},
          .defaults = {{"alive", 1}},
          .ambient = {.length = 3.2f,
                      .tracks = {{"eye", Track::scale_y, {{0.92f, 1}, {0.95f, 0.1f}, {0.98f, 1}}},
                                 {"wing_a", Track::rotation, {{0, 6}, {0.25f, -6}, {0.5f, 6}, {0.75f, -6}, {1, 6}}},
                                 {"wing_b", Track::rotation, {{0, -6}, {0.25f, 6}, {0.5f, -6}, {0.75f, 6}, {1, -6}}}}}};
}

// Built at the first call and then shared by all figures, so it must not hold anything that
// belongs to one robot.
const AnimatorController& body_controller() {
  static const AnimatorController controller = make_body_controller();
  return controller;
}

const AnimatorController& recoil_controller() {
  // A shot names no starting state, so it also breaks into the throb. The kick jumps back by 0.17
  // and eases to 0, then passes through rest, from where a set "throb" boolean resumes the throb.
  static const AnimatorController controller{
      .states = {{.name = "rest", .loop = true},
                 {.name = "kick",
                  .length = 0.15f,
                  .next = "rest",
                  .tracks = {{"", Track::x, {{0, -0.17f}, {1, 0}}}, {"", Track::rotation, {{0, 9}, {1, 0}}}}},
                 {.name = "throb",
                  .length = 0.6f,
                  .loop = true,
                  .tracks = {{"", Track::scale, {{0, 1}, {0.5f, 1.08f}, {1, 1}}}}}},
      .transitions = {{.to = "kick", .trigger = "fire"}, {.from = {"rest"}, .to = "throb", .parameter = "throb"}}};
  return controller;
}

// The figure is a node of its own under the robot, so mirroring or tinting it leaves the robot's
// other children alone.
Node& add_figure(Node& robot, int skin) {
  Node& figure = robot.add_child("figure");
  add_rig(figure, robot.scene().art().sprite("robot_", skin));
  return figure;
}

SpeechBubble& add_bubble(Node& robot) {
  Node& node = robot.add_child("speech bubble", false);
  node.sorting = Depth::kTexts;
  node.set_position({0, 1.85f});
  return node.add<SpeechBubble>();
}

/// A badge beside the hit-point bar.
void add_badge(Node& aura, std::string_view sprite, float x) {
  Node& badge = add_whirling(aura, sprite, 0.8f, {.throb = 0.08f, .rate = 2.5f, .entrance = 0.2f}).node();
  badge.set_position({x, 1.3f});
  badge.sorting = Depth::kTexts;
}

// The particles start upward at 90 degrees, so a negative speed makes them sink: -0.8 gives speeds
// between -0.4 and -0.8.
void add_rising(Node& aura, std::string_view sprite, Color color, float size, float speed) {
  aura.add<Particles>(ParticleStyle{.sprite = sprite,
                                    .count = 5,
                                    .loop = true,
                                    .life = {0.5f, 0.8f},
                                    .speed = {speed / 2, speed},
                                    .angle = {90, 90},
                                    .spread = {0.6f, 0.55f},
                                    .size = size,
                                    .color = color});
}

// The emblem alone is drawn in white; the glow, the ring and the stars take the colour of the kind
// of rescue.
void add_second_life(Node& node, std::string_view emblem, float size, Color color) {
  node.add<Flash>(FlashStyle{"fx_glow", color, 1, 4, 0.6f});
  node.add<Flash>(FlashStyle{"fx_ring", color, 0.5f, 4, 0.7f});
  node.add<Flash>(FlashStyle{emblem, kWhite, size / 3, size, 1.4f, false, {0, 0.6f}, 2});
  node.add<Particles>(ParticleStyle{.sprite = "fx_star",
                                    .count = 16,
                                    .life = {0.6f, 1.1f},
                                    .speed = {4, 9},
                                    .drag = 3,
                                    .size = 0.7f,
                                    .color = color});
}

}  // namespace

// The figure keeps a pointer to this material, so it has to outlive every robot; a static object
// does.
const Material& overclocked() {
  static const Material material{.glow = Color::rgb(0xff7a1a, 0.5f), .pulse = 5};
  return material;
}

// The eye flare is built on the eye point, so the figure and its search must come first in the
// declarations, and each skin's rig needs a part named "eye_point".
RobotLooks::RobotLooks(Node& robot, int dazevez_skin)
    : figure_(add_figure(robot, dazevez_skin)),
      _pAnim(figure_.add<Animator>(body_controller())),
      eye_pos_tr(figure_.find("eye_point")),
      eye_flare_(add_whirling(*eye_pos_tr, "robot_eye_flare", 1, {.throb = 0.12f, .rate = 4}).node()),
      bubble_(add_bubble(robot)) {
  robot.sorting = Depth::kRobot;
  refresh_dazevez_skin(dazevez_skin);
  add_auras(robot);
  add_flourishes(robot);
}

// Meant for one call, from the constructor, because each call adds further weapon and tip nodes to
// the joints. Until it has run, the entries of mounts_ are not set.
void RobotLooks::refresh_dazevez_skin(int dazevez_skin) {
  lively_backpack_ = dazevez_skin == 0 || dazevez_skin == 6;
  for (int index = 0; index < Mount::kCount; ++index) {
    // The result is used unchecked, so each skin needs the joints "mount_0" to "mount_3".
    Node& joint = *figure_.find("mount_" + std::to_string(index));
    Node& weapon = joint.add_child("weapon");
    // The tip hangs from the joint and not from the weapon, so the recoil moves the picture
    // without shifting where shots start. The picture stays empty until refreshWeapon chooses one.
    mounts_[index] = {&joint, &joint.add_child("tip"), &weapon.add<SpriteRenderer>(static_cast<const Sprite*>(nullptr)),
                      &weapon.add<Animator>(recoil_controller())};
  }
}

void RobotLooks::add_auras(Node& robot) {
  // One node for each value of the enumeration, in its order, since the value itself is the index.
  // They start hidden and are built in full now, so showing one later is a mere switch.
  for (Node*& aura : auras_) aura = &robot.add_child("aura", false);
  const auto of = [this](Aura aura) -> Node& { return *auras_[static_cast<size_t>(aura)]; };

  add_field(of(Aura::invincible), "field_shield", 1.15f, {.throb = 0.03f, .rate = 3, .entrance = 0.18f}).color.a = 0.7f;
  add_field(of(Aura::overclock), "field_overclock", 1.3f, {.spin = 420, .entrance = 0.18f});
  add_rising(of(Aura::overclock), "fx_spark", Glow::kGold, 0.7f, 3);
  // The badges can show at the same time, so each has its own place: slow on the left at -1.15,
  // lowered defence at 1.15 and blindness beyond it at 1.7.
  add_badge(of(Aura::slow), "status_slow", -1.15f);
  // The negative speed lets the snow drift down, where the other particles rise.
  add_rising(of(Aura::slow), "fx_snow", Glow::kIce, 0.35f, -0.8f);
  add_badge(of(Aura::defence_down), "status_def_down", 1.15f);
  add_sprite(of(Aura::blind), "blind_veil", {0, 0}, 14).node().sorting = Depth::kBars;
  add_badge(of(Aura::blind), "status_blind", 1.7f);
  add_rising(of(Aura::healing_field), "fx_plus", Glow::kGreen, 0.3f, 1.4f);
  add_rising(of(Aura::moving_field), "fx_spark", Glow::kCyan, 0.6f, 2.5f);
}

void RobotLooks::add_flourishes(Node& robot) {
  for (Node*& flourish : flourishes_) flourish = &robot.add_child("flourish", false);
  const auto of = [this](Flourish flourish) -> Node& { return *flourishes_[static_cast<size_t>(flourish)]; };

  of(Flourish::life_stolen)
      .add<Particles>(ParticleStyle{.sprite = "fx_drop",
                                    .count = 2,
                                    .life = {0.35f, 0.5f},
                                    .speed = {0, 0},
                                    .angle = {0, 0},
                                    .spread = {0.5f, 0.4f},
                                    .gravity = {0, 5},
                                    .size = 0.3f,
                                    .color = Glow::kPink});
  add_second_life(of(Flourish::terrarium), "artifact_15", 1.4f, Glow::kGreen);
  add_second_life(of(Flourish::heart), "fx_heart", 2, Glow::kPink);
  add_second_life(of(Flourish::mini), "fx_plus", 1.8f, Glow::kGold);
  add_explosion(of(Flourish::death), 2, Glow::kCyan);
  // The time after which the node hides again, which is also how long playing() reports it. Stolen
  // life needs just 0.5 seconds, the longest life of its drops.
  for (Node* flourish : flourishes_) flourish->add<CoolTimeHide>(flourish == &of(Flourish::life_stolen) ? 0.5f : 1.4f);
}

// Must follow a change to the run levels or to the chipsets of the design, since nothing here
// watches them.
void RobotLooks::refreshWeapon(const RobotBuild& build) {
  std::array<int, Mount::kCount> levels{};
  int total = 0;
  for (const ChipsetInform& chipset : build.design.chipsets) {
    const int level = build.run.chipset_level[chipset.id];
    // A negative weapon means that the chipset has no mount. It is kept out of the array, but its
    // level still counts toward the eye.
    if (chipset.weapon >= 0) levels[chipset.weapon] += level;
    total += level;
  }
  eye_flare_.set_active(total >= kEyeLevel);

  for (int index = 0; index < Mount::kCount; ++index) {
    const WeaponMount& mount = mounts_[index];
    // Two gun chipsets at levels 4 and 3 add up to 7, which is tier 2 and so the sprite
    // "weapon_0_2".
    const int w_index = get_weapon_sprite_index(levels[index]);
    // Set on each refresh for the backpack alone, and true only in a skin that allows it and at
    // the top tier.
    if (index == Mount::kBackpack) mount.kick->set_bool("throb", lively_backpack_ && w_index == kTopTier);
    const Sprite& weapon = figure_.scene().art().sprite("weapon_" + std::to_string(index) + "_", w_index);
    mount.weapon->sprite = &weapon;
    // Tier 0 also covers a mount without any levels, so the sum and not the tier decides whether
    // the mount shows.
    mount.joint->set_active(levels[index] > 0);
    const bool has_barrel = index == Mount::kGun || index == Mount::kShoulder;
    const Vec2 middle = weapon.quad.centre();
    // The quad is in pixels, hence the division. Gun and shoulder fire from the right edge of the
    // picture, the gun at a fixed height of 5 pixels; the other mounts use the middle. The tip has
    // to be set again with each picture, as the size may differ between tiers.
    mount.tip->set_position((has_barrel ? Vec2{weapon.quad.max.x, index == Mount::kGun ? 5 : middle.y} : middle) /
                            kPixelsPerUnit);
  }
}

void RobotLooks::face(float x) {
  // Without movement along x the robot keeps its side, so stopping or moving straight up doesn't
  // turn it.
  if (x != 0) figure_.set_scale({x < 0 ? -1 : 1, 1});
}

// Takes the facing into account at the moment of the call. If the robot turns afterwards, the gun
// is mirrored with it until the next call.
void RobotLooks::aim(float degrees) {
  Node& gun = mount(Mount::kGun);
  // The figure is mirrored when it faces left, so the angle is mirrored beforehand to cancel that.
  // For 150 degrees the gun is set to 30, which the mirror turns back into 150.
  gun.set_rotation(faces_left() ? 180 - degrees : degrees);
  // Pointing backward, it would otherwise be upside down.
  gun.set_scale({1, gun.transform().x.x < 0 ? -1 : 1});
}

void RobotLooks::recoil(int index) { mounts_[index].kick->set_trigger("fire"); }

void RobotLooks::show(Aura aura, bool shown) {
  auras_[static_cast<size_t>(aura)]->set_active(shown);
  // The overclock also tints the figure, so this material must change together with the aura.
  if (aura == Aura::overclock) figure_.material = shown ? &overclocked() : nullptr;
}

void RobotLooks::hide_auras() {
  // Goes through show rather than the nodes themselves, so that the overclock's tint is removed as
  // well.
  for (int aura = 0; aura < count_of(auras_); ++aura) show(static_cast<Aura>(aura), false);
}

void RobotLooks::play(Flourish flourish) { flourishes_[static_cast<size_t>(flourish)]->show(); }

}  // namespace dz
