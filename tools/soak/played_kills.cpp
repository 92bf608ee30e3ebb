#include <iostream>

#include "battle/flow/play_manager.h"
#include "data/data_manager.h"
#include "data/record_json.h"
#include "drive/bot.h"
#include "drive/monkey.h"
#include "engine/text/format.h"
#include "platform/platform.h"
#include "soak/soak.h"

namespace dz::soak {
namespace {

constexpr int kKillsASitting = 4;
/// Enough for three sittings, one of which is a new player's, and so for every moment.
constexpr int kKillsForEveryMoment = 2 * kKillsASitting + 2;
/// The longest that a player goes on between two kills, in frames: a moment that has not come by then is given up.
constexpr int kLongestStretch = 60 * 60 * 4;
/// Frames between two looks at what the screen shows.
constexpr int kLookEvery = 6;
/// Of the moments between two changes of the store, the most that may pass before the kill at a write: a save point
/// makes a few changes, each of which has two.
constexpr int kMostChangesBeforeAWrite = 40;

/// Two of the lab's stats, which at level 10 make the first chapters winnable for the bot.
constexpr int kWinningStats[] = {0, 4};
/// The last of those first chapters.
constexpr int kLastWinnable = 2;

/// Not an exception of the game's, so that nothing on the way out takes it for one.
struct Killed {};

/// Walks what a player owns and has reached, and what they chose in the settings: everything that a restart must not
/// take away once it has been shown, nor hand out again. The energy is left out, since it grows by the clock.
template <class Visit>
void holdings(const PlayerData& save, Visit&& visit) {
  const auto one = [&](std::string_view name, int64_t value) { visit(name, -1, value); };
  one("datachip", save.datachip);
  one("ruby", save.ruby);
  one("onyx", save.onyx);
  // Older records keep the materials elsewhere until start-up moves them.
  one("germanium", save.germanium_count() < 0 ? save.germanium : save.germanium_count());
  one("carbon", save.carbon_count() < 0 ? save.carbon : save.carbon_count());
  one("gacha_cnt", save.gacha_cnt);
  one("highest_survival_score", save.highest_survival_score);
  one("tut_state", save.tut_state);
  one("dazevez_version", save.dazevez_version);
  one("musicOn", save.musicOn);
  one("musicVol", save.musicVol);
  one("soundOn", save.soundOn);
  one("soundVol", save.soundVol);
  one("statusOn", save.statusOn);
  one("vibrateOn", save.vibrateOn);
  one("pad_type", save.pad_type);
  const auto each = [&](std::string_view name, const auto& list, int end) {
    for (int i = 0; i < std::min(end, count_of(list)); ++i) visit(name, i, list[i]);
  };
  each("chapter_opened", save.chapter_opened, INT_MAX);
  each("epic_opened", save.epic_opened, INT_MAX);
  each("chipset_grade", save.chipset_grade, INT_MAX);
  each("chipset_cnt", save.chipset_cnt, INT_MAX);
  each("chipset_plus", save.chipset_plus, INT_MAX);
  each("drone_grade", save.drone_grade, kGermaniumSlot);
  each("drone_cnt", save.drone_cnt, INT_MAX);
  each("drone_plus", save.drone_plus, INT_MAX);
  each("pet_grade", save.pet_grade, INT_MAX);
  each("pet_cnt", save.pet_cnt, INT_MAX);
}

using Holdings = std::vector<int64_t>;

Holdings holdings_of(const PlayerData& save) {
  Holdings values;
  holdings(save, [&](std::string_view, int, int64_t value) { values.push_back(value); });
  return values;
}

std::string difference(const PlayerData& save, const Holdings& found, const Holdings& shown) {
  std::string text;
  size_t i = 0;
  holdings(save, [&](std::string_view name, int index, int64_t) {
    const std::string place = index < 0 ? std::string(name) : format("{0}/{1}", name, index);
    if (found[i] != shown[i]) text += format(" {0} {1} (shown {2})", place, found[i], shown[i]);
    ++i;
  });
  return text;
}

/// The moments at which a kill is aimed, besides any moment at all. A write comes in the middle of a frame, between
/// two changes of the store.
enum class Moment { any, victory_pause, result, notice, reveal, tutorial, write, count };

const char* name_of(Moment moment) {
  constexpr const char* kNames[] = {"any moment", "the victory pause", "a result", "a notice",
                                    "a reveal",   "the tutorial",      "a write"};
  return kNames[static_cast<int>(moment)];
}

/// Watches a sitting frame by frame: what has been shown as the player's, what the record has held since, and
/// whether the run in hand was won. Throws `Killed` when the aimed moment comes.
class Witness {
 public:
  Witness(Driver& driver, Random& random) : driver_(driver), random_(random) {}
  ~Witness() { stop(); }

