#pragma once

#include "story/comic.h"

namespace dz {

class TalvornManager;

/// The comic after the fiftieth chapter. However it ends, it returns to the lobby.
class EndingManager : public Component {
 public:
  EndingManager(Node& node, TalvornManager& lobby);

  void show();
  /// Turns the first page early.
  void next_btn();
  void skip_intro() { hide_ending(); }
  void hide_ending();

 private:
  void next_intro();
  /// Plays from that part to the end; part `i` brings panel `i`.
  Routine intro_motion(int m_target);

  TalvornManager& lobby_;
  Comic comic_;
  int ending_index = 0;
  TaskId current_co;
};

}  // namespace dz
