// The real game's costs. Unless a benchmark says otherwise, an iteration is one game second with no drawing.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <ctime>

#include "battle/flow/play_manager.h"
#include "bench/crowd.h"
#include "drive/bot.h"
#include "support/allocations.h"

namespace dz {
namespace {

constexpr auto kInTheLobby = R"({"tut_state":1,"current_novice_quest":0})";
constexpr double kMegabyte = 1 << 20;

double processor_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void crowd(benchmark::State& state) {
  Crowd scene(static_cast<int>(state.range(0)));
  std::vector<double> costs;
  costs.reserve(static_cast<size_t>(state.max_iterations) * 60);
  int allocating_frames = 0;
  for (auto _ : state) {
    for (int frame = 0; frame < 60; ++frame) {
      const size_t allocated = allocations();
      const double start = processor_seconds();
      scene.frame();
      costs.push_back(processor_seconds() - start);
      allocating_frames += allocations() > allocated ? 1 : 0;
    }
  }
  std::ranges::sort(costs);
  state.counters["p99/median"] = costs[costs.size() * 99 / 100] / costs[costs.size() / 2];
  state.counters["allocating_frames"] = {static_cast<double>(allocating_frames), benchmark::Counter::kAvgIterations};
  state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(crowd)->Arg(83)->Arg(333)->Unit(benchmark::kMillisecond)->Iterations(21);

void idle_lobby(benchmark::State& state) {
  Driver driver({.save = kInTheLobby});
  driver.wait(3);
  for (auto _ : state) driver.wait(1);
}
BENCHMARK(idle_lobby)->Unit(benchmark::kMillisecond)->Iterations(200);

/// An iteration is the same run of the first chapter, given up after a minute.
void repeated_runs(benchmark::State& state) {
  Driver driver({.save = kInTheLobby});
  driver.wait(1);
  const auto play_once = [&] {
    driver.save().battery = 50;
    driver.tap("playGame");
    autoplay(driver, 60);
    driver.battle().quit_confirm_yes();
    driver.wait(1);
  };
  for (int warming = 0; warming < 5; ++warming) play_once();
  const auto before = static_cast<double>(mallinfo2().uordblks);
  for (auto _ : state) play_once();
  state.counters["growth_MB"] = (static_cast<double>(mallinfo2().uordblks) - before) / kMegabyte;
}
BENCHMARK(repeated_runs)->Unit(benchmark::kMillisecond)->Iterations(20);

// Those that draw come last, so that the display does not count in the others' memory.

/// An iteration is everything from nothing to the first drawn frame.
void start_up(benchmark::State& state) {
  for (auto _ : state) Driver({}).shot();
}
BENCHMARK(start_up)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);

/// An iteration is one drawn frame; without a graphics card most of its time is the software rasteriser's.
void crowd_drawn(benchmark::State& state) {
  Crowd scene(333);
  scene.driver().shot();
  int most = 0;
  for (auto _ : state) {
    scene.frame();
    most = std::max(most, scene.driver().shot());
  }
  state.counters["draw_calls"] = most;
}
BENCHMARK(crowd_drawn)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
}  // namespace dz
