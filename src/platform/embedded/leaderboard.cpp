/*
 * Keeps a short list of the best scores as text under one table key. Each report reads the list,
 * inserts the score in descending order and writes everything back, and showing it reads the same
 * text again, so no copy is held in memory.
 */
#include <algorithm>
#include <sstream>

#include "engine/text/format.h"
#include "platform/embedded/embedded.h"

namespace dz {
namespace {

constexpr size_t kPlaces = 10;

/// Stored as one line for each entry: its score and its time.
class LocalLeaderboard : public Leaderboard {
 public:
  LocalLeaderboard(Network& network, TextTable& table, const Device& device, const std::string& id)
      : network_(network), table_(table), device_(device), key_("leaderboard:" + id) {}

  bool authenticated() const override { return authenticated_ && network_.online; }

  void authenticate(Done done) override {
    network_.answer(done, [this] {
      authenticated_ = true;
      return Outcome{};
    });
  }

  void report_score(int score, Done done) override {
    network_.answer(done, [this, score] { return Outcome{add(score) ? "" : "the score cannot be stored"}; });
  }

  void show() override { present(entries()); }

 private:
  std::vector<Entry> entries() const {
    std::vector<Entry> result;
    std::istringstream lines(table_.get(key_).value_or(""));
    int score = 0;
    // Reading stops at the first pair that is not two numbers; a missing key gives an empty list.
    for (int64_t time = 0; lines >> score >> time;) result.push_back({score, DateTime::from_unix(time)});
    return result;
  }

  /// The game reports its best score again and again; each score is listed once.
  bool add(int score) {
    std::vector<Entry> best = entries();
    // Finds the first entry that is not higher: with 90, 70 and 50 stored, 60 goes before 50,
    // while 70 meets its equal and changes nothing.
    const auto place = std::ranges::find_if(best, [&](const Entry& entry) { return entry.score <= score; });
    if (score <= 0 || (place != best.end() && place->score == score)) return true;
    best.insert(place, {score, device_.local_now()});
    // Cutting after the insertion lets a score below ten others drop out again, which still counts
    // as success.
    best.resize(std::min(best.size(), kPlaces));
    std::string lines;
    for (const Entry& entry : best) lines += format("{0} {1}\n", entry.score, entry.time.to_unix());
    return table_.put(key_, lines);
  }

  Network& network_;
  TextTable& table_;
  const Device& device_;
  std::string key_;
  bool authenticated_ = false;
};

}  // namespace

void embed_leaderboard(Platform& platform, Network& network, TextTable& table) {
  platform.leaderboard =
      std::make_unique<LocalLeaderboard>(network, table, platform.device, platform.settings.leaderboard_id);
}

}  // namespace dz
