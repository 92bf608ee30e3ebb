/*
 * Plays commands against one headless game and prints a JSON object in answer to each. The command
 * line is turned into Driver::Options first, since the Driver is built from them, and a Commands
 * object then runs one line of text at a time on that driver. The lines come from a script file
 * or, with none named, from standard input. The exit code is 1 after a failed command or an
 * exception.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/commands.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace dz {
namespace {

/// Answers each line of `input`, and returns whether all succeeded.
bool answer(Commands& commands, std::istream& input, bool stop_at_failure) {
  bool all_ok = true;
  int number = 0;
  for (std::string line; std::getline(input, line);) {
    ++number;
    const size_t first = line.find_first_not_of(" \t\r");
    // Blank lines and comments get no reply, but they are counted above, so the number in an error
    // matches the line in the script.
    if (first == std::string::npos || line[first] == '#') continue;
    Json reply{{"ok", true}};
    try {
      reply.update(commands.run(line));
    } catch (const std::exception& error) {
      reply = {{"ok", false}, {"error", error.what()}, {"line", number}};
      all_ok = false;
    }
    // Text that is not valid UTF-8 is written with replacement characters, because the default
    // handler would throw here, outside the try. std::endl flushes, so a program reading the pipe
    // gets each answer at once.
    std::cout << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    if (!all_ok && stop_at_failure) break;
  }
  return all_ok;
}

Vec2 read_size(const std::string& text) {
  int width = 0, height = 0;
  char by = 0;
  // "720" leaves `by` at 0 and "720,1280" puts a comma in it, so both are refused below.
  std::istringstream(text) >> width >> by >> height;
  if (by != 'x' || width < 1 || height < 1) throw DriveError("--size must look like 720x1280");
  return {width, height};
}

DateTime read_time(const std::string& text) {
  const std::optional<DateTime> time = DateTime::parse(text);
  if (!time) throw DriveError("--now must look like \"2025/01/15 12:00:00\"");
  return *time;
}

}  // namespace
}  // namespace dz

int main(int argc, char** argv) {
  using namespace dz;
  CLI::App arguments("Runs the real game with no display, from commands; see docs/testing.md.", "drive");
  Driver::Options options;
  std::string save, settings, now, size, script;
  arguments.add_option("--data-dir", options.data_dir, "Where the save is kept (default: a throw-away folder)");
  arguments.add_option("--save", save, "A file whose text is stored as the save before the start");
  arguments.add_option("--settings", settings, "A JSON settings file");
  arguments.add_option("--seed", options.seed, "Of the game's random draws and the monkey's");
  arguments.add_option("--now", now, "The network's local time at the start, as \"yyyy/MM/dd HH:mm:ss\"");
  arguments.add_option("--size", size, "Of the screen, as WxH");
  arguments.add_option("script", script, "Commands, one a line (default: standard input)");
  CLI11_PARSE(arguments, argc, argv);

  try {
    options.settings = load_settings(settings);
    if (!save.empty()) options.save = read_file(save);
    if (!now.empty()) options.now = read_time(now);
    if (!size.empty()) options.size = read_size(size);
    std::istringstream lines(script.empty() ? "" : read_file(script));
    Driver driver(options);
    Commands commands(driver);
    // A script stops at its first failure; standard input carries on.
    return (script.empty() ? answer(commands, std::cin, false) : answer(commands, lines, true)) ? 0 : 1;
  } catch (const std::exception& error) {
    log_error(error.what());
    return 1;
  }
}
