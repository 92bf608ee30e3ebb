#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/math.h"

class b2World;

namespace dz {

class Body;

/// The scene's Box2D world. Contacts are queued while it steps and delivered afterwards.
class Physics {
 public:
  Physics();
  ~Physics();

  /// Lets bodies of two layers meet. Call it before any of them is made.
  void let_meet(int layer, int other_layer);
  Vec2 gravity{0, 0};

  /// Every body on an active node, in no particular order.
  const std::vector<Body*>& bodies() const { return bodies_; }

  void step();
  /// Delivers the contacts that are queued, and those that their handlers cause.
  void deliver();

 private:
  friend class Body;
  class Listener;
  enum class Phase { enter, stay, exit };
  struct Contact {
    Phase phase;
    Body* a;
    Body* b;
    uint32_t switch_offs;
  };

  void queue(Phase phase, Body& a, Body& b);
  static void tell(Phase phase, Body& receiver, Body& other);

  std::unique_ptr<Listener> listener_;
  std::unique_ptr<b2World> world_;
  std::array<uint16_t, 16> masks_{};
  std::vector<Body*> bodies_;
  std::vector<Contact> contacts_;
};

}  // namespace dz
