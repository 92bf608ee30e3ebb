/*
 * Checks the camera's shake, zoom and pan behaviours by letting a scene run in frames of 0.01
 * seconds and reading the camera afterwards. Each touch also runs one frame, so a behaviour can
 * act on it before the next expectation.
 */
#include "presentation/behaviours/cameras.h"

#include "presentation/scene_fixture.h"

namespace dz {
namespace {

using enum TouchEvent::Kind;

struct Cameras : SceneFixture {
  Camera& camera = node.add_child().add<Camera>();
};

TEST_F(Cameras, ASecondShakeReplacesTheFirst) {
  node.add<CameraShake>(camera);
  CameraShake::Instance(scene).ShakeCamera(7, 0.5f);
  // Had the first shake gone on, the gain would last 0.5 seconds; instead it is 5 after 0.15 and 0
  // after 0.25.
  CameraShake::Instance(scene).ShakeCamera(5, 0.2f);
  run_for(0.15f);
  EXPECT_EQ(camera.amplitude_gain, 5);
  run_for(0.1f);
  EXPECT_EQ(camera.amplitude_gain, 0);
}

TEST_F(Cameras, ZoomStepsUntilItIsWithinAStep) {
  auto& zoom = node.add<CameraZoom>(camera);
  camera.orthographic_size = 12;
  // The size drops by 0.1 a frame: 19 frames take 12 to 10.1, and the twentieth finds 0.05 left,
  // less than a step, so the flag clears without a move.
  zoom.SetOrthoSize(10.05f);
  run_for(19 * kFrame);
  EXPECT_TRUE(zoom.orthoFlag);
  run_for(kFrame);
  EXPECT_FALSE(zoom.orthoFlag);
  EXPECT_NEAR(camera.orthographic_size, 10.1f, 0.001f);
}

TEST_F(Cameras, ADragHoldsThePointUnderTheFingerUpToTheBounds) {
  node.add<PanZoom>(camera, Rect::around({0, 0}, {24, 40}));
  const Vec2 held = camera.screen_to_world({600, 300});
  touch(down, {600, 300});
  touch(move, {500, 400});
  EXPECT_NEAR(distance(camera.screen_to_world({500, 400}), held), 0, 0.001f);
  // The bounds are 24 wide about zero, so the view's right edge stops at 12.
  touch(move, {0, 400});
  EXPECT_NEAR(camera.view().max.x, 12, 0.001f);
}

TEST_F(Cameras, APinchZoomsUnlessFrozen) {
  auto& rig = node.add<PanZoom>(camera, Rect::around({0, 0}, {100, 100}));
  touch(down, {300, 100});
  touch(down, {300, 200}, 1);
  touch(move, {300, 300}, 1);
  EXPECT_FLOAT_EQ(camera.orthographic_size, 10);
  rig.fixCamFlag = true;
  scene.input().post_wheel(1, {0, 0});
  touch(move, {300, 400}, 1);
  EXPECT_FLOAT_EQ(camera.orthographic_size, 10);
  rig.fixCamFlag = false;
  touch(move, {300, 1200}, 1);
  EXPECT_EQ(camera.orthographic_size, rig.zoomOutMin);
}

}  // namespace
}  // namespace dz
