/*
 * Builds a monster's figure and hit-point bar, then recolours the figure from the monster's state
 * at each draw. Calls such as play, face and set_walking go straight to the animator or the
 * figure. Tint, material, stun shake and snore are instead worked out afresh in before_draw, so
 * nobody has to undo them when a status runs out. A hit only leaves a time stamp, which the next
 * draws compare with the clock.
 */
#include "battle/enemies/monster_look.h"

#include "battle/enemies/enemy_effects.h"
#include "battle/enemies/enemy_monster.h"
#include "battle/enemies/monster_animation.h"
#include "battle/enemies/monster_rules.h"
#include "battle/layers.h"
#include "engine/motion/animator.h"
#include "engine/render/sprites.h"
#include "engine/scene/scene.h"
#include "presentation/palette.h"

namespace dz {
namespace {

constexpr Color color_iced_monster{0.55f, 0.8f, 1};
constexpr Color color_fired_monster{1, 0.62f, 0.35f};
constexpr Color color_poisoned_monster{0.6f, 1, 0.45f};
constexpr Color kStoneTint{0.42f, 0.45f, 0.42f};
constexpr Color kAsleepTint{0.82f, 0.82f, 0.88f};
constexpr Color kIllusionTint{0.9f, 0.9f, 1, 0.62f};

constexpr Material kStone{.glow = {1, 1, 1, 0.3f}};
constexpr Material kIced{.glow = {0.15f, 0.5f, 1, 0.45f}};
constexpr Material kShimmer{.glow = {0.7f, 0.7f, 1, 0.45f}, .pulse = 1.5f};
constexpr Material kStruck{.glow = {1, 0.8f, 0.7f, 0.3f}};
constexpr Material kWindingUp{.glow = {1, 0.35f, 0.2f, 0.4f}, .pulse = 6};

constexpr double kFlashSeconds = 0.1;
/// Under constant fire a monster still shows its own colours more than half of the time.
constexpr double kFlashPeriod = 0.26;
constexpr float kStunShake = 0.09786f;

// Boss sprites are numbered from 0, so the boss with id kFirstBossId uses number 0.
const Sprite& rig_of(const EnemyMonster& monster) {
  const Art& art = monster.scene().art();
  const int id = monster.my_monster_inform.id;
  return id < kFirstBossId ? art.sprite("monster_", id) : art.sprite("boss_", id - kFirstBossId);
}

/// Builds figure > lift > rig > parts. "rig" turns about the feet, and the shadow stays behind on the ground.
Animator& build_figure(Node& monster, const Sprite& rig, float radius) {
  Node& figure = monster.add_child("figure");
  Node& ground = figure.add_child("ground");
  Node& feet = figure.add_child("lift").add_child("rig");
  Node& parts = feet.add_child("parts");
  add_rig(parts, rig);
  // Only a shadow directly under the parts is moved. Under "ground" it is outside "lift", so a
  // jump does not carry it up.
  if (Node* shadow = parts.find("shadow"); shadow && shadow->parent() == &parts) shadow->set_parent(ground);
  // The two offsets cancel out: with radius 1 the rig sits at -1 and its parts at +1, so the art
  // stays in place while the pivot moves to the feet.
  feet.set_position({0, -radius});
  parts.set_position({0, radius});
  return figure.add<Animator>(monster_controller());
}

// The bar hangs on the monster's node, not on the figure, so face() does not mirror it and
// vanish() does not hide it.
BarRenderer& build_hp_bar(Node& node, const Sprite& rig, const MonsterTemplate& body, bool champion) {
  Node& bar = node.add_child("hp_bar", false);
  bar.sorting = Depth::kBars;
  bar.set_position({0, rig.quad.max.y / kPixelsPerUnit + 0.12f});
  return bar.add<BarRenderer>(Vec2{body.radius * 1.7f, champion ? 0.13f : 0.08f},
                              champion ? skin::kGold : skin::kDanger);
}

}  // namespace

// The monster's record and traits must be filled in by now. Members are initialised in the order
// of the class, so my_anim has to stay declared before lift and figure_, which are taken from its
// node.
MonsterLook::MonsterLook(Node& node, const EnemyMonster& monster)
    : Drawable(node),
      my_anim(build_figure(node, rig_of(monster), monster.traits.radius)),
      lift(*my_anim.node().find("lift")),
      monster_(monster),
      figure_(my_anim.node()),
      hp_bar_(build_hp_bar(node, rig_of(monster), monster.traits, monster.traits.elite_flag || monster.is_boss())) {
  if (starts_dormant(monster.my_monster_inform.type)) {
    snore_ = &figure_.add_child("snore");
    snore_->set_position(Vec2{0.6f, 0.7f} * monster.traits.radius);
    build_snore(*snore_);
  }
}

// The trigger must be set before the length is read. Skills add the result to stop_timer to hold
// the monster still for the animation.
float MonsterLook::play(std::string_view trigger) {
  my_anim.set_trigger(trigger);
  return my_anim.state_length();
}

// The animator is told only when the value changes, so this may be called at every step.
void MonsterLook::set_walking(bool walking) {
  if (std::exchange(walking_, walking) != walking) my_anim.set_bool("walking", walking);
}

void MonsterLook::face(bool left) {
  if (std::exchange(left_, left) != left) figure_.set_scale({left ? -1 : 1, 1});
}

// At radius 2 and facing left, shots leave 1.4 to the left of the centre and 0.2 above it.
Vec2 MonsterLook::muzzle() const {
  return node().position() + Vec2{left_ ? -0.7f : 0.7f, 0.1f} * monster_.traits.radius;
}

void MonsterLook::show_hp_bar(bool shown) { hp_bar_.node().set_active(shown); }
void MonsterLook::set_hp_fill(float share) { hp_bar_.fill = share; }

void MonsterLook::SwitchColor() {
  const double now = scene().time().real_now;
  if (now - flashed_at_ >= kFlashPeriod) flashed_at_ = now;
}

void MonsterLook::die(float seconds) {
  show_hp_bar(false);
  my_anim.set_bool("alive", false);
  // Twice kDeathSeconds gives half speed. `seconds` must be above zero.
  my_anim.speed = kDeathSeconds / seconds;
}

// The first match wins, so a monster that is both slowed and burning looks iced, and an illusion
// keeps its own tint whatever its status.
Color MonsterLook::base_tint() const {
  const MonsterStatus& status = monster_.status;
  if (monster_.illusion_flag) return kIllusionTint;
  if (monster_.stone_flag) return kStoneTint;
  if (status.slow_timer > 0) return color_iced_monster;
  if (status.fire.timer > 0) return color_fired_monster;
  if (status.poison.timer > 0) return color_poisoned_monster;
  return monster_.flower_state ? kAsleepTint : kWhite;
}

// Dying and winding up for a charge come before even the illusion's shimmer. Null leaves the
// figure without a special material, as for fire and poison, which show by tint alone.
const Material* MonsterLook::base_material() const {
  if (monster_.die_flag || my_anim.state() == "charge_ready") return &kWindingUp;
  if (monster_.illusion_flag) return &kShimmer;
  if (monster_.stone_flag) return &kStone;
  return monster_.status.slow_timer > 0 ? &kIced : nullptr;
}

void MonsterLook::before_draw() {
  const Time& time = scene().time();
  const bool flashing = time.real_now - flashed_at_ < kFlashSeconds;
  lift.tint = flashing ? kRed : base_tint();
  lift.material = flashing ? &kStruck : base_material();

  const bool stunned = monster_.status.stun_timer > 0 && !monster_.die_flag;
  // The offset is written at each draw, also when it is zero; otherwise the figure would stay
  // displaced by its last shake.
  lift.pose.offset = stunned ? Vec2{std::sin(time.now * 131), std::sin(time.now * 173)} * kStunShake : Vec2{0, 0};
  if (snore_) snore_->tint.a = monster_.flower_state ? 1 : 0;
}

}  // namespace dz
