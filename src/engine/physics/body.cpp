/*
 * Ties a node to a Box2D body and carries positions both ways around each physics step. Before the
 * step, follow_node copies the node's place, scale and angle to the body, and a dynamic body also
 * gets its velocity; after it, a dynamic body moves its node. The Box2D body is created disabled
 * and enters the world in follow_node, while leave_world takes it out again. With neither radius
 * nor box there is no Box2D body, and a dynamic one is moved by plain arithmetic.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace dz {
namespace {

/// Box2D cannot work with a shape that has no size.
constexpr float kThinnest = 0.01f;

b2Vec2 to_box2d(Vec2 v) { return {v.x, v.y}; }

}  // namespace

Body::Body(Node& node, const BodyDef& def) : Component(node), def_(def) {
  if (def.radius <= 0 && def.box.x <= 0) return;
  Physics& physics = scene().physics();

  // An attached body is dynamic to Box2D too, which lets no two other kinds of body meet.
  b2BodyDef body_def;
  body_def.type = def.motion == Motion::fixed ? b2_staticBody : b2_dynamicBody;
  body_def.fixedRotation = true;
  body_def.allowSleep = false;
  body_def.enabled = false;
  body_def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics.world_->CreateBody(&body_def);

  b2CircleShape circle;
  // The sizes here are placeholders. The starting fitted_scale_ of -1 matches no real scale, so
  // the first follow_node fits the shape before the body is enabled.
  circle.m_radius = 1;
  b2PolygonShape box;
  box.SetAsBox(1, 1);
  b2FixtureDef fixture;
  fixture.shape = def.box.x > 0 ? static_cast<b2Shape*>(&box) : &circle;
  fixture.friction = 0;
  fixture.isSensor = !def.solid;
  fixture.filter.categoryBits = static_cast<uint16_t>(1 << def.layer);
  fixture.filter.maskBits = physics.masks_.at(def.layer);
  body_->CreateFixture(&fixture);
  const b2MassData mass{def.mass, {0, 0}, 0};
  body_->SetMassData(&mass);
}

Body::~Body() {
  if (!body_) return;
  // Destroying the body ends its contacts, and the listener then asks for their owners. With the
  // pointer cleared it finds none and queues nothing for an object that is going away.
  body_->GetUserData().pointer = 0;
  body_->GetWorld()->DestroyBody(body_);
}

void Body::on_enable() {
  std::vector<Body*>& bodies = scene().physics().bodies_;
  place_ = count_of(bodies);
  bodies.push_back(this);
}

void Body::on_disable() {
  std::vector<Body*>& bodies = scene().physics().bodies_;
  // The last body fills the gap, so removal needs no search. This also works when this body is the
  // last, as place_ is set to -1 only afterwards.
  bodies[place_] = bodies.back();
  bodies[place_]->place_ = place_;
  bodies.pop_back();
  place_ = -1;

  velocity = {0, 0};
  angular_velocity = 0;
  target_.reset();
  leave_world();
}

void Body::set_colliding(bool colliding) {
  colliding_ = colliding;
  if (!colliding) leave_world();
}

void Body::set_radius(float radius) {
  def_.radius = radius;
  fitted_scale_ = {-1, -1};
}

void Body::leave_world() {
  if (!std::exchange(in_world_, false)) return;
  // Enter and stay contacts already queued carry the older count, so Physics::deliver drops them.
  // Disabling the body also ends its touching contacts, which queues their exits.
  ++switch_offs_;
  body_->SetEnabled(false);
}

void Body::fit_shape(Vec2 scale) {
  fitted_scale_ = scale;
  b2Shape* shape = body_->GetFixtureList()->GetShape();
  if (def_.box.x > 0) {
    const Vec2 half = def_.box * scale * 0.5f;
    static_cast<b2PolygonShape*>(shape)->SetAsBox(std::max(half.x, kThinnest), std::max(half.y, kThinnest));
  } else {
    // A circle cannot stretch, so the larger scale counts: radius 0.5 at a scale of 2 by 3 becomes
    // 1.5.
    shape->m_radius = std::max(def_.radius * std::max(scale.x, scale.y), kThinnest);
  }
}

void Body::follow_node() {
  const Transform world = node().world_transform();
  position_ = world.point(def_.offset);
  if (!body_ || !colliding_) return;

  const Vec2 scale{length(world.x), length(world.y)};
  const bool resized = std::abs(scale.x - fitted_scale_.x) + std::abs(scale.y - fitted_scale_.y) > 0.001f;
  if (resized) fit_shape(scale);
  const float angle = def_.box.x > 0 ? std::atan2(world.x.y, world.x.x) : 0;
  // A resize needs the call even when nothing moved, because SetTransform is what refreshes the
  // bounds Box2D uses to find pairs.
  if (resized || to_box2d(position_) != body_->GetPosition() || angle != body_->GetAngle()) {
    body_->SetTransform(to_box2d(position_), angle);
  }
  // It enters the world only now, so that it is never seen where it was before it was placed.
  if (!std::exchange(in_world_, true)) body_->SetEnabled(true);
}

void Body::before_step(Vec2 gravity) {
  follow_node();
  if (def_.motion != Motion::dynamic) return;
  velocity += gravity * (def_.gravity_scale * kPhysicsStep);
  // The speed that covers the whole way to the target in one step. It stands in for velocity this
  // once and leaves that field as it was.
  step_velocity_ = target_ ? (*target_ - position_) / kPhysicsStep : velocity;
  target_.reset();
  if (in_world_) body_->SetLinearVelocity(to_box2d(step_velocity_));
}

void Body::after_step() {
  if (def_.motion != Motion::dynamic) return;
  // A push from a solid body shows only in the position read here; velocity is not changed by it.
  node().step_to(in_world_ ? Vec2{body_->GetPosition().x, body_->GetPosition().y}
                           : position_ + step_velocity_ * kPhysicsStep);
  if (angular_velocity != 0) node().set_rotation(std::fmod(node().rotation() + angular_velocity * kPhysicsStep, 360.f));
}

}  // namespace dz
