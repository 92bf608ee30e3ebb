#pragma once

#include <stdexcept>
#include <string>

namespace dz {

/// Content that is missing or malformed. The message names the file, the field or the asset.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The whole of a file. Throws `ContentError` when it cannot be read.
std::string read_file(const std::string& path);

/// The folder of baked assets: `assets` beside the running program, or beside the folder it is in.
std::string find_assets();

}  // namespace dz
