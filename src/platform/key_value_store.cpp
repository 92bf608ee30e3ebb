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

FolderLock::FolderLock(const std::string& folder) {
  if (folder.empty()) return;
  std::error_code ignored;  // Opening the lock file tells what is wrong.
  std::filesystem::create_directories(folder, ignored);
  descriptor_ = open((folder + "/lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor_ < 0) throw std::runtime_error("Cannot use the data folder " + folder + ": " + std::strerror(errno));
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor_);
    throw FolderTaken("Dazevez is already running with the data in " + folder + ". Close that copy first.");
  }
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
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
      save(key, *text);
    }
    return text;
  }
  return {};
}

bool KeyValueStore::set_unreadable_aside() {
  std::erase_if(unreadable_, [](const Unreadable& entry) {
    std::string target;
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
  if (!set_unreadable_aside()) return false;
  const std::optional<std::string> before = current_.get(key);
  if (before) previous_.put(key, *before);
  return before == text || current_.put(key, text);
}

bool KeyValueStore::remove(const std::string& key) {
  return set_unreadable_aside() && previous_.erase(key) && current_.erase(key);
}

}  // namespace dz
