/*
 * Plays chapter after chapter with an automatic player and prints a table row for each. main()
 * reads the options, builds the Driver from a fresh or a given save and hands both to
 * play_campaign(), which retries a chapter until it is won or the tries run out. Between runs it
 * collects rewards, spends them and moves the game's calendar on. The exit code is 0 only if no
 * chapter was lost for good and nothing threw.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "campaign/player.h"
#include "data/record_json.h"
#include "engine/core/files.h"

namespace dz {
namespace {

/// About three quarters of an hour of play.
constexpr int kChapterRunsADay = 6;
constexpr int kMineRunsADay = 2;

struct Plan {
  int last_chapter = GLOBAL_VAR::LAST_OPEN_CHAPTER;
  int most_tries = 25;
  /// Where to leave the save as it was at the start of each chapter, if anywhere.
  std::string saves;
};

// Averages `field` over the filled slots only: values 3 and 5 beside an empty slot give 8 / 2 = 4.
template <class Field>
double mean_of_loadout(const PlayerData& save, const Field& field) {
  int sum = 0, count = 0;
  for (const int id : save.current_chipsets()) {
    sum += id == kNone ? 0 : field[id];
    count += id == kNone ? 0 : 1;
  }
  return static_cast<double>(sum) / count;
}

bool play_campaign(Driver& driver, const Plan& plan) {
  Player player(driver);
  const PlayerData& save = driver.save();
  const DataManager& data = driver.context().data;
  int day = 1, runs_today = 0;
  player.return_to_lobby();

  fmt::print(
      "| chapter | tries | day | lab | body | chipset level | grade | run level | seconds | crowd | lowest health |\n");
  fmt::print("|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (int chapter = data.get_latest_opened_chapter(); chapter < plan.last_chapter; ++chapter) {
    // The file is named by the chapter's number counted from 1, as in the table, and is written
    // before the first try, so --from can start that chapter afresh.
    if (!plan.saves.empty()) std::ofstream(fmt::format("{}/{}.json", plan.saves, chapter + 1)) << to_json_text(save);
    RunReport run;
    int tries = 0;
    // A win ends the loop before `tries` is raised again, so the number printed for a won chapter
    // is exact.
    while (!run.won && tries++ < plan.most_tries) {
      // The count carries over from chapter to chapter. With six runs done, the seventh first
      // triggers the mining and the skip to the next day, then counts as that day's first, hence
      // the 1. Mining stops early once mine() returns false.
      if (runs_today++ == kChapterRunsADay) {
        for (int mined = 0; mined < kMineRunsADay && player.mine();) ++mined;
        driver.skip_time(kSecondsPerDay);
        ++day;
        runs_today = 1;
      }
      if (save.play_cnt > 0) {
        player.claim_rewards();
        player.spend();
      }
      run = player.try_chapter();
    }
    // chipset_plus is printed with 1 added, so a chipset with no upgrades shows as level 1.
    fmt::print("| {} | {} | {} | {} | {} | {:.1f} | {:.1f} | {} | {:.0f} | {} | {} |\n", chapter + 1,
               run.won ? std::to_string(tries) : fmt::format("lost at wave {}", run.wave), day, data.get_stat_up_cnt(),
               save.dazevez_version, 1 + mean_of_loadout(save, save.chipset_plus),
               mean_of_loadout(save, save.chipset_grade), run.level, run.seconds, run.crowd,
               run.revived ? "revived" : fmt::format("{:.0f}%", run.lowest_health * 100));
    // Flushed row by row, so that a long campaign shows its progress even through a pipe.
    std::fflush(stdout);
    if (!run.won) return false;
  }
  return true;
}

}  // namespace
}  // namespace dz

int main(int argc, char** argv) {
  CLI::App arguments("Plays the campaign from a fresh save through the real controls; see docs/balance.md.",
                     "campaign");
  dz::Driver::Options options;
  dz::Plan plan;
  std::string start;
  arguments.add_option("--seed", options.seed);
  arguments.add_option("--until", plan.last_chapter, "The last chapter to play");
  arguments.add_option("--tries", plan.most_tries, "How often to lose a chapter before giving up");
  arguments.add_option("--keep", plan.saves, "A folder for the save at the start of each chapter");
  arguments.add_option("--from", start, "Such a save, to go on from");
  CLI11_PARSE(arguments, argc, argv);

  try {
    if (!start.empty()) options.save = dz::read_file(start);
    dz::Driver driver(options);
    return dz::play_campaign(driver, plan) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print("Fault: {}\n", error.what());
    return 1;
  }
}
