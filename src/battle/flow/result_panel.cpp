/*
 * Builds the screen that closes a run and reveals it piece by piece. `show` picks a style by the
 * kind of result, builds the parts hidden and starts `reveal`, which shows them in turn, counts
 * the numbers up and uncovers the claim buttons last. The builders leave pointers to the parts in
 * `view_`, and the motions work through these, so building has to come first. `skip_motion` ends
 * the waits and counts early: a skipped reveal still runs through the same steps and arrives at
 * the same numbers.
 */
#include "battle/flow/result_panel.h"

#include "battle/enemies/wave_rules.h"
#include "battle/flow/battle_hud.h"
#include "battle/flow/farming_panels.h"
#include "battle/flow/play_manager.h"
#include "battle/flow/run_end.h"
#include "presentation/sound_manager.h"
#include "services/rewarded_buttons.h"
#include "texts/battle.h"
#include "texts/common.h"

namespace dz {
namespace {

// What the summary card holds. `none` builds no card at all, so the counter, the standing and the
// record mark stay null with it.
enum class Summary { waves, time, none, score, drops };
// Datachips have a row in each result. `rubies` adds the second row, `onyx_if_any` a third when
// there is onyx to show, and `onyx` that third row even for an amount of zero.
enum class Rewards { datachips, rubies, onyx_if_any, onyx };

struct ResultStyle {
  std::string_view panel;
  TextId header;
  Color color;
  /// Empty for the robot's portrait, or in a boss challenge the badge of its tier.
  std::string_view emblem;
  // Chooses rays and sparkles around the emblem; without it there is a soft glow.
  bool celebrates;
  Summary summary;
  /// The last of the rows that it shows.
  Rewards rewards;
};

/// In the order of `ResultKind`.
constexpr ResultStyle kStyles[] = {
    {"chapter_clear_panel", Text::result_clear, skin::kGold, "", true, Summary::waves, Rewards::onyx_if_any},
    {"chapter_clear_panel_bc", Text::result_challenge_clear, skin::kGold, "", true, Summary::time, Rewards::rubies},
    {"gameover_result_panel", Text::result_defeat, skin::kDanger, "icon_skull", false, Summary::waves,
     Rewards::onyx_if_any},
    {"gameover_result_panel_bc", Text::result_defeat, skin::kDanger, "", false, Summary::none, Rewards::rubies},
    {"gameover_result_panel_survival", Text::result_survival, skin::kViolet, "icon_survival", true, Summary::score,
     Rewards::onyx},
    {"gameover_result_panel_fd", Text::result_farming, skin::kGood, "icon_farming", true, Summary::drops,
     Rewards::datachips},
};

constexpr float kWidth = 580;

// The kind's number is the index and is not checked, so a new kind needs its row at the same place
// in `kStyles` and its motion at the same place in `reveal`. `survival`, for example, is 4 and
// takes the fifth row of both.
const ResultStyle& style_of(const ResultReport& report) { return kStyles[static_cast<int>(report.kind)]; }

/// Hidden in its place, until the reveal comes to it.
template <class Part>
Part* staged(Part& part, Entrance entrance) {
  // The part takes up its space while hidden, so what is on show already does not move when a
  // later part appears.
  return part.keep_space().enters(entrance).hidden().ptr();
}

/// The step that counts `total` up in about `ticks` ticks.
int count_step(int total, int ticks) { return std::clamp(total / ticks, 1, 1000); }

}  // namespace

// The first style's panel is only a start: `show` puts in the one that belongs to its kind.
ResultPanel::ResultPanel(Widget& parent, PlayManager& play)
    : play_(play), root_(skin::overlay(parent, kStyles[0].panel)), deal_panel_(parent, play.game) {}

void ResultPanel::show(ResultReport report) {
  report_ = std::move(report);
  // The last reveal left this set when it ended. Without the reset the next result would run
  // through with no pauses.
  skip_motion = false;
  // The old pointers belong to the widgets of the last result, and a part that this result lacks
  // has to read as null.
  view_ = {};
  root_.panel(style_of(report_).panel).clear();
  build_header();
  build_summary();
  build_rewards();
  build_claim_area();
  root_.show();
  root_.run(reveal());
}

// The state is read before the meter is closed. `RunEnd::press_back` goes by it to let one press
// close the meter and do nothing else.
bool ResultPanel::hide_deal_panel() {
  const bool was_shown = deal_panel_.shown();
  deal_panel_.hide();
  return was_shown;
}

void ResultPanel::hide() {
  root_.hide();
  deal_panel_.hide();
  // Stopped here as well as in `count_up`, so that the ticking cannot outlast a panel that is
  // closed in the middle of a count.
  play_.game.sound.battle_score_loop.stop();
}

void ResultPanel::build_header() {
  const ResultStyle& style = style_of(report_);
  Box& header = skin::column(root_, 0);
  Box& picture = skin::stack(header).height(210);
  // The whole picture is one part: rays or glow, emblem and sparkles appear together.
  view_.emblem = staged(picture, Entrance::stamp);
  style.celebrates ? skin::rays(picture, 620, style.color) : skin::glow(picture, 460, style.color.with_alpha(0.6f));
  Image& emblem = skin::image(picture, style.emblem, 200).idles(Idle::bob);
  // The mode is asked before the style, so a boss challenge shows the badge of its tier whether it
  // was won or lost.
  if (play_.play_type == PLAY_TYPE::BOSS_CHALENGE) {
    emblem.set_sprite("icon_challenge_", play_.lobby.challenge.current_bc_index);
  } else if (style.emblem.empty()) {
    // A negative skin number falls back to portrait 0.
    emblem.set_sprite("robot_thumb_", std::max(play_.game.save().current_skin, 0));
  }
  if (style.celebrates) skin::sparkles(picture, {520, 240});
  Box& banner = skin::column(header, 0);
  view_.header = staged(banner, Entrance::stamp);
  skin::ribbon(banner, style.header, style.color);
}

void ResultPanel::build_summary() {
  const Summary summary = style_of(report_).summary;
  // Leaves before the record mark below, which is pinned to the card and cannot be there without
  // it.
  if (summary == Summary::none) return;
  Box& card = skin::card(root_).width(kWidth).gap(6);
  view_.summary = staged(card, Entrance::rise);

  if (summary == Summary::drops) {
    skin::heading(card, Text::farming_drops);
    SetCurrentFarmingItem(skin::column(card), play_.game, play_.run_record());
  } else if (summary == Summary::time) {
    Box& line = skin::row(card, 16);
    skin::image(line, "icon_clock", 72);
    skin::number(line, convert_sec_record(play_.bc_elapsed_time)).font_size(64);
  } else if (summary == Summary::score) {
    // Starts at zero; the survival motion counts it up to the score.
    view_.counter = skin::number(card, BattleHud::score_text(0)).font_size(56).ptr();
    Box& line = skin::row(card, 10);
    // The line is hidden as a whole, while `view_.standing` points to the number inside it. That
    // is why the survival motion shows the parent of `standing`.
    staged(line, Entrance::fade);
    skin::image(line, "icon_trophy", 40);
    skin::body(line, Text::result_best).tinted(skin::kQuiet);
    // `RunEnd` records the score before it shows the result, so after a new best this is already
    // the score of the run just played.
    const int best = play_.game.save().highest_survival_score;
    view_.standing = skin::number(line, BattleHud::score_text(best)).ptr();
  } else {
    skin::heading(card, report_.title).font_size(34);
    Box& line = skin::row(card, 16);
    skin::heading(line, Text::result_waves).tinted(skin::kQuiet);
    view_.counter = skin::number(line, "00").font_size(64).tinted(skin::kAccent).ptr();
    // Filled in by `RunEnd::rank` alone, so a result that was not ranked has no such line and its
    // `standing` stays null.
    if (report_.players_beaten) {
      view_.standing =
          staged(skin::body(card, play_.game.text(Text::players_beaten, *report_.players_beaten)), Entrance::fade);
    }
  }

  if (report_.record) {
    const TextId mark = report_.kind == ResultKind::clear ? Text::result_first_clear : Text::result_new_best;
    view_.record_mark = staged(skin::tag(card, mark).at(kTopRight, {16, 14}), Entrance::stamp);
    view_.record_mark->node().set_rotation(-8);
  }
}

void ResultPanel::build_rewards() {
  Box& list = skin::card(root_).width(kWidth).gap(8).pad(28, 18);
  view_.rewards = staged(list, Entrance::rise);
  // Adds a row that reads zero and returns its number, for `count_rewards` to count up.
  const auto add_row = [&](std::string_view icon, TextId name) {
    Box& line = skin::row(list, 16);
    skin::image(line, icon, 60);
    skin::heading(line, name).leading().grow();
    return skin::number(line, play_.game.text(Text::gained, 0)).font_size(38).tinted(skin::kGold).ptr();
  };

  const Rewards rows = style_of(report_).rewards;
  view_.datachips = add_row("icon_datachip", Text::result_datachips);
  if (rows != Rewards::datachips) view_.rubies = add_row("icon_ruby", Text::result_rubies);
  // A chapter that brought no onyx leaves the row out, while a survival run shows it with a zero.
  // `count_rewards` takes the null pointer as the sign to pass over it.
  if (rows == Rewards::onyx || (rows == Rewards::onyx_if_any && report_.got_onix > 0)) {
    view_.onyx = add_row("icon_onyx", Text::result_onyx);
  }
}

void ResultPanel::build_claim_area() {
  Box& area = skin::column(root_, 14).width(kWidth).pad(0, 10, 0, 0);
  view_.claim_area = staged(area, Entrance::pop);
  // Asked for here and not in the constructor: this panel is a member of `RunEnd`, which is still
  // being built at that time.
  RunEnd& end = play_.run_end();
  skin::primary(area, "get_result_reward2x", Text::claim_triple, [&end] { end.get_result_reward2x(); })
      .height(112)
      .label->font_size(42);
  Button& for_an_ad =
      skin::secondary(area, "get_result_reward2x_ads", Text::claim_triple, [&end] { end.get_result_reward2x_ads(); });
  // The buttons are built anew for each result, so this one is handed over again each time too.
  play_.game.rewarded_buttons.add_vanishing(for_an_ad.hidden());

  Box& lesser = skin::row(area, 14);
  skin::quiet_button(lesser, "show_deal_panel", Text::damage_share, [this] {
    deal_panel_.show_deal_panel(play_.run_record());
  }).grow();
  skin::quiet_button(lesser, "get_result_reward", Text::claim_plain, [&end] { end.get_result_reward(); }).grow();
}

Routine ResultPanel::reveal() {
  // In the order of `ResultKind`.
  static constexpr Routine (ResultPanel::*kMotions[])() = {
      &ResultPanel::game_clear_result_motion,    &ResultPanel::game_clear_result_motion_bc,
      &ResultPanel::game_result_motion,          &ResultPanel::game_result_motion_bc,
      &ResultPanel::game_result_motion_survival, &ResultPanel::game_result_motion_fd};

  // Survival has its emblem on show from the start, and the second `show` below finds it there.
  // The other kinds bring it in after two frames.
  if (report_.kind == ResultKind::survival) view_.emblem->show();
  co_await frame_end();
  co_await frame_end();
  view_.emblem->show();
  co_await (this->*kMotions[static_cast<int>(report_.kind)])();
  co_await count_rewards();
  view_.claim_area->show();
  // Tells `RunEnd::press_back` that there is nothing left to skip, so the next press claims the
  // reward.
  skip_motion = true;
}

// Without a first clear it ends at the wave count. With one, the rank line comes before the mark,
// the other way round from a defeat.
Routine ResultPanel::game_clear_result_motion() {
  co_await show_part(view_.header, 0.7f);
  co_await count_waves();
  if (!report_.record) co_return;
  co_await wait(0.1f);
  co_await show_part(view_.standing, 0.5f);
  co_await show_part(view_.record_mark, 0.5f);
}

Routine ResultPanel::game_clear_result_motion_bc() {
  co_await wait(0.7f);
  co_await show_part(view_.header, 0.5f);
  // The time was written in full when the card was built, so nothing is counted here.
  view_.summary->show();
  co_await frame_end();
}

Routine ResultPanel::game_result_motion() {
  co_await show_part(view_.header, 0.5f);
  co_await count_waves();
  // Both parts are null unless the run set a new best, and `show_part` then passes over them
  // without a wait.
  co_await show_part(view_.record_mark, 0.5f);
  co_await show_part(view_.standing, 0.5f);
}

Routine ResultPanel::game_result_motion_bc() {
  co_await wait(0.5f);
  co_await show_part(view_.header, 0.5f);
  co_await frame_end();
}

Routine ResultPanel::game_result_motion_survival() {
  const int score = play_.survival_score;
  co_await show_part(view_.header, 0.5f);
  view_.summary->show();
  co_await frame_end();
  // About thirty steps whatever the score: 3000 goes up by 100 at a time. A score below 30 would
  // give a step of 0 and never arrive, hence the floor of 1; 20 then takes twenty steps.
  co_await count_up(view_.counter, score, std::max(1, score / 30), BattleHud::score_text);
  co_await frame_end();
  if (view_.record_mark) view_.record_mark->show();
  co_await wait(0.5f);
  co_await show_part(view_.standing->parent(), 0.5f);
}

Routine ResultPanel::game_result_motion_fd() {
  co_await show_part(view_.header, 0.5f);
  co_await show_part(view_.summary, 0.5f);
  co_await frame_end();
}

Routine ResultPanel::show_part(Widget* part, float time) {
  if (!part) co_return;
  part->show();
  co_await wait(time);
}

Routine ResultPanel::count_waves() {
  co_await show_part(view_.summary, 0.5f);
  // Counts one wave at a time, so the count lasts longer the further the run came.
  co_await count_up(view_.counter, report_.waves, 1, [](int waves) { return format_number(waves, "00"); });
  co_await frame_end();
}

Routine ResultPanel::count_rewards() {
  view_.rewards->show();
  const auto amount = [this](int value) { return play_.game.text(Text::gained, value); };
  // The step grows with the amount: 1234 datachips go up by 24, in 52 ticks. Amounts under 50 go
  // up by 1, and from 50000 on the step stays at 1000, so larger hauls take longer.
  co_await count_up(view_.datachips, report_.got_datachip, count_step(report_.got_datachip, 50), amount);
  // `count_up` uses its label unchecked, unlike `show_part`, so a missing row has to be caught
  // here.
  if (view_.rubies) co_await count_up(view_.rubies, report_.got_ruby, count_step(report_.got_ruby, 10), amount);
  if (report_.kind == ResultKind::survival) co_await frame_end();
  if (view_.onyx) co_await count_up(view_.onyx, report_.got_onix, count_step(report_.got_onix, 10), amount);
  co_await frame_end();
}

Routine ResultPanel::count_up(Label* label, int total, int step, std::function<std::string(int)> text) {
  AudioSource& ticking = play_.game.sound.battle_score_loop;
  ticking.play();
  // The sum saturates, so a total near the largest int still ends the loop instead of wrapping
  // round below zero.
  for (int shown = 0; shown < total && !skip_motion; shown = saturating_add(shown, step)) {
    label->set_text(text(shown));
    co_await seconds(0.01f);
  }
  ticking.stop();
  // The steps need not land on the total, so it is written on its own: 115 rubies in steps of 11
  // show 0, 11 and so on to 110, then 115. A total of zero or a skipped count comes straight here.
  label->set_text(text(total));
  label->punch();
}

Routine ResultPanel::frame_end() {
  if (!skip_motion) co_await end_of_frame();
}

// Looks at the flag once a frame instead of sleeping through the whole time, so a skip takes
// effect by the next frame.
Routine ResultPanel::wait(float time) {
  const Time& clock = play_.scene().time();
  const double end = clock.now + time;
  while (clock.now < end && !skip_motion) co_await next_frame();
}

}  // namespace dz
