/*
 * Keeps reusable nodes as children of one holder node, and treats each child's own active flag as
 * the only record of whether it is in use.
 */
#include "engine/scene/pool.h"

namespace dz {
namespace {

// Position and rotation are set before `show`, so whatever wakes on activation already finds the
// node in its new place.
Node& place(Node& member, Vec2 position, float rotation) {
  member.set_world_position(position);
  member.set_world_rotation(rotation);
  member.show();
  return member;
}

}  // namespace

Node& instantiate(const Template& from, Node& parent) {
  Node& node = parent.add_child({}, false);
  from(node);
  return node;
}

Pool::Pool(Node& parent, std::string name, Template from, int members)
    : holder_(&parent.add_child(std::move(name))), template_(std::move(from)) {
  for (int made = 0; made < members; ++made) grow();
}

Node* Pool::find_free() const {
  for (Node& member : members()) {
    if (!member.active()) return &member;
  }
  return nullptr;
}

Node& Pool::grow() { return instantiate(template_, *holder_); }

Node& Pool::take(Vec2 position, float rotation) {
  Node* member = find_free();
  return place(member ? *member : grow(), position, rotation);
}

Node* Pool::take_if_free(Vec2 position) {
  Node* member = find_free();
  // The explicit 0 clears the rotation left over from the member's last use.
  return member ? &place(*member, position, 0) : nullptr;
}

void Pool::release_all() {
  for (Node& member : members()) member.hide();
}

int Pool::active_count() const {
  int count = 0;
  for (const Node& member : members()) count += member.active() ? 1 : 0;
  return count;
}

}  // namespace dz