  /// Watches from now on, until the kill at `moment` or a little after it.
  void aim(Moment moment) {
    driver_.after_frame = [this] { look(); };
    moment_ = moment;
    frame_ = 0;
    frames_left_ = moment == Moment::any ? random_.integer(1, kLongestStretch) : -1;
    since_shown_ = {holdings_of(driver_.save())};
    changes_left_ = moment == Moment::write ? random_.integer(1, kMostChangesBeforeAWrite) : -1;
    driver_.platform().store.between_changes = [this] {
      if (changes_left_ < 0 || --changes_left_ > 0) return;
      changes_left_ = -1;
      frames_left_ = 0;
      note(holdings_of(driver_.save()));
      throw Killed{};
    };
  }
  /// Watches no more, so that the game may be closed.
  void stop() {
    driver_.after_frame = nullptr;
    driver_.platform().store.between_changes = nullptr;
  }
  Moment aimed() const { return moment_; }
  /// Whether the last kill came at the moment aimed at, rather than when the player had gone on long enough.
  bool came() const { return frames_left_ >= 0; }
  bool run_won() const { return run_won_; }
  /// Whether the record was, at some moment since the screen last showed what the player has, as `found` is.
  bool held_since_shown(const Holdings& found) const { return std::ranges::count(since_shown_, found) > 0; }
  const Holdings& last_shown() const { return since_shown_.front(); }

 private:
  void note(Holdings now) {
    if (since_shown_.back() != now) since_shown_.push_back(std::move(now));
  }

  void look() {
    PlayManager& battle = driver_.battle();
    // Only the revive goes back to a live run; any other way there starts a new one.
    if (battle.phase == RunPhase::live && phase_ != RunPhase::live && phase_ != RunPhase::revive_offer) {
      run_won_ = false;
    }
    if (battle.phase == RunPhase::won || battle.phase == RunPhase::result) run_won_ = true;
    phase_ = battle.phase;

    Holdings now = holdings_of(driver_.save());
    // The lobby shows the stock and the items, and a result what the run has brought in; the black cover between
    // them shows nothing, nor the cover over a paid draw, under which the price is gone and the prize not yet come.
    const bool shown = !battle.playPanel().active() || battle.phase == RunPhase::result;
    const bool settled = since_shown_.size() == 1 && since_shown_.back() == now;
    if (shown && !settled && !driver_.shows("black_panel") && !driver_.shows("blockPanel")) {
      since_shown_ = {std::move(now)};
    } else {
      note(std::move(now));
    }

    if (++frame_ > kLongestStretch && frames_left_ < 0) throw Killed{};
    if (frames_left_ < 0 && frame_ % kLookEvery == 0 && has_come()) frames_left_ = random_.integer(0, 270);
    if (frames_left_ == 0) throw Killed{};
    if (frames_left_ > 0) --frames_left_;
  }

  bool has_come() {
    const auto shows_any = [this](std::initializer_list<std::string_view> panels) {
      return std::ranges::any_of(panels, [this](std::string_view panel) { return driver_.shows(panel); });
    };
    switch (moment_) {
      case Moment::victory_pause:
        return driver_.battle().phase == RunPhase::won;
      case Moment::result:
        return driver_.battle().phase == RunPhase::result;
      case Moment::notice:
        return shows_any({"new_chapter_panel", "new_chipset_panel", "new_content_panel"});
      case Moment::reveal:
        return shows_any({"gacha_panel", "gacha_result_panel"});
      case Moment::tutorial:
        return shows_any({"tutorialPanel"});
      default:
        return false;
    }
  }

