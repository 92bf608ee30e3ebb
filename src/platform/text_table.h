#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace dz {

/// A folder or a file that has to be written cannot be; nothing in it has been changed.
struct FolderReadOnly : std::runtime_error {
  explicit FolderReadOnly(std::string folder)
      : std::runtime_error("The data folder " + folder + " cannot be written"), folder(std::move(folder)) {}
  std::string folder;
};

/// Texts by key in one SQLite file. Every change is all or nothing, and one that fails is logged and returns false.
class TextTable {
 public:
  /// Opens `file` in `folder`, or a table in memory when `folder` is empty. A damaged file is set aside under another
  /// name and the table starts empty. Throws `FolderReadOnly` when the file cannot be written, and `std::runtime_error`
  /// when a sound file cannot be opened.
  TextTable(const std::string& folder, const std::string& file);

  std::optional<std::string> get(const std::string& key) const;
  bool put(const std::string& key, const std::string& text);
  bool erase(const std::string& key);
  bool rename(const std::string& key, const std::string& new_key);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  int open();
  int run(const char* sql, const std::vector<std::string>& arguments = {},
          std::optional<std::string>* first_value = nullptr) const;
  bool change(const char* sql, const std::vector<std::string>& arguments);

  std::string path_;
  std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace dz
