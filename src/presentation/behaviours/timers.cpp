/*
 * Counts down from the moment a node is shown, reporting the share left to an optional gauge, then
 * fires an event or hides the node.
 */
#include "presentation/behaviours/timers.h"

#include "engine/ui/widgets.h"

namespace dz {

TimeLeftGauge fill_gauge(Image& image) {
  // The gauge keeps a reference, so the image must outlive it.
  return [&image](float share) { image.fill_amount = share; };
}

TimeLeftGauge alpha_gauge(Image& image) {
  return [&image](float share) { image.color = kWhite.with_alpha(share); };
}

TimeLeftGauge image_gauge(Image& myImage, int type_num) {
  return type_num == 1 ? fill_gauge(myImage) : type_num == 2 ? alpha_gauge(myImage) : nullptr;
}

void AutoClickTimer::on_enable() {
  did_flag = false;
  c_timer = target_timer;
}

void AutoClickTimer::update(float dt) {
  if (did_flag) return;
  c_timer -= dt;
  if (c_timer <= 0) {
    // Set before the call, so that a reset by `on_enable` during the event is kept.
    did_flag = true;
    targetEvent.invoke();
  } else if (gauge_) {
    gauge_(c_timer / target_timer);
  }
}

void CoolTimeHide::on_enable() {
  cTime = targetCooltime;
  if (gauge_) gauge_(1);
}

void CoolTimeHide::update(float dt) {
  if (stopFlag) return;
  cTime -= dt;
  if (cTime <= 0) {
    node().hide();
  } else if (gauge_) {
    gauge_(cTime / targetCooltime);
  }
}

}  // namespace dz
