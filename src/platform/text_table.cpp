#include "platform/text_table.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"

namespace dz {
namespace {

/// A file that this process may read but not change.
bool is_read_only(const std::string& path) {
  return faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0 &&
         faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS);
}

/// Something is there, but it is not a file that we may read.
bool is_closed_to_us(const std::string& path) {
  return std::filesystem::exists(path) && (!std::filesystem::is_regular_file(path) || access(path.c_str(), R_OK) != 0);
}

void set_file_aside(const std::string& path) {
  std::string target;
  for (int number = 1; target.empty() || std::filesystem::exists(target); ++number) {
    target = path + ".unreadable-" + std::to_string(number);
  }
  for (const char* part : {"-wal", "-journal", ""}) {
    if (std::filesystem::exists(path + part)) std::filesystem::rename(path + part, target + part);
  }
  log_error(path + " cannot be read; it is kept as " + target);
}

}  // namespace

void TextTable::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

TextTable::TextTable(const std::string& folder, const std::string& file)
    : path_(folder.empty() ? ":memory:" : (std::filesystem::absolute(folder) / file).string()) {
  // Opened, it would be read but never written, and every save would fail.
  if (!folder.empty() && is_read_only(path_)) throw FolderReadOnly(folder);
  int status = open();
  if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR ||
      (status == SQLITE_CANTOPEN && is_closed_to_us(path_))) {
    // Closing would otherwise fold the write-ahead log into the damaged file.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();
    set_file_aside(path_);
    status = open();
  }
  if (status != SQLITE_OK) throw std::runtime_error("Cannot open " + path_ + ": " + sqlite3_errstr(status));
}

int TextTable::open() {
  sqlite3* handle = nullptr;
  int status = sqlite3_open(path_.c_str(), &handle);
  database_.reset(handle);
  // Without shared memory to create, the file can still be read when the disk is full.
  if (status == SQLITE_OK) status = run("PRAGMA locking_mode = EXCLUSIVE");
  std::optional<std::string> verdict;
  if (status == SQLITE_OK) status = run("PRAGMA quick_check", {}, &verdict);
  if (status != SQLITE_OK) return status;
  if (verdict != "ok") return SQLITE_CORRUPT;

  // A write-ahead log keeps each change whole without making the frame wait for the disk.
  run("PRAGMA journal_mode = WAL");
  run("PRAGMA synchronous = NORMAL");
  run("PRAGMA wal_autocheckpoint = 100");
  return SQLITE_OK;
}

int TextTable::run(const char* sql, const std::vector<std::string>& arguments,
                   std::optional<std::string>* first_value) const {
  sqlite3_stmt* statement = nullptr;
  if (const int status = sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr)) return status;
  for (int position = 1; const std::string& argument : arguments) {
    sqlite3_bind_text64(statement, position++, argument.data(), argument.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  if (sqlite3_step(statement) == SQLITE_ROW && first_value) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    first_value->emplace(text ? text : "", sqlite3_column_bytes(statement, 0));
  }
  return sqlite3_finalize(statement);
}

bool TextTable::change(const char* sql, const std::vector<std::string>& arguments) {
  int status = run("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  if (status == SQLITE_OK) status = run(sql, arguments);
  if (status != SQLITE_OK) log_error("Cannot write " + path_ + ": " + sqlite3_errstr(status));
  return status == SQLITE_OK;
}

std::optional<std::string> TextTable::get(const std::string& key) const {
  std::optional<std::string> text;
  run("SELECT value FROM entries WHERE key = ?", {key}, &text);
  return text;
}

bool TextTable::put(const std::string& key, const std::string& text) {
  return change("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, text});
}

bool TextTable::erase(const std::string& key) { return change("DELETE FROM entries WHERE key = ?", {key}); }

bool TextTable::rename(const std::string& key, const std::string& new_key) {
  return change("UPDATE entries SET key = ? WHERE key = ?", {new_key, key});
}

}  // namespace dz
