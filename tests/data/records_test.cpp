/*
 * Feeds literal JSON to the readers for save records, design data and season answers, and checks
 * what they keep, repair or refuse. Most save cases take one path: text becomes a PlayerData,
 * make_safe repairs it against the design data, and the fields or the text written back are
 * compared. Design faults are expected as a ContentError that names the field, season faults as a
 * result that tests false. One case works on Player1Data directly, to pin down which parts a clone
 * shares with its source.
 */
#include <gmock/gmock.h>

#include "data/design_check.h"
#include "data/record_json.h"
#include "data/safe_records.h"
#include "support/small_assets.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Parses the save first and then repairs it with the design file of a fresh SmallAssets, so each
// call starts from the same design whatever another test has written over its own copy. The second
// argument of from_json_text is the name that leads its error messages.
PlayerData read_safely(const std::string& text) {
  const SmallAssets assets;
  PlayerData record = from_json_text<PlayerData>(text, "save");
  make_safe(record, from_json_text<DataSO>(read_file(assets.path + "/design/design.json"), "design"));
  return record;
}

TEST(SaveRecord, AValidRecordComesBackUnchanged) {
  PlayerData record;
  // This is 2^53 + 1, the first whole number a double cannot hold. Were it read or written through
  // a double, it would end in 992 and the text comparison below would fail.
  record.datachip = 9007199254740993;
  record.germanium_count() = 250;
  // The float has to be written as the short 0.3. Widened to a double first, it would print as
  // 0.30000001192...
  record.player1_data.current_hp = 0.3f;
  record.player1_data.event_buff_list = {{ITEM_OPTION_ID::HP, -5}};
  record.seasonList = {{77, {0, 7, 19}, {true}, {61.5f}}};
  const std::string text = to_json_text(record);
  EXPECT_THAT(text,
              testing::StartsWith(R"({"user_id":"","player1_data":{"exp":0,"survival_score":0,"current_hp":0.3,)"));
  EXPECT_THAT(text, HasSubstr(R"("datachip":9007199254740993,"ruby":10,)"));
  // Comparing the two texts covers every field that is written, including those this test never
  // sets.
  EXPECT_EQ(to_json_text(read_safely(text)), text);
}

TEST(SaveRecord, ReadsWhatTheCloudDatabaseMakesOfIt) {
  const PlayerData record = read_safely(R"({"chipset_cnt":{"4":9},"new_key":1,"onyx":2.0,"pet_grade":[null,3],
                                            "player1_data":{"current_hp":1},"user_id":null})");
  // An object with numeric keys stands for a sparse array: the key "4" puts 9 at index 4.
  EXPECT_EQ(record.chipset_cnt[4], 9);
  EXPECT_EQ(record.onyx, 2);
  // A null element becomes kNone but still takes up its place, so the 3 after it stays at index 1.
  EXPECT_EQ(std::pair(record.pet_grade[0], record.pet_grade[1]), std::pair(kNone, 3));
  EXPECT_EQ(record.player1_data.current_hp, 1);
  EXPECT_EQ(record.current_skin, kNone);
}

TEST(SaveRecord, KeysItDoesNotKnowAreWrittenBackAsTheyCame) {
  // There is an unknown key at each depth: in the record itself, in a nested object and in
  // elements of lists. Each has to stay with the object it came in.
  const PlayerData record = read_safely(R"({"ruby":3,"zz_later":[1,2,{"a":null}],"player1_data":{"exp":2,"zz_run":"x"},
                                            "seasonList":[{"season":4,"target":[1,2,3],"zz_tier":{"b":1.5}}],
                                            "placed_chipsets":[{"zz_name":"boss"}],"placed_hchipsets":[{},{"zz_h":1}],
                                            "placed_drones":[{},{},{},{},{},{"zz_d":true}]})");
  const std::string text = to_json_text(record);
  EXPECT_THAT(text, HasSubstr(R"("exp":2,)"));
  // Each fragment begins with the end of an object's known fields and runs to its closing brace,
  // which proves that the unknown key follows them inside the same object.
  for (const char* kept :
       {R"("drone_bonus":false,"zz_run":"x"})", R"("clear_sec":[0.0,0.0,0.0],"zz_tier":{"b":1.5}})",
        R"("battery_waits_for_clock":false,"zz_later":[1,2,{"a":null}]})", R"(-1,-1,-1,-1,-1,-1],"zz_name":"boss"})",
        R"("hchipsets":[-1,-1,-1],"zz_h":1})", R"("drones":[-1,-1,-1],"zz_d":true}])"}) {
    EXPECT_THAT(text, HasSubstr(kept));
  }
  // A second pass must change nothing, or unknown keys could be lost or doubled with each load and
  // save.
  EXPECT_EQ(to_json_text(read_safely(text)), text);
}

