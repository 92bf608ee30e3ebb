/*
 * Reads the baked clip list once, at construction, into a map that does not change afterwards, so
 * the references `clip` hands out stay valid as long as the output.
 */
#include "engine/audio/audio_output.h"

#include <sstream>

#include "engine/core/files.h"

namespace dz {

AudioOutput::AudioOutput(const std::string& assets) {
  const std::string manifest = assets + "/sound/manifest.txt";
  std::istringstream lines(read_file(manifest));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.front() == '#') continue;
    // `theme music 90` becomes a streamed clip of 90 seconds at `sound/theme.ogg`; fields after
    // the third are ignored.
    std::istringstream fields(line);
    ClipInfo info;
    std::string kind;
    if (!(fields >> info.name >> kind >> info.seconds)) throw ContentError(manifest + ": cannot read \"" + line + '"');
    info.path = assets + "/sound/" + info.name + ".ogg";
    info.streamed = kind == "music";
    clips_[info.name] = info;
  }
}

const ClipInfo& AudioOutput::clip(std::string_view name) const {
  const auto found = clips_.find(name);
  if (found == clips_.end()) throw ContentError("unknown sound clip \"" + std::string(name) + '"');
  return found->second;
}

}  // namespace dz
