#pragma once

#include <array>

#include "battle/flow/artifact_offer.h"
#include "battle/flow/robot_sheet.h"

namespace dz {

/// The pause panel with its three tabs, and the two popups that open over it.
class PausePanel {
 public:
  PausePanel(Widget& parent, PlayManager& play);

  void showPausePanel();
  void hidePausePanel();
  /// 0 the robot, 1 its chipsets, 2 its artifacts.
  void player_info_tab_event(int m_target);
  void show_artifact_detail(int m_index);
  void hide_artifact_detail() { artifact_detail_panel.hide(); }
  void show_quit_confirm_panel() { quit_confirm_panel.show(); }
  void hide_quit_confirm_panel() { quit_confirm_panel.hide(); }

  bool shown() const { return pausePanel.active(); }
  /// Closes the question about giving up, or an artifact's detail; false when neither was open.
  bool hide_popup();
  /// Closes all of it, and leaves the pause as it is.
  void hide();

 private:
  static constexpr int kTabs = 3;

  std::array<Box*, kTabs> build_pages();
  void refresh_chipsets(Widget& grid);
  void refresh_artifacts(Widget& page);

  PlayManager& play_;
  skin::Popup pausePanel;
  skin::Popup artifact_detail_panel;
  skin::Popup quit_confirm_panel;
  Button* give_up_;
  skin::Tabs player_info_tab_imgs;
  std::array<Box*, kTabs> player_info_content_trs;
  RobotSheet sheet_;
  ArtifactCard artifact_;
};

}  // namespace dz
