/*
 * Forks a process that saves without pause, kills it at a random instant, then opens the same
 * folder and compares the record with the last save known to have returned. The counter sits in
 * memory that both processes share. Folder and counter carry over between rounds, so the numbers
 * keep rising.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "data/data_manager.h"
#include "engine/core/files.h"
#include "engine/text/format.h"
#include "platform/headless_device.h"
#include "platform/key_value_store.h"
#include "soak/soak.h"
#include "support/temp_dir.h"

namespace dz::soak {
namespace {

struct Launch {
  explicit Launch(const std::string& folder) : store(folder), data(store, device, random, find_assets()) {
    data.loadPlayerData();
  }

  // Members are initialised in this order, so what `data` is built from exists before it.
  HeadlessDevice device;
  Random random;
  KeyValueStore store;
  DataManager data;
};

/// Numbers its saves at both ends of the record, and publishes each number once the save has returned.
[[noreturn]] void save_for_ever(const std::string& folder, std::atomic<int>& last_saved) {
  Launch launch(folder);
  for (PlayerData& record = launch.data.myPlayerData;; last_saved = record.play_cnt) {
    record.datachip = ++record.play_cnt;
    launch.data.savePlayerData();
  }
}

}  // namespace

void kills(int count, uint64_t seed) {
  const TempDir folder;
  Random random(seed);
  // Ordinary memory would be copied by `fork`, and the parent would never see the child's count.
  void* page = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  std::atomic<int>& last_saved = *new (page) std::atomic<int>(0);

  for (int round = 0; round < count; ++round) {
    const int before = last_saved;
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) save_for_ever(folder.path, last_saved);
    // Waits for one finished save, so that the kill cannot fall while the child is still loading.
    while (last_saved == before) {
      if (waitpid(child, nullptr, WNOHANG) != 0) throw std::runtime_error("the saving process ended by itself");
      usleep(200);
    }
    usleep(static_cast<useconds_t>(random.integer(0, 20000)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const PlayerData found = Launch(folder.path).data.myPlayerData;
    // With 7 published, 7 or 8 passes: save 8 may have landed before its number was published.
    // Finding 6 means a loss, and save 9 cannot begin until 8 is published.
    if (found.datachip != found.play_cnt || found.play_cnt < last_saved || found.play_cnt > last_saved + 1) {
      throw std::runtime_error(
          format("save {0} had returned, but the next start found save {1}", last_saved.load(), found.play_cnt));
    }
  }
  munmap(page, sizeof(std::atomic<int>));
}

}  // namespace dz::soak
