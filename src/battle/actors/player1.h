#pragma once

#include <array>
#include <memory>

#include "battle/actors/player1_movement.h"
#include "battle/actors/robot_stats.h"

namespace dz {

class EnemyMonster;
class PlayManager;
class RobotDamage;
class RobotHealth;
class RobotLooks;
class RobotWeapons;

/// The `m_bullet_type` of a hit on the robot; any other value is a plain hit.
namespace HitKind {
inline constexpr int kHeavy = 2;
inline constexpr int kBlinding = 3;
inline constexpr int kDefenceDown = 4;
}  // namespace HitKind

/// A hit of this damage cannot be dodged, passes through shield rings and breaks invincibility.
inline constexpr int kUnavoidableDamage = 9999;

/// The robot in battle: one for each run, and a new one after a revive.
class Player1 : public Component, public RobotStats {
 public:
  Player1(Node& node, PlayManager& play);
  ~Player1() override;

  PlayManager& _pM;
  Player1Movement& _pMove;
  /// The live run record.
  Player1Data p1_data;
  /// Seconds left.
  float invincible_time = 0;
  float overclock_time = 0;
  /// The share of its defence that the robot's current target loses.
  float target_def_reduce = 0;
  /// Seconds since each chipset last acted.
  std::array<float, kChipsetIds> chipset_timer{};
  /// What it aims at.
  Ref<EnemyMonster> m_nearestEnemy;

  void initPlayer1(const Player1Data& m_player1_data, bool revive_flag);
  /// Raises a run level by one, and recomputes nothing.
  void AddChipset(int id) { ++p1_data.chipset_level[id]; }
  /// Recomputes the stats and all that follows from them.
  void refreshBuff();
  void refreshChipsetLiveData();
  /// Shows the weapons that the run levels have earned.
  void refreshWeapon();
  void refreshHP();
  void show_hp_bar(bool shown);
  /// Starts the chapter's opening or closing lines in the speech bubble.
  void next_dialog_play(bool m_start_flag);

  /// The only way anything hurts it. True when the hit landed.
  bool dmg_event(int m_damage, float m_slow_amount, bool m_distance_flag, int m_bullet_type);
  void healing_event(float amount);
  void life_stolen_event(int damage, float share);
  /// A headshot has killed a monster.
  void head_shot();
  /// Hands its death over to the battle.
  void game_over_event();

  RobotBuild build() const;
  /// The move-speed bonus, as a fraction.
  float get_movespeed() const;
  int get_dazevez_first_level() const;

  Vec2 position() const { return node().world_position(); }
  bool faces_left() const;
  /// Where a teleporting monster arrives.
  Vec2 front_position() const;
  /// Where the medikits of a random event are laid.
  std::array<Vec2, 4> event_medi_points() const;
  Vec2 get_random_screen_pos();

  RobotLooks& looks() const { return *looks_; }
  RobotHealth& health() const { return *health_; }
  RobotDamage& damage() const { return *damage_; }
  RobotWeapons& weapons() const { return *weapons_; }

  void update(float dt) override;
  void on_trigger_enter(Body& other) override;
  void on_trigger_exit(Body& other) override;

 private:
  void run_down_boosts(float dt);
  Routine speak(bool opening);

  std::unique_ptr<RobotLooks> looks_;
  std::unique_ptr<RobotHealth> health_;
  std::unique_ptr<RobotDamage> damage_;
  std::unique_ptr<RobotWeapons> weapons_;
};

}  // namespace dz
