#include "story/comic.h"

#include "support/game_fixture.h"
#include "texts/story.h"

namespace dz {
namespace {

using ComicTest = GameTest;

TEST_F(ComicTest, ItsPanelsFollowOneAnotherTheWayItsLanguageReads) {
  // The opening's first row of two panels, the second shown to the right of the first in English.
  constexpr PanelPlace kPlaces[] = {{0, {0, 0}}, {0, {0, 282}, 86}, {0, {342, 282}}};
  const Comic comic(driver.context().layers.story, "test_comic", "intro_", Text::intro_caption, kPlaces, {}, {});
  const auto open = [&](const char* language) {
    save().language_code = language;
    driver.frame();
    comic.open();
    comic.turn_to(0);
    comic.show({0, 1, 2});
    driver.frame();
    return std::pair{comic.panels[1]->screen_rect(), comic.panels[2]->screen_rect()};
  };

  const auto [first, second] = open("en");
  const Rect page = comic.page_objs[0]->screen_rect();
  EXPECT_NEAR(first.min.x, page.min.x, 0.5f);
  EXPECT_LT(first.max.x, second.min.x);

  // Mirrored as a whole, each in its own place: the first now starts the row at the right.
  const auto [first_mirrored, second_mirrored] = open("ar");
  EXPECT_NEAR(first_mirrored.max.x, page.max.x, 0.5f);
  EXPECT_NEAR(second_mirrored.min.x - page.min.x, page.max.x - second.max.x, 0.5f);
  EXPECT_EQ(first_mirrored.size(), first.size());
  EXPECT_EQ(first_mirrored.min.y, first.min.y);

  // And back again for a reader of the next language.
  EXPECT_EQ(open("de").first, first);
}

}  // namespace
}  // namespace dz
