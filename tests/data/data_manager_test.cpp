/*
 * Checks how the data manager loads, saves and replaces the player's record, and what it derives
 * from it. Tests change the record or put raw text in the store, then load or save and look at
 * either side. A cloud copy takes two steps: SetServerData accepts the text, ChangeLocalData makes
 * it the record.
 */
#include "data/data_manager.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "platform/headless_device.h"
#include "platform/key_value_store.h"
#include "support/full_disk.h"
#include "support/small_assets.h"
#include "texts/system.h"

namespace dz {
namespace {

// The members depend on their order: the store needs the assets' folder, the manager needs the
// store, device and random source, and record is a reference into the manager.
struct DataManagerTest : testing::Test {
  SmallAssets assets;
  KeyValueStore store{assets.path + "/data"};
  HeadlessDevice device{{.system_language = "ko_KR"}};
  Random random;
  DataManager data{store, device, random, assets.path};
  PlayerData& record = data.myPlayerData;
};

TEST_F(DataManagerTest, AnUnreadableSaveGivesWayToThePreviousOneAndAResetForgetsBoth) {
  record.ruby = 77;
  data.savePlayerData();
  // A text cut short, a value of the wrong type, and about a million open brackets, whose nesting
  // has to be refused rather than followed down.
  for (const std::string& text :
       {std::string(R"({"ruby":5)"), std::string(R"({"ruby":"many"})"), std::string(1 << 20, '[')}) {
    store.save(kSaveKey, text);
    record.ruby = 0;
    data.loadPlayerData();
    EXPECT_EQ(record.ruby, 77);
  }
  data.resetData();
  data.loadPlayerData();
  EXPECT_EQ(record.ruby, 10);
  EXPECT_FALSE(store.load(kSaveKey));
  EXPECT_TRUE(device.quit_requested());
}

TEST_F(DataManagerTest, AFailedSaveKeepsTheLastOneAndIsToldOnce) {
  int alerts = 0;
  data.hooks.show_alert = [&](const std::string&) { ++alerts; };
  data.LoadStaticData();
  data.savePlayerData();
  {
    // The disk is full only inside this block. The saves of 11, 12 and 13 fail with one alert
    // between them, and the load below finds the 10 written before.
    const FullDisk full;
    for (record.ruby = 11; record.ruby < 14; ++record.ruby) data.savePlayerData();
  }
  data.loadPlayerData();
  EXPECT_EQ(record.ruby, 10);
  EXPECT_EQ(alerts, 1);
}

TEST_F(DataManagerTest, ACloudCopyFromANewerVersionIsStoredWithItsUnknownItems) {
  ASSERT_TRUE(data.SetServerData(R"({"placed_pets":[15]})"));
  data.ChangeLocalData();
  // This version doesn't know pet 15 and shows none, but the stored text keeps the number for a
  // version that does.
  EXPECT_EQ(record.current_pet(), kNone);
  EXPECT_EQ(from_json_text<PlayerData>(*store.load(kSaveKey), "save").current_pet(), 15);
}

TEST_F(DataManagerTest, KeysThatALaterVersionAddedSurviveASavePoint) {
  const std::string added = R"("zz_later":[1,2,3])";
  store.save(kSaveKey, R"({"ruby":4,)" + added + "}");
  data.loadPlayerData();
  data.savePlayerData();
  // The record has no field for such a key, so it has to be carried along from load to save,
  // whether it came from the device or the cloud.
  EXPECT_THAT(*store.load(kSaveKey), testing::HasSubstr(added)) << "from the device";

  ASSERT_TRUE(data.SetServerData(R"({"app_version":"9.0.0","ruby":8,"zz_new":{"a":1},)" + added + "}"));
  data.ChangeLocalData();
  EXPECT_EQ(record.ruby, 8);
  data.savePlayerData();
  EXPECT_THAT(*store.load(kSaveKey),
              testing::AllOf(testing::HasSubstr(added), testing::HasSubstr(R"("zz_new":{"a":1})")))
      << "from the cloud";
}

TEST_F(DataManagerTest, WhatNoSaveHoldsIsCutWhenReadFromTheDeviceOrTheCloud) {
  const std::string huge(1 << 20, 'x');
  // Builds the list 5,5,...,5 with commas at the odd places. The odd length makes it end in a
  // digit, so it parses, as 524,289 numbers.
  std::string draws((1 << 20) + 1, '5');
  for (size_t at = 1; at < draws.size(); at += 2) draws[at] = ',';
  store.save(kSaveKey, R"({"ruby":77,"user_id":")" + huge + R"(","saved_date":")" + huge + R"(","zz_later":")" + huge +
                           R"(","gacha_numbers":[)" + draws + "]}");
  data.loadPlayerData();
  EXPECT_EQ(record.ruby, 77);
  data.savePlayerData();
  EXPECT_LT(store.load(kSaveKey)->size(), 16u << 10) << "a save is some kilobytes";

  int told = 0;
  data.hooks.loaded_server_data = [&](bool) { ++told; };
  EXPECT_TRUE(data.SetServerData(R"({"ruby":1,"user_id":")" + huge + huge + R"("})"));
  EXPECT_EQ(told, 1);
  data.ChangeLocalData();
  EXPECT_EQ(record.ruby, 1);
  EXPECT_EQ(record.user_id, "");
}

