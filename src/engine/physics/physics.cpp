/*
 * Steps the Box2D world and turns its trigger contacts into calls on components. Each step lets
 * the bodies read their nodes, runs Box2D, lets dynamic bodies move their nodes, and then delivers
 * what was queued. The listener queues enters and exits, and step itself adds the stays. Handlers
 * run only in deliver, outside the Box2D step, so they may switch bodies off, which Box2D forbids
 * while it is stepping.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include "engine/physics/body.h"
#include "engine/scene/scene.h"

namespace dz {
namespace {

// Nothing stacks or rests in this world, so a rough solution is as good as an exact one.
constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 2;

Body* owner(b2Body* body) { return reinterpret_cast<Body*>(body->GetUserData().pointer); }

bool is_trigger(b2Contact* contact) { return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor(); }

}  // namespace

class Physics::Listener : public b2ContactListener {
 public:
  explicit Listener(Physics& physics) : physics_(physics) {}
  void BeginContact(b2Contact* contact) override { report(Phase::enter, contact); }
  // This can also come outside a step, when a body is disabled or destroyed; the exit then waits
  // for the next deliver.
  void EndContact(b2Contact* contact) override { report(Phase::exit, contact); }

 private:
  void report(Phase phase, b2Contact* contact) {
    if (!is_trigger(contact)) return;
    Body* a = owner(contact->GetFixtureA()->GetBody());
    Body* b = owner(contact->GetFixtureB()->GetBody());
    if (a && b) physics_.queue(phase, *a, *b);
  }
  Physics& physics_;
};

// The world keeps a plain pointer to the listener. As listener_ is declared first, it is destroyed
// after the world.
Physics::Physics() : listener_(std::make_unique<Listener>(*this)), world_(std::make_unique<b2World>(b2Vec2{0, 0})) {
  world_->SetContactListener(listener_.get());
  world_->SetContinuousPhysics(false);
  world_->SetAllowSleeping(false);
  world_->SetAutoClearForces(false);
}

Physics::~Physics() = default;

void Physics::let_meet(int layer, int other_layer) {
  // Box2D needs both sides to accept a pair. For layers 1 and 3, mask 1 gains 8 and mask 3 gains
  // 2. Bodies copy their mask when made, so later calls do not reach them.
  masks_.at(layer) |= 1 << other_layer;
  masks_.at(other_layer) |= 1 << layer;
}

void Physics::step() {
  if (bodies_.empty()) return;
  for (Body* body : bodies_) body->before_step(gravity);
  world_->Step(kPhysicsStep, kVelocityIterations, kPositionIterations);
  for (Body* body : bodies_) {
    body->after_step();
    if (!body->def_.reports_stay || !body->in_world_) continue;
    for (b2ContactEdge* edge = body->body_->GetContactList(); edge; edge = edge->next) {
      // Queued for the body that asked, as the first side. If both ask, each queues its own.
      if (edge->contact->IsTouching() && is_trigger(edge->contact)) queue(Phase::stay, *body, *owner(edge->other));
    }
  }
  deliver();
}

void Physics::queue(Phase phase, Body& a, Body& b) {
  contacts_.push_back({phase, &a, &b, a.switch_offs_ + b.switch_offs_});
}

void Physics::deliver() {
  for (size_t index = 0; index < contacts_.size(); ++index) {
    // A copy, and a loop by index, because a handler can queue more contacts and so move the list.
    const Contact contact = contacts_[index];
    // An earlier handler may have switched a side off: a bullet that one monster stopped does not hit the next.
    if (contact.phase != Phase::exit && contact.switch_offs != contact.a->switch_offs_ + contact.b->switch_offs_) {
      continue;
    }
    tell(contact.phase, *contact.a, *contact.b);
    if (contact.phase != Phase::stay) tell(contact.phase, *contact.b, *contact.a);
  }
  contacts_.clear();
}

void Physics::tell(Phase phase, Body& receiver, Body& other) {
  const Node& node = receiver.node();
  for (size_t index = 0; index < node.components().size(); ++index) {
    Component& component = *node.components()[index];
    // Exits reach disabled components and inactive nodes too, since being switched off is itself a
    // cause of an exit.
    if (phase == Phase::exit) {
      component.on_trigger_exit(other);
    } else if (component.enabled() && node.active_in_hierarchy()) {
      phase == Phase::enter ? component.on_trigger_enter(other) : component.on_trigger_stay(other);
    }
  }
}

}  // namespace dz
