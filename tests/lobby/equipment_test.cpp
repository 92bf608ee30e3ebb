/*
 * Checks how items are listed, described, upgraded, rerolled, extracted and placed, and that what
 * is grown in the lobby reaches the battle. Rules that need no screen are called directly on a
 * record. The other tests open an item's panel or tap through the pages, then read the texts and
 * controls on show. The save is written beforehand, since lists and panels work from the state
 * they find there.
 */
#include "lobby/equipment/equipment.h"

#include <gmock/gmock.h>

#include "battle/actors/arsenal.h"
#include "battle/actors/player1.h"
#include "data/record_json.h"
#include "lobby/accounts.h"
#include "lobby/equipment/extraction.h"
#include "lobby/equipment/item_detail.h"
#include "lobby/equipment/item_page.h"
#include "lobby/equipment/item_rules.h"
#include "lobby/equipment/item_texts.h"
#include "services/services.h"
#include "support/game_fixture.h"
#include "texts/common.h"
#include "texts/equipment.h"

namespace dz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class EquipmentTest : public GameTest {
 protected:
  Equipment& equipment() { return lobby().equipment(); }
  const GameInform& rules() { return design().gameInform; }
  const std::string& text(TextId id) { return driver.context().text(id); }

  void show_detail(Item item) {
    equipment().detail(item.kind).show(item);
    driver.frame();
  }
  void sign_in() {
    lobby().accounts().google_login();
    driver.wait(2);
    ASSERT_TRUE(driver.context().services.firebase.current_user());
  }
};

TEST_F(EquipmentTest, ListsKeepEarlierOrderAmongEquals) {
  const auto listed = [&](int choice) {
    save().current_ready_chipset_sort = choice;
    std::vector<int> ids;
    for (const SavedItem& row : ready_list(design(), save(), ItemKind::chipset)) ids.push_back(row.id);
    return ids;
  };
  save().chipset_grade[CHIPSET_ID::LAZER_BAZOOKA] = 4;
  save().chipset_grade[5] = save().chipset_grade[9] = 1;
  save().chipset_cnt[8] = 7;
  save().chipset_cnt[9] = 2;
  // 9 and 5 share grade 1, and 9 goes first for its two copies; among the rest, 8 leads for its
  // seven. Sorted by copies, 3, 4 and 5 keep the order of their ids, which is also the order that
  // a choice of 7 gives.
  EXPECT_THAT(listed(kSortByGrade), ElementsAre(9, 5, 8, 3, 4));
  EXPECT_THAT(listed(kSortByCopies), ElementsAre(8, 9, 3, 4, 5));
  EXPECT_THAT(listed(7), ElementsAre(3, 4, 5, 8, 9));
}

TEST_F(EquipmentTest, TheLastGradeTakesMaterialsAndNoneFollowsIt) {
  const struct {
    Item item;
    int germanium, carbon;
    bool succeeds;
  } cases[] = {
      {{ItemKind::chipset, 0}, 9, 50, false},  {{ItemKind::chipset, 0}, 10, 0, true},
      {{ItemKind::hchipset, 32}, 8, 7, false}, {{ItemKind::hchipset, 32}, 7, 8, false},
      {{ItemKind::hchipset, 32}, 8, 8, true},  {{ItemKind::drone, 0}, 9, 50, false},
  };
  // For chipset 0, 10 germanium are enough without carbon, and 50 carbon cannot stand in for a
  // missing one. Item 32 takes 8 of both. The cases that succeed hold exactly the price, so
  // nothing is left over.
  for (const auto& [item, germanium, carbon, succeeds] : cases) {
    PlayerData record;
    // One grade below the last, and with copies in plenty, so that only the two materials decide.
    record.chipset_grade[item.id] = record.drone_grade[item.id] = 3;
    record.chipset_cnt[item.id] = record.drone_cnt[item.id] = 999;
    record.germanium_count() = germanium;
    record.carbon_count() = carbon;
    ASSERT_EQ(upgrade_item(rules(), record, item), succeeds) << item.id << " with " << germanium << ", " << carbon;
    EXPECT_EQ(record.germanium_count() + record.carbon_count(), succeeds ? 0 : germanium + carbon);
    if (!succeeds) continue;

    record.germanium_count() = record.carbon_count() = 99;
    // The whole record is compared as text, so a refused upgrade that changed anything in it would
    // show.
    const std::string before = to_json_text(record);
    EXPECT_FALSE(upgrade_item(rules(), record, item));
    EXPECT_EQ(to_json_text(record), before);
  }
}

TEST_F(EquipmentTest, EveryItemIsDescribedInFullAtItsFirstAndLastGrade) {
  for (int grade : {0, kMaxGrade}) {
    const int plus = grade == 0 ? 0 : kMaxPlus;
    for (ItemKind kind : {ItemKind::chipset, ItemKind::hchipset, ItemKind::drone, ItemKind::pet}) {
      for (int id : item_ids(design(), kind)) {
        const bool drone = kind == ItemKind::drone;
        const Item item{kind, id};
        (item.is_chipset() ? save().chipset_grade[id] : drone ? save().drone_grade[id] : save().pet_grade[id]) = grade;
        (item.is_chipset() ? save().chipset_plus[id] : drone ? save().drone_plus[id] : save().pet_plus[id]) = plus;
        show_detail(item);
        EXPECT_THAT(driver.clipped(), IsEmpty());
        // A brace left in a text would be a placeholder that was never filled in, such as {0}.
        EXPECT_THAT(driver.texts(), Not(Contains(testing::HasSubstr("{"))));
        equipment().detail(kind).close();
      }
    }
  }
}

