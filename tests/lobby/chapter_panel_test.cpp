#include "support/game_fixture.h"

namespace dz {
namespace {

class ChapterPage : public GameTest {};

TEST_F(ChapterPage, NeverTurnsBelowTheFirstStageOfItsLine) {
  for (const bool epic : {false, true}) {
    SCOPED_TRACE(epic ? "epic" : "normal");
    save().epic_flag = epic;
    int& page = epic ? save().current_epic : save().current_chapter;
    page = 2;
    driver.tap("bot_btn_event(2)");
    // The page changes under a previous-page button that was drawn for another one.
    page = 0;
    driver.tap("prev_chapter_btn_event");
    EXPECT_EQ(page, 0);
    EXPECT_FALSE(driver.can_tap("prev_chapter_btn_event"));
  }
}

}  // namespace
}  // namespace dz
