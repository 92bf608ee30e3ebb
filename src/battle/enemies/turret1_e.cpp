/*
 * Aims a monster's cannon at the robot each frame and triggers the monster's own `fireBullet` at
 * intervals. `turret_init` sets the interval and range and arms it after a warm-up; `turret_end`
 * disarms it and shrinks the cannon away.
 */
#include "battle/enemies/turret1_e.h"

#include "battle/actors/player1.h"
#include "battle/enemies/enemy_monster.h"
#include "battle/flow/play_manager.h"
#include "engine/motion/tweens.h"
#include "engine/render/sprites.h"

namespace dz {
namespace {

constexpr float kWarmUp = 0.97f;
constexpr float kFoldSeconds = 0.25f;

/// A small monster's cannon is its head. A boss is given one to carry.
Node& cannon_of(EnemyMonster& monster) {
  // A boss, or a monster without a head part, gets a new mount scaled to its radius.
  if (Node* head = monster.look.part("head"); head && !monster.is_boss()) return *head;
  Node& mount = monster.look.part("parts")->add_child("turret");
  mount.set_position(Vec2{-0.1f, 0.85f} * monster.traits.radius);
  mount.set_scale(monster.traits.radius);
  add_rig(mount, monster._pM.game.sprite("enemy_turret"));
  return *mount.find("weapon");
}

}  // namespace

Turret1_e::Turret1_e(Node& node, EnemyMonster& master)
    : Component(node), my_enemy_monster(master), weapon_tr(cannon_of(master)) {}

void Turret1_e::turret_init(float m_atk_timer, float m_atk_range) {
  atk_timer = m_atk_timer;
  atk_range = m_atk_range;
  operating_flag = false;
  invoke(kWarmUp, [this] { operationg_on(); });
}

void Turret1_e::turret_end() {
  // A warm-up still pending would otherwise switch the cannon back on while it folds.
  cancel_invokes();
  operating_flag = false;
  scene().tweens().scale_to(weapon_tr, {0, 0},
                            {.time = kFoldSeconds, .ease = Ease::in_cubic, .on_complete = [this] { DestroyMe(); }});
}

// Uses the direction from the last aiming `update`.
Vec2 Turret1_e::muzzle() const { return weapon_tr.world_position() + normalized(dir) * my_enemy_monster.traits.radius; }

void Turret1_e::update(float dt) {
  const PlayManager& play = my_enemy_monster._pM;
  if (!operating_flag || !play.running() || !play._player1) return;
  const Vec2 robot = play._player1->position();
  dir = robot - weapon_tr.world_position();
  // Facing left negates x, so a robot straight ahead on the left gives angle 0.
  weapon_tr.set_rotation(angle_of({my_enemy_monster.look.faces_left() ? -dir.x : dir.x, dir.y}));

  // Out of range the cannon still aims, but `chipset_timer` stands still and keeps what it has
  // gathered.
  if (atk_timer <= 0 || distance(my_enemy_monster.position(), robot) >= atk_range) return;
  chipset_timer += dt;
  if (chipset_timer < atk_timer) return;
  chipset_timer = 0;
  my_enemy_monster.attacks.fireBullet();
}

}  // namespace dz
