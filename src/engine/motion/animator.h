#pragma once

#include "engine/render/drawable.h"

namespace dz {

/// Moves one property of a node's `Pose` through keys, easing from each to the next.
struct Track {
  /// x, y and rotation add to the node's own; the scales and alpha multiply. A spin is a rotation at an even pace.
  enum Property { x, y, rotation, spin, scale, scale_x, scale_y, alpha };
  struct Key {
    /// A share of the state's length.
    float at;
    float value;
  };

  /// The name of a descendant, or empty for the animator's own node. A part that a rig lacks is passed over.
  std::string_view part;
  Property property;
  std::vector<Key> keys;
};

struct AnimationEvent {
  /// In seconds.
  float time;
  std::string_view name;
};

struct AnimationState {
  std::string_view name;
  float length = 1;
  bool loop = false;
  /// Where a state that does not loop leads at its end; with none it holds its last pose.
  std::string_view next;
  std::vector<Track> tracks;
  std::vector<AnimationEvent> events;
};

struct Transition {
  /// Empty for any state; a boolean's or an integer's transition never leads from a state to itself.
  std::vector<std::string_view> from;
  std::string_view to;
  /// Taken when this trigger fires, if it names one, and the parameter has this value, if it names one.
  std::string_view trigger;
  std::string_view parameter;
  int equals = 1;
};

/// A state machine, shared by the animators that use it. Its texts must be literals.
struct AnimatorController {
  /// The first is where it starts.
  std::vector<AnimationState> states;
  /// The first that applies is taken.
  std::vector<Transition> transitions;
  /// Booleans and integers that do not start at 0.
  std::vector<std::pair<std::string_view, int>> defaults;
  /// Loops on top of whatever state it is in.
  AnimationState ambient;
};

/// Plays a controller on its node and the node's descendants, from the start each time it is enabled.
/// Setting a parameter changes the state at once; a trigger that no transition takes is dropped.
/// It moves only poses, so whatever must touch the game does so through events.
class Animator : public Drawable {
 public:
  /// The controller must outlive it.
  Animator(Node& node, const AnimatorController& controller);

  float speed = 1;
  /// Plays on while the time scale is 0.
  bool real_time = false;
  std::function<void(std::string_view name)> on_event;

  void set_trigger(std::string_view name) { follow_transitions(name); }
  /// `name` must be a literal.
  void set_bool(std::string_view name, bool value) { set_integer(name, value); }
  void set_integer(std::string_view name, int value);
  bool get_bool(std::string_view name) const { return get_integer(name) != 0; }
  int get_integer(std::string_view name) const;
  void play(std::string_view state);

  std::string_view state() const { return state_->name; }
  float state_length() const { return state_->length; }

  void on_enable() override;
  void on_disable() override;
  void animate(float dt) override;
  void before_draw() override;

 private:
  void follow_transitions(std::string_view trigger);
  void apply(const AnimationState& state, float time);
  void reset_poses();
  Node* part(std::string_view name);

  const AnimatorController& controller_;
  const AnimationState* state_;
  std::vector<std::pair<std::string_view, int>> parameters_;
  std::vector<std::pair<std::string_view, Ref<Node>>> parts_;
  float time_ = 0;
  float ambient_time_ = 0;
  size_t next_event_ = 0;
  uint32_t plays_ = 0;
};

}  // namespace dz
