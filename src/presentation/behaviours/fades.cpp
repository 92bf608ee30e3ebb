/*
 * Fades colours in and out as nodes are shown. `on_enable` resets the timers, `update` uses up the
 * delay before it touches the colour, and a finished fade-out hides its node, with `on_disable`
 * restoring the position.
 */
#include "presentation/behaviours/fades.h"

namespace dz {
namespace {

/// Whether this frame is spent on the delay.
bool waiting(float& delay_left, float dt) {
  // Time beyond the delay is not carried over: a delay of 0.1 with frames of 0.06 takes two whole
  // frames.
  if (delay_left <= 0) return false;
  delay_left -= dt;
  return true;
}

/// A fade that takes no time is whole at once.
float share_of_fade(float dt, float duration) { return duration > 0 ? dt / duration : 1; }

}  // namespace

void SpriteFadeOut::on_enable() {
  dTime = delay;
  cTime = targetTime;
  startPos = node().position();
  if (!onlyDeactive) set_alpha(1);
}

void SpriteFadeOut::on_disable() {
  if (startPos) node().set_position(*startPos);
  if (destroyFlag && !node().destroyed()) node().destroy();
}

void SpriteFadeOut::update(float dt) {
  if (waiting(dTime, dt)) return;
  if (moveupSpeed > 0) node().set_position(node().position() + Vec2{0, moveupSpeed * dt});
  if (onlyDeactive) {
    cTime -= dt;
  } else {
    set_alpha(mySp.alpha() - share_of_fade(dt, targetTime));
  }
  if ((onlyDeactive ? cTime : mySp.alpha()) <= 0) node().hide();
}

void SpriteFadeOut::set_alpha(float alpha) {
  mySp.set_alpha(alpha);
  for (const FadedColor& other : other_sps) {
    // Copies the whole colour, not just the alpha.
    if (other.get() && mySp.get()) *other.get() = *mySp.get();
  }
}

void FadeOutCanvasGroupMe::on_enable() {
  SpriteFadeOut::on_enable();
  // With no start position, `on_disable` leaves the node where other code moved it.
  if (moveupSpeed <= 0) startPos.reset();
}

void SpriteFadeIn::on_enable() {
  mySp.set_alpha(0);
  dTime = delay;
  cTime = targetTime;
  finished_ = false;
}

void SpriteFadeIn::update(float dt) {
  if (finished_ || waiting(dTime, dt)) return;
  if (onlyActive) {
    cTime += dt;
    // `cTime` starts at `targetTime` and counts up, so 0.3 gives a wait of 0.7 seconds.
    if (cTime >= 1) mySp.set_alpha(1);
  } else {
    mySp.set_alpha(mySp.alpha() + share_of_fade(dt, targetTime));
  }
  finished_ = mySp.alpha() >= 1;
}

void FadeInCanvasGroupMe::update(float dt) {
  SpriteFadeIn::update(dt);
  if (finished_) set_enabled(false);
}

}  // namespace dz
