#pragma once

#include "engine/render/canvas.h"
#include "engine/scene/node.h"

namespace dz {

/// What a node inherits from its ancestors while it is drawn.
struct DrawState {
  /// From the node's space to the screen.
  Transform transform;
  /// From the space of the world, or of the interface, to the screen.
  Transform view;
  Color tint;
  const Material* material = nullptr;

  Paint paint(Color color = kWhite, bool additive = false) const { return {tint * color, additive, material}; }
  /// The state of a child node: poses it, and applies its transform, tint and material.
  DrawState enter(Node& child) const;
};

/// A component that shows something. Drawing never changes the game: a frame may be drawn twice or not at all.
class Drawable : public Component {
 public:
  using Component::Component;
  /// Before the node's own transform is read: the moment to write poses.
  virtual void before_draw() {}
  virtual void draw(Canvas& /*canvas*/, const DrawState& /*state*/) {}
};

/// Draws the active nodes of a world in the order of their `Sorting`.
class WorldRenderer {
 public:
  void draw(Node& world, const Transform& view, Canvas& canvas);

 private:
  struct Order {
    int layer = 0;
    float depth = 0;
  };
  struct Item {
    Order order;
    int index;
  };
  void collect(Node& node, const DrawState& parent, Order order);

  std::vector<Item> items_;
  std::vector<std::pair<Drawable*, DrawState>> drawables_;
};

}  // namespace dz
