/*
 * Spoils well-formed samples at random and hands them to one of the game's readers, to find input
 * that breaks it. fuzz() picks the samples and a trial by the reader's name, and repeat() then
 * spoils a sample and runs the trial on it for as long as `go_on` allows. A trial passes by
 * returning; an exception that leaves it ends the run, with the input in the message. One Random,
 * seeded by the caller, drives both the spoiling and the trials.
 */
#include <nlohmann/json.hpp>

#include "battle/flow/play_manager.h"
#include "data/record_json.h"
#include "data/safe_records.h"
#include "drive/bot.h"
#include "drive/monkey.h"
#include "engine/core/files.h"
#include "engine/text/fonts.h"
#include "engine/text/text_block.h"
#include "lobby/talvorn_manager.h"
#include "platform/platform.h"
#include "soak/soak.h"

namespace dz::soak {
namespace {

using Json = nlohmann::json;
using Trial = std::function<void(const std::string&)>;

std::string spoil_bytes(std::string text, Random& random) {
  constexpr std::string_view kScraps[] = {
      "{",           "}",     "{0",     "{1:D",       ":N",       ":F99999999999", "{{",      "<",
      ">",           "</",    "<b>",    "\n",         "<color=#", "<size=",        "<size=-", "</color>",
      "99999999999", "1e999", "\"",     "[",          "null",     "\xff",          " ",       "\xe2\x80",
      "الع",         "日本",  "\u202e", "\U0001f600", "<size=0>", "\u0301",        "0.#",     "{99999999999}"};
  for (int edits = random.integer(1, 6); edits > 0; --edits) {
    // The range excludes its upper end, so `at` runs from 0 to the length of the text, the last
    // position that erase, insert and substr accept without throwing. A span that runs past the
    // end is cut short by them.
    const auto at = static_cast<size_t>(random.integer(0, count_of(text) + 1));
    const auto span = static_cast<size_t>(random.integer(0, 12));
    switch (random.integer(0, 4)) {
      case 0:
        text.erase(at, span);
        break;
      case 1:
        text.insert(at, text.substr(at / 2, span));
        break;
      case 2:
        text.insert(at, 1, static_cast<char>(random.integer(0, 256)));
        break;
      default:
        text.insert(at, kScraps[random.index(kScraps)]);
    }
  }
  return text;
}

/// Mostly into something of the same type, which gets past the reader and into the game.
void spoil_value(Json& value, Random& random) {
  constexpr int64_t kNumbers[] = {-1, 0,  1,  2,  3,  4,   5,   12,   13,      23,
                                  46, 50, 80, 81, 99, 100, 300, -100, INT_MAX, INT_MIN};
  constexpr const char* kTexts[] = {"",   "0001/01/01 00:00:00", "9999/12/31 23:59:59", "1.", "-1.-1", "ar", "../..",
                                    "{0}"};
  // Goes down to a random child eleven times in twelve; otherwise the list or object is handled
  // below as a value itself. An empty one has no child to go to.
  if (value.is_structured() && !value.empty() && random.integer(0, 12) > 0) {
    // Most of a long list is spare room: the interesting ids are at its start.
    const int reach = value.is_array() && random.integer(0, 2) == 0 ? std::min(count_of(value), 8) : count_of(value);
    return spoil_value(*std::next(value.begin(), random.integer(0, reach)), random);
  }
  if (random.integer(0, 40) == 0) {
    value = std::array<Json, 5>{nullptr, "text", 1e30, Json::object(), Json::array()}[random.integer(0, 5)];
  } else if (value.is_array()) {
    // The new length is anywhere from 0 to three more than before. Added slots copy the first
    // element and so keep its type: [1,8,15] grown to five becomes [1,8,15,1,1].
    value.get_ref<Json::array_t&>().resize(static_cast<size_t>(random.integer(0, count_of(value) + 4)),
                                           value.empty() ? Json(kNumbers[random.index(kNumbers)]) : Json(value[0]));
  } else if (value.is_number()) {
    value = kNumbers[random.index(kNumbers)];
  } else if (value.is_string()) {
    value = kTexts[random.index(kTexts)];
  } else if (value.is_boolean()) {
    value = !value.get<bool>();
  }
}

std::string spoil(const std::string& text, Random& random) {
  // With exceptions off, text that does not parse gives a discarded value, which is not an object.
  // The format and markup samples therefore take the byte route each time, and a JSON object takes
  // it one time in eight.
  Json value = Json::parse(text, nullptr, false);
  if (!value.is_object() || random.integer(0, 8) == 0) return spoil_bytes(text, random);
  // Longer records can get more edits: a season sample with two fields gets 1 or 2, since 2 / 3 +
  // 3 is 3 and the upper end is excluded.
  for (int edits = random.integer(1, count_of(value) / 3 + 3); edits > 0; --edits) spoil_value(value, random);
  return value.dump();
}

/// A save with every list in use, in the middle of a run.
std::string busy_save(Progress progress) {
  auto save = from_json_text<PlayerData>(save_at(progress), "save");
  save.player1_data = {.exp = 900,
                       .current_hp = 50,
                       .drop_chipsets = {40},
                       .drop_drones = {12},
                       .artifact_list = {15, 18},
                       .event_buff_list = {{ITEM_OPTION_ID::HP, 10}},
                       .current_wave = 3};
  save.seasonList = {{130, {1, 8, 15}, {true}, {20, 30}}, {131, {2, 9, 16}}};
  save.gacha_numbers = save.gacha_numbers2 = {0, 50, 99};
  return to_json_text(save);
}

void tap_if_there(Driver& driver, const std::string& control) {
  if (driver.can_tap(control)) driver.tap(control);
}

/// A save that loads, from the device or from the cloud, must open every tab and start a run.
void play_save(const std::string& text, Random& random) {
  // One time in four the game starts on an unspoiled save and the spoiled text arrives as server
  // data instead, to be taken over through its button if that is offered.
  const bool from_cloud = random.integer(0, 4) == 0;
  Driver driver({.save = from_cloud ? save_at(Progress::halfway) : text});
  driver.wait(1.2f);
  if (from_cloud) {
    driver.context().data.SetServerData(text);
    tap_if_there(driver, "server_data_active");
  }
  if (driver.shows("install_latest_version_popup")) return;
  TalvornManager& lobby = driver.game().lobby();
  if (driver.save().tut_state != 0) {
    // A save in the middle of a run may offer to resume it. The run is played briefly and then
    // quit, unless it has ended by itself, before the tabs of the lobby are opened.
    if (driver.can_tap("loadConfirmYes")) {
      driver.tap("loadConfirmYes");
      autoplay(driver, 3);
      if (driver.battle().play_flag) driver.battle().quit_confirm_yes();
    }
    for (int tab = 0; tab < Tab::kCount; ++tab) {
      lobby.bot_btn_event(tab);
      driver.frame();
    }
    lobby.show_main_panel(LobbyReturn::plain);
    // The spoiled save may hold any battery count, so a fixed one is set before the start of a
    // run.
    driver.save().battery = 50;
    lobby.playGame();
    if (!driver.battle()._player1) throw DriveError("no run started");
    autoplay(driver, 3);
    if (driver.battle().play_flag) driver.battle().quit_confirm_yes();
  }
  dz::monkey(driver, random, 25);
}

void read_seasons(const std::string& text) {
  const auto playable = [](const std::vector<int>& targets) {
    // The length must be tested first: std::ranges::min on an empty list is undefined, and &&
    // stops before it.
    return count_of(targets) == kSeasonTiers && std::ranges::min(targets) >= 0;
  };
  // Refusing the text is a pass; only a season that was accepted with the wrong targets is a
  // failure.
  if (const auto season = read_season(text); season && !playable(season->target))
    throw DriveError("a bad season was read");
  for (const MySeason& season : read_player_seasons(text).value_or(PlayerSeasonData{}).seasonList) {
    if (!playable(season.target)) throw DriveError("a bad result was read");
  }
}

void start_platform(const std::string& text) {
  try {
    const Settings settings = parse_settings(text, "settings");
    HeadlessDevice device(settings);
    const Platform platform(settings, {}, device);
    AbValues values;
    read_remote_values(settings.remote_values, values);
  } catch (const ContentError&) {
    // The right answer to bad settings.
  }
}

int repeat(const std::vector<std::string>& samples, Random& random, const std::function<bool(int)>& go_on,
           const Trial& trial) {
  int done = 0;
  for (; go_on(done); ++done) {
    const std::string text = spoil(samples[random.index(samples)], random);
    try {
      trial(text);
    } catch (const std::exception& error) {
      throw std::runtime_error(format("{0}, on input {1}:\n{2}", error.what(), done, text));
    }
  }
  return done;
}

}  // namespace

int fuzz(const std::string& reader, uint64_t seed, const std::function<bool(int)>& go_on) {
  Random random(seed);
  if (reader == "save") {
    return repeat({busy_save(Progress::halfway), busy_save(Progress::finished)}, random, go_on,
                  [&](const std::string& text) { play_save(text, random); });
  }
  if (reader == "season") {
    return repeat({R"({"season":77,"target":[1,8,15]})", to_json_text(PlayerSeasonData{"a", {{77, {1, 8, 15}}}})},
                  random, go_on, read_seasons);
  }
  if (reader == "settings") {
    return repeat(
        {R"({"platform":"ios","system_language":"ko","remote_values":{"ab_ortho_size":9.5,"abcd_gacha_good":1},
                       "links":{"store_page":"https://a.example"},"ads":{"sdk_key":"k"}})",
         R"({"backend":"http","http":{"project_id":"p","api_key":"k","database_url":"https://a.example",
                       "time_url":"http://127.0.0.1/","google":{"client_id":"c"},"timeout_seconds":3}})"},
        random, go_on, start_platform);
  }
  if (reader == "format") {
    return repeat({"LV.{0:D2} ({1:F2}%) {2} {3:N0} {1:0.#}:{0:00} {{x}}"}, random, go_on,
                  [](const std::string& text) { format(text, INT_MIN, 3.4e38f, "text", INT64_MIN, NAN); });
  }
  if (reader != "markup") throw std::runtime_error("there is no reader called " + reader);
  // One game serves all the inputs here, as only its fonts are needed. It is declared before
  // `block`, which is built on those fonts, and so outlives it.
  Driver driver({});
  TextBlock block(*driver.game().scene().find<Fonts>());
  return repeat({"<color=#ffbb28>Big <size=30>and <b>bold</b></size></color>\nدرع 日本語 <color=red>25</color>"},
                random, go_on, [&](const std::string& text) {
                  block.set_text(text);
                  // The box is from 0 to 1.2 times the measured size, so fit() mostly has less
                  // room than the text asked for.
                  block.fit(block.measure(random.real(0, 600)) * random.real(0, 1.2f));
                });
}

}  // namespace dz::soak
