#pragma once

#include "presentation/skin.h"

namespace dz {

class LabStats;
struct UiLayers;

struct LabStatsView {
  struct StatButton {
    Button* root;
    Image* icon;
    Label* name;
    Label* level;
    Box* lock;
    Box* highlight;
  };
  /// The note that opens beside a tapped stat.
  struct Banner {
    Box* root;
    Image* arrow;
    Label* text;
  };
  struct Result {
    Box* root;
    Image* rays;
    Box* plate;
    Image* icon;
    Label* level;
    Label* name;
    Label* levels;
    Label* values;
  };

  Box* root;
  std::vector<StatButton> stat_btn_trs;
  Banner stat_inform_banner;
  skin::Gauge progress;
  skin::PriceButton upgrade;
  skin::Lock gate;
  Label* finished;
  skin::PriceButton stat_hidden_open_btn;
  Result stat_up_result_panel;
  Box* blockPanel;
};

LabStatsView build_lab_stats(Widget& parent, const UiLayers& layers, LabStats& stats);

/// The rarer a stat is to be picked, the richer its plate.
Color stat_plate_color(int stat);

}  // namespace dz
