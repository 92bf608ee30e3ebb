/*
 * Drives a joystick and a dial with one finger and reads the direction or the events that come
 * out. Touches are given as offsets from one middle point.
 */
#include "engine/ui/ui.h"
#include "presentation/behaviours/dials.h"
#include "presentation/behaviours/drag_joystick.h"
#include "presentation/scene_fixture.h"

namespace dz {
namespace {

using enum TouchEvent::Kind;

constexpr Vec2 kMiddle{360, 640};

struct DragWidgets : SceneFixture {
  Ui& ui = node.add<Ui>();

  /// Moves the finger about the middle of the screen, in steps of five degrees.
  void circle(int from, int to) {
    // The two angles must differ by a multiple of five, or the loop steps past its end. The start
    // itself is not touched, the end is.
    for (int angle = from; angle != to;) {
      angle += to > from ? 5 : -5;
      touch(move, kMiddle + direction(static_cast<float>(angle)) * 100.f);
    }
  }
};

TEST_F(DragWidgets, TheStickHasADeadZoneAUnitReachAndEightWays) {
  auto& stick = ui.add<DragJoystick>().fill();
  stick.background.size(200);
  stick.set_DeadZone(-0.2f);
  // A background of 200 gives a reach of 100: 50 reads as 0.5, 15 reads as zero, and a pull of 250
  // is cut to length one. Snapped, each axis gives -1, 0 or 1, so a diagonal is (1, 1).
  const struct {
    Vec2 offset;
    bool snap;
    Vec2 direction;
  } cases[] = {
      {{15, 0}, false, {0, 0}},   {{50, 0}, false, {0.5f, 0}}, {{-150, 200}, false, {-0.6f, 0.8f}},
      {{20, -80}, true, {0, -1}}, {{-80, 20}, true, {-1, 0}},  {{40, 50}, true, {1, 1}},
  };
  touch(down, kMiddle);
  for (const auto& [offset, snap, expected] : cases) {
    stick.snapX = stick.snapY = snap;
    touch(move, kMiddle + offset);
    EXPECT_LT(distance(stick.Direction(), expected), 0.001f) << offset.x << ", " << offset.y;
  }
  touch(up, kMiddle);
  EXPECT_EQ(stick.Direction(), Vec2(0, 0));
}

TEST_F(DragWidgets, ADialCountsHoursAndFiresOnlyWithBothHandsOnTarget) {
  Node& hand = scene.root().add_child();
  auto& dial = ui.add<RotateObjectTowards2>(hand);
  dial.size(400);
  std::string events;
  dial.targetEvent = [&] { events += "target "; };
  dial.hour_later_event = [&] { events += "later "; };
  dial.hour_ago_event = [&] { events += "ago "; };

  touch(down, kMiddle + Vec2{0, 100});
  EXPECT_NEAR(dial.node().rotation(), 0, 0.01f);
  // 90 to 480 and back to 450 leaves one whole turn: an hour later, so off target. The opposite
  // turn below takes that hour back.
  circle(90, 480);
  circle(480, 450);
  touch(up, kMiddle + Vec2{0, 100});
  EXPECT_EQ(events, "later ");

  touch(down, kMiddle + Vec2{0, 100});
  circle(90, -320);
  circle(-320, -270);
  touch(up, kMiddle + Vec2{0, 100});
  EXPECT_EQ(events, "later ago target ");
}

}  // namespace
}  // namespace dz
