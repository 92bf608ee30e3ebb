#pragma once

#include "engine/core/math.h"

namespace dz {

class EnemyMonster;

/// Harm that comes once a second for a while.
struct DamageOverTime {
  int dmg = 0;
  /// Seconds left, and seconds since the last tick.
  float timer = 0;
  float c_timer = 0;
  /// Who is credited.
  int chipset_id = -1;

  /// Starts or renews it. The first tick of a new one comes on the next frame.
  void set(int m_dmg, float m_time, int m_chipset_id);
  /// True when a tick is due.
  bool advance(float dt);
};

/// What holds a monster up, hurts it or shields it for a time. The timers are seconds left.
class MonsterStatus {
 public:
  explicit MonsterStatus(EnemyMonster& monster) : monster_(monster) {}

  /// Shaken in place.
  float stun_timer = 0;
  /// Busy: it neither moves nor acts.
  float stop_timer = 0;
  /// At half speed.
  float slow_timer = 0;
  float invincible_time = 0;
  DamageOverTime fire;
  DamageOverTime poison;
  Vec2 stun_start_pos{0, 0};

  /// Each raises its timer to the amount, if that is longer.
  void add_stun_time(float add_amount);
  void add_stop_time(float add_amount) { stop_timer = std::max(stop_timer, add_amount); }
  void add_slow_time(float add_amount) { slow_timer = std::max(slow_timer, add_amount); }

  /// Runs down the slow, the burn, the poison and the shield.
  void tick(float dt);
  /// Runs down a stun or else the busy time. False when there is neither.
  bool hold(float dt);

 private:
  void suffer(const DamageOverTime& harm, int dot_flag);

  EnemyMonster& monster_;
};

}  // namespace dz
