/*
 * Assembles the state machine that monsters share from small helpers, which turn a few numbers
 * into keyed tracks for the named parts of the rig. Key times are shares of a state's length, so
 * changing a length stretches the whole movement. The states are sums of such helpers, and the
 * transitions join them by name through parameters and triggers that the monster's own code sets.
 * A state's name must therefore agree in the state list, in the transitions and in the calls that
 * play it.
 */
#include "battle/enemies/monster_animation.h"

#include "battle/enemies/hazards.h"
#include "engine/motion/animator.h"

namespace dz {
namespace {

using Keys = std::vector<Track::Key>;
using Tracks = std::vector<Track>;

// Joins the lists without merging them: adding two helpers that move the same part in the same
// way, such as stride and arms, would leave two tracks for one arm.
Tracks operator+(Tracks left, const Tracks& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

Keys times(Keys keys, float factor, float plus = 0) {
  for (Track::Key& key : keys) key.value = key.value * factor + plus;
  return keys;
}

/// There and back, `beats` times.
Keys swing(float from, float to, int beats = 1) {
  // Even keys stand at `from` and odd ones at `to`, so a swing ends where it began and loops
  // without a jump. swing(0, 1, 2) gives 0, 1, 0, 1, 0 at the times 0, 0.25, 0.5, 0.75 and 1.
  Keys keys;
  for (int half = 0; half <= beats * 2; ++half) keys.push_back({half / (beats * 2.f), half % 2 ? to : from});
  return keys;
}

/// Taller by each value and thinner to match; a negative one squashes.
Tracks stretch(const Keys& keys) {
  // Values are offsets from the normal size of 1: 0.2 gives a height of 1.2 and a width of 0.86.
  return {{"rig", Track::scale_y, times(keys, 1, 1)}, {"rig", Track::scale_x, times(keys, -0.7f, 1)}};
}
/// Degrees forward.
Tracks lean(const Keys& keys) { return {{"rig", Track::rotation, times(keys, -1)}}; }
/// Degrees up.
Tracks arms(const Keys& keys) {
  return {{"arm_a", Track::rotation, times(keys, 0.8f)}, {"arm_b", Track::rotation, keys}};
}
/// From 0, shut, to 1, wide open.
Tracks gape(const Keys& keys) {
  return {{"jaw", Track::rotation, times(keys, -22)}, {"head", Track::rotation, times(keys, 9)}};
}
Tracks stride(float degrees, int beats = 1) {
  const Keys step = swing(-degrees, degrees, beats);
  // The legs go opposite ways, and each arm goes against the leg of its own letter: with 20
  // degrees, arm_a is at 11 when leg_a is at -20.
  return {{"leg_a", Track::rotation, step},
          {"leg_b", Track::rotation, times(step, -1)},
          {"arm_a", Track::rotation, times(step, -0.55f)},
          {"arm_b", Track::rotation, times(step, 0.55f)},
          {"tail", Track::rotation, times(step, 0.45f)}};
}
Tracks flap(int beats) {
  return {{"wing_a", Track::rotation, swing(20, -20, beats)}, {"wing_b", Track::rotation, swing(-20, 20, beats)}};
}
Tracks tremble(float units, int beats) { return {{"rig", Track::x, swing(-units, units, beats)}}; }

/// Draws back until the share `at` of the state, and then snaps forward.
Keys wind_up(float at, float back, float forth) { return {{0, 0}, {at - 0.1f, back}, {at + 0.03f, forth}, {1, 0}}; }

AnimationState loop(std::string_view name, float length, Tracks tracks) {
  // With no next state, a loop runs until a transition leads out of it.
  return {.name = name, .length = length, .loop = true, .tracks = std::move(tracks)};
}
AnimationState act(std::string_view name, float length, Tracks tracks) {
  // Falls back to idle by itself when its length is over, so no transition out is needed.
  return {.name = name, .length = length, .next = "idle", .tracks = std::move(tracks)};
}
AnimationState hold(std::string_view name, float length, Tracks tracks) {
  // Neither loops nor goes on by itself. It must be left by a transition, except for the death,
  // which has none.
  return {.name = name, .length = length, .tracks = std::move(tracks)};
}

std::vector<AnimationState> states() {
  // Comes to 1.6 seconds, 0.1 more than the beam's warning and burn together, so that the pose
  // outlasts a beam started with it.
  constexpr float kBeam = EnemyBeam::kWarningSeconds + EnemyBeam::kBurnSeconds + 0.1f;
  // Comes to 0.75 seconds and puts the slam at the share 0.6. The pose is drawn back until 0.375
  // seconds and has snapped down by about 0.47, on either side of the slam at 0.45.
  constexpr float kSlam = kSlamDelay + 0.3f;
  const Keys rise{{0, 0}, {0.35f, 1}, {0.7f, 1}, {1, 0}};
  // Starts at the full value, swings past rest and settles. Scaled by -0.24 in the flinch, the
  // height goes from 0.76 to about 1.07 and back to 1.
  const Keys recover{{0, 1}, {0.55f, -0.3f}, {1, 0}};
  const Tracks shut_eyes{{"eye", Track::scale_y, {{0, 0.12f}}}};
  // Lengths and snaps are tied to the attack code. "atk", for one, snaps forward at 0.58 of its
  // length, within the span of 0.5 to 0.77 in which the basic shot is fired; moving the snap would
  // part the bullet from the gesture.
  return {
      act("appear", 0.28f, {{"", Track::scale, {{0, 0.1f}, {0.65f, 1.15f}, {1, 1}}}}),
      loop("idle", 1.2f, stretch(swing(-0.025f, 0.03f)) + arms(swing(-4, 4)) + gape(swing(0, 0.25f)) + flap(3)),
      loop("walk", 0.52f,
           stride(20) + flap(2) + stretch(swing(-0.045f, 0.04f, 2)) + lean(swing(0, 5)) + gape(swing(0, 0.35f)) +
               Tracks{{"rig", Track::y, swing(0, 0.07f, 2)}}),
      act("dmg", 0.2f, stretch(times(recover, -0.24f)) + lean(times(recover, -9))),
      act("atk", 0.55f,
          stretch(wind_up(0.55f, 0.14f, -0.14f)) + lean(wind_up(0.55f, -12, 16)) + arms(wind_up(0.55f, 55, -25)) +
              gape(wind_up(0.55f, 1, -0.3f)) + flap(2) + Tracks{{"rig", Track::x, wind_up(0.55f, -0.08f, 0.2f)}}),
      act("shot_skill", 0.6f,
          stretch(wind_up(0.7f, 0.18f, -0.15f)) + lean(wind_up(0.7f, -10, 9)) + arms(wind_up(0.7f, 60, -15)) +
              gape(wind_up(0.7f, 0.3f, 1)) + flap(2)),
      act("throw", 0.55f,
          stretch(wind_up(0.6f, -0.2f, 0.2f)) + lean(wind_up(0.6f, -14, 12)) + arms(wind_up(0.6f, 110, -20)) +
              Tracks{{"tail", Track::rotation, wind_up(0.6f, 25, -25)}}),
      act("spawn_enemy", 0.7f, stretch(wind_up(0.88f, -0.22f, 0.2f)) + tremble(0.035f, 7) + arms(times(rise, 80))),
      act("heal_skill", 0.8f, stretch(times(rise, 0.14f)) + arms(times(rise, 75)) + gape(rise) + flap(3)),
      act("shot_beam", kBeam,
          stretch({{0, 0}, {0.52f, 0.14f}, {0.6f, -0.1f}, {0.92f, -0.06f}, {1, 0}}) + tremble(0.025f, 22) + gape(rise) +
              Tracks{{"eye", Track::scale, times(rise, 0.3f, 1)}}),
      act("shockwave", kSlam,
          stretch(wind_up(kSlamDelay / kSlam, 0.2f, -0.28f)) + lean(wind_up(kSlamDelay / kSlam, -18, 6)) +
              arms(wind_up(kSlamDelay / kSlam, 110, -20))),
      loop("charge_ready", 0.3f,
           stretch({{0, -0.13f}}) + lean({{0, -8}}) + tremble(0.035f, 3) +
               Tracks{{"leg_b", Track::rotation, swing(25, -35)}}),
      loop("charge_attack", 0.2f, stride(36) + flap(1) + stretch({{0, -0.12f}}) + lean({{0, 13}}) + gape({{0, 1}})),
      hold("jump", 0.8f,
           stretch({{0, 0}, {0.5f, -0.32f}, {0.75f, 0.28f}}) + arms({{0.5f, -15}, {0.8f, 100}}) +
               Tracks{{"shadow", Track::scale, {{0.6f, 1}, {1, 0.5f}}}}),
      hold("fall", 0.02f, stretch({{0, 0.25f}}) + arms({{0, 100}})),
      act("land", 0.4f, stretch(times(recover, -0.38f))),
      loop("vacuum", 0.4f, stretch(swing(0.08f, 0.15f, 2)) + lean({{0, -7}}) + gape({{0, 1.3f}}) + arms({{0, 45}})),
      hold("teleport", 0.45f,
           stretch({{0, 0}, {0.4f, -0.2f}, {1, 1.3f}}) + Tracks{{"", Track::alpha, {{0.5f, 1}, {1, 0}}}}),
      hold("hide", 0.3f,
           {{"body", Track::scale_y, {{0, 1}, {0.3f, 1.15f}, {1, 0}}}, {"body", Track::alpha, {{0.8f, 1}, {1, 0}}}}),
      hold("stone", 0.25f, stretch({{0, 0}, {1, -0.08f}}) + arms({{0, 0}, {1, -12}})),
      loop("dormant", 2.6f,
           stretch(swing(-0.2f, -0.15f)) + shut_eyes + arms({{0, -18}}) +
               Tracks{{"head", Track::rotation, {{0, -22}}}, {"jaw", Track::rotation, {{0, 14}}}}),
      act("wake", 0.9f,
          stretch({{0, -0.2f}, {0.3f, 0.24f}, {0.7f, 0.12f}, {1, 0}}) + arms(times(rise, 90)) +
              gape(times(rise, 1.3f)) + tremble(0.03f, 9)),
      hold("die", kDeathSeconds,
           stretch({{0, -0.1f}, {0.6f, -0.25f}, {1, 0.1f}}) + tremble(0.05f, 12) + gape({{0, 1.3f}}) +
               arms({{0, 0}, {0.4f, 80}}) + Tracks{{"rig", Track::scale, {{0.5f, 1}, {1, 1.3f}}}}),
  };
}

std::vector<Transition> transitions() {
  // A hit makes the monster flinch from these states alone, so damage does not break off an attack
  // or a skill.
  const std::vector<std::string_view> at_ease{"idle", "walk", "dmg", "appear"};
  // The states that an act of its own may cut short.
  std::vector<std::string_view> free = at_ease;
  // "shot_beam" and "vacuum" are left out on purpose of this list's use: once begun, they can be
  // cut short by death but not by another act.
  free.insert(free.end(), {"atk", "shot_skill", "throw", "spawn_enemy", "heal_skill", "shockwave", "land", "wake"});
  // The shockwave that closes a dash is played before "charge_attack" is cleared, so acts must be
  // able to start from the charge states.
  std::vector<std::string_view> dashing = free;
  dashing.insert(dashing.end(), {"charge_ready", "charge_attack"});

  // A way without `from` holds for any state, which lets death interrupt everything. "hide"
  // carries a Hiding value rather than a yes or no: 1 and 2 choose different poses, and 0 ends
  // both. A jump needs two signals to finish, clearing "jump" to fall and then the trigger "land".
  std::vector<Transition> ways{
      {.from = at_ease, .to = "dmg", .trigger = "dmg"},
      {.to = "die", .parameter = "alive", .equals = 0},
      {.from = {"idle"}, .to = "walk", .parameter = "walking"},
      {.from = {"walk"}, .to = "idle", .parameter = "walking", .equals = 0},
      {.from = at_ease, .to = "dormant", .parameter = "move", .equals = 0},
      {.from = {"dormant"}, .to = "wake", .parameter = "move"},
      {.from = free, .to = "jump", .parameter = "jump"},
      {.from = {"jump"}, .to = "fall", .parameter = "jump", .equals = 0},
      {.from = {"fall"}, .to = "land", .trigger = "land"},
      {.from = free, .to = "teleport", .parameter = "teleport"},
      {.from = {"teleport"}, .to = "appear", .parameter = "teleport", .equals = 0},
      {.from = free, .to = "hide", .parameter = "hide", .equals = static_cast<int>(Hiding::burrowed)},
      {.from = free, .to = "stone", .parameter = "hide", .equals = static_cast<int>(Hiding::stone)},
      {.from = {"hide", "stone"}, .to = "land", .parameter = "hide", .equals = 0},
  };
  // The parameter has to be cleared to end such a state. If an act cuts a charge short while its
  // parameter is still set, the return to idle leads straight back into the charge.
  for (const std::string_view lasting : {"charge_ready", "charge_attack", "vacuum"}) {
    ways.push_back({.from = at_ease, .to = lasting, .parameter = lasting});
    ways.push_back({.from = {lasting}, .to = "idle", .parameter = lasting, .equals = 0});
  }
  for (const std::string_view act :
       {"atk", "shot_skill", "throw", "spawn_enemy", "heal_skill", "shot_beam", "shockwave"}) {
    ways.push_back({.from = dashing, .to = act, .trigger = act});
  }
  return ways;
}

}  // namespace

const AnimatorController& monster_controller() {
  // Built on the first call and shared from then on. "alive" and "move" must start at 1, because 0
  // would send a new monster to its death or into the dormant pose. The ambient spin makes one
  // full turn, so its loop shows no seam.
  static const AnimatorController kController{
      .states = states(),
      .transitions = transitions(),
      .defaults = {{"alive", 1}, {"move", 1}},
      .ambient = loop("ambient", 1.4f,
                      {{"spin", Track::spin, {{0, 0}, {1, -360}}},
                       {"glow", Track::alpha, swing(0.55f, 1, 2)},
                       {"glow", Track::scale, swing(0.95f, 1.08f, 2)}}),
  };
  return kController;
}

}  // namespace dz
