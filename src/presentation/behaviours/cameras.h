#pragma once

#include "engine/render/camera.h"

namespace dz {

class CameraShake : public Component {
 public:
  CameraShake(Node& node, Camera& camera);

  /// The one that was added to the scene last. The scene must have one.
  static CameraShake& Instance(const Scene& scene);

  /// Replaces a shake that is under way.
  void ShakeCamera(float m_intensity, float m_time);
  void update(float dt) override;

 private:
  Camera& virtualCamera;
  float shakeTimer = 0;
};

/// Brings a camera to within a step of a size, one step a frame.
class CameraZoom : public Component {
 public:
  CameraZoom(Node& node, Camera& camera) : Component(node), myCam(camera) {}

  void SetOrthoSize(float targetF);
  void update(float dt) override;

  float orthoSize = 14.73f;
  bool orthoFlag = false;

 private:
  Camera& myCam;
};

/// Lets the player drag, pinch and scroll a camera rig inside an area. The camera is on a child of the rig.
class PanZoom : public Component {
 public:
  PanZoom(Node& node, Camera& camera, Rect bounds) : Component(node), mainCamera(camera), cameraBounds(bounds) {}

  void UpdateBounds(Rect target) { cameraBounds = target; }
  /// Zooms in by `increment` units of size, or out when it is negative.
  void zoom(float increment);
  void update(float dt) override;

  float zoomOutMin = 3.6f;
  float zoomOutMax = 36;
  /// Dragging pans only below this size.
  float fixedOrtho = 11.63f;
  /// Either one freezes it.
  bool guideMode = false;
  bool fixCamFlag = false;

 private:
  Vec2 half_view() const;
  bool view_fits() const;
  void pinch();
  void keep_inside();
  void shrink_to_fit();

  Camera& mainCamera;
  Rect cameraBounds;
  /// The point of the world that the pointer holds; none after a pinch.
  std::optional<Vec2> touchStart;
};

}  // namespace dz
