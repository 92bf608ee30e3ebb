/*
 * Changes the robot's hit points through one clamped step, restore, and redraws the bar from them.
 * Medikits and shares of the maximum pass through heal, which adds a floating number and an
 * effect; stolen life and regeneration call restore directly. The hit points live in the robot's
 * own data, so code that changes them elsewhere must call refreshHP for the bar to follow. The
 * frame update heals over time and lets the pale fill catch up.
 */
#include "battle/actors/robot_health.h"

#include "battle/actors/areas.h"
#include "battle/actors/arsenal.h"
#include "battle/actors/player1.h"
#include "battle/actors/robot_looks.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "engine/render/sprites.h"
#include "engine/text/world_text.h"
#include "presentation/sound_manager.h"

namespace dz {
namespace {

/// Of the pale fill behind the bar, in bars a second.
constexpr float kShrinkSpeed = 0.7f;

// Both limits are exclusive: exactly 0.5 already has the second colour, and exactly 0.25 the
// third.
Color bar_color(float fill) { return Color::rgb(fill > 0.5f ? 0x5ad66f : fill > 0.25f ? 0xffbb28 : 0xff4d5e); }

WorldText& add_number(Node& bar) {
  Node& node = bar.add_child("hp_text");
  node.sorting = Depth::kTexts;
  node.set_position({0, 0.3f});
  return node.add<WorldText>("", TextStyle{.size = 24, .bold = true, .outline = 3});
}

}  // namespace

// The fill and the number hang from the bar's node, so bar_ must stay declared before them.
RobotHealth::RobotHealth(Player1& robot)
    : robot_(robot),
      bar_(robot.node().add_child("hp bar")),
      hp_fill(bar_.add<BarRenderer>(Vec2{1.5f, 0.17f}, bar_color(1))),
      hp_text(add_number(bar_)) {
  bar_.sorting = Depth::kBars;
  bar_.set_position({0, 1.25f});
}

// Returns the real gain: 20 points at 95 of 100 give 5. The result is negative if the maximum has
// dropped below the current value.
float RobotHealth::restore(float hit_points) {
  float& current_hp = robot_.p1_data.current_hp;
  const float before = current_hp;
  current_hp = std::clamp(current_hp + hit_points, 0.f, robot_.max_hp);
  refreshHP();
  return current_hp - before;
}

void RobotHealth::heal(float hit_points) {
  if (!robot_.enabled()) return;
  // A lowered maximum can make restore return less than 0, which must not appear as healing.
  const float healed = std::max(restore(hit_points), 0.f);

  PlayManager& play = robot_._pM;
  if (play.game.save().statusOn) play.floating_text().show(FloatingStyle::heal, robot_.position(), to_int(healed));
  play.arsenal().show_heal_effect(robot_.position());
}

void RobotHealth::medikit_event(int type) {
  healing_event(robot_.build().lab(STAT_ID::HEAL_MEDIKIT) * (type == 1 ? 2.f : 1.f));
  robot_._pM.game.play(Clip::medikit_heal);
}

// Only the bonus is made a whole number. An amount of 20 with a heal_buff of 0.25 heals 25.
void RobotHealth::healing_event(float amount) { heal(amount + static_cast<float>(to_int(robot_.heal_buff * amount))); }

void RobotHealth::healing_per(float share) { heal(robot_.max_hp * share); }

void RobotHealth::life_stolen_event(int damage, float share) {
  // The order matters, since restore already changes the hit points: it may run only after the
  // share and the robot have been checked.
  if (share > 0 && robot_.enabled() && restore(life_stolen(damage, share)) > 0) {
    robot_.looks().play(Flourish::life_stolen);
  }
}

void RobotHealth::insert_healing_field_data(HealingField& field) {
  belong_healing_fields.add(field);
  robot_.looks().show(Aura::healing_field, true);
}

void RobotHealth::remove_healing_field_data(const HealingField& field) {
  belong_healing_fields.remove(field);
  // Fields can overlap, so the aura goes out only when the last one is left.
  robot_.looks().show(Aura::healing_field, !belong_healing_fields.empty());
}

void RobotHealth::refreshHP() {
  const float current_hp = std::max(robot_.p1_data.current_hp, 0.f);
  // Rewrites the text only when the whole number changes. The starting -1 can't equal a value held
  // at 0 or more, so the first call writes.
  if (const int shown = to_int(current_hp); std::exchange(shown_hp_, shown) != shown) {
    hp_text.set_text(std::to_string(shown));
  }
  const float fill = clamp01(current_hp / robot_.max_hp);
  // Compared before the fill is overwritten. Each new loss restarts the short pause before the
  // pale fill shrinks.
  if (fill < hp_fill.fill) dmg_delay = 0.02f;
  hp_fill.fill = fill;
  hp_fill.color = bar_color(fill);
  hp_fill.material.steps = hp_bar_steps(robot_.max_hp);
}

void RobotHealth::update(float dt) {
  regenerate(dt);
  if (dmg_delay > 0) {
    dmg_delay -= dt;
  } else {
    // A drop from 1 to 0.3 takes one second to catch up. After healing, the maximum lifts the pale
    // fill to the real one at once.
    hp_fill.delayed_fill = std::max(hp_fill.delayed_fill - kShrinkSpeed * dt, hp_fill.fill);
  }
}

void RobotHealth::regenerate(float dt) {
  // Leaves before the timer advances, so time without a source of healing doesn't count toward the
  // next step.
  if (robot_.repair_per_sec <= 0 && belong_healing_fields.empty()) return;
  repair_timer += dt;
  if (repair_timer <= 1) return;
  repair_timer = 0;
  float from_fields = 0;
  // The values of overlapping fields add up, and the robot's own repair comes on top.
  for (const HealingField& field : belong_healing_fields) from_fields += field.healing_value;
  const float amount = robot_.repair_per_sec + from_fields;
  if (from_fields > 0) robot_._pM.floating_text().show(FloatingStyle::heal, robot_.position(), to_int(amount));
  restore(amount);
}

}  // namespace dz
