#pragma once

#include "engine/scene/node.h"

namespace dz {

struct Context;
class TalvornManager;
class TitleScreen;
class Widget;

/// The launch: from the title screen to the intro or the lobby.
class StartUp : public Component {
 public:
  StartUp(Node& node, TalvornManager& lobby);

  /// The launch is complete.
  bool init_flag = false;

  Widget& black_panel() const { return black_panel_; }

  void start() override;

 private:
  Routine VESKInit(float m_delay);
  void ab_setting();
  void VESKInitIntro();
  void VESKInitLoad();

  TalvornManager& lobby_;
  Context& game_;
  Widget& dust_effect_obj_;
  Widget& black_panel_;
  TitleScreen& title_;
};

}  // namespace dz
