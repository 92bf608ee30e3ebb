// The yardstick for the battle: Box2D alone, pressing 333 boxes on one point while 200 sensors fly through them.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <random>

namespace {

class Floor {
 public:
  Floor() {
    // Positions come from a generator with a fixed seed, so the order of these two loops is part
    // of the setup: swapping them would give each body another place.
    for (b2Body*& monster : monsters_) monster = add(0.45f, false);
    for (b2Body*& shot : shots_) shot = add(0.15f, true);
  }

  void second() {
    // 50 steps of 0.02 make one simulated second.
    for (int step = 0; step < 50; ++step) {
      for (b2Body* monster : monsters_) {
        b2Vec2 inward = -monster->GetPosition();
        inward.Normalize();
        monster->SetLinearVelocity(3 * inward);
      }
      for (b2Body* shot : shots_) {
        // Nothing slows a shot down, so without this it would fly off for good. SetTransform
        // leaves the velocity alone, and the shot sets out again from the centre the same way.
        if (shot->GetPosition().Length() > 22) shot->SetTransform({0, 0}, 0);
      }
      world_.Step(0.02f, 8, 3);
    }
  }

 private:
  b2Vec2 anywhere() { return {spread_(random_), spread_(random_)}; }

  b2Body* add(float half_side, bool shot) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.fixedRotation = true;
    def.position = anywhere();
    if (shot) def.linearVelocity = anywhere();
    b2PolygonShape box;
    box.SetAsBox(half_side, half_side);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.density = 1;
    fixture.friction = 0;
    fixture.isSensor = shot;
    // Two bodies meet only if each one's mask holds the other's category. Monsters (1, mask 3)
    // meet monsters and shots; two shots do not meet, as 2 & 1 is 0.
    fixture.filter.categoryBits = shot ? 2 : 1;
    fixture.filter.maskBits = shot ? 1 : 3;
    b2Body* body = world_.CreateBody(&def);
    body->CreateFixture(&fixture);
    return body;
  }

  b2World world_{{0, 0}};
  std::mt19937 random_{1};
  std::uniform_real_distribution<float> spread_{-20, 20};
  b2Body* monsters_[333];
  b2Body* shots_[200];
};

void physics_floor(benchmark::State& state) {
  Floor floor;
  // Ten untimed seconds let the boxes crowd together before the measuring starts.
  for (int second = 0; second < 10; ++second) floor.second();
  for (auto _ : state) floor.second();
}
BENCHMARK(physics_floor)->Unit(benchmark::kMillisecond)->Iterations(21);

}  // namespace
