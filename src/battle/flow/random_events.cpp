/*
 * Shows a random event as a question with answers, then applies the chosen answer's outcomes to
 * the robot's run. Opening it pauses the battle and draws an event; choosing an answer changes the
 * run and turns the same panel into its result; closing that lets the battle resume. The panel's
 * state lies in two numbers, the event and the chosen answer's position, and the refresh draws
 * whichever half they call for.
 */
#include "battle/flow/random_events.h"

#include "battle/actors/player1.h"
#include "battle/flow/artifact_offer.h"
#include "battle/flow/level_ups.h"
#include "battle/flow/pickups.h"
#include "battle/flow/play_manager.h"
#include "texts/common.h"

namespace dz {
namespace {

// Needs an artifact to copy, so draw_event turns it into event 0 while the run has none.
constexpr int kArtifactCopyEvent = 2;
/// Above this level the early events give way to one of the replacements.
constexpr int kLateLevel = 45;
// This table and the next hold each number from 0 to 19 once between them. An event in neither
// would be drawn at every level and never serve as a replacement.
constexpr int kEarlyEvents[] = {2, 4, 11, 14, 15, 19};
constexpr int kReplacementEvents[] = {0, 1, 3, 5, 6, 7, 8, 9, 10, 12, 13, 16, 17, 18};

std::vector<int> common_artifacts(const DataSO& design) {
  std::vector<int> ids;
  for (const ArtifactInform& artifact : design.artifacts) {
    if (artifact.grade == 0) ids.push_back(artifact.id);
  }
  return ids;
}

}  // namespace

// Level 45 still keeps an early event; from 46 on, a draw of 11, say, leads to a second draw among
// the replacements. Those can also come up in the first draw, at any level.
int draw_event(const GameInform& rules, const Player1Data& run, Random& random) {
  const int event = random.index(rules.event_datas);
  if (event == kArtifactCopyEvent && run.artifact_list.empty()) return 0;
  if (run_level(run) > kLateLevel && std::ranges::count(kEarlyEvents, event) > 0) {
    return kReplacementEvents[random.index(kReplacementEvents)];
  }
  return event;
}

RandomEvents::RandomEvents(Widget& parent, PlayManager& play)
    : play_(play), event_panel(skin::popup(parent, "event_panel", " ")) {
  // Without the close button the player has to answer, since the button that goes on belongs to
  // the result, which stays hidden until then.
  event_panel.close->hide();
  ScrollList& body = event_panel.body->gap(18);
  picture_ = skin::image(body).size(572, 308).ptr();
  story_ = skin::body(body).min_size(0, 110).ptr();
  answer_list_ = skin::column(body, 14).ptr();
  result_ = skin::column(body, 18).enters(Entrance::rise).ptr();
  outcomes_ = skin::heading(skin::inset(*result_)).font_size(28).tinted(skin::kAccent).ptr();
  skin::primary(*result_, "hide_event_panel", Text::proceed, [this] { hide_event_panel(); });
}

// These are ids into the table of answers, while current_select_event_num is a position in this
// list. With {7, 9}, position 1 means answer 9.
const std::vector<int>& RandomEvents::answers() const {
  return play_.game.rules().event_datas[current_event_num].event_selects;
}

void RandomEvents::show_event_panel() {
  // Returns before pausing, since an event without a robot would have nobody to act on.
  if (!play_._player1) return;
  const Context& game = play_.game;
  play_.set_pause(true);
  game.play(Clip::event_popup);
  current_event_num = draw_event(game.rules(), play_.run_record(), game.random());
  // -1 stands for unanswered, and has to be set before the refresh or the new event would open on
  // a result.
  current_select_event_num = -1;
  // Added to what is left, so a longer protection already running is not cut short.
  play_._player1->invincible_time += kFindGrace;
  event_panel.show();
  refresh_event_panel();
}

void RandomEvents::refresh_event_panel() {
  const Context& game = play_.game;
  picture_->set_sprite("event_", current_event_num);
  event_panel.title->set_text(game.text(TextList::event_title, current_event_num));

  const bool answered = current_select_event_num >= 0;
  answer_list_->set_active(!answered);
  result_->set_active(answered);
  if (answered) return story_->set_text(game.text(TextList::event_select_result, answers()[current_select_event_num]));

  story_->set_text(game.text(TextList::event_content, current_event_num));
  // The panel is reused, so the buttons of the previous event have to go first.
  answer_list_->clear();
  for (int i = 0; i < count_of(answers()); ++i) {
    skin::secondary(*answer_list_, skin::control("event_select_event", i),
                    game.text(TextList::event_select_text, answers()[i]), [this, i] { event_select_event(i); });
  }
}

void RandomEvents::event_select_event(int m_target) {
  // An answer counts once: a further click finds the position already set, and the outcomes are
  // not applied twice.
  if (!shown() || current_select_event_num >= 0 || !play_._player1) return;
  const Context& game = play_.game;
  current_select_event_num = m_target;
  const int answer = answers()[m_target];
  game.play(Clip::ui_click);

  std::string lines;
  for (const IdAmount outcome : game.rules().event_select_datas[answer].result_options) {
    const std::string line = apply(outcome, *play_._player1);
    if (!line.empty()) lines += (lines.empty() ? "" : "\n") + line;
  }
  // Outcomes may have added buffs or artifacts to the record, so one refresh follows after all of
  // them.
  play_._player1->refreshBuff();

  outcomes_->set_text(lines);
  // Hides the frame around the text too, which would otherwise stand empty.
  outcomes_->parent()->set_active(!lines.empty());
  refresh_event_panel();
}

// Applies one outcome and returns the line that tells of it, empty if nothing could be done.
// Healing, medikits, levels and artifacts take effect at once; any other option joins the run's
// event buffs. Healing gives half of max_hp, 100 of 200, and the medikits follow the robot's
// points; for both, the amount only goes into the text.
std::string RandomEvents::apply(IdAmount outcome, Player1& robot) {
  Player1Data& run = robot.p1_data;
  switch (outcome.id) {
    case ITEM_OPTION_ID::RANDOM_CHIPSET_LEVELUP:
      return raise_random_chipset(outcome.amount, run);
    case ITEM_OPTION_ID::RANDOM_ARTIFACT_COPY:
      return add_random_artifact(outcome.id, run.artifact_list, run);
    case ITEM_OPTION_ID::RANDOM_ARTIFACT_GET:
      return add_random_artifact(outcome.id, common_artifacts(play_.game.design()), run);
    case ITEM_OPTION_ID::HEAL_NOW:
      robot.healing_event(robot.max_hp * 0.5f);
      break;
    case ITEM_OPTION_ID::MEDIKIT_MAKE:
      for (const Vec2 point : robot.event_medi_points()) play_.pickups().get_medi_obj(0).set_world_position(point);
      break;
    default:
      run.event_buff_list.push_back(outcome);
  }
  return option_line(play_.game, outcome.id, static_cast<float>(outcome.amount));
}

std::string RandomEvents::raise_random_chipset(int levels, Player1Data& run) {
  const Context& game = play_.game;
  const std::vector<int> candidates = get_placed_chipset_list(game.save(), run);
  if (candidates.empty()) return {};
  const int id = candidates[game.random().index(candidates)];
  // Stops at the highest level: one level short of it, a raise of 3 gives 1 and reads "+1". A
  // chipset already there can still be picked, and the line then shows 0 without a sign.
  const int gained = std::min(levels, kMaxRunLevel - run.chipset_level[id]);
  run.chipset_level[id] += gained;
  // The experience is set to the threshold of the level that the run now has, so that the two
  // agree before the display is refreshed.
  run.exp = level_threshold(game.rules(), run_level(run));
  play_.level_ups().refreshEXP();
  return format(game.text(TextList::item_option_content, ITEM_OPTION_ID::RANDOM_CHIPSET_LEVELUP),
                game.text(TextList::chipset_name, id), (gained > 0 ? "+" : "") + format_number(gained));
}

// The list comes by value because the copying event passes the very list that is added to. The
// copied id then stands in the run's list twice.
std::string RandomEvents::add_random_artifact(int outcome_id, std::vector<int> among, Player1Data& run) {
  if (among.empty()) return {};
  const Context& game = play_.game;
  const int artifact = among[game.random().index(among)];
  run.artifact_list.push_back(artifact);
  return format(game.text(TextList::item_option_content, outcome_id), game.text(TextList::artifact_name, artifact));
}

void RandomEvents::hide_event_panel() {
  // Hiding comes first: resume() keeps the pause for as long as this panel is shown.
  hide();
  play_.resume();
}

}  // namespace dz
