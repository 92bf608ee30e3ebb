#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "platform/date_time.h"

namespace dz {

struct Context;
struct MySeason;
struct SeasonData;
class TalvornManager;

/// The number of the weekly season that runs at that time.
int season_at(DateTime now);

/// The weekly seasons of the boss challenge.
class BossChallenge : public Component {
 public:
  BossChallenge(Node& node, TalvornManager& lobby);
  ~BossChallenge() override;

  /// Loads the current season, and then opens the popup or says why it cannot.
  void show_boss_chalenge();
  void hide_boss_chalenge();
  void current_bc();
  void prev_bc();
  void playBossChalenge(int m_target);
  /// Pays only for a target that has been cleared, and only once.
  void get_bc_reward(int m_target);
  /// Redraws the open popup once the clock has gained or lost its trust since it was drawn.
  void follow_clock();

 private:
  struct View;

  Routine load_season();
  /// Takes the cloud's seasons in place of none. False, changing nothing, when the read failed or gave no such record:
  /// a fresh season there would pay again for what was claimed on another device.
  bool restore_seasons(const std::optional<std::string>& stored);
  void open_season(int number, const SeasonData& published);
  /// Until the season ends, negative once it has; none while the clock is not trusted.
  std::optional<TimeSpan> time_left(const MySeason& season) const;
  void refresh_boss_popup();
  void save_season_data();
  MySeason& shown_season() const;

  TalvornManager& lobby_;
  Context& game_;
  std::unique_ptr<View> view_;
  TaskId loader_;
  bool drawn_trusted_ = false;
};

}  // namespace dz
