#pragma once

#include "engine/scene/scene.h"

namespace dz {

/// Keeps the scene's routines and delayed calls. Components reach it through `run`, `invoke` and `stop`.
class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}
  ~Scheduler();

  /// `owner` only tells whose task it is, for `stop_routines` and `cancel_calls`.
  TaskId run(Node& node, const Component* owner, Routine routine);
  /// With an `interval` above 0 the call repeats.
  TaskId call(Node& node, const Component* owner, float delay, float interval, std::function<void()> call);
  void stop(TaskId task);
  bool running(TaskId task) const;
  void stop_routines(const Component& owner);
  void cancel_calls(const Component& owner);

  void run_due();
  void run_end_of_frame();

 private:
  struct Task {
    uint64_t id = 0;
    Ref<Node> node;
    const Component* owner = nullptr;
    double due = 0;
    uint64_t frame = 0;
    bool stopped = false;
  };
  struct RoutineTask : Task {
    Routine::Handle handle;
    uint32_t deactivations = 0;
    Wait::Kind waits_for = Wait::Kind::game_time;
    bool alive() const { return !stopped && node && node->deactivations() == deactivations; }
  };
  struct CallTask : Task {
    float interval = 0;
    std::function<void()> call;
    bool alive() const { return !stopped && node; }
  };

  void resume(size_t index);
  void run_calls();

  const Time& time_;
  std::vector<RoutineTask> routines_;
  std::vector<CallTask> calls_;
  std::vector<size_t> due_calls_;
  uint64_t last_id_ = 0;
  bool ending_frame_ = false;
};

}  // namespace dz
