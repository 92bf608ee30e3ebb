#pragma once

#include "battle/actors/chipset_live_data.h"
#include "engine/render/lines.h"

namespace dz {

class EnemyMonster;

/// A laser from its node to a monster. It widens and hurts more the longer it stays on one target.
class Beam : public Component {
 public:
  /// `tile` repeats along it, and its ends glow in `color`.
  Beam(Node& node, std::string_view tile, Color color);

  /// Call it in every frame in which the beam is on a target.
  void ShootBeamInDir(EnemyMonster& target, const ChipsetLiveData& chipset_live_data, float dt);
  void late_update(float dt) override;

 private:
  /// Stretches the line between its two ends.
  void ShootBeamTurret();
  void tick(EnemyMonster& target, const ChipsetLiveData& live);

  LineRenderer& line;
  Node& beamEnd;
  Ref<EnemyMonster> target_;
  Ref<EnemyMonster> before_monster_tr;
  float c_time = 0;
  /// Ticks in a row on one target.
  int atk_focus_cnt = 0;
};

/// The streak that a sniper's shot leaves hanging in the air.
class Tracer : public Drawable {
 public:
  using Drawable::Drawable;

  /// From where the shot is now to wherever it ends.
  void follow(Node& shot);
  void late_update(float dt) override;
  void draw(Canvas& canvas, const DrawState& state) override;

 private:
  Ref<Node> shot_;
  uint32_t flight_ = 0;
  Vec2 from_{0, 0};
  Vec2 to_{0, 0};
  float strength_ = 0;
};

}  // namespace dz