TEST(SaveRecord, OutOfRangeValuesAreMadeSafe) {
  const PlayerData record = read_safely(R"({
    "ruby":99999999999, "chipset_grade":[9,-7], "chipset_plus":[500], "chipset_extra":[35,34], "stat_level":[99],
    "placed_chipsets":[{"chipsets":[0,46,-9,20,1,2,3,4,5,6,7,8,9]}], "current_placed_chipset":-1,
    "placed_drones":[{},{},{},{},{"drones":[36,15]}], "current_placed_drone":11, "placed_pets":[7],
    "current_chapter":300, "daily_shop_target":[2,4,2], "gacha_numbers":[5,100,-1,99],
    "seasonList":[{"season":1,"target":[1,2]},{"season":2,"target":[1,2,3],"clear_sec":[9]}],
    "player1_data":{"chipset_level":[9],"artifact_list":[24,3]}})");
  EXPECT_EQ(record.ruby, INT32_MAX);
  // The slots keep their positions: 46 and -9 turn into kNone where they stand, and of the 13
  // entries the last two, 8 and 9, are cut off. The current index of -1 ends up at the first set.
  EXPECT_THAT(record.current_chipsets(), ElementsAre(0, kNone, kNone, 20, 1, 2, 3, 4, 5, 6, 7));
  // Grades are clamped to the nearest bound, 9 to 4 and -7 to 0, and an entry the save does not
  // have reads as 0.
  EXPECT_EQ(std::tuple(record.chipset_grade[0], record.chipset_grade[1], record.chipset_grade[20]),
            std::tuple(4, 0, 0));
  EXPECT_EQ(record.chipset_plus[0], kMaxPlus);
  // 34 is kept and 35 becomes kNone. An id is not clamped as a grade is, because the nearest valid
  // id would be a different choice.
  EXPECT_EQ(std::pair(record.chipset_extra[0], record.chipset_extra[1]), std::pair(kNone, 34));
  EXPECT_EQ(record.stat_level[0], 10);
  // 36 is refused and 15 kept, and the slot missing from the text is filled with kNone.
  EXPECT_THAT(record.current_drones(), ElementsAre(kNone, 15, kNone));
  EXPECT_EQ(record.current_pet(), kNone);
  EXPECT_EQ(record.current_chapter, 80);
  EXPECT_EQ(record.daily_shop_target[0], kNone);
  // In this list bad entries are removed and the rest close up, unlike the slots above, where
  // position matters.
  EXPECT_THAT(record.gacha_numbers, ElementsAre(5, 99));
  // The season with two targets is dropped whole, while the one with a short clear_sec is kept and
  // filled up with zeros.
  ASSERT_EQ(record.seasonList.size(), 1u);
  EXPECT_THAT(record.seasonList[0].clear_sec, ElementsAre(9, 0, 0));
  EXPECT_EQ(record.player1_data.chipset_level[0], kMaxRunLevel);
  EXPECT_THAT(record.player1_data.artifact_list, ElementsAre(3));
}

TEST(SaveRecord, AnOlderSaveKeepsItsMarksForTheFixUp) {
  PlayerData record = read_safely(R"({"placed_drones":[{},{"drones":[1,2,-1]},{}],"current_placed_drone":1})");
  EXPECT_EQ(record.placed_drones.size(), 3u);
  EXPECT_EQ(record.current_placed_drone, 1);
  // A count absent from the text reads as kNone and not as 0, so it can still be told from a count
  // that was spent.
  EXPECT_EQ(record.germanium_count(), kNone);
  // Set after the repair, so current_drones itself has to cope with an index far beyond the three
  // sets.
  record.current_placed_drone = 11;
  EXPECT_THAT(record.current_drones(), ElementsAre(1, 2, kNone));
}

