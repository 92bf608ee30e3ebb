/*
 * Drives a Scene frame by frame and checks the order of its phases, the lifetime of nodes,
 * routines, calls and tweens, and what happens when things change while they are being visited.
 * Most tests share a fixture with one node, a plain component on it to host routines and calls,
 * and a log of words whose order is the result. Time advances through scene.step or play, so
 * nothing waits on a real clock.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/scene/pool.h"
#include "support/allocations.h"
#include "support/frames.h"

namespace dz {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

struct Recorder : Component {
  Recorder(Node& node, Log& events) : Component(node), log(events) {}
  void handle_input() override { log.push_back("input"); }
  void fixed_update(float) override { log.push_back("fixed"); }
  void update(float) override { log.push_back("update"); }
  void animate(float) override { log.push_back("animate"); }
  void late_update(float) override { log.push_back("late"); }
  Log& log;
};

// The word is taken by value because a coroutine outlives the call that made it. A reference to
// the temporary string would dangle after the first wait.
Routine note_after(Wait wait, Log* log, std::string word) {
  co_await wait;
  log->push_back(word);
}

class SceneTest : public testing::Test {
 protected:
  // Members are built in this order: the node needs the scene and the host needs the node. The log
  // comes first and so outlives the components that refer to it.
  Log log;
  Scene scene;
  Node& node = scene.root().add_child();
  Component& host = node.add<Component>();
};

TEST_F(SceneTest, AFrameRunsInItsOrder) {
  node.add<Recorder>(log);
  host.run(note_after(end_of_frame(), &log, "end"));
  host.run(note_after(seconds(0), &log, "routine"));
  host.invoke(0, [&] { log.push_back("call"); });
  scene.tweens().move_by(node, {1, 0}, {.time = 0.01f, .on_complete = [&] { log.push_back("tween"); }});
  // A frame of 0.045 s holds two fixed steps of 0.02 s, hence "fixed" twice. The zero waits and
  // the 0.01 s tween all come due within this same frame.
  scene.step(0.045f, [&] { log.push_back("draw"); });
  EXPECT_THAT(log, ElementsAre("input", "fixed", "fixed", "update", "routine", "call", "tween", "animate", "late",
                               "draw", "end"));
}

TEST_F(SceneTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
  host.run(note_after(seconds(0.5f), &log, "game"));
  host.run(note_after(real_seconds(0.5f), &log, "real"));
  host.invoke(0.6f, [&] { log.push_back("call"); });
  // At scale 0 frames still run, but no fixed step does, and the routine waiting in real time is
  // the one that finishes.
  scene.time().scale = 0;
  play(scene, 1);
  EXPECT_THAT(log, ElementsAre("real"));
  EXPECT_EQ(scene.time().step, 0u);
  scene.time().scale = 1;
  play(scene, 1);
  EXPECT_THAT(log, ElementsAre("real", "game", "call"));
  EXPECT_EQ(scene.time().step, 50u);
}

TEST_F(SceneTest, AHandleEmptiesAtOnceAndStaysEmptyWhenItsSlotIsReused) {
  Node& child = node.add_child();
  const Ref<Node> to_child = child;
  const Ref<Component> to_host = host;
  node.destroy();
  // A handle made from the child after the destruction is empty too, so being destroyed counts at
  // once, before the next step clears up.
  EXPECT_FALSE(to_child || to_host || Ref<Node>(child));
  scene.step(kFrame);
  // New nodes give the freed slots a chance to be reused. The old handles must not come to point
  // at them.
  for (int made = 0; made < 4; ++made) scene.root().add_child();
  EXPECT_FALSE(to_child || to_host);
  EXPECT_EQ(scene.root().child_count(), 4);
}

TEST_F(SceneTest, ListsMayChangeWhileTheyAreWalked) {
  RefList<Node> list;
  for (const char* name : {"a", "b", "c", "d"}) list.add(node.add_child(name));
  for (Node& item : list) {
    log.push_back(item.name);
    if (item.name != "a") continue;
    // Removes the current item and a later one, destroys a third and appends a fifth. The walk
    // must skip b and c, and still reach d and the new e.
    list.remove(item);
    list.remove(*node.find("b"));
    node.find("c")->destroy();
    list.add(node.add_child("e"));
  }
  EXPECT_THAT(log, ElementsAre("a", "d", "e"));
  EXPECT_EQ(list.size(), 2);

  log.clear();
  for (Node& child : node.children()) {
    log.push_back(child.name);
    // Each child leaves the list being walked, which would skip every second one if the walk went
    // by plain index.
    child.set_parent(scene.root());
  }
  EXPECT_THAT(log, ElementsAre("a", "b", "d", "e"));
  EXPECT_EQ(node.child_count(), 0);
}

Routine count_frames(int* count) {
  // The wait is far shorter than a frame, yet each pass takes a whole one, so 0.5 s gives 30 and
  // not 500.
  for (;; ++*count) co_await seconds(0.001f);
}

Routine hide_self(Node* node, Log* log) {
  co_await note_after(next_frame(), log, "inner");
  // Restarting the node ends its routines, this one included, but the code that is running goes on
  // to its next co_await. The word after that is never logged.
  node->restart();
  log->push_back("until its next wait");
  co_await next_frame();
  log->push_back("never");
}

TEST_F(SceneTest, ARoutineEndsWithItsNodeButNotWithItsComponent) {
  int count = 0;
  const TaskId counting = host.run(count_frames(&count));
  host.set_enabled(false);
  play(scene, 0.5f);
  EXPECT_EQ(count, 30) << "each wait takes a frame";

  host.run(hide_self(&node, &log));
  host.invoke(0.2f, [&] { log.push_back("a call outlives it"); });
  host.stop(host.invoke(0.1f, [&] { log.push_back("cancelled"); }));
  play(scene, 0.5f);
  EXPECT_THAT(log, ElementsAre("inner", "until its next wait", "a call outlives it"));
  EXPECT_FALSE(host.running(counting));
  // The counting routine got one more frame before the restart ended it. Disabling its component
  // earlier had not stopped it.
  EXPECT_EQ(count, 31);
}

TEST_F(SceneTest, ARepeatedCallKeepsItsPaceUntilCancelledFromInside) {
  int calls = 0;
  // 50 calls take 9.85 s and the 51st is due at 10.047 s, just after the first 10 s. The 60th
  // cancels the repetition from inside its own callback.
  host.invoke_repeating(0.197f, 0.197f, [&] {
    if (++calls == 60) host.cancel_invokes();
  });
  play(scene, 10);
  EXPECT_EQ(calls, 50);
  play(scene, 10);
  EXPECT_EQ(calls, 60);
}

TEST_F(SceneTest, AWarmPoolAllocatesNothingAndItsIdleMembersAreNotVisited) {
  struct Spark : Component {
    Spark(Node& node, int* count) : Component(node), updates(count) {}
    // Starting the routine in on_enable gives each reuse a new life of 0.2 s, after which the
    // spark hides itself and can be taken again.
    void on_enable() override { run(burn()); }
    void update(float) override { ++*updates; }
    Routine burn() {
      co_await seconds(0.2f);
      node().hide();
    }
    int* updates;
  };
  int updates = 0;
  Pool pool(node, "sparks", [&](Node& spark) { spark.add<Spark>(&updates); });
  host.invoke_repeating(0, 0.05f, [&] { pool.take({0, 0}); });
  // The first two seconds fill the pool to the number alive at once, about 0.2 / 0.05 = 4. The
  // next two must then manage without a single allocation.
  play(scene, 2);
  const size_t before = allocations();
  play(scene, 2);
  EXPECT_EQ(allocations(), before);

  host.cancel_invokes();
  pool.release_all();
  updates = 0;
  play(scene, 1);
  EXPECT_EQ(updates, 0);
}

TEST_F(SceneTest, WorldRotationUnderAMirrorMatchesWhatIsDrawn) {
  node.set_scale({-1, 1});
  Node& gun = node.add_child();
  gun.set_world_rotation(-30);
  // The mirror turns the drawn x axis the opposite way, to -30 + 180 = 150, while the rotation
  // read back is still the one that was set.
  EXPECT_FLOAT_EQ(gun.world_rotation(), -30);
  EXPECT_NEAR(angle_of(gun.world_transform().x), 150, 0.01);
}

TEST_F(SceneTest, ATweenIsReplacedByAnotherTargetAndEndsWithItsNode) {
  const auto grow = [&](float size) {
    scene.tweens().scale_to(node, {size, size}, {.time = 1, .on_complete = [&] { log.push_back("done"); }});
  };
  grow(9);
  // Asking for the same target in every frame must let the running tween go on. If each call
  // started it anew, it would not arrive within these 60 frames. The tween to 9 was replaced and
  // never calls back, so "done" is logged once.
  for (int frame = 0; frame < 60; ++frame) {
    grow(3);
    scene.step(kFrame);
  }
  EXPECT_EQ(node.scale(), Vec2(3, 3));
  grow(5);
  node.restart();
  play(scene, 2);
  EXPECT_THAT(log, ElementsAre("done"));
  EXPECT_EQ(node.scale(), Vec2(3, 3));
}

TEST_F(SceneTest, AnAnimatorFollowsItsParametersAndRaisesEachEventOnce) {
  // The transition to attack names no state to start from and so applies in any, while walk can be
  // entered from idle alone. Attack returns to idle by itself after 0.3 s.
  const AnimatorController controller{
      .states = {{.name = "idle", .loop = true},
                 {.name = "walk", .length = 0.5f, .loop = true},
                 {"attack", 0.3f, false, "idle", {{"", Track::x, {{0, 2}}}}, {{0.1f, "strike"}}}},
      .transitions = {{.to = "attack", .trigger = "atk"}, {.from = {"idle"}, .to = "walk", .parameter = "move"}}};
  Animator& animator = node.add<Animator>(controller);
  animator.on_event = [&](std::string_view event) { log.emplace_back(event); };
  animator.set_trigger("atk");
  animator.set_bool("move", true);
  // The trigger acts at once, without a step. The move parameter has to wait until attack has
  // ended, because the state is no longer idle.
  EXPECT_EQ(animator.state_length(), 0.3f);
  animator.before_draw();
  EXPECT_EQ(node.drawn_transform().origin.x, 2);
  EXPECT_EQ(node.world_position().x, 0) << "a pose is only seen";

  play(scene, 1);
  EXPECT_EQ(animator.state(), "walk");
  EXPECT_THAT(log, ElementsAre("strike"));
  node.restart();
  EXPECT_EQ(animator.state(), "idle");
}

// Casting a float that an int cannot hold, or NaN, is undefined in C++, so to_int has to settle
// these cases itself. In range it cuts towards zero.
TEST(Numbers, FloatToIntSaturates) {
  EXPECT_EQ(to_int(-2.9f), -2);
  EXPECT_EQ(to_int(1e20f), INT_MAX);
  EXPECT_EQ(to_int(-INFINITY), INT_MIN);
  EXPECT_EQ(to_int(NAN), 0);
}

}  // namespace
}  // namespace dz
