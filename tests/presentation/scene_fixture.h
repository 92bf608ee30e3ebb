#pragma once

#include <gmock/gmock.h>

#include "support/frames.h"

namespace dz {

/// A scene that runs at a hundred frames a second, with one node to put a behaviour on.
class SceneFixture : public testing::Test {
 protected:
  static constexpr float kFrame = 0.01f;

  void run_for(float time) { play(scene, time, kFrame); }
  void touch(TouchEvent::Kind kind, Vec2 position, int finger = 0) {
    scene.input().post({kind, finger, position});
    run_for(kFrame);
  }

  Scene scene;
  Node& node = scene.root().add_child("subject");
};

}  // namespace dz
