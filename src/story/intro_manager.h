#pragma once

#include "story/comic.h"

namespace dz {

class TalvornManager;

/// The comic of a first start. It ends, or is skipped, into the tutorial battle, and saves nothing.
class IntroManager : public Component {
 public:
  IntroManager(Node& node, TalvornManager& lobby);

  void show();
  /// Hurries on, at the two points where a page is complete.
  void next_btn();
  void skip_intro();
  /// For the rest of the launch.
  void forbid_skipping();

 private:
  void next_intro();
  /// Plays from that part to the end.
  Routine intro_motion(int m_target);
  Routine play_part();
  void start_battle();

  TalvornManager& lobby_;
  Comic comic_;
  int intro_index = 0;
  TaskId current_co;
  bool page2_flag = false;
};

}  // namespace dz
