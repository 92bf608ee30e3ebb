/*
 * Steers the robot and answers its panels in turns of a tenth of a second. While the battle is
 * paused, a turn taps one answer; otherwise look_around() gathers threats and lures,
 * choose_heading() weighs standing still against a ring of directions with cost_of(), and the
 * cheapest one goes to the joystick. Nothing is planned beyond the next 0.6 seconds, and the only
 * thing carried from turn to turn is the last heading, which lasts for one call of autoplay().
 */
#include "drive/bot.h"

#include "battle/actors/player1.h"
#include "battle/enemies/enemy_shots.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/enemies/telegraphs.h"
#include "battle/field.h"
#include "battle/flow/level_ups.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace dz {
namespace {

/// It thinks about as often as a person reacts.
constexpr float kThinkingInterval = 0.1f;
// Spread evenly over the circle, 22.5 degrees apart.
constexpr int kHeadings = 16;
constexpr float kRobotSpeed = 5.4f;
constexpr float kMonsterSpeed = 3.5f;
constexpr float kFightingDistance = 5.5f;
constexpr float kLaneLength = 12;

// Costs nothing extra beyond `reach` and the full `weight` at its very centre; `velocity` tells
// where it will be a moment later.
struct Threat {
  Vec2 position;
  Vec2 velocity;
  float reach;
  float weight;
};

struct Lure {
  Vec2 position;
  float weight;
};

struct Surroundings {
  Vec2 robot;
  Rect area;
  std::vector<Threat> threats;
  std::vector<Lure> lures;
};

float worth(std::string_view tag, float health) {
  // A medikit is worth nothing from 70% health up, and more the worse things are: 2.5 at half
  // health, 4 at 20%. cost_of() caps the pull, but the full worth still decides which lure wins.
  if (tag == Tag::kMedikit || tag == Tag::kBigMedikit) return health < 0.7f ? 5 * (1 - health) : 0;
  return tag == Tag::kBox || tag == Tag::kEventObject || tag == Tag::kGacha ? 3 : 1;
}

void heed_warnings(const Node& node, Surroundings& seen) {
  for (const Node& child : node.children()) {
    // Skips everything below an inactive node as well.
    if (!child.active()) continue;
    const bool telegraph = child.sorting && child.sorting->layer == Depth::kTelegraphs.layer;
    if (const WarningRing* ring = telegraph ? child.get<WarningRing>() : nullptr) {
      seen.threats.push_back({child.world_position(), {0, 0}, ring->radius + 1.5f, 14});
    } else if (telegraph && child.get<WarningLane>()) {
      const Transform lane = child.world_transform();
      const Vec2 along = normalized(lane.x);
      // A lane counts as a single point, the one on it that is nearest to the robot. A robot level
      // with 7 along the lane gets the point at 7; one level with 15 gets the far end at 12, and
      // one behind the start gets 0.
      const float nearest = std::clamp(dot(seen.robot - lane.origin, along), 0.f, kLaneLength);
      seen.threats.push_back({lane.origin + along * nearest, {0, 0}, 2.2f, 10});
    }
    heed_warnings(child, seen);
  }
}

// Needs a living _player1, which autoplay() checks before it calls.
Surroundings look_around(Driver& driver) {
  PlayManager& battle = driver.battle();
  Surroundings seen{battle._player1->node().world_position(), battle.field().area()};
  const float health = battle._player1->p1_data.current_hp / battle._player1->max_hp;
  std::optional<Vec2> nearest;
  for (const Body* body : driver.game().scene().physics().bodies()) {
    if (!body->colliding()) continue;
    const Transform place = body->node().world_transform();
    const Vec2 at = place.origin;
    const float size = std::max(body->radius() * length(place.x), 0.2f);
    if (body->layer() == Layer::kMonster) {
      // Monsters are taken to walk straight at the robot at a fixed speed, whatever their bodies
      // are doing now. Shots, below, keep their own velocity.
      seen.threats.push_back({at, normalized(seen.robot - at) * kMonsterSpeed, size + 1.6f, 10});
      if (!nearest || distance(at, seen.robot) < distance(*nearest, seen.robot)) nearest = at;
    } else if (body->layer() == Layer::kEnemyShot || body->layer() == Layer::kEnemyArea) {
      seen.threats.push_back({at, body->velocity, size + 1.1f, 14});
    } else if (body->layer() == Layer::kPickup) {
      seen.lures.push_back({at, worth(body->tag(), health)});
    }
  }
  heed_warnings(battle.spawner().node(), seen);
  heed_warnings(battle.enemy_shots().node(), seen);
  // With every monster out of range, the nearest one draws the robot closer. The weight is below
  // that of the plainest pickup, which wins at equal distance.
  if (nearest && distance(*nearest, seen.robot) > kFightingDistance) seen.lures.push_back({*nearest, 0.6f});
  return seen;
}

float cost_of(Vec2 heading, const Surroundings& seen) {
  float cost = 0;
  // The last 3 units before the edge cost something already, growing with the square: 2 units into
  // that strip add 0.12 * 4 = 0.48 for each moment looked at.
  const Rect safe = seen.area.grown(-3);
  for (const float ahead : {0.15f, 0.35f, 0.6f}) {
    const Vec2 at = seen.robot + heading * (kRobotSpeed * ahead);
    for (const Threat& threat : seen.threats) {
      const float gap = distance(at, threat.position + threat.velocity * ahead);
      const float closeness = clamp01(1 - gap / threat.reach);
      // With reach 2.6, weight 10 and a gap of 1.3, closeness is 0.5 and the cost 10 * 0.25 = 2.5.
      // The last term never quite reaches 0, so even distant threats push a little.
      cost += threat.weight * closeness * closeness + 0.4f / (1 + gap * gap);
    }
    const Vec2 inside{std::clamp(at.x, safe.min.x, safe.max.x), std::clamp(at.y, safe.min.y, safe.max.y)};
    cost += 0.12f * dot(at - inside, at - inside);
  }
  // The 6 softens the effect of distance: a box of worth 3 at 6 units (0.25) beats a pickup of
  // worth 1 right beside the robot (about 0.17).
  const auto appeal = [&](const Lure& lure) { return lure.weight / (6 + distance(lure.position, seen.robot)); };
  if (!seen.lures.empty()) {
    const Lure& best = *std::ranges::max_element(seen.lures, {}, appeal);
    // Only the best lure pulls, and by at most 1.2, so serious danger outweighs it. Standing still
    // has a zero heading and gains nothing here.
    cost -= dot(heading, normalized(best.position - seen.robot)) * std::min(best.weight, 2.f) * 0.6f;
  }
  return cost;
}

Vec2 choose_heading(const Surroundings& seen, Vec2 before) {
  Vec2 best{0, 0};
  // Standing still sets the mark; a direction has to be strictly cheaper to replace it.
  float least = cost_of(best, seen);
  for (int index = 0; index < kHeadings; ++index) {
    const Vec2 heading = direction(360.f * static_cast<float>(index) / kHeadings);
    // Keeping to the last heading earns up to 0.1, which stops the robot from wavering between two
    // nearly equal directions.
    if (const float cost = cost_of(heading, seen) - 0.1f * dot(heading, before); cost < least) {
      least = cost;
      best = heading;
    }
  }
  return best;
}

bool run_has_stopped(Driver& driver) {
  return std::ranges::any_of(driver.panels(), [](const std::string& panel) {
    return panel.starts_with("gameover_") || panel.starts_with("chapter_clear_panel") ||
           panel == "farming_reward_panel";
  });
}

/// Weapons before passives, a few of them early, and then the ones it has furthest along.
int appeal_of(Driver& driver, int chipset) {
  constexpr int kEnoughWeapons = 4;
  const auto& levels = driver.battle()._player1->p1_data.chipset_level;
  const bool weapon = driver.context().design().chipsets[chipset].level_data[1].timer > 0;
  // The count takes in all chipsets that have a level, passives too. While it is below 4, a new
  // weapon scores 18 and one at level 3 scores 13; afterwards the new one drops to 10.
  const bool wants_more = std::ranges::count_if(levels, [](int level) { return level > 0; }) < kEnoughWeapons;
  return (weapon ? 10 : 0) + (levels[chipset] == 0 && wants_more ? 8 : levels[chipset]);
}

void answer_panel(Driver& driver) {
  const std::vector<std::string> controls = driver.controls();
  const auto offered = [&](const std::string& control) { return std::ranges::count(controls, control) > 0; };

  const std::vector<int>& offers = driver.battle().level_ups().offers();
  std::string best;
  // Starts at -1 so that an offer with an appeal of 0 can still be chosen. Equal appeals go to the
  // first slot.
  for (int slot = 0, most = -1; slot < count_of(offers); ++slot) {
    const std::string control = format("levelup_select_event({0})", slot);
    // An offer counts only while its control can be tapped.
    if (!offered(control) || appeal_of(driver, offers[slot]) <= most) continue;
    most = appeal_of(driver, offers[slot]);
    best = control;
  }
  // One tap per turn: the next turn looks at the controls again before it answers anything else.
  if (!best.empty()) return driver.tap(best);
  for (const char* wanted : {"artifact_get_event", "event_select_event(0)", "hide_event_panel"}) {
    if (offered(wanted)) return driver.tap(wanted);
  }
}

}  // namespace

bool autoplay(Driver& driver, float seconds, Legs legs) {
  Vec2 heading{0, 0};
  // One second makes 10 turns. Less than half a turn makes none, and the call then only lets go of
  // the stick and checks the panels.
  for (int turns = to_int(std::round(seconds / kThinkingInterval)); turns > 0; --turns) {
    PlayManager& battle = driver.battle();
    if (!battle.running() && run_has_stopped(driver)) break;
    if (battle.pause_flag) {
      answer_panel(driver);
    } else if (battle._player1 && legs == Legs::moving) {
      driver.stick(heading = choose_heading(look_around(driver), heading));
    }
    driver.wait(kThinkingInterval);
  }
  // The stick would otherwise keep pushing in the last direction after the call.
  driver.stick_off();
  // Asked again because the run may have stopped during the last wait.
  return run_has_stopped(driver);
}

}  // namespace dz
