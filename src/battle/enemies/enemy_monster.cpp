/*
 * Carries one monster from set-up through its frames to its death. In a frame, tick ages it, runs
 * its status effects, and then steers it and lets it attack unless something holds it. Blows pass
 * through dmg_event, which lowers current_hp, credits the damage meter and calls die at zero; a
 * bomber's contact goes to die directly. From then on die_flag shuts off the frame logic, the
 * spawner's list no longer holds the monster, and a routine plays the burst on the node left
 * behind. InitMonster must run before the first tick, as it sets hit points and speed.
 */
#include "battle/enemies/enemy_monster.h"

#include "battle/actors/player1.h"
#include "battle/actors/turret1.h"
#include "battle/enemies/enemy_shots.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/enemies/hazards.h"
#include "battle/enemies/monster_ids.h"
#include "battle/enemies/monster_rules.h"
#include "battle/enemies/turret1_e.h"
#include "battle/flow/pickups.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "engine/motion/animator.h"
#include "engine/physics/body.h"
#include "engine/text/world_text.h"
#include "presentation/sound_manager.h"
#include "services/ab_values.h"

namespace dz {
namespace {

constexpr int kWavesPerSurvivalStep = 10;
constexpr float kAimScatter = 1.5f;
constexpr float kTopSpeed = 15;
constexpr float kWidestAura = 7;
constexpr float kHealEffectRange = 10;
constexpr float kCorpseSeconds = 2;

Body& build_body(Node& node, const MonsterInform& inform, const MonsterTemplate& body) {
  node.tag = Tag::kEnemy;
  node.sorting = Depth::kActors;
  // The heavy shoulder their way through a crowd.
  const float mass = inform.id >= kFirstBossId ? 60 : body.elite_flag ? 8 : 1;
  return node.add<Body>(BodyDef{.layer = Layer::kMonster,
                                .motion = body.rooted ? Motion::fixed : Motion::dynamic,
                                .radius = body.radius,
                                .solid = true,
                                .mass = mass});
}

}  // namespace

// Members are built in the order the header declares them. The references and data copies come
// first there, because the parts after them are handed *this while the monster is still under
// construction.
EnemyMonster::EnemyMonster(Node& node, PlayManager& play, const MonsterInform& m_target, const MonsterTemplate& body)
    : Component(node),
      _pM(play),
      _es(play.spawner()),
      my_monster_inform(m_target),
      traits(body),
      illusion_flag(body.illusion_flag),
      rb(build_body(node, m_target, body)),
      look(node.add<MonsterLook>(*this)),
      status(*this),
      movement(*this),
      attacks(*this),
      dash(*this),
      skills(*this),
      gear(build_gear(*this)) {}

void EnemyMonster::InitMonster(bool m_boss_flag, bool m_spawn_flag) {
  const MonsterInform& inform = my_monster_inform;
  const PlayerData& save = _pM.game.save();
  Random& random = _pM.game.random();
  boss_flag = m_boss_flag;
  spawned_flag = m_spawn_flag;
  // Wakes the monsters already in the spawner's list. This one is not among them, because the
  // spawner adds a monster only after InitMonster returns.
  if (inform.id == MonsterId::kWakingBell) _es.AllFlowerOn();

  // Integer division: in survival, waves below 10 give 0 and wave 25 gives 2.
  sur_add_per = _pM.play_type == PLAY_TYPE::SURVIVAL ? _es.current_wave / kWavesPerSurvivalStep : 0;
  const Vitals vitals =
      starting_vitals(inform, random.real(-0.5f, 0.5f),
                      {sur_add_per, _es.enemy_all_hp_per, _pM.game.ab.ab_starting_hard, save.current_chapter});
  movement.move_speed = vitals.move_speed;
  max_hp = vitals.max_hp;
  current_hp = save.play_type == PLAY_TYPE::SURVIVAL && inform.id > kFirstBossId ? to_int(max_hp * 0.8f) : max_hp;
  dmg_stun_amount = hit_stun(inform, traits.fast_recovery);
  if (inform.id <= kFirstBossId) {
    movement.zero_point = {random.real(-kAimScatter, kAimScatter), random.real(-kAimScatter, kAimScatter)};
  }

  flower_state = starts_dormant(inform.type);
  look.my_anim.set_bool("move", !flower_state);
  look.set_hp_fill(static_cast<float>(current_hp) / max_hp);
  if (gear.aura) gear.aura->atk_dmg = inform.bullet_dmg;
  if (gear.turret) gear.turret->turret_init(inform.bullet_interval, inform.bullet_range);
}

void EnemyMonster::tick(float dt) {
  grow_older(dt);
  if (die_flag) return;
  status.tick(dt);
  // hold stands first so that it also runs for a dormant monster; the other way round, the short
  // circuit would skip it.
  if (status.hold(dt) || flower_state) return;
  if (!_pM._player1) {
    atk_flag = false;
  } else if (movement.steer()) {
    attacks.tick(dt);
    skills.skill_loop(dt);
  }
}

void EnemyMonster::grow_older(float dt) {
  // Advances the clock as well as testing it, so callers put it behind the check for their own
  // behaviour. Past the period it restarts from zero, dropping the remainder.
  const auto every = [&](float period) {
    life_time += dt;
    if (life_time <= period) return false;
    life_time = 0;
    return true;
  };
  if (traits.time_move_up_amount > 0 && every(5)) {
    // The limit is tested before the step, so the last step may pass it: 14.5 plus 1 gives 15.5,
    // and then it stops growing.
    if (movement.move_speed < kTopSpeed) movement.move_speed += traits.time_move_up_amount;
    look.my_anim.speed = (movement.move_speed - my_monster_inform.move_speed) * 0.2f + 1;
  }
  if (my_monster_inform.type == MONSTER_TYPE::OBELISK && every(7) && gear.aura) {
    Node& aura = gear.aura->node();
    if (aura.scale().x < kWidestAura) aura.set_scale(aura.scale() * 1.1f);
  }
  if (illusion_flag && every(30)) {
    // It may carry all its summoner's hit points, and must end nonetheless.
    current_hp = std::min(current_hp, 1);
    // kDispel gets past the illusion test in refuses, and going through dmg_event gives the usual
    // death. If the blow is refused for another reason, the next try comes 30 seconds later.
    dmg_event({.m_damage = 1, .m_critical_flag = true, .dot_flag = Hit::kDispel});
  }
}

void EnemyMonster::wake() {
  flower_state = false;
  look.my_anim.set_bool("move", true);
}

bool EnemyMonster::collider_enabled() const { return rb.colliding(); }

Node* EnemyMonster::target() const {
  if (aggro_target_tr) return &aggro_target_tr->node();
  return _pM._player1 ? &_pM._player1->node() : nullptr;
}

int EnemyMonster::dmg_event(const Hit& hit) {
  Player1* robot = _pM._player1.get();
  if (_pM.pause_flag || !robot || robot->p1_data.current_hp <= 0) return 0;
  if (!dash.charge_flag) {
    if (hit.m_stun_time > 0) {
      status.add_stun_time(dmg_stun_amount + hit.m_stun_time * (boss_flag ? 1 : 0.3f));
    } else {
      status.add_stop_time(dmg_stun_amount);
    }
  }
  if (refuses(hit)) return 0;

  const int damage = damage_after_defence(stone_flag ? 1 : hit.m_damage, my_monster_inform.def, nearest_flag,
                                          robot->target_def_reduce);
  // Needs the hit points from before the blow, so it must stay ahead of the subtraction.
  const int credited = meter_credit(damage, current_hp);
  current_hp = saturating_add(current_hp, -damage);
  credit(hit, credited);
  flinch(hit);

  if (falls_to_headshot(hit)) {
    // The blow itself is credited above; this adds what it left. A monster of 500 that loses 120
    // yields another 380, and the max keeps a blow that had already killed from crediting a
    // negative amount.
    credit(hit, std::max(current_hp, 0));
    current_hp = 0;
    if (_pM.game.save().statusOn) _pM.floating_text().show(FloatingStyle::critical, position(), "HEADSHOT!");
    robot->head_shot();
  } else {
    _pM.spawnFieldText(hit.dot_flag, damage, hit.m_critical_flag, position());
    if (near_robot(_pM, position())) _pM.game.sound.PlayDmgFx();
  }
  refreshHP();
  look.SwitchColor();
  // A corpse can still be hit, so the die_flag test keeps one death from being reported twice.
  if (current_hp <= 0 && !die_flag) die();
  return credited;
}

Routine EnemyMonster::dmg_event_co(Hit hit) {
  co_await end_of_frame();
  dmg_event(hit);
}

bool EnemyMonster::refuses(const Hit& hit) {
  if (status.invincible_time > 0) {
    _pM.spawnFieldText(FieldText::kMiss, 0, false, position());
    return true;
  }
  return (hide_flag && hide_timer > 1) || (illusion_flag && hit.dot_flag < Hit::kDispel);
}

// A registered boss shows its health on the boss bar and gets no bar of its own here. An
// unregistered one gets the bar, but is neither slowed nor made to play the hurt animation.
void EnemyMonster::flinch(const Hit& hit) {
  if (boss_flag || die_flag) return;
  look.show_hp_bar(true);
  if (is_boss()) return;
  status.add_slow_time(hit.m_slow_time);
  if (!has_super_armor(my_monster_inform.type)) look.play("dmg");
}

bool EnemyMonster::falls_to_headshot(const Hit& hit) {
  if (!hit.m_head_shot || is_boss() || stone_flag) return false;
  // no_headshot_flag makes a headshot rare, not impossible: about one in ten still kills.
  return !traits.no_headshot_flag || _pM.game.random().integer(0, 1000) < 99;
}

void EnemyMonster::credit(const Hit& hit, int amount) {
  if (hit.attack_chipset_id < 0) return;
  // The robot is known to exist here, since dmg_event returns early without one.
  int& dealt = _pM._player1->p1_data.chipset_deal[hit.attack_chipset_id];
  dealt = saturating_add(dealt, amount);
}

void EnemyMonster::my_heal_event(int m_heal_amount) {
  // Healing stops at max_hp: with 90 of 100, a heal of 25 gives 10, and 10 is the number shown.
  const int gain = std::min(m_heal_amount, max_hp - current_hp);
  current_hp += gain;
  _pM.spawnFieldText(FieldText::kHeal, gain, false, position());
  if (near_robot(_pM, position(), kHealEffectRange)) _pM.enemy_shots().show_heal(position());
  refreshHP();
}

void EnemyMonster::refreshHP() {
  if (boss_flag) {
    _pM.boss_refreshHP();
  } else {
    look.set_hp_fill(static_cast<float>(current_hp) / max_hp);
  }
}

// Takes the usual path, so invincible or hidden monsters and illusions can refuse it. With no
// chipset id set, nobody is credited.
void EnemyMonster::clear_monster() { dmg_event({.m_damage = 99'999'999, .m_critical_flag = true}); }

void EnemyMonster::clear_monster_no_exp() {
  no_exp = true;
  clear_monster();
}

void EnemyMonster::explode_on_contact() {
  if (!gear.explosion || die_flag) return;
  current_hp = 0;
  die();
}

void EnemyMonster::die() {
  die_flag = true;
  _pM.monster_die(my_monster_inform, position(), boss_flag, spawned_flag, no_exp);

  // Whatever it had begun ends with it.
  stop_routines();
  cancel_invokes();
  dash.drop_marker();
  if (gear.turret) gear.turret->turret_end();
  gear.holder->hide();
  rb.set_colliding(false);
  // Must start after stop_routines, which would otherwise end the burst and the explosion along
  // with the rest.
  run(burst());
  if (gear.explosion) run(delay_on_explosion_area(0.1f));
  if (my_monster_inform.type == MONSTER_TYPE::DEVIDER) {
    _es.SpawnDevideMonster(my_monster_inform.etc_value, position(), traits.split_count);
  }

  // A blow during tick can lead here while the spawner is walking this list, so the list has to
  // bear removal in mid-walk. It also has to happen before test_end_of_run, which asks whether the
  // list is empty.
  _es.spawned_enemy.remove(*this);
  if (boss_flag) {
    report_boss_death();
  } else {
    // The corpse must outlast its burst, which runs on this monster: at most 8 steps of 0.16, or
    // 1.28 seconds, against 2.
    node().destroy_after(kCorpseSeconds);
  }
  if (_pM.game.save().tut_state == 0) _pM.on_tutorial_cue(TutorialCue::monster_died);
  test_end_of_run();
}

void EnemyMonster::report_boss_death() {
  _pM.game.sound.PlayFx3(my_monster_inform.id == MonsterId::kLastBoss ? Clip::last_boss_die : Clip::normal_boss_die);
  _pM.boss_obj.remove(node());
  if (_pM.boss_obj.empty()) _pM.boss_die();
  if (_pM.game.save().play_type == PLAY_TYPE::FARMING_DUNGEON) _pM.pickups().spawn_gacha_prop_obj(position());
}

void EnemyMonster::test_end_of_run() {
  if (_es.spawning_flag || !_es.spawned_enemy.empty()) return;
  const PlayerData& save = _pM.game.save();
  if (_pM.play_type == PLAY_TYPE::BOSS_CHALENGE) {
    _pM.bc_clear();
  } else if (save.play_type == PLAY_TYPE::CHAPTER && save.epic_flag) {
    _pM.epic_clear();
  }
}

Routine EnemyMonster::burst() {
  constexpr int kBossPops = 7;
  constexpr float kPopSeconds = 0.16f;
  EnemyShots& effects = _pM.enemy_shots();
  const int pops = is_boss() && !illusion_flag ? kBossPops : 0;
  // The last step is the wait before vanishing: 7 pops make 1.28 seconds, none makes 0.16.
  look.die((pops + 1) * kPopSeconds);
  for (int pop = 0; pop < pops; ++pop) {
    effects.show_burst(position() + direction(scene().looks().real(0, 360)) * (traits.radius * 0.8f), 0.5f);
    co_await seconds(kPopSeconds);
  }
  co_await seconds(kPopSeconds);
  look.vanish();
  effects.show_burst(position(), traits.radius + 0.2f);
}

Routine EnemyMonster::delay_on_explosion_area(float m_target_sec) {
  co_await seconds(m_target_sec);
  // Set before the node is shown, so that the blast never appears with another damage.
  gear.explosion->area.atk_dmg = my_monster_inform.bullet_dmg;
  gear.explosion->node().show();
}

}  // namespace dz
