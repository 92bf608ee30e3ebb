/*
 * Builds the pause window with its tabs and the popups for artifacts and giving up, and ties their
 * buttons to the run. Opening it pauses the run and selects the first tab; hidePausePanel() closes
 * everything and resumes. The robot's page is refreshed in place, while the chipset and artifact
 * pages are emptied and rebuilt from the run record whenever their tab is selected. Taps on their
 * tiles lead to a detail view.
 */
#include "battle/flow/pause_panel.h"

#include "battle/flow/play_manager.h"
#include "texts/battle.h"
#include "texts/common.h"

namespace dz {
namespace {

/// Every tab is at least this high, so that the window keeps its size.
constexpr float kPageHeight = 670;
constexpr int kColumns = 4;
constexpr float kTileSize = 132;

}  // namespace

// The order of the members matters here: the pages need the body of pausePanel, and the robot
// sheet is built into the first page, so both must be ready before it.
PausePanel::PausePanel(Widget& parent, PlayManager& play)
    : play_(play),
      pausePanel(skin::popup(parent, "pausePanel", Text::paused, 680)),
      artifact_detail_panel(skin::popup(parent, "artifact_detail_panel", Text::artifact_title, 600)),
      quit_confirm_panel(skin::popup(parent, "quit_confirm_panel", Text::give_up_title, 600)),
      player_info_tab_imgs(skin::tabs(*pausePanel.body, "player_info_tab_event",
                                      {Text::pause_tab_robot, Text::pause_tab_chipsets, Text::pause_tab_artifacts},
                                      [this](int tab) { player_info_tab_event(tab); })),
      player_info_content_trs(build_pages()),
      sheet_(*player_info_content_trs[0], play),
      artifact_(*artifact_detail_panel.body) {
  pausePanel.close->on_tap = [this] { hidePausePanel(); };
  artifact_detail_panel.close->on_tap = [this] { hide_artifact_detail(); };
  give_up_ = skin::quiet_button(*pausePanel.footer, "show_quit_confirm_panel", Text::give_up,
                                [this] { show_quit_confirm_panel(); })
                 .grow(2)
                 .ptr();
  skin::primary(*pausePanel.footer, "hidePausePanel", Text::resume_battle, [this] { hidePausePanel(); }).grow(3);

  skin::image(*quit_confirm_panel.body, "icon_skull", 120);
  skin::body(*quit_confirm_panel.body, Text::give_up_warning);
  skin::danger(*quit_confirm_panel.footer, "quit_confirm_yes", Text::give_up, [&play] {
    play.quit_confirm_yes();
  }).grow();
  skin::secondary(*quit_confirm_panel.footer, "hide_quit_confirm_panel", Text::cancel, [this] {
    hide_quit_confirm_panel();
  }).grow();
}

std::array<Box*, PausePanel::kTabs> PausePanel::build_pages() {
  std::array<Box*, kTabs> pages{&skin::column(*pausePanel.body), &skin::inset(*pausePanel.body),
                                &skin::inset(*pausePanel.body)};
  // One height for the three pages; they share the body and just one is active at a time.
  for (Box* page : pages) page->min_size(0, kPageHeight).gravity(kTop);
  return pages;
}

void PausePanel::showPausePanel() {
  play_.set_pause(true);
  // Once the last boss is down the run is won, and there is nothing left to give up.
  give_up_->set_active(play_.phase == RunPhase::live);
  pausePanel.show();
  // Starts on the robot whichever tab was open last, which also brings its figures up to date.
  player_info_tab_event(0);
}

void PausePanel::hidePausePanel() {
  // hide() alone leaves the run paused; resuming is what this method adds to it.
  hide();
  play_.resume();
}

void PausePanel::player_info_tab_event(int m_target) {
  player_info_tab_imgs.select(m_target);
  for (int tab = 0; tab < kTabs; ++tab) player_info_content_trs[tab]->set_active(tab == m_target);
  // The first page belongs to sheet_ and must not reach the clear() below, which would remove what
  // the sheet was built with.
  if (m_target == 0) return sheet_.refresh();

  Box& page = *player_info_content_trs[m_target];
  page.clear();
  m_target == 1 ? refresh_chipsets(skin::grid(page, kColumns)) : refresh_artifacts(page);
}

void PausePanel::refresh_chipsets(Widget& grid) {
  int place = 0;
  for (int id = 0; id < count_of(play_.game.design().chipsets); ++id) {
    const int level = play_.run_record().chipset_level[id];
    if (level <= 0) continue;
    // The control is numbered by its place among the tiles shown, while the tap carries the
    // chipset id. If only ids 3 and 8 are in the run, their controls are numbered 0 and 1.
    Button& button = skin::hotspot(grid, skin::control("show_chipset_detail", place++),
                                   [this, id] { play_.lobby.show_run_chipset_detail(id); });
    const ItemTile tile = item_tile(button, kTileSize);
    tile.show_chipset(play_.game.data, id);
    // Levels 1 to 4 are shown as numbers; at kMaxRunLevel the note reads MAX.
    tile.note->set_text(level < kMaxRunLevel ? format("LV.{0:D2}", level) : "LV.<color=red>MAX</color>");
  }
}

void PausePanel::refresh_artifacts(Widget& page) {
  const std::vector<int>& artifacts = play_.run_record().artifact_list;
  // An empty list gets a picture and a line of text in place of the grid.
  if (artifacts.empty()) {
    Box& note = skin::column(page).grow();
    skin::image(note, "pickup_box", 180);
    skin::body(note, Text::no_artifacts_yet).tinted(skin::kQuiet);
    return;
  }
  Box& grid = skin::grid(page, kColumns);
  for (int i = 0; i < count_of(artifacts); ++i) {
    // The tap carries the position in the list, not the artifact id, and show_artifact_detail()
    // looks the id up again.
    Button& button =
        skin::hotspot(grid, skin::control("show_artifact_detail", i), [this, i] { show_artifact_detail(i); });
    item_tile(button, kTileSize).show_artifact(artifacts[i]);
  }
}

void PausePanel::show_artifact_detail(int m_index) {
  // An index outside the list makes at() throw before the popup opens.
  artifact_.show(play_.game, play_.run_record().artifact_list.at(m_index), play_.check_set_arti(0, kNone));
  artifact_detail_panel.show();
}

// Closes one popup per call, the question about giving up first. The pause window itself is left
// to the caller, who learns from false that nothing lay over it.
bool PausePanel::hide_popup() {
  if (quit_confirm_panel.active()) {
    hide_quit_confirm_panel();
  } else if (artifact_detail_panel.active()) {
    hide_artifact_detail();
  } else {
    return false;
  }
  return true;
}

void PausePanel::hide() {
  // Goes through all three whether they are open or not, so no popup is left behind without the
  // window.
  for (const skin::Popup* popup : {&quit_confirm_panel, &artifact_detail_panel, &pausePanel}) popup->hide();
}

}  // namespace dz
