/*
 * Decides when a component is live and passes its routines and delayed calls to the scene's
 * scheduler. `refresh` compares the wanted state with the current one, and both `set_enabled` and
 * the node call it after a change.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"

namespace dz {

Component::Component(Node& node) : Object(node.destroyed() ? nullptr : node.scene().take_slot()), node_(node) {}

Scene& Component::scene() const { return node_.scene(); }

void Component::set_enabled(bool enabled) {
  enabled_ = enabled;
  refresh();
}

// Repeated calls without a change do nothing. Until the node has attached it, a component cannot
// go live, so `set_enabled` in a constructor only stores the flag.
void Component::refresh() {
  const bool live = attached_ && enabled_ && node_.active_in_hierarchy();
  if (live == live_) return;
  // Stored before the hooks run, so that a hook which calls `set_enabled` is compared with the new
  // state.
  live_ = live;
  if (live) {
    scene().join(*this);
    on_enable();
  } else {
    scene().leave(*this);
    on_disable();
  }
}

TaskId Component::run(Routine routine) { return scene().scheduler().run(node_, this, std::move(routine)); }

TaskId Component::invoke(float delay, std::function<void()> call) {
  return invoke_repeating(delay, 0, std::move(call));
}

TaskId Component::invoke_repeating(float delay, float interval, std::function<void()> call) {
  return scene().scheduler().call(node_, this, delay, interval, std::move(call));
}

void Component::stop(TaskId task) { scene().scheduler().stop(task); }
bool Component::running(TaskId task) const { return scene().scheduler().running(task); }
void Component::stop_routines() { scene().scheduler().stop_routines(*this); }
void Component::cancel_invokes() { scene().scheduler().cancel_calls(*this); }

}  // namespace dz
