/*
 * Keeps the tree of nodes: who owns whom, what is active and where things are. Activity is cached
 * in `live_`; a change first marks the whole branch and then notifies the components. Destruction
 * switches a node off and empties its slots at once, but the object stays in its parent's list
 * until `sweep` takes it out. The position that rules read is kept apart from the glide and pose
 * that drawing adds.
 */
#include "engine/scene/node.h"

#include "engine/scene/scheduler.h"

namespace dz {

Node::Node(Scene& scene, Node* parent, std::string node_name, bool active)
    : Object(parent && parent->destroyed() ? nullptr : scene.take_slot()),
      name(std::move(node_name)),
      scene_(scene),
      parent_(parent),
      active_(active),
      live_(active && (!parent || parent->live_)) {}

Node::~Node() {
  // The youngest go first, since they may refer to the older.
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

Node& Node::add_child(std::string child_name, bool active) {
  return *children_.emplace_back(new Node(scene_, this, std::move(child_name), active));
}

// Counts by walking, because `children_` may also hold destroyed nodes and the gaps left by
// `set_parent`.
int Node::child_count() const {
  int count = 0;
  for ([[maybe_unused]] const Node& entry : children()) ++count;
  return count;
}

Node* Node::child(int index) const {
  for (Node& entry : children()) {
    if (index-- == 0) return &entry;
  }
  return nullptr;
}

// Depth first: a match below the first child wins over the second child itself.
Node* Node::find(std::string_view descendant_name) const {
  for (Node& entry : children()) {
    if (entry.name == descendant_name) return &entry;
    if (Node* below = entry.find(descendant_name)) return below;
  }
  return nullptr;
}

// Needs a node that has a parent, and a new parent from outside its own branch.
void Node::set_parent(Node& parent) {
  if (destroyed()) return;
  if (parent.destroyed()) return destroy();
  // The move leaves a null in the old list instead of erasing it, so walks in progress keep their
  // index. `sweep` removes it later.
  std::unique_ptr<Node> self = std::move(*std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get));
  scene_.unswept_.push_back(parent_);
  parent_ = &parent;
  parent.children_.push_back(std::move(self));
  // Compares the unchanged flag with the new parent's state, so components are notified only if
  // the move switches the branch on or off.
  set_active(active_);
}

void Node::attach(std::unique_ptr<Component> component, unsigned phases, Drawable* drawable) {
  Component& added = *components_.emplace_back(std::move(component));
  if (drawable) drawables_.push_back(drawable);
  added.phases_ = phases;
  added.attached_ = true;
  // Comes last, since it may call `on_enable` at once, before `add` returns.
  added.refresh();
}

void Node::set_active(bool active) {
  if (destroyed()) return;
  active_ = active;
  // Under an inactive parent only the flag is stored; it takes effect when the parent becomes
  // active.
  if (live_ == (active && (!parent_ || parent_->live_))) return;
  // The whole branch changes before any component hears of it, so each sees a consistent tree.
  mark_live();
  notify();
}

void Node::restart() {
  hide();
  show();
}

void Node::mark_live() {
  const bool live = active_ && (!parent_ || parent_->live_);
  // The branch below depends on this value, so if it is unchanged the walk can stop.
  if (live == live_) return;
  live_ = live;
  deactivations_ += live ? 0 : 1;
  for (Node& entry : children()) entry.mark_live();
}

void Node::notify() {
  // Goes by index because a hook may add components, and the growing vector would invalidate
  // iterators.
  for (size_t index = 0; index < components_.size(); ++index) components_[index]->refresh();
  for (Node& entry : children()) {
    // A child that is switched off itself was inactive before and remains so.
    if (entry.active_) entry.notify();
  }
}

void Node::destroy() {
  if (destroyed()) return;
  hide();
  if (destroyed()) return;  // A component may destroy its node when it is disabled.
  // One that showed its node again is not asked twice.
  active_ = false;
  // Matters when a hook has shown the node again: the branch is marked off here, and `retire` lets
  // the components follow.
  mark_live();
  retire();
  // Names the list to be swept. The object itself lives on, so a method that destroyed its own
  // node can still return.
  scene_.unswept_.push_back(parent_);
}

void Node::destroy_after(float delay) {
  scene_.scheduler().call(*this, nullptr, delay, 0, [this] { destroy(); });
}

void Node::retire() {
  for (Node& entry : children()) entry.retire();
  // Emptied before the components refresh, so a hook that tries to show the node again finds it
  // destroyed and changes nothing.
  scene_.free_slot(std::exchange(slot_, nullptr));
  for (size_t index = 0; index < components_.size(); ++index) {
    components_[index]->refresh();
    scene_.free_slot(std::exchange(components_[index]->slot_, nullptr));
  }
}

// Hands the dead over instead of deleting them, so no destructor runs during the loop. Erasing the
// gaps shifts indices, so no walk over these children may be under way.
void Node::sweep(std::vector<std::unique_ptr<Node>>& graveyard) {
  for (auto& entry : children_) {
    if (entry && entry->destroyed()) graveyard.push_back(std::move(entry));
  }
  std::erase(children_, nullptr);
}

void Node::set_rotation(float degrees) {
  if (degrees == rotation_) return;
  rotation_ = degrees;
  // Cached so that `transform` needs no trigonometry.
  axis_ = direction(degrees);
}

Transform Node::world_transform() const { return parent_ ? parent_->world_transform() * transform() : transform(); }

Vec2 Node::world_position() const {
  Vec2 point = position_;
  for (const Node* above = parent_; above; above = above->parent_) point = above->transform().point(point);
  return point;
}

void Node::set_world_position(Vec2 position) {
  set_position(parent_ ? parent_->world_transform().inverse().point(position) : position);
}

// Two mirrorings cancel out, so only an odd number of them up to the root counts.
bool Node::mirrored() const { return (scale_.x * scale_.y < 0) != (parent_ && parent_->mirrored()); }

float Node::world_rotation() const {
  if (!parent_) return rotation_;
  // Mirroring reverses the sense of turning: under a mirrored parent at 30 degrees, a local 20
  // gives 10.
  return parent_->world_rotation() + (parent_->mirrored() ? -rotation_ : rotation_);
}

void Node::set_world_rotation(float degrees) {
  if (!parent_) return set_rotation(degrees);
  const float local = degrees - parent_->world_rotation();
  set_rotation(parent_->mirrored() ? -local : local);
}

void Node::step_to(Vec2 world_position) {
  const Vec2 before = position_;
  set_world_position(world_position);
  // Must follow the move, because `set_position` clears the lag.
  lag_ = before - position_;
  lag_step_ = scene_.time().step;
}

Vec2 Node::glide() const {
  const Time& time = scene_.time();
  // After a step from x 0 to 1 the lag is -1; at a step share of 0.25 the node is drawn at 0.25. A
  // lag from an earlier step counts as zero.
  return lag_step_ == time.step ? lag_ * (1 - time.step_share) : Vec2{0, 0};
}

Transform Node::drawn_transform() const {
  const Vec2 axis = pose.rotation == 0 ? axis_ : direction(rotation_ + pose.rotation);
  const Vec2 scale = scale_ * pose.scale;
  return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position_ + glide() + pose.offset};
}

Vec2 Node::drawn_position() const {
  Vec2 point = position_ + glide();
  for (const Node* above = parent_; above; above = above->parent_) {
    // An ancestor's glide is in the space of its own parent, so it is added after its transform.
    point = above->transform().point(point) + above->glide();
  }
  return point;
}

}  // namespace dz