TEST(RunRecord, ACheckpointSharesOnlyThePerChipsetArrays) {
  // The write to chipset_level comes after the clone and still shows in it, so the two share that
  // array. The artifact list is a copy and stays empty. A new Player1Data has an array of its own,
  // as the last check shows.
  Player1Data live;
  const Player1Data checkpoint = live.Clone();
  live.chipset_level[3] = 2;
  live.artifact_list.push_back(1);
  EXPECT_EQ(checkpoint.chipset_level[3], 2);
  EXPECT_TRUE(checkpoint.artifact_list.empty());
  EXPECT_EQ(Player1Data().chipset_level[3], 0);
}

TEST(DesignData, AFaultNamesTheFileAndTheField) {
  // Matches a callable that throws a ContentError with the given words in its message, which is
  // why the calls below are wrapped in lambdas.
  const auto names = [](const char* field) { return testing::ThrowsMessage<ContentError>(HasSubstr(field)); };
  EXPECT_THAT([] { from_json_text<DataSO>(R"({"chipsets":[{},{"level_data":[{"value1":1.5}]}]})", "design.json"); },
              names("design.json: chipsets[1].level_data[0].value1:"));

  SmallAssets assets;
  const std::string file = assets.path + "/" + kDesignFile;
  DataSO design = read_asset<DataSO>(file);
  // The design was read without a fault, so the one level removed here is what the check must
  // find, and it must name index 3.
  design.chipsets[3].level_data.pop_back();
  EXPECT_THAT([&] { check_design(design); }, names("design.json: chipsets[3].level_data:"));

  // Replaces the file at the path read above. A list missing from design data is an error, while a
  // key missing from a save is filled in.
  assets.write(kDesignFile, R"({"artifacts":[]})");
  EXPECT_THAT([&] { read_asset<DataSO>(file); }, names("design.json: bosses: is missing"));
}

TEST(Season, NeedsThreeTargetsNoneNegativeOrMissing) {
  EXPECT_TRUE(read_season(R"({"season":3,"target":[0,5,99]})"));
  // An object whose keys run from 0 without a gap is as good as a list.
  EXPECT_TRUE(read_season(R"({"season":3,"target":{"0":4,"1":5,"2":6}})"));
  // Besides short and negative lists, this covers an answer that is not JSON, a null at the start
  // and in the middle, and an object that lacks the key "0".
  for (const char* text : {"null", "failed", R"({"target":[1,2]})", R"({"target":[1,-2,3]})",
                           R"({"target":[null,4,5]})", R"({"target":{"1":4,"2":5}})", R"({"target":[4,null,5]})"}) {
    EXPECT_FALSE(read_season(text)) << text;
  }
}

TEST(Season, AHistoryWithAHoleInAnyListOfASeasonIsMalformed) {
  const auto history = [](const char* lists) {
    return read_player_seasons(std::string(R"({"player_id":"p","seasonList":[{"season":3,)") + lists + "}]}");
  };
  // The complete season passes, so the refusals below come from the holes and not from the text
  // wrapped around them.
  EXPECT_THAT(history(R"("target":[1,2,3],"get_reward_flag":[false,true,true],"clear_sec":[6,0,0])").value().seasonList,
              testing::SizeIs(1));
  // A hole is refused here rather than filled with a default, as it would be in a save: a flag
  // that is missing must not pass for one that is false.
  for (const char* lists : {R"("target":[1,2,3],"get_reward_flag":{"1":true,"2":true})",
                            R"("target":[1,2,3],"get_reward_flag":[null,true,true])",
                            R"("target":[1,2,3],"clear_sec":{"1":30})", R"("target":{"1":4,"2":5})"}) {
    EXPECT_FALSE(history(lists)) << lists;
  }
  // A season missing from the list is a hole too; without it, its tiers could be fought and claimed again.
  EXPECT_FALSE(read_player_seasons(
      R"({"player_id":"p","seasonList":{"1":{"season":3,"target":[1,2,3],"get_reward_flag":[true,false,false],"clear_sec":[6,0,0]}}})"));
}

}  // namespace
}  // namespace dz
