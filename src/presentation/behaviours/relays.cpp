/*
 * Turns the enabling, disabling or finished animation of a node into a call or the showing of
 * another node.
 */
#include "presentation/behaviours/relays.h"

#include "engine/motion/animator.h"

namespace dz {

void ActiveOtherOn::on_enable() {
  if (targetObj) targetObj->show();
}

void DeactiveTimeOtherOn::on_disable() {
  // Clears the target before showing it, so a later hiding does nothing.
  if (const Ref<Node> target = std::exchange(targetObj, nullptr)) target->show();
}

void AnimStopEvent::on_enable() {
  did_event_flag = false;
  myAnim = node().get<Animator>();
}

void AnimStopEvent::update(float /*dt*/) {
  if (did_event_flag || !myAnim || myAnim->state() != "END") return;
  did_event_flag = true;
  targetEvent.invoke();
  if (hide_flag) node().hide();
}

}  // namespace dz
