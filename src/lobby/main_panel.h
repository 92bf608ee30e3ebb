#pragma once

#include <array>

#include "lobby/talvorn_manager.h"
#include "lobby/top_bar.h"

namespace dz {

/// The lobby's frame: the backdrop, the two bars and the pages between them.
class MainPanel {
 public:
  explicit MainPanel(TalvornManager& lobby);

  Widget& root() const { return root_; }
  Widget& page(int tab) const { return *main_panel_trs_.at(tab); }
  TopBar& top_bar() { return top_bar_; }

  /// With its backdrop.
  void set_shown(bool shown);
  void bot_btn_event(int m_target);

 private:
  /// The tabs before the settings, which have their button in the top bar.
  static constexpr int kBottomButtons = Tab::kSettings;

  void build_bottom_bar();
  /// Says so when the page is still locked.
  bool pass_gate(int tab);

  TalvornManager& lobby_;
  Widget& ui_bg_effect_obj_;
  Widget& root_;
  std::array<Widget*, Tab::kCount> main_panel_trs_;
  TopBar top_bar_;
  std::array<Widget*, kBottomButtons> highlights_{};
};

}  // namespace dz
