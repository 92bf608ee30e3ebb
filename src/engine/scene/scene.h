#pragma once

#include <algorithm>
#include <deque>
#include <typeinfo>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace dz {

class Art;
class Physics;
class Scheduler;
class Tweens;

inline constexpr float kPhysicsStep = 0.02f;

struct Time {
  /// 0 stops physics and game time, but not real time.
  float scale = 1;
  /// The length of this frame, in game time and in real time.
  float dt = 0;
  float real_dt = 0;
  double now = 0;
  double real_now = 0;
  uint64_t frame = 0;
  /// Physics steps so far, and how far the frame is toward the next one, from 0 to 1.
  uint64_t step = 0;
  float step_share = 0;
};

/// The surface that is drawn on, in pixels from its lower left corner.
struct Screen {
  /// The smallest column of the interface, in design pixels.
  static constexpr Vec2 kDesignSize{720, 1280};

  Vec2 size{720, 1280};
  /// What a notch or a gesture bar covers.
  float inset_top = 0;
  float inset_bottom = 0;

  /// Its pixels and those of the safe area, never empty.
  Vec2 safe_size() const { return {std::max(size.x, 1.f), std::max(size.y - inset_top - inset_bottom, 1.f)}; }
  /// Screen pixels to a design pixel: the column as large as the safe area holds it.
  float design_scale() const {
    const Vec2 safe = safe_size();
    return std::min(safe.x / kDesignSize.x, safe.y / kDesignSize.y);
  }
};

/// Owns every node and runs the frame. The same seed, frame times and input give the same run, drawn or not.
class Scene {
 public:
  /// `art` may be null for a scene that shows no sprites.
  explicit Scene(uint64_t seed = 1, const Art* art = nullptr);
  ~Scene();

  /// One frame: input; physics steps, each followed by its contacts; update; routines, delayed calls and tweens;
  /// animators; late update; `draw`; end-of-frame routines; destruction.
  void step(float real_dt, const std::function<void()>& draw = {});

  Node& root() const { return *root_; }
  Time& time() { return time_; }
  Screen& screen() { return screen_; }
  Input& input() { return input_; }
  Physics& physics() const { return *physics_; }
  Scheduler& scheduler() const { return *scheduler_; }
  Tweens& tweens() const { return *tweens_; }
  const Art& art() const { return *art_; }
  /// For the rules of the game.
  Random& random() { return random_; }
  /// For what is only seen or heard, so that it never shifts the rules' draws.
  Random& looks() { return looks_; }

  /// Makes `component` the scene's one instance of its type, in place of any earlier.
  template <class T>
  void provide(T& component) {
    instances_.emplace_back(&typeid(T), component);
  }
  /// The instance provided last that still exists, or null.
  template <class T>
  T* find() const {
    return static_cast<T*>(find_instance(typeid(T)));
  }

 private:
  friend class Component;
  friend class Node;

  /// The components of one phase. Leaving empties a place; the gaps are closed between walks.
  struct PhaseList {
    std::vector<Component*> members;
    bool has_gaps = false;
  };

  Slot* take_slot();
  void free_slot(Slot* slot);
  void join(Component& component);
  void leave(Component& component);
  template <class Visit>
  void run_phase(Component::Phase phase, Visit visit);
  void run_starts();
  void bury();
  Component* find_instance(const std::type_info& type) const;

  const Art* art_;
  Time time_;
  double unstepped_ = 0;
  Screen screen_;
  Input input_;
  Random random_;
  Random looks_;
  std::deque<Slot> slots_;
  std::vector<Slot*> free_slots_;
  std::array<PhaseList, Component::kPhaseCount> phases_;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Node*> unswept_;
  std::vector<std::unique_ptr<Node>> graveyard_;
  std::vector<std::pair<const std::type_info*, Ref<Component>>> instances_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Node> root_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Scheduler> scheduler_;
};

}  // namespace dz
