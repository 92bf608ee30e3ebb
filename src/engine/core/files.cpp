/*
 * Reads whole files and finds the asset folder, turning a failure into a `ContentError` that names
 * the path.
 */
#include "engine/core/files.h"

#include <SDL_filesystem.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace dz {

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // Some platforms open a directory as if it were a file, so the stream test alone is not enough.
  if (!file || std::filesystem::is_directory(path)) throw ContentError(path + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::string find_assets() {
  char* base = SDL_GetBasePath();
  const std::string folder = base ? base : "./";
  SDL_free(base);
  for (const char* place : {"assets", "../assets"}) {
    if (std::filesystem::is_directory(folder + place)) return folder + place;
  }
  throw ContentError(folder + "assets: not found; build the game with ./play");
}

}  // namespace dz
