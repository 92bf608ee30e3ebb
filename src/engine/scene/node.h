#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace dz {

class Drawable;
struct Material;

/// A displacement that is only seen: animations write it, and no rule of the game can depend on it.
struct Pose {
  Vec2 offset{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
};

/// Where a node and its descendants are drawn in the world: by layer, and within a layer that sorts by height, the
/// lower on the screen the later. A descendant with a sorting of its own leaves the group.
struct Sorting {
  int layer = 0;
  bool by_height = false;
};

/// An object of the scene. It owns its components and its children. +y is up, in the world and in the interface.
class Node : public Object {
 public:
  /// A walk over the children, during which children may be added, moved away or destroyed.
  class Children {
   public:
    explicit Children(const Node& parent) : list_(parent.children_) { skip(); }
    Children begin() const { return *this; }
    std::nullptr_t end() const { return nullptr; }
    Node& operator*() const { return *list_[index_]; }
    bool operator!=(std::nullptr_t) const { return index_ < list_.size(); }
    void operator++() {
      ++index_;
      skip();
    }

   private:
    void skip() {
      while (index_ < list_.size() && (!list_[index_] || list_[index_]->destroyed())) ++index_;
    }
    const std::vector<std::unique_ptr<Node>>& list_;
    size_t index_ = 0;
  };

  ~Node();

  std::string name;
  /// The role in contacts. Must be a literal.
  std::string_view tag;
  /// Multiplies the colour of everything drawn on this node and below it; its alpha fades a whole group.
  Color tint;
  /// Applies to everything drawn on this node and below it. Must outlive its use.
  const Material* material = nullptr;
  std::optional<Sorting> sorting;
  Pose pose;

  Scene& scene() const { return scene_; }

  Node& add_child(std::string child_name = {}, bool active = true);
  Node* parent() const { return parent_; }
  Children children() const { return Children(*this); }
  int child_count() const;
  /// Null when there is no such child.
  Node* child(int index) const;
  /// The first descendant with that name, or null.
  Node* find(std::string_view descendant_name) const;
  /// Makes this the last child of `parent`, which may be its parent already. The local transform is kept.
  void set_parent(Node& parent);

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto owned = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& component = *owned;
    Drawable* drawable = nullptr;
    if constexpr (std::is_base_of_v<Drawable, T>) drawable = &component;
    attach(std::move(owned), phases_of<T>(), drawable);
    return component;
  }
  /// The first component of that type, or null.
  template <class T>
  T* get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<Drawable*>& drawables() const { return drawables_; }

  bool active() const { return active_; }
  bool active_in_hierarchy() const { return live_; }
  void set_active(bool active);
  void show() { set_active(true); }
  void hide() { set_active(false); }
  /// Off and on again, which replays whatever it does when shown.
  void restart();
  /// Counts the times it ceased to be active in the hierarchy.
  uint32_t deactivations() const { return deactivations_; }

  /// Deactivates it and empties every `Ref` to it and to what it owns. The memory goes at the end of the frame.
  void destroy();
  void destroy_after(float delay);

  Vec2 position() const { return position_; }
  void set_position(Vec2 position) {
    position_ = position;
    lag_ = {0, 0};
  }
  float rotation() const { return rotation_; }
  void set_rotation(float degrees);
  Vec2 scale() const { return scale_; }
  void set_scale(Vec2 scale) { scale_ = scale; }
  void set_scale(float scale) { scale_ = {scale, scale}; }

  Transform transform() const { return {axis_ * scale_.x, Vec2{-axis_.y, axis_.x} * scale_.y, position_}; }
  Transform world_transform() const;
  Vec2 world_position() const;
  void set_world_position(Vec2 position);
  /// Leaves mirroring out: under a parent with a negative x scale, what is drawn points away from `right()`.
  float world_rotation() const;
  void set_world_rotation(float degrees);
  Vec2 right() const { return direction(world_rotation()); }

  /// Moves it as a physics step does: it is drawn gliding there from where it was.
  void step_to(Vec2 world_position);
  /// The local transform and the world position as they are drawn: between physics steps, and the first also posed.
  Transform drawn_transform() const;
  Vec2 drawn_position() const;

 private:
  friend class Scene;
  Node(Scene& scene, Node* parent, std::string node_name, bool active);

  template <class T>
  static constexpr unsigned phases_of() {
    using C = Component;
    return !std::is_same_v<decltype(&T::handle_input), decltype(&C::handle_input)> << C::kInput |
           !std::is_same_v<decltype(&T::fixed_update), decltype(&C::fixed_update)> << C::kFixed |
           !std::is_same_v<decltype(&T::update), decltype(&C::update)> << C::kUpdate |
           !std::is_same_v<decltype(&T::animate), decltype(&C::animate)> << C::kAnimate |
           !std::is_same_v<decltype(&T::late_update), decltype(&C::late_update)> << C::kLate;
  }
  void attach(std::unique_ptr<Component> component, unsigned phases, Drawable* drawable);
  void mark_live();
  void notify();
  void retire();
  void sweep(std::vector<std::unique_ptr<Node>>& graveyard);
  bool mirrored() const;
  Vec2 glide() const;

  Scene& scene_;
  Node* parent_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Drawable*> drawables_;
  std::vector<std::unique_ptr<Node>> children_;
  Vec2 position_{0, 0};
  Vec2 scale_{1, 1};
  Vec2 axis_{1, 0};
  Vec2 lag_{0, 0};
  uint64_t lag_step_ = 0;
  float rotation_ = 0;
  uint32_t deactivations_ = 0;
  bool active_;
  bool live_;
};

}  // namespace dz
