/*
 * Reads one subcommand, runs its trial, and turns an exception from it into a message and exit
 * status 1.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "soak/soak.h"

int main(int argc, char** argv) {
  CLI::App arguments("Long trials of the game; see docs/testing.md.", "soak");
  uint64_t seed = 1;
  int count = 0;
  int seconds = 0;
  std::string reader;
  // Set before the subcommands are added, since they inherit `fallthrough`, which lets `--seed`
  // follow a subcommand too.
  arguments.require_subcommand(1)->fallthrough()->add_option("--seed", seed);
  CLI::App& monkey = *arguments.add_subcommand("monkey", "Random inputs");
  monkey.add_option("inputs", count)->required();
  // Negative stands for not given, since 0 is a valid request: `kills 3` reports 6, `kills 3
  // --played 0` reports 3.
  int played = -1;
  CLI::App& kills = *arguments.add_subcommand("kills", "Kills during saves, and during play");
  kills.add_option("count", count, "Kills during saves")->required();
  kills.add_option("--played", played, "Kills during play; as many as during saves unless given");
  CLI::App& fuzz = *arguments.add_subcommand("fuzz", "Spoilt texts for a reader");
  fuzz.add_option("reader", reader, "save, season, settings, format or markup")->required();
  fuzz.add_option("count", count, "At least this many texts");
  fuzz.add_option("--seconds", seconds, "For at least this long");
  CLI11_PARSE(arguments, argc, argv);

  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
  try {
    if (monkey) dz::soak::monkey(count, seed);
    if (kills) {
      dz::soak::kills(count, seed);
      dz::soak::played_kills(played < 0 ? count : played, seed);
      count += played < 0 ? count : played;
    }
    // Goes on until both limits are met: 100 texts with `--seconds 5` take at least 5 seconds.
    // Without `--seconds` the deadline has already passed, so the count decides.
    if (fuzz) count = dz::soak::fuzz(reader, seed, [&](int done) { return done < count || Clock::now() < end; });
  } catch (const std::exception& error) {
    std::cout << "Fault: " << error.what() << '\n';
    return 1;
  }
  std::cout << "No fault in " << count << '\n';
  return 0;
}
