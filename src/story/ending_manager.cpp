/*
 * Plays the ending as one routine that walks through the panels, with ending_index as the shared
 * record of how far it has come. A tap on the first page's last panel restarts the routine one
 * part further on. Playing to the end and skipping both go through hide_ending, which brings back
 * the lobby and its music.
 */
#include "story/ending_manager.h"

#include "engine/core/log.h"
#include "lobby/talvorn_manager.h"
#include "presentation/sound_manager.h"
#include "texts/story.h"

namespace dz {
namespace {

constexpr PanelPlace kPanels[] = {{0, {0, 0}},   {0, {0, 376}},      {0, {0, 752}, -10},   {1, {0, 0}},
                                  {1, {342, 0}}, {1, {0, 564}, -70}, {1, {342, 564}, -10}, {2, {0, 0}}};

/// The seconds before and after a panel's fade, and the fade's step.
struct Pace {
  float before;
  float after;
  float step = 0.02f;
};
// Indexed like kPanels, so both need the same length.
constexpr Pace kPaces[] = {{0.6f, 0.6f}, {0, 0.6f},    {0, 3},    {0.8f, 0.6f},
                           {0.8f, 0.6f}, {0.8f, 0.6f}, {0.8f, 3}, {0, 2, 0.01f}};

}  // namespace

EndingManager::EndingManager(Node& node, TalvornManager& lobby)
    : Component(node),
      lobby_(lobby),
      comic_(
          lobby.game.layers.story, "ending_panel", "ending_", Text::ending_caption, kPanels, [this] { next_btn(); },
          [this] { skip_intro(); }) {}

void EndingManager::show() {
  lobby_.show_black_panel(false);
  comic_.open();
  lobby_.game.sound.PlayEndingBGM();
  stop(current_co);
  current_co = run(intro_motion(0));
}

void EndingManager::next_btn() {
  // Part 2 brings the last panel of page 0, so a tap leads to part 3, the first on page 1. Other
  // taps do nothing.
  if (ending_index == 2 && comic_.skip_btn->active()) next_intro();
}

void EndingManager::next_intro() {
  // Two routines at once would both advance ending_index, so the old one stops first.
  stop(current_co);
  current_co = run(intro_motion(ending_index + 1));
  log_info(format("{0}", ending_index));
}

void EndingManager::hide_ending() {
  stop(current_co);
  comic_.root.hide();
  lobby_.game.sound.PlayMainBGM();
  lobby_.show_main_panel(LobbyReturn::clear);
}

Routine EndingManager::intro_motion(int m_target) {
  for (ending_index = m_target; ending_index < count_of(kPanels); ++ending_index) {
    const Pace& pace = kPaces[ending_index];
    comic_.turn_to(kPanels[ending_index].page);
    if (pace.before > 0) co_await seconds(pace.before);
    co_await comic_.fade_in(ending_index, pace.step);
    co_await seconds(pace.after);
  }
  hide_ending();
}

}  // namespace dz