TEST_F(DataManagerTest, AFirstStartTakesTheSystemLanguageAndLabelsFollowEveryChange) {
  data.lan_so[6].uILanguageData = {.ui_obj = {"안녕"}};
  data.lan_so[1].uILanguageData = {.ui_obj = {"Hello"}};
  std::string label;
  data.bind_label({TextList::ui_obj, 0}, [&](const std::string& text) { label = text; });
  data.LoadStaticData();
  EXPECT_EQ(label, "안녕");

  // A code that is none of the game's languages gives English texts, yet the record keeps it
  // unchanged.
  record.language_code = "../design/design";
  data.LoadLanguageData();
  EXPECT_EQ(label, "Hello");
  EXPECT_EQ(record.language_code, "../design/design");
  EXPECT_THAT([&] { data.text(TextList::dialog, 3); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("dialog[3]")));
}

TEST_F(DataManagerTest, EachLanguageWritesNumbersAsItsReadersDo) {
  const std::pair<const char*, const char*> cases[] = {
      {"en", "1,234,567 2.5"},     {"ja", "1,234,567 2.5"}, {"ko", "1,234,567 2.5"}, {"zh-chs", "1,234,567 2.5"},
      {"zh-cht", "1,234,567 2.5"}, {"ar", "1,234,567 2.5"}, {"de", "1.234.567 2,5"}, {"es", "1.234.567 2,5"},
      {"it", "1.234.567 2,5"},     {"pt", "1.234.567 2,5"}, {"id", "1.234.567 2,5"}, {"fr", "1\u202f234\u202f567 2,5"}};
  for (const auto& [code, expected] : cases) {
    record.language_code = code;
    data.LoadLanguageData();
    EXPECT_EQ(format(data.number_marks(), "{0:N0} {1:0.#}", 1234567, 2.5f), expected) << code;
  }
}

TEST(Language, FollowsTheLocale) {
  // Android still reports Indonesian by its old code, "in".
  const std::pair<const char*, const char*> cases[] = {
      {"id", "id"},    {"id-ID", "id"},     {"id_ID", "id"},          {"in", "id"}, {"in-ID", "id"}, {"in_ID", "id"},
      {"pt-BR", "pt"}, {"zh_TW", "zh-cht"}, {"zh-Hans-HK", "zh-chs"}, {"zh", "en"}, {"nl", "en"},    {"", "en"}};
  // A script outranks the region: zh-Hans-HK is simplified despite HK. Plain zh names neither and
  // falls back to English, as does nl, which the game lacks.
  for (const auto& [locale, code] : cases) EXPECT_EQ(language_of_locale(locale), code) << locale;
}

TEST_F(DataManagerTest, RanksTheScoreOfTheOpenChapters) {
  record.chapter_opened = {12, 1, 0, 5};
  EXPECT_EQ(data.get_my_score(), 13);
  EXPECT_EQ(data.get_latest_opened_chapter(), 3);
  for (const auto& [score, rank] : {std::pair(0, 0), {100, 7459}, {400, 23839}, {5000, 31779}}) {
    record.chapter_opened = {score};
    EXPECT_EQ(data.get_my_rank(), rank);
  }
  EXPECT_NEAR(data.win_others_per(), 99.997, 0.001);
}

TEST_F(DataManagerTest, CountsDefeatsOnlyOnlineAndFromChapterFive) {
  data.add_fail_cnt(false, 2);
  record.chapter_opened[5] = 1;
  data.add_fail_cnt(true, 2);
  // Starting at 1 shows that neither call above counted: one came before chapter 5 was open, the
  // other was offline. With a limit of 2, the third defeat sets the count back to 0.
  for (const int expected : {1, 2, 0}) {
    data.add_fail_cnt(false, 2);
    EXPECT_EQ(record.fail_cnt, expected);
  }
}

TEST_F(DataManagerTest, DrawsSurviveARestart) {
  // 300 draws are rolled ahead and one is taken at once. The rest are saved, so loading again
  // gives the same next number and not a new one.
  data.get_gacha_num();
  EXPECT_EQ(record.gacha_numbers.size(), 299u);
  data.savePlayerData();
  const int next = data.get_gacha_num();
  data.loadPlayerData();
  EXPECT_EQ(data.get_gacha_num(), next);

  data.init_daily_shop();
  EXPECT_THAT(record.daily_shop_target, testing::Each(testing::AnyOf(2, 3)));
}

TEST_F(DataManagerTest, FindsTheFirstOwnedItemThatALoadoutLacks) {
  EXPECT_EQ(data.get_ready_chipset(0), CHIPSET_ID::BIG_BATTERY);
  EXPECT_EQ(data.get_ready_hchipset(0), kNone);
  record.chipset_grade[32] = record.chipset_grade[33] = 0;
  record.placed_hchipsets[1].hchipsets[2] = 32;
  EXPECT_EQ(data.get_ready_hchipset(0), 32);
  EXPECT_EQ(data.get_ready_hchipset(1), 33);
}

TEST_F(DataManagerTest, ReadsDatesAndSpeedsAtTheirEdges) {
  const DateTime now(2025, 3, 1, 8);
  // A day is taken off now, here across the month's end. The default DateTime has no earlier day
  // and stays, and unreadable text gives that default.
  EXPECT_EQ(DataManager::ConvertStrToDateTime("", now), DateTime(2025, 2, 28, 8));
  EXPECT_EQ(DataManager::ConvertStrToDateTime("", DateTime()), DateTime());
  EXPECT_EQ(DataManager::ConvertStrToDateTime("never", now), DateTime());
  data.LoadStaticData();
  EXPECT_EQ(data.m_atk_speed_str(0.5f), data.text(Text::speed_very_fast + 1));
  EXPECT_EQ(data.m_atk_speed_str(4), data.text(Text::speed_very_fast + 4));
}

}  // namespace
}  // namespace dz
