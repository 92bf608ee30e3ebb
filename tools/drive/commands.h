#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/driver.h"

namespace dz {

using Json = nlohmann::ordered_json;

/// The language of build/drive and of the scenarios, described in docs/testing.md.
class Commands {
 public:
  explicit Commands(Driver& driver) : driver_(driver), monkey_random_(driver.options().seed) {}

  /// Carries out one line and returns what it has to tell. Throws when it fails.
  Json run(const std::string& line);

 private:
  using Words = std::istringstream;
  /// A test of the game's state, such as `/record/ruby >= $before + 10`.
  struct Condition {
    std::string path;
    std::string comparison;
    Json value;
  };

  bool play(const std::string& command, Words& words);
  bool arrange(const std::string& command, Words& words);
  bool check(const std::string& command, Words& words);

  Json state();
  /// One of the parts that a path can begin with.
  Json part(const std::string& name);
  Json look_up(const std::string& path);
  Json read_value(Words& words);
  Condition read_condition(Words& words);
  bool holds(const Condition& condition);

  Driver& driver_;
  Random monkey_random_;
  std::map<std::string, Json> remembered_;
};

}  // namespace dz
