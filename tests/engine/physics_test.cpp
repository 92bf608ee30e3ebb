/*
 * Builds small scenes of bodies, runs them for a set time and checks which triggers fired and
 * where the bodies ended up. Each body made by the fixture's add carries a Witness, which logs
 * enters and exits by the other node's name and counts stays. Physics advances in fixed steps of
 * 1/50 s while the scene is played in frames, so expected numbers follow from simulated time.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "support/frames.h"

namespace dz {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

constexpr int kTarget = 1, kSensor = 2, kStranger = 3;

struct Witness : Component {
  using Component::Component;
  void on_trigger_enter(Body& other) override {
    log.push_back("+" + other.node().name);
    // Hiding the node inside the callback tests that contacts found in the same step are checked
    // again before they are delivered.
    if (spent_by_a_hit) node().hide();
  }
  void on_trigger_stay(Body&) override { ++stays; }
  void on_trigger_exit(Body& other) override { log.push_back("-" + other.node().name); }
  Log log;
  int stays = 0;
  bool spent_by_a_hit = false;
};

class PhysicsTest : public testing::Test {
 protected:
  PhysicsTest() {
    // Layers meet when a pair has been allowed. kStranger is in no pair, so it must leave no mark
    // in any log.
    scene.physics().let_meet(kTarget, kSensor);
    scene.physics().let_meet(kTarget, kTarget);
  }
  Body& add(const char* name, Vec2 position, BodyDef def) {
    Node& node = scene.root().add_child(name);
    node.set_position(position);
    node.add<Witness>();
    return node.add<Body>(def);
  }
  static Witness& witness(Body& body) { return *body.node().get<Witness>(); }

  Scene scene;
};

TEST_F(PhysicsTest, SwitchingOffOrDestroyingEitherSideDeliversAnExit) {
  Body& field = add("field", {0, 0}, {.layer = kSensor, .radius = 2, .reports_stay = true});
  Body& target = add("target", {1, 0}, {.layer = kTarget, .radius = 0.5f});
  add("stranger", {0, 0}, {.layer = kStranger, .radius = 1});
  play(scene, 1);
  // One second is 50 steps, and the stay is reported in each of them.
  EXPECT_EQ(witness(field).stays, 50);

  // No step runs between off and on, yet the exit must still be delivered before the new enter.
  field.set_colliding(false);
  field.set_colliding(true);
  play(scene, 0.1f);
  EXPECT_THAT(witness(target).log, ElementsAre("+field", "-field", "+field"));
  target.node().destroy();
  play(scene, 0.1f);
  EXPECT_THAT(witness(field).log, ElementsAre("+target", "-target", "+target", "-target"));
}

TEST_F(PhysicsTest, AShotThatOneTargetStoppedDoesNotHitAnotherInTheSameStep) {
  // Both targets lie at the same x and overlap the shot's path, so it reaches them in the same
  // step.
  add("target", {5, 0.1f}, {.layer = kTarget, .radius = 0.5f});
  add("target", {5, -0.1f}, {.layer = kTarget, .radius = 0.5f});
  Body& shot = add("shot", {0, 0}, {.layer = kSensor, .motion = Motion::dynamic, .radius = 0.1f});
  witness(shot).spent_by_a_hit = true;
  shot.add_impulse({20, 0});
  play(scene, 0.1f);
  EXPECT_NEAR(shot.node().position().x, 2, 0.001) << "an impulse is a speed";
  play(scene, 1);
  EXPECT_EQ(std::ranges::count(witness(shot).log, "+target"), 1);
  EXPECT_EQ(shot.velocity, Vec2(0, 0));
}

TEST_F(PhysicsTest, AShapeFollowsItsNodesScaleAndTurn) {
  Body& beam = add("beam", {0, 0}, {.layer = kSensor, .box = {4, 0.2f}, .offset = {2, 0}});
  // The beam reaches from 0 to 4 along its own x axis and, turned by 90 degrees, up to y = 4. The
  // target begins at 6.8, so it is touched once scale 2 stretches the beam to 8.
  add("target", {0, 7}, {.layer = kTarget, .radius = 0.2f});
  beam.node().set_rotation(90);
  play(scene, 0.1f);
  EXPECT_THAT(witness(beam).log, ElementsAre());
  beam.node().set_scale(2);
  play(scene, 0.1f);
  EXPECT_THAT(witness(beam).log, ElementsAre("+target"));
}

TEST_F(PhysicsTest, AWallStopsASolidBody) {
  add("wall", {3, 0}, {.layer = kTarget, .motion = Motion::fixed, .box = {2, 20}, .solid = true});
  Body& walker = add("walker", {0, 0}, {.layer = kTarget, .motion = Motion::dynamic, .radius = 0.5f, .solid = true});
  walker.velocity = {5, 0};
  play(scene, 2);
  // The wall's near face is at 3 - 1 = 2, and the walker's radius of 0.5 leaves its centre at 1.5.
  // Unhindered it would have gone 10 units.
  EXPECT_NEAR(walker.node().position().x, 1.5, 0.05);
}

TEST_F(PhysicsTest, FiftyStepsUnderSixtyFramesAreDrawnAtAnEvenPace) {
  Body& runner = add("runner", {0, 0}, {.motion = Motion::dynamic});
  runner.velocity = {6, 0};
  play(scene, 0.1f);
  for (int frame = 0; frame < 30; ++frame) {
    // At 6 units a second a frame covers 0.1 and a physics step 0.12, and some frames contain no
    // step. An even pace therefore needs a drawn position interpolated between steps.
    const float before = runner.node().drawn_position().x;
    scene.step(kFrame);
    ASSERT_NEAR(runner.node().drawn_position().x - before, 0.1f, 0.001f) << frame;
  }
}

}  // namespace
}  // namespace dz
