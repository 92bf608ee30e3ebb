/*
 * Checks that the store on disk never loses a usable save, whatever happens to the text, the file
 * or the folder. Most tests write a few texts with one store, close it, do some damage and open
 * another store on the same folder. What cannot be read must be set aside under a numbered name
 * while the previous good text takes its place. The last two tests cover folders that must be
 * refused, because another copy holds them or because they cannot be written.
 */
#include "platform/key_value_store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "support/full_disk.h"
#include "support/temp_dir.h"

namespace dz {
namespace {

bool readable(const std::string& text) { return text.starts_with("good"); }

/// Runs `body` in a child process that has none of root's powers, so that the modes of files hold for it, and returns
/// its exit status.
int without_root(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // Root ignores file modes, so the child gives it up. The group must go first, because a
    // process that is no longer root may not change it.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(100);
    // Leaves at once with _exit, so the child does not run the exit handlers or flush the output
    // buffers it shares in copy with the parent.
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal gives 101 and one that could not drop root gives 100, apart from the
  // statuses that the body returns.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

void store_in_turn(const TempDir& dir, std::initializer_list<const char*> texts) {
  // The store closes on return, which frees the folder for the store that the test opens next.
  KeyValueStore store(dir.path);
  for (const char* text : texts) ASSERT_TRUE(store.save("key", text));
}

TEST(KeyValueStore, SetsAnUnreadableTextAsideAndUsesThePreviousOne) {
  TempDir dir;
  store_in_turn(dir, {"good 1", "good 2", "bad"});
  KeyValueStore store(dir.path);
  EXPECT_EQ(store.load_readable("key", readable), "good 2");
  // A plain load now gives the good text too, so the unreadable one was replaced and not just
  // passed over.
  EXPECT_EQ(store.load("key"), "good 2");

  store.save("key", "worse");
  EXPECT_EQ(store.load_readable("key", readable), "good 2");
  // The second unreadable text takes the next number and leaves the first one in place.
  EXPECT_EQ(store.load("key.unreadable-1"), "bad");
  EXPECT_EQ(store.load("key.unreadable-2"), "worse");

  store.remove("key");
  // Removing the key drops its previous text as well, and the texts set aside are not brought
  // back.
  EXPECT_EQ(store.load_readable("key", readable), std::nullopt);
}

TEST(KeyValueStore, SetsADamagedFileAsideAndUsesThePreviousSave) {
  for (const bool truncated : {false, true}) {
    TempDir dir;
    store_in_turn(dir, {"good 1", "good 2"});
    // One file keeps a real beginning but loses its end; the other is wrong from the first byte.
    const std::string damaged = truncated ? read_file(dir.path + "/save.db").substr(0, 5000) : std::string(9000, 'x');
    dir.write("save.db", damaged);

    KeyValueStore store(dir.path);
    // The newest text was lost with the file, so the save before it is used.
    EXPECT_EQ(store.load_readable("key", readable), "good 1");
    EXPECT_TRUE(store.save("key", "good 3"));
    EXPECT_EQ(read_file(dir.path + "/save.db.unreadable-1"), damaged);
  }
}

TEST(KeyValueStore, SetsAsideWhatCannotEvenBeOpened) {
  TempDir dir;
  store_in_turn(dir, {"good 1", "good 2"});
  std::filesystem::remove(dir.path + "/save.db");
  // Puts a folder where the file belongs. It must be moved aside whole, with its content.
  dir.write("save.db/stranger", "kept");
  EXPECT_EQ(KeyValueStore(dir.path).load_readable("key", readable), "good 1");
  EXPECT_EQ(read_file(dir.path + "/save.db.unreadable-1/stranger"), "kept");
}

TEST(KeyValueStore, OpensOnAFullDiskAndKeepsWhatItHad) {
  TempDir dir;
  store_in_turn(dir, {"good 1", "bad"});
  // Lives outside the block so that the same store can be used again once the disk has room.
  std::optional<KeyValueStore> store;
  {
    const FullDisk full;
    store.emplace(dir.path);
    EXPECT_EQ(store->load_readable("key", readable), "good 1");
    EXPECT_FALSE(store->save("key", "good 2"));
    // The bad text could not be set aside without room, so it stays the current one; the later
    // save does it instead.
    EXPECT_EQ(store->load("key"), "bad");
  }
  EXPECT_TRUE(store->save("key", "good 3"));
  EXPECT_EQ(store->load("key.unreadable-1"), "bad");
}

TEST(KeyValueStore, RefusesASecondCopyOnTheSameFolderAndTellsItTheFirstOnesLanguage) {
  TempDir dir;
  KeyValueStore first(dir.path);
  EXPECT_THAT([&] { KeyValueStore second(dir.path); },
              testing::ThrowsMessage<FolderTaken>(testing::HasSubstr("already running")));
  for (const char* code : {"zh-chs", "ar"}) {
    first.set_language(code);
    try {
      KeyValueStore second(dir.path);
      // Without this the test would pass silently if the second store opened.
      ADD_FAILURE() << "a second copy opened the folder";
    } catch (const FolderTaken& taken) {
      EXPECT_EQ(taken.language, code);
    }
  }
}

TEST(KeyValueStore, RefusesAFolderItCannotWriteAndLeavesTheSaveAsItIs) {
  struct Case {
    const char* name;
    // Added to the folder's path; empty means the folder itself.
    const char* opened;
    std::filesystem::perms folder;
    std::filesystem::perms file;
  };
  using enum std::filesystem::perms;
  const Case kCases[] = {
      {"a read-only folder", "", owner_read | owner_exec | group_read | group_exec | others_read | others_exec,
       owner_read | group_read | others_read},
      {"a read-only save in an open folder", "", all, owner_read | group_read | others_read},
      {"a new folder inside a read-only one", "/inner",
       owner_read | owner_exec | group_read | group_exec | others_read | others_exec,
       owner_read | group_read | others_read}};
  for (const Case& test : kCases) {
    TempDir dir;
    store_in_turn(dir, {"good 1", "good 2"});
    const std::string before = read_file(dir.path + "/save.db");
    // Counted so that a refused store that leaves a stray file behind is noticed.
    const auto files = std::distance(std::filesystem::directory_iterator(dir.path), {});
    for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
      std::filesystem::permissions(entry.path(), test.file);
    }
    std::filesystem::permissions(dir.path, test.folder);
    const std::string folder = dir.path + test.opened;
    // A failed expectation inside the child would not reach the parent's test, so the outcome
    // travels as an exit status.
    const int status = without_root([&] {
      try {
        KeyValueStore store(folder);
      } catch (const FolderReadOnly& refused) {
        return refused.folder == folder ? 0 : 2;
      } catch (...) {
        return 3;
      }
      return 1;
    });
    // Access is given back first, so that the save can be read and the folder cleaned up.
    std::filesystem::permissions(dir.path, all);
    EXPECT_EQ(status, 0) << test.name << ": 1 opened, 2 named another folder, 3 failed otherwise";
    EXPECT_EQ(read_file(dir.path + "/save.db"), before) << test.name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), files) << test.name;
  }
}

}  // namespace
}  // namespace dz
