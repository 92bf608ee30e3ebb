/*
 * Supplies the battle's shots, flashes, strikes and effects from pools, one pool for each kind
 * that has a template. A launch takes a node already placed and turned, gives it its speed and
 * arms it with a chipset record. Turrets are the exception: they are made for each use and
 * destroyed by clear(). The records live here too, and are reset whenever a new robot is made.
 */
#include "battle/actors/arsenal.h"

#include "battle/actors/areas.h"
#include "battle/actors/beam.h"
#include "battle/actors/bullet.h"
#include "battle/actors/companions.h"
#include "battle/actors/effect_templates.h"
#include "battle/actors/player1.h"
#include "battle/actors/turret1.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "presentation/sound_manager.h"

namespace dz {
namespace {

constexpr float kStepSeconds = 0.197f;
constexpr Vec2 kFoot{0, -0.72f};
constexpr int kMostDrills = 198;
constexpr int kMostPlasmaHits = 50;
constexpr float kLightningScale = 1.63f;

// An empty slot stands for a kind that has no such effect, and callers get null for it.
Node* take(std::optional<Pool>& pool, Vec2 position, float rotation) {
  return pool ? &pool->take(position, rotation) : nullptr;
}

void build_tracer(Node& node) {
  node.sorting = Depth::kShots;
  node.add<Tracer>();
}

}  // namespace

Arsenal::Arsenal(Node& node, PlayManager& play)
    : Component(node),
      _pM(play),
      bombarding_group_tr(node, "air strikes", air_strike_template(play), 8),
      call_lightning_group_tr(node, "lightning", lightning_template(play), 4),
      healing_effect_group_tr(node, "heal effects", heal_effect_template(play), 4),
      step_effect_ptr(node, "step dust", build_step_dust, 4),
      tracers_(node, "tracers", build_tracer),
      turret_ptr(node.add_child("turrets")),
      companions_(std::make_unique<Companions>(node.add_child("companions"), play)) {
  for (int kind = 0; kind < ShotKind::kCount; ++kind) {
    const auto open = [&](Pools& pools, const char* name, Template from) {
      // A kind without a template leaves its slot empty. Every lookup must allow for that, or be
      // for a kind known to have one.
      if (from) pools[kind].emplace(node, name + std::to_string(kind), std::move(from));
    };
    open(p_bullet_group_tr, "shots ", shot_template(kind, play));
    open(p_bullet_m_group_tr, "muzzles ", muzzle_template(kind));
    open(p_bullet_i_group_tr, "impacts ", impact_template(kind, play));
  }
  // The timer belongs to the arsenal and not to a robot, so each call has to check whether there
  // is one and whether it is moving.
  invoke_repeating(kStepSeconds, kStepSeconds, [this] { StepEffectLoop(); });
}

// Defined here because the header only declares Companions, and the unique_ptr needs the full type
// to delete it.
Arsenal::~Arsenal() = default;

Player1& Arsenal::make_robot() {
  // The records are reset before the robot is built, so it starts without the upgrades of the one
  // before.
  chipset_live_data = starting_records(_pM.game.design());
  return _pM.playWorldObj().add_child("robot").add<Player1>(_pM);
}

void Arsenal::clear() {
  for (Node& turret : turret_ptr.children()) turret.destroy();
  for (Pool* pool :
       {&bombarding_group_tr, &call_lightning_group_tr, &healing_effect_group_tr, &step_effect_ptr, &tracers_}) {
    pool->release_all();
  }
  for (Pools* pools : {&p_bullet_group_tr, &p_bullet_m_group_tr, &p_bullet_i_group_tr}) {
    for (std::optional<Pool>& pool : *pools) {
      if (pool) pool->release_all();
    }
  }
}

void Arsenal::set_pause(bool paused) {
  if (paused) _pM.game.sound.au_laser.stop();
}

void Arsenal::drone_hide() { companions_->drone_hide(); }
void Arsenal::pet_hide() { companions_->pet_hide(); }
void Arsenal::interceptor_hide() { companions_->interceptor_hide(); }

Node* Arsenal::get_pbullet(int m_target, Vec2 m_pos, float m_eular) {
  // Room is made before the take: with 198 drills out, the weakest is hidden and the new one
  // brings the count back to 198.
  if (m_target == CHIPSET_ID::DRILL_PUNCH) make_room_for_drill();
  return take(p_bullet_group_tr[m_target], m_pos, m_eular);
}

Node* Arsenal::get_pbullet_m(int m_target, Vec2 m_pos, float m_eular) {
  return take(p_bullet_m_group_tr[m_target], m_pos, m_eular);
}

Node* Arsenal::get_pbullet_i(int m_target, Vec2 m_pos) {
  std::optional<Pool>& pool = p_bullet_i_group_tr[m_target];
  // Only a count above 50 refuses, so a 51st effect is still shown and a 52nd is not.
  if (m_target == CHIPSET_ID::PLASMA_FIELD && pool->active_count() > kMostPlasmaHits) return nullptr;
  // The angle is only for show and comes from looks(), while hits and slows are rolled with
  // random().
  Node* effect = take(pool, m_pos, scene().looks().real(0, 360));
  if (m_target == CHIPSET_ID::BOMBARD_MINE) {
    // The node carries both looks as children. Both are set on every take, because a reused node
    // still has the choice of its last use.
    const bool icy = has_icy_mega_mine(_pM.game.save());
    effect->child(0)->set_active(!icy);
    effect->child(1)->set_active(icy);
  }
  return effect;
}

// Hides the active drill with the fewest hit points, and on a tie the first one found. Past the
// count check at least one drill is active, so `weakest` cannot be null at the end.
void Arsenal::make_room_for_drill() {
  const Pool& drills = *p_bullet_group_tr[CHIPSET_ID::DRILL_PUNCH];
  if (drills.active_count() < kMostDrills) return;
  Bullet* weakest = nullptr;
  for (const Node& member : drills.members()) {
    Bullet* drill = member.get<Bullet>();
    if (member.active() && (!weakest || drill->hit_points < weakest->hit_points)) weakest = drill;
  }
  weakest->node().hide();
}

void Arsenal::shoot(const Shot& shot, ChipsetLiveData& live, Player1* robot) {
  Node* bullet = get_pbullet(shot.kind, shot.from, shot.angle);
  if (!bullet) return;
  // A straight shot gets its speed once, as an impulse along its angle. A guided one is handed the
  // speed through init_guided() instead.
  bullet->get<Body>()->add_impulse(direction(shot.angle) * shot.speed);
  bullet->get<Bullet>()->init_bullet(shot.impact, shot.period, live, robot);
}

void Arsenal::shoot_guided(const Shot& shot, ChipsetLiveData& live, Player1* robot) {
  Node* node = get_pbullet(shot.kind, shot.from, shot.angle);
  if (!node) return;
  GuidedBullet& bullet = *node->get<GuidedBullet>();
  bullet.init_guided(shot.speed);
  bullet.init_bullet(shot.impact, shot.period, live, robot);
}

void Arsenal::drop_bomb(Vec2 position, ChipsetLiveData& live, Player1& robot) {
  // With all the strikes in use this gives null and the new one is dropped, so none that is still
  // falling is cut short.
  Node* strike = bombarding_group_tr.take_if_free(position);
  if (!strike) return;
  Node& blast = *strike->child(0);
  // Only the blast, the first child, grows with the splash range; the strike around it keeps its
  // size. Lightning is scaled as a whole, so there a range of 2 gives 3.26.
  blast.set_scale(live.splash_range);
  // A period of 0 means the circle does not end itself by time.
  blast.get<BulletCircle>()->init_bullet(0, live, &robot);
}

void Arsenal::call_lightning(Vec2 position, ChipsetLiveData& live, Player1& robot) {
  Node* strike = call_lightning_group_tr.take_if_free(position);
  if (!strike) return;
  strike->set_scale(kLightningScale * live.splash_range);
  strike->get<BulletCircle>()->init_bullet(0, live, &robot);
}

void Arsenal::place_turret(Vec2 position, ChipsetLiveData& live, Player1& robot) {
  // Added hidden and shown last, so that the turret is in place and has its component before it is
  // enabled.
  Node& turret = turret_ptr.add_child("turret", false);
  turret.set_world_position(position);
  turret.add<Turret1>(live, robot);
  turret.show();
}

// The position given to the pool does not matter, since follow() sets both ends from the shot.
void Arsenal::trace(Node& shot) { tracers_.take({0, 0}).get<Tracer>()->follow(shot); }

void Arsenal::StepEffectLoop() {
  const Player1* robot = _pM._player1.get();
  if (robot && robot->_pMove.move_flag) step_effect_ptr.take_if_free(robot->position() + kFoot);
}

}  // namespace dz
