#pragma once

#include "presentation/skin.h"

namespace dz {

struct Context;
class TalvornManager;

/// What any part of the game may tell the player: two popups, and two passing texts over the battle.
class Messages {
 public:
  explicit Messages(TalvornManager& lobby);

  void show_alert(const std::string& m_msg);
  std::optional<std::string> shown_alert() const;
  void show_info(const std::string& m_title, const std::string& m_content);

  void show_alert_play(const std::string& m_msg);
  void show_title_play();
  void hide_battle_texts();

 private:
  TalvornManager& lobby_;
  Context& game_;
  skin::Popup infoPanel_;
  Label* info_text_;
  skin::Popup alertPanel_;
  Label* alert_text_;
  Box* alert_inplay_Panel_;
  Label* toast_text_;
  Box* title_inplay_Panel_;
  Label* first_line_;
  Label* second_line_;
};

}  // namespace dz
