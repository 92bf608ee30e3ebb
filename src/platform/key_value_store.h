#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_table.h"

namespace dz {

/// Another copy of the game is using the data folder.
struct FolderTaken : std::runtime_error {
  FolderTaken(const std::string& message, std::string language)
      : std::runtime_error(message), language(std::move(language)) {}
  /// What that copy said its player's language is; empty if it did not.
  std::string language;
};

/// Keeps other copies of the game out of a data folder for as long as it lives.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws `FolderTaken` when another copy holds it, `FolderReadOnly` when it cannot
  /// be written, and `std::runtime_error` when it cannot be used.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

  /// Tells a copy that is kept out which language to explain itself in.
  void set_language(std::string_view code);

 private:
  int descriptor_ = -1;
};

/// The local save store. Each key's previous text is kept in a second file, so that damage to one loses little.
class KeyValueStore {
 public:
  /// An empty `data_dir` keeps everything in memory. Throws `std::runtime_error` when the folder cannot be used.
  explicit KeyValueStore(const std::string& data_dir = {});

  /// The text under `key`, as it is.
  std::optional<std::string> load(const std::string& key) const { return current_.get(key); }
  /// The newest text under `key` that is `readable`. One that is not is set aside under another key.
  std::optional<std::string> load_readable(const std::string& key,
                                           const std::function<bool(const std::string&)>& readable);
  /// All or nothing: after a failure the key holds what it held before.
  bool save(const std::string& key, const std::string& text);
  /// Also forgets the key's previous text.
  bool remove(const std::string& key);

  /// Runs before and after every change: the moments between two changes that one step of the game makes, where the
  /// process may be killed. A trial of kills ends the game there.
  std::function<void()> between_changes;
  /// The language of the player, for another copy of the game that this one keeps out of the folder.
  void set_language(std::string_view code) { lock_.set_language(code); }

 private:
  /// An unreadable text that must be moved before anything may be written over it.
  struct Unreadable {
    TextTable* table;
    std::string key;
  };

  bool set_unreadable_aside();
  void reach_kill_point() const;

  FolderLock lock_;
  TextTable current_;
  TextTable previous_;
  std::vector<Unreadable> unreadable_;
};

}  // namespace dz
