/*
 * Keeps each secret in the keyring or in a private file, with the file's path as the key in both.
 * Loading prefers the file, storing removes it once the keyring has taken the secret, and erasing
 * clears both places, so an outdated copy does not come back.
 */
#include "platform/http/secrets.h"

#include <fcntl.h>
#include <libsecret/secret.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace dz {
namespace {

const SecretSchema kSchema{"dazevez.token",
                           SECRET_SCHEMA_NONE,
                           {{"file", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Writes a draft beside the target and renames it over, so a failed write leaves the earlier
// secret in place.
bool write_private_file(const std::string& path, const std::string& text) {
  const std::string draft = path + ".new";
  // A draft left by an interrupted run would make O_EXCL fail. Creating the file anew also ensures
  // that it gets the owner-only mode given here.
  unlink(draft.c_str());
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return false;
  const bool written = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0;
}

}  // namespace

// The keyring's entries are named after the files that they stand in for, so each data folder has its own.
Secrets::Secrets(std::string data_dir, bool use_keyring)
    : data_dir_(data_dir.empty() ? "" : std::filesystem::weakly_canonical(data_dir)), use_keyring_(use_keyring) {}

std::string Secrets::load(const std::string& name) const {
  if (data_dir_.empty()) return {};
  const std::string file = file_of(name);
  // A file is there when the keyring did not take the latest secret, so it outranks any older
  // entry.
  if (std::filesystem::exists(file)) return read_file(file);
  if (!use_keyring_) return {};
  gchar* found = secret_password_lookup_sync(&kSchema, nullptr, nullptr, "file", file.c_str(), nullptr);
  // The lookup gives null both for a missing entry and for an error; either reads as no secret.
  std::string secret = found ? found : "";
  secret_password_free(found);
  return secret;
}

void Secrets::store(const std::string& name, const std::string& secret) {
  if (data_dir_.empty()) return;
  const std::string file = file_of(name);
  if (use_keyring_ && secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Dazevez sign-in", secret.c_str(),
                                                 nullptr, nullptr, "file", file.c_str(), nullptr)) {
    unlink(file.c_str());
  } else if (!write_private_file(file, secret)) {
    log_error("The sign-in cannot be kept for the next launch");
  }
}

void Secrets::erase(const std::string& name) {
  if (data_dir_.empty()) return;
  const std::string file = file_of(name);
  unlink(file.c_str());
  if (use_keyring_) secret_password_clear_sync(&kSchema, nullptr, nullptr, "file", file.c_str(), nullptr);
}

}  // namespace dz
