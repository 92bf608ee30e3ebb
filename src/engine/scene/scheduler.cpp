/*
 * Resumes routines and makes delayed calls when their time comes, both held in plain lists with
 * ids from one counter. Stopping a task only marks it; entries are removed after a walk, so
 * indices hold while callbacks add or stop tasks. A step calls `run_due` after update and
 * `run_end_of_frame` after drawing, and the latter also destroys finished routines. Routines end
 * when their node is deactivated, whereas calls last as long as the node exists.
 */
#include "engine/scene/scheduler.h"

namespace dz {
namespace {

/// Sixty frames of a sixtieth of a second must count as a second, whatever the rounding.
constexpr double kTolerance = 1e-5;

}  // namespace

Scheduler::~Scheduler() {
  for (RoutineTask& task : routines_) task.handle.destroy();
}

TaskId Scheduler::run(Node& node, const Component* owner, Routine routine) {
  // On an inactive node the routine never begins: its frame is destroyed with the parameter, and
  // the id names nothing.
  if (!node.active_in_hierarchy()) return {};
  const TaskId id{++last_id_};
  routines_.push_back({{id.value, node, owner}, routine.release(), node.deactivations()});
  // Runs the routine up to its first wait before returning, so it may already be finished when the
  // caller gets the id.
  resume(routines_.size() - 1);
  return id;
}

TaskId Scheduler::call(Node& node, const Component* owner, float delay, float interval, std::function<void()> call) {
  calls_.push_back({{++last_id_, node, owner, time_.now + delay, time_.frame}, interval, std::move(call)});
  return {last_id_};
}

void Scheduler::stop(TaskId task) {
  for (Task& entry : routines_) entry.stopped |= entry.id == task.value;
  for (Task& entry : calls_) entry.stopped |= entry.id == task.value;
}

bool Scheduler::running(TaskId task) const {
  const auto matches = [&](const auto& entry) { return entry.id == task.value && entry.alive(); };
  return std::ranges::any_of(routines_, matches) || std::ranges::any_of(calls_, matches);
}

void Scheduler::stop_routines(const Component& owner) {
  for (Task& entry : routines_) entry.stopped |= entry.owner == &owner;
}

void Scheduler::cancel_calls(const Component& owner) {
  for (Task& entry : calls_) entry.stopped |= entry.owner == &owner;
}

// Whatever runs may add tasks and so move the lists: tasks are held by index across every call out.
void Scheduler::resume(size_t index) {
  while (routines_[index].alive()) {
    // Descends to the innermost routine. If A awaits B and B awaits C, `current` is C and `outer`
    // is B.
    Routine::Handle outer, current = routines_[index].handle;
    while (current.promise().inner) outer = std::exchange(current, current.promise().inner);

    routines_[index].due = INFINITY;
    current.resume();
    // Looked up again because the routine may have started others and so reallocated the list.
    RoutineTask& task = routines_[index];
    if (current.done()) {
      task.stopped |= !outer;
      // The link is cleared before the inner frame is destroyed, or the outer promise would
      // destroy it again. The loop then resumes the outer routine in the same frame.
      if (outer) std::exchange(outer.promise().inner, nullptr).destroy();
    } else if (!current.promise().inner) {
      const Wait wait = current.promise().wait;
      task.waits_for = wait.kind;
      task.due = (wait.kind == Wait::Kind::game_time ? time_.now : time_.real_now) + wait.seconds;
      // The stored frame is the one in which the task must not be resumed. A `next_frame` asked
      // for in frame 7 is passed over by that frame's `run_due` and resumed in frame 8. An
      // end-of-frame wait stores 0 to be met this frame, unless the end is already under way.
      task.frame = wait.kind == Wait::Kind::end_of_frame && !ending_frame_ ? 0 : time_.frame;
      return;
    }
  }
}

void Scheduler::run_due() {
  for (size_t index = 0; index < routines_.size(); ++index) {
    const RoutineTask& task = routines_[index];
    if (task.waits_for == Wait::Kind::end_of_frame || task.frame == time_.frame) continue;
    const double now = task.waits_for == Wait::Kind::game_time ? time_.now : time_.real_now;
    if (now + kTolerance >= task.due) resume(index);
  }
  run_calls();
}

void Scheduler::run_calls() {
  due_calls_.clear();
  for (size_t index = 0; index < calls_.size(); ++index) {
    if (time_.now + kTolerance >= calls_[index].due) due_calls_.push_back(index);
  }
  // Calls due in the same frame run in order of due time, and equal times in the order they were
  // added.
  std::ranges::sort(due_calls_, {}, [&](size_t index) { return std::pair(calls_[index].due, index); });

  for (const size_t index : due_calls_) {
    CallTask& task = calls_[index];
    if (!task.alive()) continue;
    task.stopped = task.interval <= 0;
    // Counted from the planned time, not from now, so lateness does not add up. A call that is
    // several intervals behind catches up by one run per frame.
    task.due += task.interval;
    // Moved out while it runs, since a call that adds another may reallocate `calls_` and move the
    // function being executed.
    std::function<void()> call = std::move(task.call);
    call();
    calls_[index].call = std::move(call);
  }
  std::erase_if(calls_, [](const CallTask& task) { return !task.alive(); });
}

void Scheduler::run_end_of_frame() {
  ending_frame_ = true;
  for (size_t index = 0; index < routines_.size(); ++index) {
    const RoutineTask& task = routines_[index];
    if (task.waits_for == Wait::Kind::end_of_frame && task.frame != time_.frame) resume(index);
  }
  ending_frame_ = false;

  for (RoutineTask& task : routines_) {
    // Frames are destroyed only after the walk, when none of them is being resumed, so a routine
    // can stop itself.
    if (!task.alive()) std::exchange(task.handle, nullptr).destroy();
  }
  std::erase_if(routines_, [](const RoutineTask& task) { return !task.handle; });
}

}  // namespace dz