TEST_F(EquipmentTest, TheDecoysTextGivesTheHitPointsThatTheBattleGives) {
  const int decoy = CHIPSET_ID::TURRET_DECOY;
  ChipsetInform& chipset = design().chipsets[decoy];
  chipset.grade_data[1].grade_option = ITEM_OPTION_ID::AGGRO_HP_ADD;
  chipset.grade_data[1].option_amount = 50;
  save().chipset_grade[decoy] = 1;
  const std::string text = behaviour_text(driver.context().data, {ItemKind::chipset, decoy}, 1);
  // The angle brackets belong to the tags around the number, so 175% would not match.
  EXPECT_THAT(text, testing::HasSubstr(">75%<")) << text;
}

TEST_F(EquipmentTest, ARerollWithNothingToDrawCostsNothing) {
  // The only option to draw is the one the item already has, so a reroll could bring nothing new.
  design().gameInform.chipset_extra[0].options = {3};
  save().chipset_extra[0] = 3;
  save().chipset_plus[0] = kMaxPlus;
  save().datachip = kModDatachips;
  save().germanium_count() = save().carbon_count() = kModMaterials;
  show_detail({ItemKind::chipset, 0});
  driver.tap("show_chipset_mod_panel");
  driver.tap("new_mod_event");
  EXPECT_EQ(driver.alert(), text(Text::mod_no_candidate));
  // The save held exactly the price, so any charge would make this false.
  EXPECT_TRUE(can_pay_for_mod(save()));

  Random random;
  // With no other candidate the present option comes back; with one, the present option is not
  // drawn. Twenty draws make it unlikely that this passes by chance.
  EXPECT_EQ(draw_mod({5, 5}, 5, random), 5);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(draw_mod({4, 7}, 4, random), 7);
}

TEST_F(EquipmentTest, APlacedHChipsetIsStillPlacedAfterItsModPanel) {
  const Item item{ItemKind::hchipset, CHIPSET_ID::OVERCLOCK};
  save().current_hchipsets()[0] = item.id;
  save().chipset_grade[item.id] = kMaxGrade;
  save().chipset_plus[item.id] = kMaxPlus;
  show_detail(item);
  driver.tap("show_chipset_mod_panel");
  driver.tap("hide_chipset_mod_panel");
  EXPECT_TRUE(driver.can_tap("hide_chipset_detail"));
  // The detail has to come back as that of a placed item, which has no button for placing it.
  EXPECT_FALSE(driver.can_tap("show_chipset_place_panel"));
}

TEST_F(EquipmentTest, ASignedInExtractionWaitsForTheTimeAndTakesOnlyWhatIsThere) {
  sign_in();
  std::vector<int>& chosen = equipment().page(ItemKind::chipset).placed_forge;
  Extraction& extraction = equipment().extraction(ItemKind::chipset);
  save().chipset_cnt[0] = 20;
  chosen = {0, 0};

  driver.set_network(false);
  extraction.extract();
  ASSERT_TRUE(driver.wait_until([&] { return driver.alert().has_value(); }, 8));
  EXPECT_EQ(driver.alert(), text(Text::need_network));
  EXPECT_THAT(chosen, ElementsAre(0, 0));
  driver.tap("close");

  driver.set_network(true);
  extraction.extract();
  // Each chosen entry costs 10 copies, so two need 20. Five go while the time is being asked for,
  // and the 15 left do not cover both, so nothing is taken, not even for one.
  save().chipset_cnt[0] = 15;
  driver.wait(1);
  EXPECT_EQ(save().chipset_cnt[0], 15);
  driver.tap("close");

  chosen = {0};
  extraction.extract();
  // The second call comes before the first is answered and must not take another 10: 15 becomes 5.
  extraction.extract();
  driver.wait(1);
  EXPECT_EQ(save().chipset_cnt[0], 5);
  EXPECT_TRUE(extraction.showing_result());
}

TEST_F(EquipmentTest, WhatIsGrownAndPlacedGoesIntoTheNextBattle) {
  save().datachip = 100'000;
  // Exactly the copies that the first upgrade needs. The grade given to SHOT_GUN puts it among the
  // ready items, from where it is placed into slot 1.
  save().chipset_cnt[0] = rules().chipset_upgrade_cnt[0];
  save().chipset_grade[CHIPSET_ID::SHOT_GUN] = 1;
  for (const char* control : {"bot_btn_event(3)", "on_click_placed_chipset(0)", "enforce_chipset", "upgrade_chipset"}) {
    driver.tap(control);
  }
  // 20 at first, a tenth more for the level and a quarter more for the grade.
  EXPECT_THAT(driver.texts(), Contains("Damage 27.5"));
  for (const char* control :
       {"hide_chipset_detail", "on_click_ready_chipset(0)", "show_chipset_place_panel", "place_chipset(1)"}) {
    driver.tap(control);
  }
  start_quiet_run();
  battle().run_record().chipset_level[0] = 1;
  // Brings the level just written into the run's record into effect before the live damage is
  // read.
  battle()._player1->refreshBuff();
  EXPECT_NEAR(battle().arsenal().chipset_live_data[0].atk_dmg, 27.5, 0.5);
  EXPECT_EQ(save().current_chipsets()[1], CHIPSET_ID::SHOT_GUN);

  battle().run_record().chipset_level[0] = kMaxRunLevel;
  lobby().show_run_chipset_detail(0);
  driver.frame();
  EXPECT_THAT(driver.texts(), Contains("Damage 52.5"));
  // During a run the detail can be read and closed, but offers no control to upgrade or place the
  // item.
  EXPECT_THAT(driver.controls(), ElementsAre("hide_chipset_detail", "close"));
}

}  // namespace
}  // namespace dz
