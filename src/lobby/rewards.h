#pragma once

#include "engine/scene/node.h"

namespace dz {

struct Context;
class TalvornManager;

/// The daily rewards, the achievements and the turn of the day.
class Rewards : public Component {
 public:
  Rewards(Node& node, TalvornManager& lobby);
  ~Rewards() override;

  void show_reward_panel();
  void select_reward_tab(int m_target);
  /// Starts a new day when one is due, and refreshes the dots that mark what can be claimed.
  void check_reward_getable_alert();
  /// Brings the day's counts to the network clock's today, for an action that reads or counts one of them, and tells
  /// whether it could. While that clock is untrusted there is no today to count against: it asks for the network
  /// instead and returns false.
  bool check_today();
  /// The dot of the rewards button, which this keeps up to date.
  void bind_reward_dot(Node& dot) { reward_btn_alert_obj = dot; }

  // Each claim pays only when it is due.
  void get_daily_reward(int m_target);
  void get_daily_reward_ads(int m_target);
  void complete_daily_reward_ads();
  void get_achieve_reward(int m_target);

  /// The counter of an achievement; 0 for a negative index.
  int get_achieve_reward_current_value(int m_target) const;

  /// The half-second tick of the lobby.
  void tick();
  /// Tells whether the panel was open.
  bool hide_reward_panel();

 private:
  struct View;

  void build_days();
  void build_achievements();
  void refresh_days();
  void refresh_countdown();
  void refresh_achievements();
  void grant_day(int day);

  TalvornManager& lobby_;
  Context& game_;
  std::unique_ptr<View> view_;
  Ref<Node> reward_btn_alert_obj;
  int current_daily_reward_ads_target = 0;
};

}  // namespace dz
