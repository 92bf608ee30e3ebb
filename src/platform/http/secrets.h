#pragma once

#include <string>

namespace dz {

/// Keeps tokens between launches: in the system's keyring or, where there is none, in files of the data folder that
/// only their owner can read. With no data folder nothing is kept.
class Secrets {
 public:
  Secrets(std::string data_dir, bool use_keyring);

  /// Empty when there is none.
  std::string load(const std::string& name) const;
  void store(const std::string& name, const std::string& secret);
  void erase(const std::string& name);

 private:
  std::string file_of(const std::string& name) const { return data_dir_ + "/" + name + ".secret"; }

  std::string data_dir_;
  bool use_keyring_;
};

}  // namespace dz
