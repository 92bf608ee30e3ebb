/*
 * Switches the lab page between its two tabs and leaves the drawing to LabStats and LabBodies. A
 * tap settles `current_lab_tab`, then a refresh shows that tab's page and redraws it. LabBodies
 * comes back through `refresh_hardware` after building a body or changing the look, which keeps
 * `available_next_dazevez` in step with the save.
 */
#include "lobby/equipment/lab.h"

#include "lobby/equipment/lab_bodies.h"
#include "lobby/equipment/lab_stats.h"
#include "lobby/talvorn_manager.h"
#include "texts/lab.h"

namespace dz {
namespace {

constexpr int kStatsTab = 0;
constexpr int kBodiesTab = 1;
constexpr int kBodiesChapter = 6;
/// A player with no body yet and this many rubies is pointed to the bodies.
constexpr int kBodyHintRubies = 2000;

}  // namespace

Lab::Lab(Node& node, TalvornManager& lobby)
    : Component(node),
      lobby_(lobby),
      page_(skin::column(lobby.main_panel_trs(Tab::kLab), 10).at(kCentre).fill().pad(12, 10)),
      lab_tab_trs(skin::tabs(page_, "lab_tab_event", {Text::lab_stats_tab, Text::lab_bodies_tab},
                             [this](int tab) { lab_tab_event(tab); })),
      bodies_lock_(skin::image(*lab_tab_trs.buttons[kBodiesTab], "ui_lock", 36)),
      bodies_dot_(skin::dot(*lab_tab_trs.buttons[kBodiesTab])),
      stats_(node.add<LabStats>(lobby, page_)),
      bodies_(node.add<LabBodies>(lobby, page_)) {}

void Lab::lab_tab_event(int m_target) {
  const Context& game = lobby_.game;
  game.play(Clip::ui_click);
  if (m_target == kBodiesTab && game.data.get_latest_opened_chapter() < kBodiesChapter) {
    lobby_.show_alert(game.text(Text::lab_bodies_locked));
    m_target = kStatsTab;
  }
  current_lab_tab = m_target;
  refresh_lab_panel();
}

void Lab::hide_stat_inform() { stats_.hide_stat_inform(); }

void Lab::refresh_hardware() { available_next_dazevez = bodies_.refresh(); }

void Lab::refresh_lab_panel() {
  const PlayerData& save = lobby_.game.save();
  const bool bodies_open = lobby_.game.data.get_latest_opened_chapter() >= kBodiesChapter;
  bodies_lock_.set_active(!bodies_open);
  bodies_dot_.set_active(bodies_open && save.dazevez_version == 0 && save.ruby >= kBodyHintRubies);
  // Selected again here because a refused tap on the bodies falls back to the stats.
  lab_tab_trs.select(current_lab_tab);
  // The pages are switched before the redraw, since LabBodies scrolls its list only while that
  // list is active.
  stats_.page().set_active(current_lab_tab == kStatsTab);
  bodies_.page().set_active(current_lab_tab == kBodiesTab);

  if (current_lab_tab == kStatsTab) return stats_.refresh_stat_panel();
  // Clears the glow of an earlier build. Building calls `refresh_hardware` directly, so a new glow
  // survives that redraw.
  bodies_.hide_highlights();
  refresh_hardware();
}

}  // namespace dz
