/*
 * Drives each frame as a fixed series of phases, every phase walking its own list of components.
 * Components may join or leave in the middle of a walk, so leaving only blanks an entry and the
 * next walk of that phase closes the gap. Handles to objects rest on recycled slots whose
 * generation tells old targets from new ones. Destroyed nodes are freed in `bury`, the last act of
 * a step.
 */
#include "engine/scene/scene.h"

#include "engine/motion/tweens.h"
#include "engine/physics/physics.h"
#include "engine/scene/scheduler.h"

namespace dz {

Scene::Scene(uint64_t seed, const Art* art)
    : art_(art),
      random_(seed),
      looks_(~seed),
      physics_(std::make_unique<Physics>()),
      root_(new Node(*this, nullptr, "root", true)),
      tweens_(std::make_unique<Tweens>(time_)),
      scheduler_(std::make_unique<Scheduler>(time_)) {}

// `scheduler_` is declared last and so is destroyed first, while the nodes that its routines'
// locals may refer to still exist.
Scene::~Scene() = default;

template <class Visit>
void Scene::run_phase(Component::Phase phase, Visit visit) {
  run_starts();
  PhaseList& list = phases_[phase];
  if (std::exchange(list.has_gaps, false)) {
    std::erase(list.members, nullptr);
    // `leave` finds a component by its recorded place, so closing gaps must renumber: in {A, null,
    // C}, C moves from place 2 to 1.
    for (int place = 0; place < count_of(list.members); ++place) list.members[place]->places_[phase] = place;
  }
  // What joins during the walk waits for the next one.
  for (size_t place = 0, count = list.members.size(); place < count; ++place) {
    if (Component* member = list.members[place]) visit(*member);
  }
}

void Scene::step(float real_dt, const std::function<void()>& draw) {
  ++time_.frame;
  time_.real_dt = real_dt;
  time_.real_now += real_dt;
  input_.begin_frame();
  run_phase(Component::kInput, [](Component& member) { member.handle_input(); });

  // Worked out after the input phase, so a handler that sets the scale to 0 already stops this
  // frame.
  const float dt = time_.dt = real_dt * time_.scale;
  time_.now += dt;
  // A `dt` of 0.05 with nothing left over gives two steps and leaves 0.01, a share of 0.5. The
  // small tolerance keeps rounding from delaying a step. The scale is tested before each step, so
  // a `fixed_update` that pauses the game holds back the remaining steps.
  for (unstepped_ += dt; unstepped_ + 1e-6 >= kPhysicsStep && time_.scale > 0; unstepped_ -= kPhysicsStep) {
    ++time_.step;
    run_phase(Component::kFixed, [](Component& member) { member.fixed_update(kPhysicsStep); });
    physics_->step();
  }
  time_.step_share = clamp01(static_cast<float>(unstepped_ / kPhysicsStep));

  run_phase(Component::kUpdate, [dt](Component& member) { member.update(dt); });
  scheduler_->run_due();
  tweens_->advance();
  run_phase(Component::kAnimate, [dt](Component& member) { member.animate(dt); });
  run_phase(Component::kLate, [dt](Component& member) { member.late_update(dt); });
  if (draw) draw();
  scheduler_->run_end_of_frame();
  physics_->deliver();
  bury();
}

void Scene::run_starts() {
  // Walked by index because `start` may add components, which are then started in this same pass.
  for (size_t index = 0; index < unstarted_.size(); ++index) {
    Component* component = unstarted_[index].get();
    // A component that joined, left and joined again is queued twice; `started_` lets only the
    // first entry through.
    if (component && component->live_ && !std::exchange(component->started_, true)) component->start();
  }
  unstarted_.clear();
}

void Scene::bury() {
  // A listed parent may itself be in the graveyard by now, so nothing is freed until all have been
  // swept.
  for (Node* parent : unswept_) parent->sweep(graveyard_);
  unswept_.clear();
  graveyard_.clear();
}

void Scene::join(Component& component) {
  if (!component.started_) unstarted_.emplace_back(component);
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    if (!(component.phases_ >> phase & 1)) continue;
    component.places_[phase] = count_of(phases_[phase].members);
    phases_[phase].members.push_back(&component);
  }
}

void Scene::leave(Component& component) {
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    if (!(component.phases_ >> phase & 1)) continue;
    phases_[phase].members[component.places_[phase]] = nullptr;
    phases_[phase].has_gaps = true;
  }
}

Slot* Scene::take_slot() {
  // A deque does not move its elements when it grows at the end, so the slot pointers held by
  // objects and handles stay valid.
  if (free_slots_.empty()) return &slots_.emplace_back();
  Slot* slot = free_slots_.back();
  free_slots_.pop_back();
  return slot;
}

void Scene::free_slot(Slot* slot) {
  if (!slot) return;
  // A handle taken at generation 3 reads as empty once the slot is at 4, even when a new object
  // reuses it.
  ++slot->generation;
  free_slots_.push_back(slot);
}

Component* Scene::find_instance(const std::type_info& type) const {
  for (auto entry = instances_.rbegin(); entry != instances_.rend(); ++entry) {
    if (*entry->first == type && entry->second) return entry->second.get();
  }
  return nullptr;
}

}  // namespace dz
