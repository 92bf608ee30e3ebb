/*
 * Flattens a tree of nodes into a list, sorts it and draws it. A depth-first walk hands transform,
 * tint and material down from parent to child and records the enabled drawables it meets, each
 * with its finished state. Drawing starts only after the whole walk.
 */
#include "engine/render/drawable.h"

#include <tuple>

namespace dz {

DrawState DrawState::enter(Node& child) const {
  for (Drawable* drawable : child.drawables()) {
    if (drawable->enabled()) drawable->before_draw();
  }
  DrawState state{transform * child.drawn_transform(), view, tint * child.tint,
                  child.material ? child.material : material};
  state.tint.a *= child.pose.alpha;
  return state;
}

void WorldRenderer::draw(Node& world, const Transform& view, Canvas& canvas) {
  items_.clear();
  drawables_.clear();
  if (world.active_in_hierarchy()) collect(world, {view, view}, {});
  // The index comes last because this sort is not stable: drawables of equal layer and depth keep
  // the order of the walk, parents before children.
  std::ranges::sort(items_, {},
                    [](const Item& item) { return std::tie(item.order.layer, item.order.depth, item.index); });
  for (const Item& item : items_) drawables_[item.index].first->draw(canvas, drawables_[item.index].second);
}

void WorldRenderer::collect(Node& node, const DrawState& parent, Order order) {
  const DrawState state = parent.enter(node);
  // Origins at y 3 and y 1 get depths -3 and -1, so the higher y is drawn first. Descendants
  // without a sorting keep this depth, which holds the group together.
  if (node.sorting) order = {node.sorting->layer, node.sorting->by_height ? -state.transform.origin.y : 0};
  for (Drawable* drawable : node.drawables()) {
    if (!drawable->enabled()) continue;
    items_.push_back({order, count_of(drawables_)});
    drawables_.emplace_back(drawable, state);
  }
  for (Node& child : node.children()) {
    if (child.active()) collect(child, state, order);
  }
}

}  // namespace dz