  Driver& driver_;
  Random& random_;
  Moment moment_ = Moment::any;
  int frames_left_ = -1;
  int frame_ = 0;
  /// Before the kill at a write, counted down at each moment between two changes of the store.
  int changes_left_ = -1;
  RunPhase phase_ = RunPhase::none;
  bool run_won_ = false;
  std::vector<Holdings> since_shown_;
};

void claim_the_result(Driver& driver, Random& random) {
  for (const char* claim : {"get_result_reward", "get_result_reward2x"}) {
    if (random.integer(0, 2) == 0 && driver.can_tap(claim)) return driver.tap(claim);
  }
  for (int presses = 0; presses < 3; ++presses) driver.press(Key::back);
}

/// A run from the chapter panel to its result, claimed, and the notices that follow.
void play_a_run(Driver& driver, Random& random) {
  driver.tap("playGame");
  for (int tries = 0; tries < 4 && driver.battle().phase != RunPhase::none; ++tries) {
    autoplay(driver, 600);
    if (driver.can_tap("revive_event") && random.integer(0, 2) == 0) {
      driver.tap("revive_event");
    } else if (driver.can_tap("retire_event")) {
      driver.tap("retire_event");
    }
    driver.wait(6);
    claim_the_result(driver, random);
  }
}

void go_shopping(Driver& driver, Random& random) {
  driver.tap("bot_btn_event(0)");
  std::vector<std::string> draws = driver.controls();
  std::erase_if(draws, [](const std::string& control) { return !control.starts_with("gacha_"); });
  if (!draws.empty()) driver.tap(draws[random.index(draws)]);
}

bool in_a_run(Moment moment) {
  return moment == Moment::victory_pause || moment == Moment::result || moment == Moment::notice;
}

int latest_chapter(Driver& driver) { return driver.context().data.get_latest_opened_chapter(); }

/// Makes a run likely to be won, and paid for: the moments of a won run come sooner that way. The chapter page is
/// turned as a player turns it, to one of the first chapters; for a notice, to the newest one, whose first clear brings
/// it.
void make_ready(Driver& driver, Moment moment) {
  PlayerData& save = driver.save();
  save.battery = std::max(save.battery, 20);
  for (const int stat : kWinningStats) save.stat_level[stat] = std::max(save.stat_level[stat], 10);
  if (driver.can_tap("bot_btn_event(2)")) driver.tap("bot_btn_event(2)");
  if (driver.can_tap("epic_btn_event(0)")) driver.tap("epic_btn_event(0)");
  const int newest = latest_chapter(driver);
  const int aim =
      moment == Moment::notice && newest <= kLastWinnable ? newest : std::min(save.current_chapter, kLastWinnable);
  while (save.current_chapter > aim && driver.can_tap("prev_chapter_btn_event")) driver.tap("prev_chapter_btn_event");
  while (save.current_chapter < aim && driver.can_tap("next_chapter_btn_event")) driver.tap("next_chapter_btn_event");
}

/// Signs in, where the device writes its record to the cloud as well, and the choice between two copies comes: the
/// moments at which one step of the game makes changes in pairs. Now and then signs out, so that the next sign-in
/// offers the choice.
void keep_a_cloud_copy(Driver& driver, Random& random) {
  if (driver.shows("server_load_confirm_panel")) {
    return driver.tap(random.integer(0, 2) == 0 ? "server_data_active" : "device_data_active");
  }
  if (!driver.can_tap("bot_btn_event(5)")) return;
  const bool signed_in = driver.platform().auth->current_user() != nullptr;
  if (signed_in && random.integer(0, 4) > 0) return;
  driver.tap("bot_btn_event(5)");
  if (const char* control = signed_in ? "logout" : "google_login"; driver.can_tap(control)) driver.tap(control);
}

/// Plays on as a player might, in runs, shopping and random visits, for ever: only a kill ends it. Heads for the
/// moment aimed at.
[[noreturn]] void play_on(Driver& driver, Random& random, Moment moment) {
  for (;;) {
    const int choice = random.integer(0, 4);
    if (in_a_run(moment) && driver.save().tut_state > 0 && driver.battle().phase == RunPhase::none) {
      make_ready(driver, moment);
    }
    if (moment == Moment::tutorial && driver.save().tut_state == 0) {
      // Through the story to the tutorial, without the random taps that could skip it before it has shown.
      for (const char* step : {"skip_intro", "next_btn", "OnClick"}) {
        if (driver.can_tap(step)) {
          driver.tap(step);
          break;
        }
      }
      driver.wait(0.25f);
      continue;
    }
    if (moment == Moment::write) keep_a_cloud_copy(driver, random);
    // A new player on the way to a later moment skips the story, as many do.
    if (moment != Moment::any && moment != Moment::tutorial) {
      for (const char* skip : {"skip_intro", "skip_tutorial"}) {
        if (driver.can_tap(skip)) driver.tap(skip);
      }
    }
    if ((choice < 2 || in_a_run(moment)) && driver.can_tap("playGame")) {
      play_a_run(driver, random);
    } else if ((choice == 2 || moment == Moment::reveal) && driver.can_tap("bot_btn_event(0)")) {
      go_shopping(driver, random);
    }
    monkey(driver, random, in_a_run(moment) ? 5 : 30);
  }
}

Holdings stored_holdings(Driver& driver) {
  const std::optional<std::string> text = driver.platform().store.load(kSaveKey);
  const std::optional<PlayerData> stored = text ? try_from_json_text<PlayerData>(*text, "the store") : PlayerData{};
  if (!stored) throw std::runtime_error("the stored record cannot be read");
  return holdings_of(*stored);
}

/// Kills once, at the moment aimed at, and checks what the next start finds.
void kill_and_restart(Driver& driver, Random& random, Witness& witness) {
  try {
    play_on(driver, random, witness.aimed());
  } catch (const Killed&) {
  }
  const Holdings found = stored_holdings(driver);
  if (!witness.held_since_shown(found)) {
    throw std::runtime_error("the next start would lose what was shown:" +
                             difference(driver.save(), found, witness.last_shown()));
  }

  witness.stop();
  driver.restart();
  driver.wait(2);
  if (witness.run_won() && driver.shows("loadconfirmPanel")) throw std::runtime_error("a won run is offered again");
  const Holdings started = holdings_of(driver.save());
  // The stock comes first: datachips, rubies and onyx.
  if (started[0] != found[0] || started[1] != found[1] || started[2] != found[2]) {
    throw std::runtime_error("the start paid out:" + difference(driver.save(), started, found));
  }
}

/// Kills at each moment, by whether it came (1) or the player went on too long without it (0).
using Tally = std::array<std::array<int, 2>, static_cast<size_t>(Moment::count)>;

/// Whether the sitting can still bring the moment: the tutorial comes only to a new player, and a notice to one who
/// has a chapter to clear for the first time among those that the bot can win.
bool may_come(Driver& driver, Moment moment) {
  if (moment == Moment::tutorial) return driver.save().tut_state == 0;
  if (moment == Moment::notice) return latest_chapter(driver) <= kLastWinnable;
  return true;
}

/// Each moment until it has come once, those that a sitting may not bring again first: the tutorial, then a notice.
/// Then any at random.
Moment next_aim(Driver& driver, Random& random, const Tally& tally) {
  std::vector<Moment> owed;
  for (int moment = 0; moment < static_cast<int>(Moment::count); ++moment) {
    if (tally[moment][1] == 0 && may_come(driver, static_cast<Moment>(moment))) {
      owed.push_back(static_cast<Moment>(moment));
    }
  }
  for (const Moment scarce : {Moment::tutorial, Moment::notice}) {
    if (std::ranges::count(owed, scarce) > 0) return scarce;
  }
  if (!owed.empty()) return owed[random.index(owed)];
  auto moment = static_cast<Moment>(random.integer(0, static_cast<int>(Moment::count)));
  // The tutorial comes but once a sitting, and only to a new player, so their kills aim at it more often.
  if (driver.save().tut_state == 0 && random.integer(0, 2) == 0) moment = Moment::tutorial;
  return may_come(driver, moment) ? moment : Moment::any;
}

}  // namespace

void played_kills(int count, uint64_t seed) {
  const uint64_t first_seed = seed;
  Tally tally{};
  for (int done = 0; done < count; ++seed) {
    Random random(seed);
    Driver driver({.save = save_at(static_cast<Progress>(seed % 3)),
                   .settings = {.platform = static_cast<PlatformKind>(seed / 3 % 3)},
                   .seed = seed});
    Witness witness(driver, random);
    for (int kill = 0; kill < kKillsASitting && done < count; ++kill, ++done) {
      const Moment moment = next_aim(driver, random, tally);
      try {
        witness.aim(moment);
        kill_and_restart(driver, random, witness);
        ++tally[static_cast<size_t>(moment)][witness.came()];
      } catch (const std::exception& error) {
        // Which moments are aimed at depends on those that came before, so the trial is repeated from its start.
        throw std::runtime_error(
            format("{0}, at kill {1} aimed at {2} (repeat with: soak kills 0 --played {3} --seed {4})", error.what(),
                   done + 1, name_of(moment), done + 1, static_cast<int64_t>(first_seed)));
      }
    }
  }
  std::string never;
  for (int moment = 0; moment < static_cast<int>(Moment::count); ++moment) {
    const auto [missed, came] = tally[static_cast<size_t>(moment)];
    std::cout << format("Killed at {0}: {1}, and {2} more times when it did not come\n",
                        name_of(static_cast<Moment>(moment)), came, missed);
    if ((missed > 0 || count >= kKillsForEveryMoment) && came == 0)
      never += std::string(never.empty() ? "" : ", ") + name_of(static_cast<Moment>(moment));
  }
  if (!never.empty()) {
    throw std::runtime_error(format("no kill came at {0} (repeat with: soak kills 0 --played {1} --seed {2})", never,
                                    count, static_cast<int64_t>(first_seed)));
  }
}

}  // namespace dz::soak
