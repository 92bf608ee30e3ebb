/*
 * Checks the small behaviours that fade, time, relay and animate nodes. Each test adds them to the
 * fixture's node, runs the scene for a set time and looks at colours, positions or counted calls.
 * Many tests hide or restart the node as well, because a behaviour must start afresh at each
 * showing unless it is meant to act once.
 */
#include "engine/motion/animator.h"
#include "presentation/behaviours/fades.h"
#include "presentation/behaviours/motions.h"
#include "presentation/behaviours/relays.h"
#include "presentation/behaviours/timers.h"
#include "presentation/scene_fixture.h"

namespace dz {
namespace {

using Behaviours = SceneFixture;

TEST_F(Behaviours, AFadeOutWaitsRisesHidesAndCanBeShownAgain) {
  auto& sprite = node.add<SpriteRenderer>(nullptr);
  auto& shadow = node.add_child().add<SpriteRenderer>(nullptr);
  sprite.color = kRed;
  node.add<SpriteFadeOut>(sprite, FadeOutSettings{.delay = 0.5f, .moveupSpeed = 2}, std::vector<FadedColor>{shadow});
  for (int showing = 0; showing < 2; ++showing) {
    node.show();
    run_for(1);
    // At 1 s the delay of 0.5 s is over and half of the one-second fade is done. The rise starts
    // with the fade, so the height is 2 * 0.5 = 1.
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.02f);
    EXPECT_EQ(shadow.color, sprite.color);
    EXPECT_NEAR(node.position().y, 1, 0.04f);
    run_for(0.55f);
    EXPECT_FALSE(node.active());
    // Hiding puts the node back where it was, so the second showing does not start from a higher
    // place.
    EXPECT_EQ(node.position().y, 0);
  }
}

TEST_F(Behaviours, ADestroyingFadeDestroysItsNodeHoweverItIsHidden) {
  // A Ref turns false when its node is destroyed, so both can be tested afterwards.
  const Ref<Node> faded = node.add_child(), hidden = node.add_child();
  for (const auto& child : {faded, hidden}) child->add<FadeOutCanvasGroupMe>(FadeOutSettings{.destroyFlag = true});
  hidden->hide();
  run_for(0.5f);
  // Hiding cuts the fade short but must still destroy the node, while the other one lasts until
  // its fade ends after 1 s.
  EXPECT_FALSE(hidden);
  EXPECT_TRUE(faded);
  run_for(0.55f);
  EXPECT_FALSE(faded);
}

TEST_F(Behaviours, AGroupFadesInOnceButASpriteAtEveryShowing) {
  auto& sprite = node.add<SpriteRenderer>(nullptr);
  node.add<SpriteFadeIn>(sprite);
  node.add<FadeInCanvasGroupMe>(FadeInSettings{.delay = 0.095f, .onlyActive = true});
  run_for(0.1f);
  EXPECT_EQ(node.tint.a, 0);
  run_for(kFrame);
  // With onlyActive the group goes from 0 to full in a single frame once the delay is over.
  EXPECT_EQ(node.tint.a, 1);
  node.restart();
  run_for(0.05f);
  EXPECT_EQ(node.tint.a, 1);
  // After the restart the sprite fades from 0 again, while the group above stays fully visible.
  EXPECT_NEAR(sprite.color.a, 0.05f, 0.001f);
}

TEST_F(Behaviours, EventsFireOnceAShowing) {
  static const AnimatorController controller{
      .states = {{.name = "play", .length = 0.1f, .next = "END"}, {.name = "END"}}};
  int ends = 0, clicks = 0;
  node.add<Animator>(controller);
  node.add<AnimStopEvent>([&] { ++ends; });
  node.add<AutoClickTimer>(0.f, [&] { ++clicks; });
  for (int showing = 1; showing <= 2; ++showing) {
    node.restart();
    run_for(kFrame);
    EXPECT_EQ(clicks, showing);
    // The click has no delay and comes within the first frame. The animation needs 0.1 s to reach
    // END, so its event is still one behind.
    EXPECT_EQ(ends, showing - 1);
    run_for(1);
    EXPECT_EQ(clicks, showing);
    EXPECT_EQ(ends, showing);
  }
}

TEST_F(Behaviours, ACooldownHiddenEarlyStillReportsAndStartsOver) {
  float fill = 0;
  int hides = 0;
  auto& cooldown = node.add<CoolTimeHide>(2.f, [&](float share) { fill = share; });
  cooldown.hide_event = [&] { ++hides; };
  run_for(1.5f);
  // Hides the node 0.5 s before the end, which already counts as one hide.
  node.restart();
  run_for(1);
  // Half of the 2 s has passed since the restart; had the earlier 1.5 s been kept, the cooldown
  // would be over.
  EXPECT_NEAR(fill, 0.5f, 0.01f);
  run_for(1.05f);
  EXPECT_FALSE(node.active());
  EXPECT_EQ(hides, 2);
}

TEST_F(Behaviours, PicturesAndTextsCycleInOrder) {
  const Sprite a{"a"}, b{"b"}, c{"c"};
  const Sprite *looped = nullptr, *bounced = nullptr, *still = nullptr;
  const auto into = [](const Sprite*& shown) { return [&shown](const Sprite* sprite) { shown = sprite; }; };
  std::string loop, bounce, texts;
  node.add<SpriteAnim>(into(looped), std::vector{&a, &b, &c});
  node.add<SpriteAnim>(into(bounced), std::vector{&a, &b, &c}, 12.f, true);
  node.add<SpriteAnim>(into(still), std::vector{&a}, 12.f, true);
  node.add<TM_motion>([&](const std::string& text) { texts += text; }, std::vector<std::string>{"0", "1", "2"}, 0.3f);
  run_for(0.1f);
  // The samples lie 0.2 s apart and each finds the next picture. The bouncing one turns at c and
  // at a without showing either twice in a row.
  for (int step = 0; step < 5; ++step) {
    loop += looped->name;
    bounce += bounced->name;
    run_for(0.2f);
  }
  EXPECT_EQ(loop, "bcabc");
  EXPECT_EQ(bounce, "bcbab");
  EXPECT_EQ(still, &a);
  // Four texts sent 0.3 s apart within 1.1 s mean that the first came in the first 0.2 s, and it
  // is the second of the list.
  EXPECT_EQ(texts, "1201");
}

}  // namespace
}  // namespace dz
