#pragma once

#include "engine/scene/scene.h"

namespace dz {

/// Fades its node out and hides it, some seconds of real time after each showing.
class Fleeting : public Component {
 public:
  Fleeting(Node& node, float lifetime) : Component(node), lifetime_(lifetime) {}

  void on_enable() override {
    left_ = lifetime_;
    node().tint.a = 1;
  }
  void update(float /*dt*/) override {
    left_ -= scene().time().real_dt;
    node().tint.a = std::clamp(left_ / kFadeSeconds, 0.f, 1.f);
    if (left_ <= 0) node().hide();
  }

 private:
  static constexpr float kFadeSeconds = 0.3f;

  float lifetime_;
  float left_ = 0;
};

}  // namespace dz
