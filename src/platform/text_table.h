#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace dz {

/// Texts by key in one SQLite file. Every change is all or nothing, and one that fails is logged and returns false.
class TextTable {
 public:
  /// Opens `file` in `folder`, or a table in memory when `folder` is empty. A damaged file is set aside under another
  /// name and the table starts empty. Throws `std::runtime_error` when a sound file cannot be opened.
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
