#pragma once

#include "data/game_inform.h"
#include "presentation/skin.h"

namespace dz {

class PlayManager;
class Player1;
struct Player1Data;
class Random;

/// An event that the run can make use of.
int draw_event(const GameInform& rules, const Player1Data& run, Random& random);

/// The short stories that event objects tell: a question, one answer, and its outcomes.
class RandomEvents {
 public:
  RandomEvents(Widget& parent, PlayManager& play);

  void show_event_panel();
  void event_select_event(int m_target);
  void hide_event_panel();

  bool shown() const { return event_panel.active(); }
  void hide() { event_panel.hide(); }

 private:
  /// The question with its answers or, once one is chosen, what came of it.
  void refresh_event_panel();
  const std::vector<int>& answers() const;
  /// Returns the line that tells of it: empty when there was nothing for it to work on.
  std::string apply(IdAmount outcome, Player1& robot);
  std::string raise_random_chipset(int levels, Player1Data& run);
  std::string add_random_artifact(int outcome_id, std::vector<int> among, Player1Data& run);

  PlayManager& play_;
  skin::Popup event_panel;
  Image* picture_;
  Label* story_;
  Box* answer_list_;
  Box* result_;
  Label* outcomes_;
  int current_event_num = 0;
  /// -1 while the player chooses.
  int current_select_event_num = -1;
};

}  // namespace dz
