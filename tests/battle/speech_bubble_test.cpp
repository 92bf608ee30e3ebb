#include "battle/actors/speech_bubble.h"

#include "support/frames.h"
#include "support/game_fixture.h"
#include "support/picture.h"

namespace dz {
namespace {

class SpeechBubbleTest : public GameTest {};

TEST_F(SpeechBubbleTest, KeepsItsSizeOnTheScreenWhateverTheCamerasSize) {
  Scene& scene = driver.game().scene();
  SpeechBubble& bubble = scene.root().add_child("speaker").add<SpeechBubble>();
  bubble.player_dialog("Is it hot, or is it the paint?", 5, 0);
  play(scene, 0.5f);  // Faded in.

  for (const Vec2 size : {Vec2{720, 1280}, Vec2{1080, 1920}}) {
    scene.screen().size = size;
    Picture picture(size);
    std::vector<std::pair<int, int>> drawn;
    // The pixels of a unit of the first chapters' view, and of the wider one of the later chapters.
    for (const float pixels : {58.f, 48.f}) {
      drawn.push_back(picture.lit([&](Canvas& canvas) { bubble.draw(canvas, camera(size, pixels)); }));
    }
    EXPECT_GT(drawn.front().first, 0) << size.x;
    EXPECT_NEAR(drawn.back().first, drawn.front().first, drawn.front().first / 50) << size.x;
    EXPECT_NEAR(drawn.back().second, drawn.front().second, 1) << size.x;
  }
}

}  // namespace
}  // namespace dz
