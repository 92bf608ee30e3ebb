/*
 * Runs the waves of a stage and drives the living monsters. late_update advances the wave clock,
 * and a due wave starts one routine per pack, which makes its monsters one by one; summons and
 * splits arrive through routines of their own. They all go through make_monster and then join
 * spawned_enemy, the list that both update methods walk and that a dying monster leaves.
 * spawning_flag stays up until the last pack of the last wave is done, which is what lets a death
 * end the run.
 */
#include "battle/enemies/enemy_spawner.h"

#include "battle/actors/player1.h"
#include "battle/enemies/enemy_shots.h"
#include "battle/enemies/monster_ids.h"
#include "battle/enemies/wave_rules.h"
#include "battle/field.h"
#include "battle/flow/battle_hud.h"
#include "battle/flow/pickups.h"
#include "battle/flow/play_manager.h"
#include "engine/core/log.h"

namespace dz {
namespace {

/// No more are summoned once this many are alive.
constexpr int kCrowd = 334;
/// Spawn points keep this far from the walls.
constexpr float kSpawnMargin = 1.5f;
constexpr Vec2 kFarmingBossPosition{0, 11};

}  // namespace

EnemySpawner::EnemySpawner(Node& node, PlayManager& play)
    : Component(node), _pM(play), templates_(load_monster_templates(play.game.assets)) {}

void EnemySpawner::fixed_update(float dt) {
  if (!_pM._player1 || _pM.pause_flag) return;
  const Vec2 robot = _pM._player1->position();
  for (EnemyMonster& monster : spawned_enemy) monster.movement.step(dt, robot);
}

void EnemySpawner::late_update(float dt) {
  if (!_pM.running()) return;
  if (staged_) run_wave_clock(dt);
  for (EnemyMonster& monster : spawned_enemy) monster.tick(dt);
}

// Waves

void EnemySpawner::initSpawner(int m_target_wave) {
  // Without waves the upper bound of the clamp below would be -1, under its lower bound. Nothing
  // is staged then, and the clock stays off.
  if (wave_count() == 0) return;
  staged_ = true;
  spawning_flag = true;
  elapsed_timer = 0;
  current_wave = std::clamp(m_target_wave, 0, wave_count() - 1);
  start_wave();

  Random& random = _pM.game.random();
  const int onyx = _pM.play_type == PLAY_TYPE::CHAPTER ? get_onix_cnt(_pM.current_chapter_i->chapter, random) : 0;
  appear_onix_waves = draw_onyx_waves(onyx, wave_count(), random);
}

void EnemySpawner::clearSpawner() {
  staged_ = false;
  // Stopped first, or packs and summons still waiting would put new monsters on the emptied field.
  // The monsters are destroyed without dying, so nothing is reported for them.
  stop_routines();
  spawned_enemy.clear();
  for (Node& monster : node().children()) monster.destroy();
}

int EnemySpawner::wave_count() const { return count_of(_pM.current_chapter_i->waves); }

void EnemySpawner::run_wave_clock(float dt) {
  elapsed_timer += dt * wave_clock_speed(spawn_speed_type);
  // start_wave has already raised current_wave, so it is the index of the next wave, and that
  // wave's wave_time is the wait before it. After wave 0 starts, the clock runs towards
  // waves[1].wave_time.
  if (current_wave < wave_count() && elapsed_timer >= _pM.current_chapter_i->waves[current_wave].wave_time) {
    elapsed_timer = 0;
    // Reads current_wave before start_wave raises it, while the checkpoint below stores the raised
    // number.
    place_extras();
    start_wave();
    write_checkpoint();
  }
  refresh_wave_img();
}

void EnemySpawner::start_wave() {
  run(SpawnWave(_pM.current_chapter_i->waves[current_wave].monster_packs));
  ++current_wave;
  refresh_wave_ui();
}

void EnemySpawner::place_extras() {
  const WaveExtras extras = wave_extras(_pM.play_type, current_wave, appear_onix_waves);
  for (int box = 0; box < extras.boxes; ++box) _pM.pickups().spawn_box();
  for (int event = 0; event < extras.event_objects; ++event) _pM.pickups().spawn_field_obj();
  for (int onyx = 0; onyx < extras.onyx; ++onyx) _pM.pickups().spawn_onyx_obj();
}

void EnemySpawner::write_checkpoint() {
  PlayerData& save = _pM.game.save();
  // A robot that has fallen has stored its last record already.
  if (!_pM._player1 || _pM._player1->p1_data.current_hp <= 0) return;
  if (!writes_checkpoint(_pM.play_type, save.epic_flag, current_wave, wave_count())) return;
  save.player1_data = _pM._player1->p1_data.Clone();
  save.player1_data.current_wave = current_wave;
  _pM.game.data.savePlayerData();
}

void EnemySpawner::refresh_wave_ui() {
  // No second shown equals -1, so the next refresh writes the text anew.
  shown_second_ = -1;
  if (_pM.play_type == PLAY_TYPE::BOSS_CHALENGE) {
    _pM.hud().set_wave_fill(0);
  } else {
    const char* count = _pM.play_type == PLAY_TYPE::SURVIVAL ? "{0:00}" : "{0:00}/{1:00}";
    _pM.hud().set_wave_text("<size=20>WAVE</size>\n" + format(count, current_wave, wave_count()));
  }
  refresh_wave_img();
}

void EnemySpawner::refresh_wave_img() {
  if (_pM.play_type == PLAY_TYPE::BOSS_CHALENGE) {
    const int second = to_int(_pM.bc_elapsed_time);
    if (std::exchange(shown_second_, second) != second) _pM.hud().set_wave_text(convert_sec_record(second));
  } else {
    const bool more = current_wave < wave_count();
    _pM.hud().set_wave_fill(more ? clamp01(elapsed_timer / _pM.current_chapter_i->waves[current_wave].wave_time) : 1);
  }
}

Routine EnemySpawner::SpawnWave(std::vector<MonsterPack> packs) {
  co_await end_of_frame();
  // By the end of the frame start_wave has raised current_wave, so in a stage of 10 waves the last
  // one sees 10 here.
  const bool final_wave = current_wave >= wave_count();
  for (const MonsterPack& pack : packs) run(SpawnMonster(pack, final_wave && &pack == &packs.back()));
}

// Takes its pack by value, because it goes on long after SpawnWave and its list are gone. While
// there is no robot it waits, and a cleared stage cuts the pack short.
Routine EnemySpawner::SpawnMonster(MonsterPack target_monster_pack, bool m_last_flag) {
  co_await seconds(target_monster_pack.spawn_delay);
  for (int made = 0; made < target_monster_pack.spawn_cnt && !_pM.clear_flag; ++made) {
    while (!_pM._player1) co_await seconds(0.1f);
    create_wave_monster(target_monster_pack.monster_id);
    co_await seconds(target_monster_pack.spawn_interval);
  }
  if (!m_last_flag) co_return;
  log_info("last!");
  spawning_flag = false;
}

// Making monsters

EnemyMonster& EnemySpawner::make_monster(int id, Vec2 position, bool boss_flag, bool spawned_flag) {
  const DataSO& design = _pM.game.design();
  // Bosses have a table of their own, counted from kFirstBossId: that id plus 3 is entry 3.
  const MonsterInform& inform = id < kFirstBossId ? design.monsters.at(id) : design.bosses.at(id - kFirstBossId);
  EnemyMonster& monster = node().add_child("monster", false).add<EnemyMonster>(_pM, inform, templates_.of(id));
  monster.movement.place(position);
  monster.node().show();
  monster.InitMonster(boss_flag, spawned_flag);
  return monster;
}

EnemyMonster& EnemySpawner::create_wave_monster(int monster_id, std::optional<Vec2> position) {
  const int mode = _pM.play_type;
  const bool bosses_in_crowds = mode == PLAY_TYPE::BOSS_CHALENGE || mode == PLAY_TYPE::SURVIVAL ||
                                (mode == PLAY_TYPE::CHAPTER && _pM.game.save().epic_flag);
  // In these modes bosses come as ordinary members of the crowd: not on the boss bar, and not
  // counted for the boss clear.
  const bool registered = monster_id >= kFirstBossId && !bosses_in_crowds;
  if (!position) {
    position = registered && mode == PLAY_TYPE::FARMING_DUNGEON ? kFarmingBossPosition : get_monster_spawn_point();
  }
  EnemyMonster& monster = make_monster(monster_id, *position, registered, false);

  if ((bosses_in_crowds && MonsterId::is_sleeping_giant(monster_id)) ||
      (mode == PLAY_TYPE::SURVIVAL && MonsterId::starts_awake_in_survival(monster_id))) {
    // Must follow make_monster, since InitMonster decides whether the monster starts dormant.
    monster.wake();
  }
  if (registered) _pM.setBoss(monster.node());
  if (registered && monster_id == MonsterId::kHollowCrown) {
    // Runs before the newcomer joins the list, so it does not clear itself. The walk goes backward
    // because each death removes an entry.
    spawned_enemy.walk_backward([](EnemyMonster& other) { other.clear_monster_no_exp(); });
  }
  spawned_enemy.add(monster);
  return monster;
}

void EnemySpawner::SpawnMonster(int m_spawn_monster, Vec2 spawn_pos, EnemyMonster* m_spawner) {
  // The limit binds summons only; waves and splits add their monsters regardless.
  if (spawned_enemy.size() >= kCrowd) return log_info("so manny enemy! I can't spawn..");
  run(summon(m_spawn_monster, spawn_pos, m_spawner));
}

// The summoner is held by Ref because it may be gone once the frame ends, so it is tested after
// the wait.
Routine EnemySpawner::summon(int code, Vec2 position, Ref<EnemyMonster> summoner) {
  co_await end_of_frame();
  const BossSummon* boss = boss_summon(code);
  if (!_pM._player1 || _pM.clear_flag) co_return;
  if (boss && boss->needs_summoner && (!summoner || summoner->die_flag)) co_return;

  // An ordinary code is the monster id itself. For a boss summon, the + 1 lets last be drawn too.
  const int id = boss ? kFirstBossId + _pM.game.random().integer(boss->first, boss->last + 1) : code;
  EnemyMonster& monster = make_monster(id, position, false, true);
  // Only current_hp changes, so the bar shows a part of the usual maximum. An entry that copies
  // the summoner's hit points must also set needs_summoner, as the summoner is used here without a
  // test.
  if (boss && boss->hp != BossSummon::Hp::as_set_up) {
    monster.current_hp = boss->hp == BossSummon::Hp::summoners ? summoner->current_hp
                                                               : to_int(monster.my_monster_inform.hp * boss->share);
    monster.refreshHP();
  }
  _pM.enemy_shots().show_puff(monster.position(), monster.traits.radius);
  spawned_enemy.add(monster);
}

void EnemySpawner::SpawnDevideMonster(int m_spawn_monster, Vec2 centre, int count) {
  run(split(m_spawn_monster, centre, count));
}

Routine EnemySpawner::split(int monster_id, Vec2 centre, int count) {
  co_await seconds(0.1f);
  for (int index = 0; index < count; ++index) {
    co_await end_of_frame();
    if (!_pM._player1 || _pM.clear_flag) continue;
    // Spreads the pieces evenly on a circle of radius 0.5, one per frame: three of them stand at
    // 90, 210 and 330 degrees.
    spawned_enemy.add(make_monster(monster_id, centre + direction(90 + index * 360.f / count) * 0.5f, false, false));
  }
}

// Looking round the field

void EnemySpawner::AllFlowerOn() {
  for (EnemyMonster& monster : spawned_enemy) monster.wake();
}

// Compares fractions, not points: 30 of 200 goes before 50 of 100. Starting at 1 leaves out the
// unhurt, so the result is null when nobody in range needs healing.
EnemyMonster* EnemySpawner::findHealMonster(Vec2 healer_position, float healer_range) const {
  EnemyMonster* most_hurt = nullptr;
  float least = 1;
  for (EnemyMonster& monster : spawned_enemy) {
    const float health = static_cast<float>(monster.current_hp) / monster.max_hp;
    if (health >= least || distance(monster.position(), healer_position) >= healer_range) continue;
    most_hurt = &monster;
    least = health;
  }
  return most_hurt;
}

Vec2 EnemySpawner::get_monster_spawn_point() { return draw_spawn_point(18.6f, 360); }
Vec2 EnemySpawner::get_event_box_spawn_point() { return draw_spawn_point(10, 200); }

Vec2 EnemySpawner::get_wander_point() {
  constexpr int kRings = 2;
  Random& random = _pM.game.random();
  // Picks one of 5 by 5 points around the origin, up to 30 percent of the field's size away on
  // each axis.
  const Vec2 cell{random.integer(-kRings, kRings + 1), random.integer(-kRings, kRings + 1)};
  return cell * _pM.field().area().size() * 0.15f;
}

Vec2 EnemySpawner::draw_spawn_point(float distance_from_robot, int most_draws) {
  const Rect area = _pM.field().area().grown(-kSpawnMargin);
  Random& random = _pM.game.random();
  Vec2 point{0, 0};
  // Draws until a point is far enough from the robot; without a robot the first will do. If every
  // draw fails, the last one is used although it is too near, so a small field cannot loop
  // forever.
  for (int draw = 0; draw < most_draws; ++draw) {
    point = {random.real(area.min.x, area.max.x), random.real(area.min.y, area.max.y)};
    if (!_pM._player1 || distance(point, _pM._player1->position()) > distance_from_robot) break;
  }
  return point;
}

}  // namespace dz
