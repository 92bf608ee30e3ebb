#include "platform/key_value_store.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"

namespace dz {
namespace {

bool readable(const std::string& text) { return text.starts_with("good"); }

void store_in_turn(const TempDir& dir, std::initializer_list<const char*> texts) {
  KeyValueStore store(dir.path);
  for (const char* text : texts) ASSERT_TRUE(store.save("key", text));
}

TEST(KeyValueStore, SetsAnUnreadableTextAsideAndUsesThePreviousOne) {
  TempDir dir;
  store_in_turn(dir, {"good 1", "good 2", "bad"});
  KeyValueStore store(dir.path);
  EXPECT_EQ(store.load_readable("key", readable), "good 2");
  EXPECT_EQ(store.load("key"), "good 2");

  store.save("key", "worse");
  EXPECT_EQ(store.load_readable("key", readable), "good 2");
  EXPECT_EQ(store.load("key.unreadable-1"), "bad");
  EXPECT_EQ(store.load("key.unreadable-2"), "worse");

  store.remove("key");
  EXPECT_EQ(store.load_readable("key", readable), std::nullopt);
}

TEST(KeyValueStore, SetsADamagedFileAsideAndUsesThePreviousSave) {
  for (const bool truncated : {false, true}) {
    TempDir dir;
    store_in_turn(dir, {"good 1", "good 2"});
    const std::string damaged = truncated ? read_file(dir.path + "/save.db").substr(0, 5000) : std::string(9000, 'x');
    dir.write("save.db", damaged);

    KeyValueStore store(dir.path);
    EXPECT_EQ(store.load_readable("key", readable), "good 1");
    EXPECT_TRUE(store.save("key", "good 3"));
    EXPECT_EQ(read_file(dir.path + "/save.db.unreadable-1"), damaged);
  }
}

TEST(KeyValueStore, SetsAsideWhatCannotEvenBeOpened) {
  TempDir dir;
  store_in_turn(dir, {"good 1", "good 2"});
  std::filesystem::remove(dir.path + "/save.db");
  dir.write("save.db/stranger", "kept");
  EXPECT_EQ(KeyValueStore(dir.path).load_readable("key", readable), "good 1");
  EXPECT_EQ(read_file(dir.path + "/save.db.unreadable-1/stranger"), "kept");
}

TEST(KeyValueStore, OpensOnAFullDiskAndKeepsWhatItHad) {
  TempDir dir;
  store_in_turn(dir, {"good 1", "bad"});
  std::optional<KeyValueStore> store;
  {
    const FullDisk full;
    store.emplace(dir.path);
    EXPECT_EQ(store->load_readable("key", readable), "good 1");
    EXPECT_FALSE(store->save("key", "good 2"));
    EXPECT_EQ(store->load("key"), "bad");
  }
  EXPECT_TRUE(store->save("key", "good 3"));
  EXPECT_EQ(store->load("key.unreadable-1"), "bad");
}

TEST(KeyValueStore, RefusesASecondCopyOnTheSameFolder) {
  TempDir dir;
  const KeyValueStore first(dir.path);
  EXPECT_THAT([&] { KeyValueStore second(dir.path); },
              testing::ThrowsMessage<FolderTaken>(testing::HasSubstr("already running")));
}

}  // namespace
}  // namespace dz
