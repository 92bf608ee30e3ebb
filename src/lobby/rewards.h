#pragma once

#include "engine/scene/node.h"

namespace dz {

class TalvornManager;

/// The daily rewards, the achievements and the turn of the day.
class Rewards : public Component {
 public:
  Rewards(Node& node, TalvornManager& lobby);

  void show_reward_panel();
  /// Starts a new day when one is due, and refreshes the dots that mark what can be claimed.
  void check_reward_getable_alert();
  /// The dot of the rewards button, which this keeps up to date.
  void bind_reward_dot(Node& reward_btn_alert_obj);
  void complete_daily_reward_ads();
  /// The half-second tick of the lobby.
  void tick();
  /// The Back key: closes the panel if it is open, and tells whether it was.
  bool close();
};

}  // namespace dz
