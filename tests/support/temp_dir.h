#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace dz {

/// A new folder that goes away with this object.
struct TempDir {
  TempDir() : path(std::filesystem::temp_directory_path() / "dazevez-test-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
  }
  TempDir(const TempDir&) = delete;
  ~TempDir() { std::filesystem::remove_all(path); }

  /// Returns the file's full path.
  std::string write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = path + '/' + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  std::string path;
};

}  // namespace dz
