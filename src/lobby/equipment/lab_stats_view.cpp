/*
 * Builds the widgets of the stat page and hands them back as a struct of plain pointers, which
 * `LabStats` keeps in `view_` to fill in later. Taps go the other way: the buttons hold a
 * reference to the `LabStats` passed in, so that object must live as long as they do. The save is
 * not read here, so locks, levels and prices wait for a refresh. The page hangs under `parent`,
 * while the result panel and the input blocker go on layers of their own.
 */
#include "lobby/equipment/lab_stats_view.h"

#include "lobby/equipment/lab_rules.h"
#include "lobby/equipment/lab_stats.h"
#include "services/context.h"
#include "texts/common.h"
#include "texts/lab.h"

namespace dz {
namespace {

constexpr Color kBannerColor = Color::rgb(0x0a0c1c);

LabStatsView::StatButton build_stat_button(Widget& grid, int stat, LabStats& stats) {
  Button& root =
      skin::hotspot(grid, skin::control("show_stat_inform", stat), [&stats, stat] { stats.show_stat_inform(stat); });
  // The longest names take all the width there is, at the smallest legible size.
  root.as_column(-2).pad(4, 6, 4, 14).background("ui_plate", stat_plate_color(stat));

  // The other pointers stay null until they are set below. Creation order is also drawing order
  // here, so moving a line changes what covers what.
  LabStatsView::StatButton made{&root};
  made.icon = skin::image(root, format("stat_{0}", stat)).ptr();
  // The shade of a locked stat and the light of a chosen one lie over its picture but under its words.
  made.lock = skin::stack(root).at(kCentre).fill().background("ui_round", skin::kInk.with_alpha(0.5f)).ptr();
  skin::image(*made.lock, "ui_lock", 38).at(kTopRight, {-8, -8});
  made.highlight =
      skin::stack(root).at(kCentre).fill().background("ui_round", skin::kAccent.with_alpha(0.3f)).hidden().ptr();
  skin::glow(*made.highlight, 280, skin::kAccent.with_alpha(0.5f));
  // Shown for good, because it is a child of the highlight and so appears and vanishes with it.
  skin::selection(*made.highlight).show();
  made.name = skin::number(root, TextId{TextList::stat_name, stat}).font_size(22).ptr();
  made.level = skin::number(root).font_size(21).tinted(skin::kGold).ptr();
  return made;
}

LabStatsView::Banner build_banner(Widget& grid) {
  Box& root = skin::stack(grid).size(660, 170).pad(24, 12).background("ui_round", kBannerColor).hidden();
  skin::selection(root, skin::kGold).show();
  // Braced values are evaluated from left to right, so the arrow is created before the text and
  // comes first.
  return {&root, skin::image(root, "ui_arrow_up", 44).tinted(skin::kGold).ptr(), skin::body(root).fill().ptr()};
}

LabStatsView::Result build_result(Widget& layer, LabStats& stats) {
  Box& root = skin::overlay(layer, "stat_up_result_panel", 0.92f);
  LabStatsView::Result made{&root};
  skin::ribbon(root, Text::lab_upgraded).parent()->edit_layout().snug = true;

  Box& stand = skin::stack(root).height(380);
  made.rays = &skin::rays(stand, 620);
  made.plate = skin::column(stand, 0).size(240, 260).enters(Entrance::stamp).ptr();
  made.icon = skin::image(*made.plate, "", 160).ptr();
  made.level = skin::number(*made.plate).font_size(34).tinted(skin::kGold).ptr();
  skin::sparkles(stand, {460, 340});

  made.name = skin::title(root).enters(Entrance::rise, 0.1f).ptr();
  Box& change = skin::card(root).enters(Entrance::rise, 0.2f);
  made.levels = skin::heading(change).tinted(skin::kGold).ptr();
  made.values = skin::body(change).ptr();
  skin::spacer(root, 12);
  skin::primary(root, "hide_spec_up_result_panel", Text::ok, [&stats] {
    stats.hide_spec_up_result_panel();
  }).width(320);
  return made;
}

}  // namespace

// Stats 0 to 7 share one colour, 8 to 11 the next, and 12 upwards the last.
Color stat_plate_color(int stat) { return Color::rgb(stat < 8 ? 0x3a5cb0 : stat < 12 ? 0x7048b8 : 0xa8702c); }

LabStatsView build_lab_stats(Widget& parent, const UiLayers& layers, LabStats& stats) {
  LabStatsView view{&skin::column(parent, 8).grow()};
  skin::spacer(*view.root);
  Box& grid = skin::grid(*view.root, kStatsInGroup, 6);
  // Stats are pushed in order, so an index into `stat_btn_trs` is the stat's own number.
  for (int stat = 0; stat < kAllStats; ++stat) view.stat_btn_trs.push_back(build_stat_button(grid, stat, stats));
  skin::spacer(*view.root);

  view.progress = skin::gauge(*view.root, skin::kBlue);
  // The upgrade button, the waiting text and the button for hidden stats share one stack of fixed
  // height, so that swapping them does not shift the page.
  Box& action = skin::stack(*view.root).height(120);
  view.upgrade = skin::price_button(action, "stat_upgrade_event", Text::lab_upgrade, "icon_datachip",
                                    [&stats] { stats.stat_upgrade_event(); });
  view.upgrade.button->size(480, 112);
  // As a child of the upgrade button, the lock disappears whenever that button is hidden.
  view.gate = skin::lock(*view.upgrade.button);
  view.gate.root->as_row(12).pad(20, 6).background("ui_round", skin::kPanel);
  view.gate.label->font_size(26).edit_layout().anchor.reset();
  view.finished = skin::body(action, Text::lab_waiting).ptr();
  view.stat_hidden_open_btn = skin::price_button(action, "stat_hidden_open", Text::lab_open_hidden, "icon_onyx",
                                                 [&stats] { stats.stat_hidden_open(); });
  view.stat_hidden_open_btn.button->size(480, 112);

  view.stat_inform_banner = build_banner(grid);
  view.stat_up_result_panel = build_result(layers.lobby, stats);
  view.blockPanel = skin::layer(layers.alerts, "blockPanel").blocks().bleed().ptr();
  return view;
}

}  // namespace dz
