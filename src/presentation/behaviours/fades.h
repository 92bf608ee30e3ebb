#pragma once

#include <concepts>

#include "engine/scene/node.h"

namespace dz {

/// The colour that a fade works on: that of a sprite, a tile map or a text, or the tint of a node, which fades
/// everything below it.
class FadedColor {
 public:
  FadedColor(Node& group) : owner_(group), color_(&group.tint) {}
  FadedColor(std::derived_from<Component> auto& drawable) : owner_(drawable.node()), color_(&drawable.color) {}

  /// Null once its owner is destroyed.
  Color* get() const { return owner_ ? color_ : nullptr; }
  float alpha() const { return owner_ ? color_->a : 0; }
  void set_alpha(float alpha) const {
    if (owner_) color_->a = clamp01(alpha);
  }

 private:
  Ref<Node> owner_;
  Color* color_;
};

struct FadeOutSettings {
  float targetTime = 1;
  float delay = 0;
  float moveupSpeed = 0;
  /// Leaves the alpha alone and only hides the node when the time is up.
  bool onlyDeactive = false;
  /// Destroys the node when it is hidden, by the fade or by anything else.
  bool destroyFlag = false;
};

/// Each time its node is shown: makes a colour opaque, waits, fades it out and hides the node, which goes back to
/// where it was shown. The colour is copied to `others` as it fades.
class SpriteFadeOut : public Component, public FadeOutSettings {
 public:
  SpriteFadeOut(Node& node, FadedColor sprite, FadeOutSettings settings = {}, std::vector<FadedColor> others = {})
      : Component(node), FadeOutSettings(settings), mySp(sprite), other_sps(std::move(others)) {}

  void on_enable() override;
  void on_disable() override;
  void update(float dt) override;

 protected:
  std::optional<Vec2> startPos;

 private:
  void set_alpha(float alpha);

  FadedColor mySp;
  std::vector<FadedColor> other_sps;
  float dTime = 0;
  float cTime = 0;
};

using TilemapFadeOut = SpriteFadeOut;
using SpriteTMproFadeOut = SpriteFadeOut;

/// The same for a node and all that is below it. The node is put back only if the fade moved it.
class FadeOutCanvasGroupMe : public SpriteFadeOut {
 public:
  explicit FadeOutCanvasGroupMe(Node& node, FadeOutSettings settings = {}) : SpriteFadeOut(node, node, settings) {}
  void on_enable() override;
};

struct FadeInSettings {
  float targetTime = 1;
  float delay = 0;
  /// No fade: the alpha jumps to 1, at the end of what `targetTime` leaves of one second.
  bool onlyActive = false;
};

/// Each time its node is shown: makes a colour clear, waits, and fades it in.
class SpriteFadeIn : public Component, public FadeInSettings {
 public:
  SpriteFadeIn(Node& node, FadedColor sprite, FadeInSettings settings = {})
      : Component(node), FadeInSettings(settings), mySp(sprite) {}

  void on_enable() override;
  void update(float dt) override;

 protected:
  bool finished_ = false;

 private:
  FadedColor mySp;
  float dTime = 0;
  float cTime = 0;
};

using TilemapFadeIn = SpriteFadeIn;

/// The same for a node and all that is below it, but only once: it then disables itself, until it is enabled again.
class FadeInCanvasGroupMe : public SpriteFadeIn {
 public:
  explicit FadeInCanvasGroupMe(Node& node, FadeInSettings settings = {}) : SpriteFadeIn(node, node, settings) {}
  void update(float dt) override;
};

}  // namespace dz
