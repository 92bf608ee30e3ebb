/*
 * Plays the intro in numbered parts, with intro_index as the record of the current one. A tap can
 * cut short the wait at the end of the first or second page, by stopping the routine and starting
 * it again one part on. Playing to the end and skipping both lead to start_battle; only the way
 * there is reported differently.
 */
#include "story/intro_manager.h"

#include "engine/core/log.h"
#include "lobby/talvorn_manager.h"
#include "services/services.h"
#include "texts/story.h"

namespace dz {
namespace {

// The loop in intro_motion plays parts 0 to 5 and leaves when it reaches this number.
constexpr int kLastPart = 6;
constexpr PanelPlace kPanels[] = {{0, {0, 0}},        {0, {0, 282}, 86},   {0, {342, 282}},    {0, {0, 564}},
                                  {0, {272, 564}},    {0, {0, 846}, -40},  {0, {342, 846}},    {1, {0, 0}},
                                  {1, {0, 312}, -66}, {1, {342, 312}, 70}, {1, {0, 664}, 112}, {1, {342, 664}},
                                  {2, {0, 0}}};

}  // namespace

IntroManager::IntroManager(Node& node, TalvornManager& lobby)
    : Component(node),
      lobby_(lobby),
      comic_(
          lobby.game.layers.story, "intro_panel", "intro_", Text::intro_caption, kPanels, [this] { next_btn(); },
          [this] { skip_intro(); }) {}

void IntroManager::show() {
  lobby_.show_black_panel(false);
  comic_.open();
  comic_.skip_btn->hide();
  // Left set from an earlier showing, it would let a tap cut part 4 before its panels are out.
  page2_flag = false;
  stop(current_co);
  current_co = run(intro_motion(0));
}

void IntroManager::next_btn() {
  // The skip button appears as page 0 becomes complete, so its being active also marks that
  // moment. It then stays on, which is why the second page needs a flag of its own.
  if ((intro_index == 2 && comic_.skip_btn->active()) || (intro_index == 4 && page2_flag)) next_intro();
}

void IntroManager::next_intro() {
  stop(current_co);
  current_co = run(intro_motion(intro_index + 1));
  log_info(format("{0}", intro_index));
}

void IntroManager::skip_intro() {
  lobby_.game.services.events.reportAnalytics("intro_skip");
  start_battle();
}

void IntroManager::forbid_skipping() {
  // It stays active, since a tap hurries the first page on only once it is.
  comic_.skip_btn->set_alpha(0);
  comic_.skip_btn->interactable = false;
}

void IntroManager::start_battle() {
  stop(current_co);
  lobby_.playGame();
  comic_.root.hide();
}

Routine IntroManager::intro_motion(int m_target) {
  for (intro_index = m_target; intro_index < kLastPart; ++intro_index) co_await play_part();
  comic_.turn_to(2);
  comic_.show({12});
  co_await seconds(1);
  // Reached only when the comic plays out, since a skip stops this routine first.
  lobby_.game.services.events.custom_event_tag("intro_end");
  start_battle();
}

Routine IntroManager::play_part() {
  switch (intro_index) {
    case 0:
      comic_.turn_to(0);
      co_await seconds(0.5f);
      comic_.show({0});
      co_await seconds(1.5f);
      co_await comic_.fade_in(1);
      comic_.show({2});
      co_await seconds(0.8f);
      break;
    case 1:
      co_await seconds(0.8f);
      co_await comic_.fade_in(3);
      comic_.show({4});
      co_await seconds(0.8f);
      break;
    case 2:
      co_await seconds(0.8f);
      co_await comic_.fade_in(5);
      comic_.show({6});
      comic_.skip_btn->show();
      co_await seconds(3);
      break;
    case 3:
      comic_.turn_to(1);
      co_await seconds(0.8f);
      co_await comic_.fade_in(7);
      comic_.show({8});
      co_await seconds(1.5f);
      break;
    case 4:
      co_await seconds(0.8f);
      co_await comic_.fade_in(9);
      comic_.show({10});
      co_await seconds(2.5f);
      comic_.show({11});
      page2_flag = true;
      co_await seconds(3);
      break;
    default:
      // Part 5, also the target of a tap on the second page: that page stays for one more second
      // before the last one replaces it.
      co_await seconds(1);
      comic_.turn_to(2);
      co_await seconds(1.2f);
      comic_.show({12});
      co_await seconds(1.5f);
  }
}

}  // namespace dz
