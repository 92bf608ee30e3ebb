#pragma once

#include "engine/scene/node.h"

namespace dz {

/// Builds one object on a fresh, inactive node.
using Template = std::function<void(Node&)>;

/// Makes an object from a template under `parent`, still inactive so that it can be placed before it wakes.
Node& instantiate(const Template& from, Node& parent);

/// Objects made from one template and used again and again: a member is free while it is inactive, and is given back
/// by deactivating it. Members keep their fields between uses.
class Pool {
 public:
  /// The members live under a new child of `parent`. `members` of them are made at once.
  Pool(Node& parent, std::string name, Template from, int members = 0);

  /// The first free member, still inactive; null when all are in use.
  Node* find_free() const;
  /// A new member, still inactive.
  Node& grow();
  /// The first free member or a new one, placed and activated.
  Node& take(Vec2 position, float rotation = 0);
  /// The same for a pool that does not grow; null when all are in use.
  Node* take_if_free(Vec2 position);
  void release_all();

  Node& holder() const { return *holder_; }
  Node::Children members() const { return holder_->children(); }
  int size() const { return holder_->child_count(); }
  int active_count() const;

 private:
  Node* holder_;
  Template template_;
};

}  // namespace dz
