/*
 * Lets one process at a time use a data folder, and keeps each key's current and previous text in
 * two tables. The lock is the first member, so it is taken before either table opens its file and
 * released after both are closed. A load tries the current table, then the previous one, and saves
 * forward an older text it falls back on. Saving and removing first move texts noted as unreadable
 * to other keys, and refuse to go on while one cannot be moved.
 */
#include "platform/key_value_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"

namespace dz {

namespace {

/// Why files cannot be made or changed in a folder, though it exists or could.
bool refuses_writes(int error) { return error == EACCES || error == EROFS || error == EPERM; }

/// What the copy that holds the lock has written in it, so that one kept out can speak the same language.
std::string read_language(int descriptor) {
  char code[16] = {};
  // At most 15 bytes are read; an empty file and a failed read both give an empty string.
  const ssize_t length = pread(descriptor, code, sizeof code - 1, 0);
  return length > 0 ? std::string(code, static_cast<size_t>(length)) : std::string();
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
  if (folder.empty()) return;
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  // Other errors are left to `open` below, which fails in its turn and reports the cause.
  if (made && refuses_writes(made.value())) throw FolderReadOnly(folder);
  // A read-only disk refuses even root, which may otherwise write anywhere.
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0 && refuses_writes(errno)) {
    throw FolderReadOnly(folder);
  }
  const std::string path = folder + "/lock";
  descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // A lock file that another user made still locks.
  if (descriptor_ < 0 && errno == EACCES) descriptor_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) throw std::runtime_error("Cannot use the data folder " + folder + ": " + std::strerror(errno));
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    std::string language = read_language(descriptor_);
    // A constructor that throws never reaches the destructor, so the descriptor is closed here.
    close(descriptor_);
    throw FolderTaken("Dazevez is already running with the data in " + folder + ". Close that copy first.",
                      std::move(language));
  }
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

void FolderLock::set_language(std::string_view code) {
  // A courtesy to the other copy: the game goes on without it.
  if (descriptor_ < 0 || ftruncate(descriptor_, 0) != 0) return;
  // The file is emptied first because "ko" written over "zh_TW" would otherwise read "ko_TW".
  if (pwrite(descriptor_, code.data(), code.size(), 0) < 0) log_warning("Cannot note the language in the lock");
}

KeyValueStore::KeyValueStore(const std::string& data_dir)
    : lock_(data_dir), current_(data_dir, "save.db"), previous_(data_dir, "save-previous.db") {}

std::optional<std::string> KeyValueStore::load_readable(const std::string& key,
                                                        const std::function<bool(const std::string&)>& readable) {
  for (TextTable* table : {&current_, &previous_}) {
    const std::optional<std::string> text = table->get(key);
    if (!text) continue;
    if (!readable(*text)) {
      unreadable_.push_back({table, key});
      set_unreadable_aside();
      continue;
    }
    if (table == &previous_) {
      log_warning("Using the previous save");
      // The current table has no text under this key now, so the save leaves the previous table
      // alone. If the unreadable text could not be moved, the save refuses, but the caller still
      // gets the older text.
      save(key, *text);
    }
    return text;
  }
  return {};
}

bool KeyValueStore::set_unreadable_aside() {
  // An entry leaves the list only once its text has moved; the others are tried again at the next
  // call.
  std::erase_if(unreadable_, [](const Unreadable& entry) {
    std::string target;
    // Finds the first free name: with "save.unreadable-1" taken, the text goes to
    // "save.unreadable-2".
    for (int number = 1; target.empty() || entry.table->get(target); ++number) {
      target = entry.key + ".unreadable-" + std::to_string(number);
    }
    if (!entry.table->rename(entry.key, target)) return false;
    log_error("The text stored as " + entry.key + " cannot be read; it is kept as " + target);
    return true;
  });
  return unreadable_.empty();
}

bool KeyValueStore::save(const std::string& key, const std::string& text) {
  reach_kill_point();
  if (!set_unreadable_aside()) return false;
  const std::optional<std::string> before = current_.get(key);
  // Copied before the current text is replaced, so a process killed in between still has the old
  // text.
  if (before) previous_.put(key, *before);
  // An equal text is not written again: saving A, B and B leaves B in both tables.
  const bool saved = before == text || current_.put(key, text);
  reach_kill_point();
  return saved;
}

bool KeyValueStore::remove(const std::string& key) {
  reach_kill_point();
  // The previous text goes first: if erasing stopped halfway the other way round, `load_readable`
  // would bring the older text back.
  const bool removed = set_unreadable_aside() && previous_.erase(key) && current_.erase(key);
  reach_kill_point();
  return removed;
}

void KeyValueStore::reach_kill_point() const {
  if (between_changes) between_changes();
}

}  // namespace dz
