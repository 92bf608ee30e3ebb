#pragma once

#include "engine/render/sprites.h"

namespace dz {

/// Steps through pictures while its node is shown, going on from where it was hidden.
class SpriteAnim : public Component {
 public:
  using ShowSprite = std::function<void(const Sprite*)>;

  SpriteAnim(Node& node, ShowSprite image, std::vector<const Sprite*> sprites, float fps = 12, bool pingpong = false);
  void on_enable() override;
  void on_disable() override { stop_routines(); }

  /// Despite its name, the sixtieths of a second that each picture stays.
  float targetFPS;

 private:
  Routine play();

  ShowSprite myImg;
  std::vector<const Sprite*> targetSprites;
  bool pingpong_flag;
  int current_index = 0;
  int plus_minus = 1;
};

/// Keeps its node where another is, for as long as that one exists.
class FollowObj : public Component {
 public:
  explicit FollowObj(Node& node, Ref<Node> target = {}) : Component(node), targetTr(target) {}
  void update(float dt) override;

  Ref<Node> targetTr;
};

/// Cycles a label through texts, beginning with the second.
class TM_motion : public Component {
 public:
  using ShowText = std::function<void(const std::string&)>;

  TM_motion(Node& node, ShowText label, std::vector<std::string> texts, float interval)
      : Component(node), motion_texts(std::move(texts)), my_text(std::move(label)), motion_interval(interval) {}
  void start() override;
  void NextTextMotion();

  std::vector<std::string> motion_texts;

 private:
  ShowText my_text;
  float motion_interval;
  size_t text_index = 0;
};

/// Slides the pattern of a tiled sprite on the same node, in tiles a second.
class UVscroll : public Component {
 public:
  UVscroll(Node& node, TiledSprite& tiles, float speed_x = 0.5f, float speed_y = 0.5f)
      : Component(node), scrollSpeedX(speed_x), scrollSpeedY(speed_y), rend(tiles) {}
  void update(float dt) override;

  float scrollSpeedX;
  float scrollSpeedY;

 private:
  TiledSprite& rend;
};

}  // namespace dz
