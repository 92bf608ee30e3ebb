/*
 * Drives small looping motions: picture sequences, following, changing texts and scrolling
 * patterns.
 */
#include "presentation/behaviours/motions.h"

#include "engine/scene/scene.h"

namespace dz {

SpriteAnim::SpriteAnim(Node& node, ShowSprite image, std::vector<const Sprite*> sprites, float fps, bool pingpong)
    : Component(node),
      targetFPS(fps),
      myImg(std::move(image)),
      targetSprites(std::move(sprites)),
      pingpong_flag(pingpong) {
  if (!targetSprites.empty()) myImg(targetSprites.front());
}

void SpriteAnim::on_enable() {
  // A single picture is already shown by the constructor and needs no routine.
  if (targetSprites.size() > 1) run(play());
}

Routine SpriteAnim::play() {
  const int last = count_of(targetSprites) - 1;
  while (true) {
    if (pingpong_flag && current_index == last) plus_minus = -1;
    if (current_index == 0) plus_minus = 1;
    // The remainder wraps a plain loop from the last picture to the first. With ping-pong the
    // direction flips at the ends, so three pictures run 0, 1, 2, 1, 0.
    current_index = (current_index + plus_minus) % (last + 1);
    myImg(targetSprites[current_index]);
    // The default of 12 gives 12 / 60 = 0.2 seconds a picture.
    co_await seconds(targetFPS / 60);
  }
}

void FollowObj::update(float /*dt*/) {
  if (targetTr) node().set_world_position(targetTr->world_position());
}

void TM_motion::start() {
  NextTextMotion();
  invoke_repeating(motion_interval, motion_interval, [this] { NextTextMotion(); });
}

void TM_motion::NextTextMotion() {
  if (motion_texts.empty()) return;
  text_index = (text_index + 1) % motion_texts.size();
  my_text(motion_texts[text_index]);
}

void UVscroll::update(float /*dt*/) {
  // Taken from the clock, not added up, so changing a speed makes the pattern jump.
  rend.texture_offset = Vec2{scrollSpeedX, scrollSpeedY} * static_cast<float>(scene().time().now);
}

}  // namespace dz
