/*
 * Checks how the lab chooses a stat to upgrade and what its body crafting puts on offer. The rule
 * tests call the pickers directly on hand-built saves and compare the measured share of each stat
 * with an expected percentage. The lobby tests go through a running game instead: they change the
 * save or the design data first, tap controls by name, then read back the save, the alert and the
 * controls on offer.
 */
#include <gmock/gmock.h>

#include "lobby/equipment/lab.h"
#include "lobby/equipment/lab_rules.h"
#include "support/game_fixture.h"
#include "texts/lab.h"

namespace dz {
namespace {

using testing::Contains;

// With this many picks a true share of 25% strays by about 0.3 points (one standard deviation), so
// a margin of 1.5 points leaves room for chance.
constexpr int kPicks = 20000;

/// The percentage of picks that fall on each stat.
template <class Pick>
std::array<float, kAllStats> shares(Pick pick) {
  std::array<float, kAllStats> counted{};
  // Each pick adds 0.005, so the shares sum to 100. A pick outside the stats makes at() throw
  // instead of writing past the array.
  for (int made = 0; made < kPicks; ++made) counted.at(pick()) += 100.f / kPicks;
  return counted;
}

TEST(LabRules, AGroupFavoursItsEarliestLowestStat) {
  const struct {
    std::array<int, 4> levels;
    // A place within the group, not a stat number. A tie for lowest that includes the first place
    // favours nobody, as in {1, 1, 2, 2}, while {2, 1, 1, 3} favours the earlier of its two
    // lowest.
    int favoured;
  } cases[] = {{{2, 1, 1, 3}, 1}, {{1, 2, 2, 2}, 0}, {{2, 2, 2, 2}, kNone}, {{1, 1, 2, 2}, kNone}};
  Random random;
  for (const auto& [levels, favoured] : cases) {
    PlayerData save;
    std::ranges::copy(levels, save.stat_level.begin() + 4);
    const auto seen = shares([&] { return get_random_stat(save, random, 4, 8); });
    for (int place = 0; place < 4; ++place) {
      // The shares add up: 77.5 + 3 * 7.5 = 100, as if 70% went straight to the favoured stat and
      // the other 30% were spread evenly over all four.
      EXPECT_NEAR(seen[4 + place], favoured == kNone ? 25 : place == favoured ? 77.5 : 7.5, 1.5);
    }
  }
}

TEST(LabRules, GroupsAreWeightedAndAMaximumIsNeverPassed) {
  GameInform rules;
  rules.max_stat_level = rules.max_stat_level2 = std::vector(kAllStats, 5);
  PlayerData save;
  Random random;
  const auto seen = shares([&] { return get_m_t_r_num(rules, save, random); });
  const float expected[] = {51, 30, 15, 4, 0};
  for (int group = 0; group < 5; ++group) {
    EXPECT_NEAR(seen[group * 4] + seen[group * 4 + 1] + seen[group * 4 + 2] + seen[group * 4 + 3], expected[group], 1);
  }

  // Stat 13 lies in the fourth group, which normally gets 4% of the picks. With all others full, a
  // single pick must still find it.
  std::fill_n(save.stat_level.begin(), kAllStats, 5);
  save.stat_level[13] = 4;
  EXPECT_EQ(get_m_t_r_num(rules, save, random), 13);
  EXPECT_EQ(get_m_t_r_num_with_hidden(rules, save, random), 13);
}

using LabTest = GameTest;

TEST_F(LabTest, AnUpgradeWithEveryStatAtItsMaximumCostsNothing) {
  // A maximum of 0 makes every stat full without touching the save, so its whole text can be
  // compared before and after.
  design().gameInform.max_stat_level.assign(kAllStats, 0);
  driver.tap("bot_btn_event(1)");
  const std::string before = driver.context().data.GetPlayerDataString();
  driver.tap("stat_upgrade_event");
  driver.wait(0.2f);
  EXPECT_EQ(driver.alert(), driver.context().text(Text::lab_all_maxed));
  EXPECT_EQ(driver.context().data.GetPlayerDataString(), before);
}

TEST_F(LabTest, TheHeroBodyComesWithTheFifthOnlyLateAndIsNeverForSale) {
  // Both cases run on one save, so the body version, skin and currencies are set again each time.
  // Chapter 48 alone gives the fifth body; with chapter 49 open the same craft leads on to version
  // 6, and 7 is next.
  for (const auto& [chapter, version, next] : {std::tuple{48, 5, kNone}, {49, 6, 7}}) {
    save().chapter_opened[chapter] = 1;
    save().dazevez_version = save().current_skin = 4;
    save().ruby = 9000;
    save().germanium_count() = save().carbon_count() = 9;
    driver.tap("bot_btn_event(1)");
    driver.tap("lab_tab_event(1)");
    driver.tap("craft_body(5)");
    EXPECT_EQ(save().dazevez_version, version);
    EXPECT_EQ(save().current_skin, version);
    EXPECT_EQ(lobby().lab().available_next_dazevez, next);
    EXPECT_THAT(driver.controls(), testing::Not(Contains("craft_body(6)")));
    EXPECT_EQ(driver.can_tap("craft_body(7)"), next == 7);
  }
}

}  // namespace
}  // namespace dz
