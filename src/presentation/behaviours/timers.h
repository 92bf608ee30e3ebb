#pragma once

#include "engine/scene/node.h"
#include "presentation/behaviours/link_event.h"

namespace dz {

class Image;

/// Is told the share of the time that is left, from 1 down.
using TimeLeftGauge = std::function<void(float share)>;
TimeLeftGauge fill_gauge(Image& image);
TimeLeftGauge alpha_gauge(Image& image);
/// By number: 1 is the fill, 2 the alpha, and any other shows nothing.
TimeLeftGauge image_gauge(Image& myImage, int type_num);

/// Presses a button for the player: fires once a showing, `target_timer` seconds after its node is shown.
class AutoClickTimer : public Component {
 public:
  AutoClickTimer(Node& node, float time, LinkEvent event, TimeLeftGauge gauge = {})
      : Component(node), targetEvent(std::move(event)), target_timer(time), gauge_(std::move(gauge)) {}
  void on_enable() override;
  void update(float dt) override;

  LinkEvent targetEvent;
  float target_timer;

 private:
  TimeLeftGauge gauge_;
  float c_timer = 0;
  bool did_flag = false;
};

/// Hides its node `targetCooltime` seconds after it is shown. `hide_event` fires whatever hides it.
class CoolTimeHide : public Component {
 public:
  explicit CoolTimeHide(Node& node, float time = 1, TimeLeftGauge gauge = {})
      : Component(node), targetCooltime(time), gauge_(std::move(gauge)) {}
  void on_enable() override;
  void on_disable() override { hide_event.invoke(); }
  void update(float dt) override;

  LinkEvent hide_event;
  float targetCooltime;
  /// Holds the countdown.
  bool stopFlag = false;

 private:
  TimeLeftGauge gauge_;
  float cTime = 0;
};

/// Destroys its node some seconds after its first frame, even if it is hidden by then.
class DestroyMe : public Component {
 public:
  explicit DestroyMe(Node& node, float time = 3) : Component(node), target_time(time) {}
  void start() override { node().destroy_after(target_time); }

  float target_time;
};

}  // namespace dz
