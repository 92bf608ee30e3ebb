/*
 * Turns one line of text into an action on the Driver or a question about the game, and answers in
 * JSON. run() handles the questions itself and offers other commands to play(), arrange() and
 * check() in turn; each returns false, with the words still unread, if the command is not its own.
 * Conditions and dumps share one kind of path: look_up() splits it, part() builds the JSON it
 * starts from, and the rest points inside that. Failures are thrown, so an answer means success.
 * Values kept by `remember` and the monkey's random numbers last from line to line.
 */
#include "drive/commands.h"

#include "battle/actors/player1.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/flow/play_manager.h"
#include "data/record_json.h"
#include "drive/bot.h"
#include "drive/monkey.h"
#include "platform/platform.h"

namespace dz {
namespace {

// In seconds of game time, as counted by Driver::wait_until().
constexpr float kUntilPatience = 60;

// Takes the next word as a T. `what` completes the error, as in "expected seconds", when the line
// has ended or the word does not fit.
template <class T>
T read(std::istream& words, const char* what) {
  T value;
  if (!(words >> value)) throw DriveError(std::string("expected ") + what);
  return value;
}

std::string read_rest(std::istream& words) {
  std::string rest;
  std::getline(words >> std::ws, rest);
  // Spaces inside the text stay. For a blank rest find_last_not_of() gives npos, npos + 1 wraps to
  // 0, and everything is erased, so the result is empty.
  rest.erase(rest.find_last_not_of(" \t\r") + 1);
  return rest;
}

template <class Choice>
Choice read_choice(std::istream& words, const std::map<std::string, Choice>& choices) {
  const auto word = read<std::string>(words, "another word");
  if (!choices.contains(word)) throw DriveError("unknown word: " + word);
  return choices.at(word);
}

template <class Record>
Json as_json(const Record& record) {
  // Goes through text so that records can be searched with the same JSON paths as everything else.
  return Json::parse(to_json_text(record));
}

bool mentions(const Json& found, const std::string& words) {
  if (found.is_string()) return found.get<std::string>().find(words) != std::string::npos;
  // Looks into nested lists as well. Numbers, objects and null mention nothing.
  return found.is_array() && std::ranges::any_of(found, [&](const Json& item) { return mentions(item, words); });
}

}  // namespace

Json Commands::run(const std::string& line) {
  Words words(line);
  const auto command = read<std::string>(words, "a command");
  if (command == "state") return state();
  if (command == "controls") return {{"controls", driver_.controls()}};
  if (command == "texts")
    return {{"texts", driver_.texts()}, {"clipped", driver_.clipped()}, {"backwards", driver_.backwards()}};
  // The slash is added here, so it is "dump record/ruby" but "expect /record/ruby".
  if (command == "dump") return {{"value", look_up("/" + read<std::string>(words, "what to dump"))}};
  // Without a file name the picture is drawn and its draw calls counted, but nothing is saved.
  if (command == "shot") return {{"draw_calls", driver_.shot(read_rest(words))}};
  if (command == "where") {
    const Vec2 point = driver_.where(read_rest(words));
    // Points measure y from the opposite edge to the one used in the answer: with a height of
    // 1000, a y of 900 comes out as 100.
    return {{"x", to_int(point.x)}, {"y", to_int(driver_.options().size.y - point.y)}};
  }
  if (command == "autoplay") return {{"ended", autoplay(driver_, read<float>(words, "seconds"))}};
  if (command == "idle") return {{"ended", autoplay(driver_, read<float>(words, "seconds"), Legs::still)}};
  // Stops at the first that knows the command. These have nothing to tell, so success is an empty
  // object.
  if (play(command, words) || arrange(command, words) || check(command, words)) return Json::object();
  throw DriveError("unknown command: " + command);
}

bool Commands::play(const std::string& command, Words& words) {
  if (command == "wait") {
    driver_.wait(read<float>(words, "seconds"));
  } else if (command == "tap") {
    driver_.tap(read_rest(words));
  } else if (command == "key") {
    driver_.press(
        read_choice<Key>(words, {{"back", Key::back}, {"1", Key::digit1}, {"2", Key::digit2}, {"3", Key::digit3}}));
  } else if (command == "stick") {
    Words push(read_rest(words));
    // The braces matter: they make x be read before y, which the arguments of an ordinary call
    // would not guarantee.
    push.str() == "off" ? driver_.stick_off() : driver_.stick({read<float>(push, "x"), read<float>(push, "y")});
  } else if (command == "monkey") {
    // The generator is a member, so a second monkey goes on with new numbers instead of repeating
    // the first.
    monkey(driver_, monkey_random_, read<int>(words, "a count"));
  } else {
    return false;
  }
  return true;
}

bool Commands::arrange(const std::string& command, Words& words) {
  if (command == "clock") {
    driver_.skip_time(read<double>(words, "seconds"));
  } else if (command == "network") {
    driver_.set_network(read_choice<bool>(words, {{"on", true}, {"off", false}}));
  } else if (command == "background" || command == "foreground") {
    driver_.game().set_background(command == "background");
  } else if (command == "restart") {
    driver_.restart();
  } else if (command == "save") {
    // The rest of the line is the save itself, not the name of a file.
    driver_.restart(read_rest(words));
  } else if (command == "settings") {
    // The empty first argument leaves the stored save alone; only the settings change.
    driver_.restart({}, parse_settings(read_rest(words), "settings"));
  } else if (command == "set") {
    const Json::json_pointer path(read<std::string>(words, "a path"));
    Json record = as_json(driver_.save());
    // at() throws for a path that does not exist, so a misspelt field is an error and not a new
    // entry.
    record.at(path) = read_value(words);
    // The checkpoint must go on sharing its arrays with the robot's record.
    const Player1Data checkpoint = driver_.save().player1_data;
    driver_.save() = from_json_text<PlayerData>(record.dump(), "set");
    // A path into the checkpoint itself is the exception, since putting the old one back would
    // undo the change.
    if (!path.to_string().starts_with("/player1_data")) driver_.save().player1_data = checkpoint;
  } else {
    return false;
  }
  return true;
}

bool Commands::check(const std::string& command, Words& words) {
  if (command == "remember") {
    const auto name = read<std::string>(words, "a name");
    // Keeps a copy of the value as it is now, under the name with a $ in front. Later changes in
    // the game do not reach it.
    remembered_["$" + name] = look_up(read<std::string>(words, "a path"));
    return true;
  }
  if (command != "expect" && command != "until") return false;
  const Condition condition = read_condition(words);
  // "expect" has no patience: the condition is tested once and no frame passes. "until" tests
  // again after each frame. A path that does not exist throws at once in both, without waiting.
  if (driver_.wait_until([&] { return holds(condition); }, command == "until" ? kUntilPatience : 0)) return true;
  throw DriveError(condition.path + " is " + look_up(condition.path).dump() + ", wanted " + condition.comparison + " " +
                   condition.value.dump());
}

// part() falls back on these keys, so each of them is also the start of a path: a new entry here
// can be used in conditions straight away. Without a robot, level is 0 and run is null. The hash
// is given as text because readers that hold numbers as doubles would round 64 bits.
Json Commands::state() {
  PlayManager& battle = driver_.battle();
  const std::optional<std::string> alert = driver_.alert();
  return {{"panels", driver_.panels()},
          {"alert", alert ? Json(*alert) : Json()},
          {"play_flag", battle.play_flag},
          {"pause_flag", battle.pause_flag},
          {"clear_flag", battle.clear_flag},
          {"wave", battle.spawner().current_wave},
          {"level", battle._player1 ? battle.getLevel() : 0},
          {"monsters", battle.spawner().spawned_enemy.size()},
          {"run", battle._player1 ? as_json(battle._player1->p1_data) : Json()},
          {"quit", driver_.device().quit_requested()},
          {"hash", std::to_string(driver_.hash())}};
}

Json Commands::part(const std::string& name) {
  if (name == "record") return as_json(driver_.save());
  if (name == "design") return as_json(driver_.context().design());
  if (name == "language") return as_json(driver_.context().data.uILanguageData);
  if (name == "controls") return driver_.controls();
  if (name == "texts") return driver_.texts();
  if (name == "clipped") return driver_.clipped();
  if (name == "backwards") return driver_.backwards();
  if (name == "links") return driver_.device().opened_urls;
  if (name == "clipboard") return driver_.device().clipboard;
  if (name == "panels") return driver_.panels();
  if (name == "stored") {
    const std::optional<std::string> text = driver_.platform().store.load(kSaveKey);
    // Null if nothing is stored, and the plain text if it is not valid JSON, so that a damaged
    // save can be examined too.
    return !text ? Json() : Json::accept(*text) ? Json::parse(*text) : Json(*text);
  }
  // Built in full for a single entry, hash included, so the names above are answered before it
  // comes to this.
  Json all = state();
  if (!all.contains(name)) throw DriveError("nothing is called " + name);
  return all[name];
}

Json Commands::look_up(const std::string& path) {
  if (!path.starts_with('/')) throw DriveError("a path begins with /");
  // In "/record/ruby" the second slash is at 7, which gives the part "record" and the pointer
  // "/ruby". "/wave" has none, so the pointer is empty and stands for the whole part.
  const size_t rest = std::min(path.find('/', 1), path.size());
  const Json whole = part(path.substr(1, rest - 1));
  const Json::json_pointer inside(path.substr(rest));
  // Has to come first: on a const value, [] with a missing key is undefined behaviour and not an
  // exception.
  if (!whole.contains(inside)) throw DriveError("there is no " + path);
  return whole[inside];
}

Json Commands::read_value(Words& words) {
  const std::string text = read_rest(words);
  // Tried in this order: JSON, a remembered name of any type, and last a sum of whole numbers such
  // as "$before + 2 * 5". In a sum, a space must follow each number, since it is read as a whole
  // word.
  if (Json::accept(text)) return Json::parse(text);
  if (remembered_.contains(text)) return remembered_[text];

  Words terms(text);
  const auto read_number = [&] {
    const auto word = read<std::string>(terms, "a number");
    return (remembered_.contains(word) ? remembered_[word] : Json::parse(word)).get<int64_t>();
  };
  // `product` holds the term still being multiplied, and `sum` the finished ones. For 10 + 2 * 3 -
  // 1, the plus moves 10 to sum and starts at 2, the star makes 6, the minus brings sum to 16 and
  // starts at -1, and the result is 15.
  int64_t sum = 0, product = read_number();
  for (char sign; terms >> sign;) {
    if (sign == '*') {
      product *= read_number();
    } else if (sign == '+' || sign == '-') {
      sum += std::exchange(product, sign == '+' ? read_number() : -read_number());
    } else {
      throw DriveError("cannot read " + text);
    }
  }
  return sum + product;
}

Commands::Condition Commands::read_condition(Words& words) {
  // Braces read from left to right, as the line is written. The value comes last because it takes
  // all that remains.
  return {read<std::string>(words, "a path"), read<std::string>(words, "a comparison"), read_value(words)};
}

bool Commands::holds(const Condition& condition) {
  const auto& [path, comparison, value] = condition;
  const Json found = look_up(path);
  if (comparison == "==") return found == value;
  // Compares JSON values as they are, so the text "5" is not equal to the number 5.
  if (comparison == "!=") return found != value;
  if (comparison == "mentions") return mentions(found, value.get<std::string>());
  if (comparison == "has" || comparison == "lacks") {
    if (!found.is_array()) throw DriveError(path + " is not a list");
    // One search serves both words: "lacks" holds exactly when "has" does not.
    return (std::find(found.begin(), found.end(), value) != found.end()) == (comparison == "has");
  }
  // The orderings are for numbers only; text, lists and null throw here.
  const auto left = found.get<double>(), right = value.get<double>();
  if (comparison == "<") return left < right;
  if (comparison == "<=") return left <= right;
  if (comparison == ">") return left > right;
  if (comparison == ">=") return left >= right;
  throw DriveError("unknown comparison: " + comparison);
}

}  // namespace dz
