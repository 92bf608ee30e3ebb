/*
 * Runs a battle from its start to its close, and joins the systems that take part in it.
 * Construction builds the world and the panels once; a start then puts a new robot in, resets the
 * field, and hands the spawner the wave to begin from. While the run lasts, update advances the
 * clocks, draws loot in and notices when an epic chapter or a survival run has no enemies left,
 * while dying monsters report here for experience and loot. The robot's run record, the phase and
 * the two flags play_flag and clear_flag decide what still counts. close_run undoes it all and
 * hands over to the lobby.
 */
#include "battle/flow/play_manager.h"

#include "battle/actors/arsenal.h"
#include "battle/actors/player1.h"
#include "battle/enemies/enemy_shots.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/field.h"
#include "battle/flow/battle_hud.h"
#include "battle/flow/farming_panels.h"
#include "battle/flow/level_ups.h"
#include "battle/flow/pause_panel.h"
#include "battle/flow/pickups.h"
#include "battle/flow/random_events.h"
#include "battle/flow/rocket.h"
#include "battle/flow/run_end.h"
#include "battle/flow/run_start.h"
#include "battle/layers.h"
#include "engine/text/world_text.h"
#include "presentation/behaviours/cameras.h"
#include "presentation/sound_manager.h"
#include "services/services.h"

namespace dz {
namespace {

// Its address is the mark of a run without a stage: update compares current_chapter_i with it
// before it lets an epic chapter end. A copy of this object would not be recognised.
const chapterInform kEmptyStage;

// In seconds. tick_survival holds elapsed_time here, so past half an hour only kills still raise
// the score.
constexpr float kLongestSurvival = 1800;
/// Numbers further than this from the robot are not shown.
constexpr float kFieldTextReach = 10;

// The order of the tests decides. A critical heal still looks like a heal, and a critical burn
// looks critical rather than like fire. Misses do not get here, as spawnFieldText shows them
// itself.
FloatingStyle floating_style(int text_type, bool critical) {
  if (text_type == FieldText::kHeal) return FloatingStyle::heal;
  if (critical) return FloatingStyle::critical;
  if (text_type == FieldText::kBurn) return FloatingStyle::fire;
  return text_type == FieldText::kDamage ? FloatingStyle::enemy_damage : FloatingStyle::normal;
}

// Gives each equipped chipset the same level. The refreshes stand after the loop so that they run
// once, with all the levels in place.
void set_run_levels(Player1& robot, const PlayerData& save, int level) {
  for (const int id : equipped_chipsets(save)) robot.p1_data.chipset_level[id] = level;
  robot.refreshBuff();
  robot.refreshWeapon();
}

}  // namespace

/// The world, and then the screens from the back to the front.
struct PlayManager::Parts {
  // Members are built in the order they are declared and destroyed in reverse, so a member may use
  // only those above it. That is why play and layer come first and the world comes before what is
  // added to it.
  PlayManager& play;
  Widget& layer = play.game.layers.battle;

  Node& world = play.node().add_child("playWorldObj", false);
  Camera& camera = play.node().add_child("cvCam").add<Camera>();
  Field field{world};
  Pickups pickups{world, play};
  Arsenal& arsenal = world.add_child("arsenal").add<Arsenal>(play);
  EnemySpawner& spawner = world.add_child("monsters").add<EnemySpawner>(play);
  EnemyShots& enemy_shots = world.add_child("enemy shots").add<EnemyShots>(play);
  FloatingText& floating_text = world.add_child("numbers").add<FloatingText>();

  BattleHud hud{layer, play};
  // Takes the guide object from the display, so hud has to be declared above it.
  Rocket& rocket = world.add_child("rocketGroup", false).add<Rocket>(hud.go_rocket_guide_obj());
  FarmingPanels farming{layer, play};
  RunEnd run_end{layer, play};
  ArtifactOffer artifact_offer{layer, play};
  RandomEvents events{layer, play};
  LevelUps level_ups{layer, play};
  PausePanel pause_panel{layer, play};
};

PlayManager::PlayManager(Node& node, Context& context, LobbyLink& lobby_link)
    : Component(node),
      game(context),
      lobby(lobby_link),
      current_chapter_i(&kEmptyStage),
      view_size_(context.ab.ab_ortho_size) {
  join_battle_layers(scene().physics());
  // parts_ is set only once the whole struct has been built. Until then the accessors below have
  // nothing to point to, so the constructor of a part may keep the reference to this object but
  // must not call hud(), spawner() and the like.
  parts_.reset(new Parts{*this});
  floating_text().node().sorting = Depth::kTexts;
  cvCam().damping = 0.35f;
  cvCam().node().add<CameraShake>(cvCam());
}

// Stands here, where Parts is a complete type; the unique_ptr could not destroy it from the
// header.
PlayManager::~PlayManager() = default;

Node& PlayManager::playWorldObj() const { return parts_->world; }
Node& PlayManager::playPanel() const { return hud().root().node(); }
Camera& PlayManager::cvCam() const { return parts_->camera; }
Joystick& PlayManager::joystick() const { return hud().joystick(); }
FloatingText& PlayManager::floating_text() const { return parts_->floating_text; }
Field& PlayManager::field() const { return parts_->field; }
BattleHud& PlayManager::hud() const { return parts_->hud; }
Pickups& PlayManager::pickups() const { return parts_->pickups; }
Arsenal& PlayManager::arsenal() const { return parts_->arsenal; }
EnemySpawner& PlayManager::spawner() const { return parts_->spawner; }
EnemyShots& PlayManager::enemy_shots() const { return parts_->enemy_shots; }
LevelUps& PlayManager::level_ups() const { return parts_->level_ups; }
FarmingPanels& PlayManager::farming() const { return parts_->farming; }
RunEnd& PlayManager::run_end() const { return parts_->run_end; }
Rocket& PlayManager::rocket() const { return parts_->rocket; }

// The same call answers with another object once the robot is gone or replaced, so fetch the
// record again after either instead of keeping the reference.
Player1Data& PlayManager::run_record() const { return _player1 ? _player1->p1_data : game.save().player1_data; }

// Starting

void PlayManager::cvCamSetBoundary() {
  // Reads the play type from the save, not from the member, which initPlay sets. The field is
  // switched first because the confiner is then taken from it.
  field().set_farming(game.save().play_type == PLAY_TYPE::FARMING_DUNGEON);
  cvCam().confiner = field().camera_area();
}

// Changes the view at once and keeps the size, which initPlay applies again at each start other
// than a revive.
void PlayManager::set_view_size(float size) { cvCam().orthographic_size = view_size_ = size; }

// Covers three starts. A new run gets a fresh record and a seeded field. A loaded run takes its
// record from the save and begins at that record's wave, without seeding. A revive replaces the
// robot but keeps the stage, the clock, the drop odds and what lies on the field, since it returns
// before start_stage.
void PlayManager::initPlay(bool m_load_flag, bool m_revive_flag) {
  const PlayerData& save = game.save();
  play_type = save.play_type;
  hud().show_mode(play_type);
  if (!m_revive_flag) current_chapter_i = &chosen_stage(game.design(), save, lobby.challenge);
  if (is_chapter_run(play_type) && !save.epic_flag) {
    // The save counts chapters from 0 and the event from 1, so chapter 0 is sent as "1".
    game.services.events.custom_event_tag("chapter_start", std::to_string(save.current_chapter + 1));
  }
  change_spawn_speed(0);
  go_live();
  make_player1(m_load_flag, m_revive_flag);

  if (m_revive_flag) {
    game.play(Clip::start_game);
    return spawner().reviveSpawner();
  }
  // Follows make_player1, which has pointed the camera at the new robot; snapping earlier would
  // use the old target. start_stage needs the robot too, as it reads the wave from the robot's
  // record.
  cvCam().orthographic_size = view_size_;
  cvCam().snap();
  start_stage();
  if (!m_load_flag) seed_field();

  const auto& chapters = game.design().chapterInformData.chapters;
  const int chapter = current_chapter_i->chapter;
  if (chapter < count_of(chapters) && chapters[chapter].start_dialog > 0) _player1->next_dialog_play(true);
}

// The phase is live while play_flag stays false. So running() is false, kills earn nothing and
// update does not look for an end, yet initPlay_tutend, which insists on a live phase, can still
// take over.
void PlayManager::initPlay_tutorial() {
  current_chapter_i = &kEmptyStage;
  play_type = PLAY_TYPE::CHAPTER;
  phase = RunPhase::live;
  play_flag = clear_flag = false;
  hud().show_mode(play_type);
  hud().set_wave_text("<size=20>WAVE</size>\n00");
  hud().set_wave_fill(0);
  change_spawn_speed(0);
  clear_field_objs();
}

// Keeps the tutorial's robot and its record; only the stage and the flags change. Does nothing if
// the phase has moved on from live.
void PlayManager::initPlay_tutend() {
  if (phase != RunPhase::live) return;
  current_chapter_i = &game.design().chapterInformData.chapters[game.save().current_chapter];
  go_live();
  start_stage();
}

void PlayManager::go_live() {
  phase = RunPhase::live;
  play_flag = true;
  clear_flag = false;
  lobby.notices.new_chapter = lobby.notices.new_chipset = lobby.notices.new_drone = kNone;
}

void PlayManager::start_stage() {
  const PlayerData& save = game.save();
  farming_boss_die = false;
  elapsed_time = 0;
  // Members that are not named here fall back to their defaults, so the ruby count that drop_loot
  // builds up starts afresh with each stage.
  odds_ = {.play_type = play_type,
           .epic = save.epic_flag,
           .big_jewel_rate = big_jewel_rate(game.rules(), save, current_chapter_i->chapter)};
  // Has to come before initSpawner, because it clears the spawner as well.
  clear_field_objs();
  spawner().initSpawner(run_record().current_wave);
}

// Only the gem mine and the boss challenge start with something on the field. Call it after
// start_stage, whose clearing would sweep these objects away.
void PlayManager::seed_field() {
  if (play_type == PLAY_TYPE::GEM_MINE) {
    const GemSeeding gems = gem_seeding(game.save().current_gemmine);
    pickups().spawn_ruby_group(gems.big, gems.basic);
  } else if (play_type == PLAY_TYPE::BOSS_CHALENGE) {
    bc_elapsed_time = 0;
    for (int i = 0; i < 3; ++i) pickups().spawn_box();
    for (int i = 0; i < 3; ++i) pickups().spawn_field_obj();
    for (int i = 0; i < 10; ++i) {
      // Each of the ten is rolled separately: a roll of 0 to 29 gives a big medikit, 30 or more a
      // small one.
      Node& medikit = pickups().get_medi_obj(game.random().integer(0, 100) < 30 ? 1 : 0);
      medikit.set_world_position(spawner().get_event_box_spawn_point());
    }
  }
}

Player1& PlayManager::replace_robot(const Player1Data& record, bool revive) {
  // The old robot goes before the record is read, so the record must not be a reference into that
  // robot. The callers pass temporaries: a clone of the saved record or an empty one.
  if (_player1) _player1->node().destroy();
  Player1& robot = arsenal().make_robot();
  _player1 = robot;
  robot.initPlayer1(record, revive);
  cvCam().follow = robot.node();
  return robot;
}

void PlayManager::make_player1(bool m_load_flag, bool m_revive_flag) {
  const PlayerData& save = game.save();
  Player1& robot = replace_robot(m_load_flag ? save.player1_data.Clone() : Player1Data{}, m_revive_flag);
  if (!m_load_flag) outfit_new_run(robot);
  // The record holds the bonus as it was when the run began. A new run has just copied it from the
  // save, so this concerns a run that began without the bonus and goes on after the save has
  // gained it: the pet stays hidden until the next run.
  if (has_pet_bonus(save) && !robot.p1_data.pet_bonus) arsenal().pet_hide();

  // Replaces the levels that outfit_new_run may have given. The experience for the level cap is
  // noted in bc_start_exp as well, so that the result can tell it from what was earned; a revive
  // skips this and keeps both.
  if (play_type == PLAY_TYPE::BOSS_CHALENGE && !m_revive_flag) {
    robot.p1_data.exp = bc_start_exp = level_threshold(game.rules(), level_cap(save));
    set_run_levels(robot, save, kMaxRunLevel);
  }
  robot.refreshChipsetLiveData();

  // An offer that is due goes first, and the lobby's title then does not play from here. A revive
  // checks for an offer too but leaves the title out.
  level_ups().title_will_show = level_ups().offer_if_due();
  if (!level_ups().title_will_show && !m_revive_flag) lobby.show_title_play();
}

// Fixes in the record what the run starts with, including the two bonuses, which later changes to
// the save do not alter. A starting level of 0 leaves the chipsets as the empty record has them.
void PlayManager::outfit_new_run(Player1& robot) {
  const PlayerData& save = game.save();
  robot.p1_data.exp = level_threshold(game.rules(), robot.get_dazevez_first_level());
  robot.p1_data.pet_bonus = has_pet_bonus(save);
  robot.p1_data.drone_bonus = has_drone_bonus(save);

  const int level = starting_run_level(save.dazevez_version);
  if (level == 0) return;
  for (const int id : equipped_chipsets(save)) {
    if (acts_at_once(game.design().chipsets[id])) robot.chipset_timer[id] = kChipsetDue;
  }
  set_run_levels(robot, save, level);
}

void PlayManager::make_player1(Vec2 m_pos) {
  phase = RunPhase::live;
  Player1& robot = replace_robot({}, false);
  robot.node().set_world_position(m_pos);
  robot.show_hp_bar(false);
  level_ups().refreshEXP();
}

// Outside the gem mine and survival the request is dropped: a target of 2 sets the spawner to 2 in
// survival, but to 0 in a chapter.
void PlayManager::change_spawn_speed(int m_target) {
  const bool adjustable = game.save().play_type == PLAY_TYPE::GEM_MINE || game.save().play_type == PLAY_TYPE::SURVIVAL;
  spawner().spawn_speed_type = adjustable ? m_target : 0;
  hud().show_spawn_speed(adjustable, m_target);
}

// start_stage calls this when the new robot is already in place, so whatever is cleared here must
// leave the robot alone. close_run removes the robot itself.
void PlayManager::clear_field_objs() {
  spawner().clearSpawner();
  for (Node& boss : boss_obj) boss.destroy();
  boss_obj.clear();
  pickups().clear();
  arsenal().clear();
  enemy_shots().clear();
  floating_text().clear();
  rocket().arrived_rocket();
  hud().hide_boss();
}

// While it runs

void PlayManager::update(float dt) {
  // The boss challenge's clock stands still once play_flag falls, while elapsed_time runs on. Both
  // come before the check for a robot, so they do not depend on one.
  if (play_flag && play_type == PLAY_TYPE::BOSS_CHALENGE) bc_elapsed_time += dt;
  elapsed_time += dt;
  if (playPanel().active()) hud().update(dt);
  if (!_player1) return;

  level_ups().read_keys();
  if (play_type == PLAY_TYPE::SURVIVAL && phase == RunPhase::live) tick_survival(*_player1);
  pickups().pull_toward(_player1->position(), dt);

  // The field counts as beaten only when the spawner has finished and its last enemy is gone. An
  // empty list alone is not enough, since it is also empty between spawns. The other play types do
  // not end here.
  if (clear_flag || !play_flag || spawner().spawning_flag || !spawner().spawned_enemy.empty()) return;
  if (play_type == PLAY_TYPE::CHAPTER && game.save().epic_flag && current_chapter_i != &kEmptyStage) epic_clear();
  if (play_type == PLAY_TYPE::SURVIVAL) run_end().gameclear_survival();
}

void PlayManager::tick_survival(Player1& robot) {
  elapsed_time = std::min(elapsed_time, kLongestSurvival);
  // Seconds survived plus 0.26 for each point from kills: 600 seconds and 1000 points make 860.
  survival_score = to_int(elapsed_time + 0.26f * static_cast<float>(robot.p1_data.survival_score));
  // The second figure rises by 100 with every ten waves: wave 23 gives 2 * 100 + 100 = 300.
  hud().set_survival(survival_score, spawner().current_wave / 10 * 100 + 100, spawner().monster_object_count());
  // The 334th enemy sets this off, and it repeats on each update until the crowd shrinks or the
  // robot dies. Clearing the invincible time first keeps a recent grace period from shielding the
  // robot.
  if (spawner().spawned_enemy.size() > kSurvivalCrowdLimit && robot._pMove.alive) {
    robot.invincible_time = 0;
    robot.dmg_event(kSurvivalCrowdLimit, 0, false, 0);
  }
}

void PlayManager::set_pause(bool m_flag) {
  pause_flag = m_flag;
  arsenal().set_pause(m_flag);
  if (m_flag) game.sound.au_laser.stop();
  scene().time().scale = m_flag ? 0 : 1;
}

// Works the pause out again from the panels instead of counting pauses, so panels may open and
// close in any order. A new panel that pauses the battle has to be added to this test.
void PlayManager::resume() {
  set_pause(level_ups().shown() || parts_->events.shown() || parts_->artifact_offer.shown() || farming().list_shown() ||
            parts_->pause_panel.shown());
}

void PlayManager::showPausePanel() {
  if (_player1 && (phase == RunPhase::live || phase == RunPhase::won)) parts_->pause_panel.showPausePanel();
}

void PlayManager::press_back(const std::function<bool()>& close_detail) {
  PausePanel& pause = parts_->pause_panel;
  // The first of these to close something uses up the key and the rest are not asked, so
  // close_detail is not called when the run's end has taken it. Only an unused key opens or closes
  // the pause panel.
  if (run_end().press_back() || close_detail() || pause.hide_popup()) return;
  pause.shown() ? pause.hidePausePanel() : showPausePanel();
}

int PlayManager::getLevel() const { return run_level(run_record()); }

// Any target other than 0 gets false, whatever the record holds.
bool PlayManager::check_set_arti(int m_target, int add_arti) const {
  return m_target == 0 && holds_artifact_set(run_record(), add_arti);
}

void PlayManager::spawnFieldText(int m_text_type, int m_number, bool m_crt_flag, Vec2 target_pos) {
  // Without a robot there is no distance to measure, and the number is shown wherever it is.
  if (!game.save().statusOn || (_player1 && distance(_player1->position(), target_pos) > kFieldTextReach)) return;
  if (m_text_type == FieldText::kMiss) return floating_text().show(FloatingStyle::miss, target_pos, "MISS");
  floating_text().show(floating_style(m_text_type, m_crt_flag), target_pos, m_number);
}

// Credit and loot are separate: a monster that earns nothing, because the run is cleared or no_exp
// is set, still goes through the roll for loot.
void PlayManager::monster_die(const MonsterInform& m_target_monster_i, Vec2 monster_pos, bool m_boss_flag,
                              bool m_spawn_flag, bool no_exp) {
  if (_player1 && play_flag && !clear_flag && !no_exp && !m_boss_flag) credit_kill(m_target_monster_i);
  // Being summoned outweighs being a boss. The last boss is known by being the only one
  // registered, so a dying boss must report here before it leaves boss_obj: of two, the first
  // finds a size of 2 and the second a size of 1.
  const Fallen fallen = m_spawn_flag           ? Fallen::summoned
                        : !m_boss_flag         ? Fallen::monster
                        : boss_obj.size() == 1 ? Fallen::last_boss
                                               : Fallen::boss;
  drop_loot(m_target_monster_i, monster_pos, fallen);
}

// Needs a robot, which monster_die has checked. The datachip buff affects the experience only; the
// survival score takes the monster's plain value. The offer comes last so that a level reached
// with this kill counts at once.
void PlayManager::credit_kill(const MonsterInform& monster) {
  Player1Data& run = run_record();
  run.exp +=
      experience_for_kill(monster.exp, _player1->add_datachip_buff, run.exp, game.rules().player1_level_exp.back());
  run.survival_score = saturating_add(run.survival_score, monster.exp);
  int& kills = game.save().achieve_current_cnt[ACHIEVE_ID::KILL_ENEMY_CNT];
  kills = saturating_add(kills, 1);
  level_ups().offer_if_due();
}

void PlayManager::drop_loot(const MonsterInform& monster, Vec2 position, Fallen fallen) {
  // The buffs can change during a run, so they are read again for each kill. Once the robot is
  // gone, the last ones stay in use.
  if (_player1) {
    odds_.add_medikit_buff = _player1->add_medikit_buff;
    odds_.add_ruby_buff = _player1->add_ruby_buff;
  }
  // Chapters count from 0, so this covers indices 0 to 9.
  odds_.generous_medikits = game.ab.ab_add_medikit_drop_rate_until_chapter10 == 1 && play_type == PLAY_TYPE::CHAPTER &&
                            game.save().current_chapter < 10;
  const Drops drops = roll_drops(monster, fallen, odds_, game.random());
  // A big ruby counts as five: two small ones and a big one bring the count to 7. It is raised
  // after the roll, so a drop affects the next roll and not its own.
  odds_.field_ruby_cnt += drops.loot == Loot::big_ruby ? 5 : drops.loot == Loot::ruby ? 1 : 0;
  pickups().spawn(drops, position);
}

void PlayManager::new_artifact_event() { parts_->artifact_offer.new_artifact_event(); }
void PlayManager::show_event_panel() { parts_->events.show_event_panel(); }
void PlayManager::show_farming_reward_panel(bool m_chipset_flag) {
  farming().show_farming_reward_panel(m_chipset_flag);
}

bool PlayManager::takes_finds() const {
  return phase == RunPhase::live && !parts_->artifact_offer.shown() && !parts_->events.shown();
}

// The node must carry an EnemyMonster, which boss_refreshHP dereferences unchecked. It is
// registered before the refresh so that the bar includes it.
void PlayManager::setBoss(Node& m_target) {
  game.sound.interrupt_fx();
  game.play(Clip::boss_warning);
  boss_obj.add(m_target);
  hud().announce_boss();
  boss_refreshHP();
}

void PlayManager::boss_refreshHP() {
  float left = 0, full = 0;
  for (const Node& boss : boss_obj) {
    const EnemyMonster& monster = *boss.get<EnemyMonster>();
    // All bosses share one bar. Health below zero counts as zero, so an overkill takes nothing
    // from the others: 300 of 1000 and -20 of 500 show 300 / 1500 = 0.2.
    left += static_cast<float>(std::max(monster.current_hp, 0));
    full += static_cast<float>(monster.max_hp);
  }
  hud().set_boss_hp(clamp01(left / full));
}

// Ending

void PlayManager::set_got_rd(int m_got_d, int m_got_r, int m_got_o) { run_end().set_got_rd(m_got_d, m_got_r, m_got_o); }
void PlayManager::gameover_event() { run_end().gameover_event(); }
void PlayManager::boss_die() { run_end().boss_die(); }
void PlayManager::bc_clear() { run_end().bc_clear(); }
void PlayManager::epic_clear() { run_end().epic_clear(); }
void PlayManager::show_gameover_result() { run_end().show_gameover_result(); }
void PlayManager::quit_confirm_yes() { run_end().quit_confirm_yes(); }
void PlayManager::get_result_reward2x() { run_end().get_result_reward2x(); }
void PlayManager::revive_event() { run_end().revive_event(); }
void PlayManager::get_farming_reward_complete() { farming().get_farming_reward_complete(); }

void PlayManager::close_run() {
  phase = RunPhase::none;
  play_flag = false;
  cancel_invokes();
  clear_field_objs();
  if (_player1) _player1->node().destroy();
  // Comes after the robot is destroyed, because run_record() falls back to this record from then
  // on.
  game.save().player1_data = {};
  game.sound.au_laser.stop();

  farming().hide();
  run_end().hide();
  parts_->artifact_offer.hide();
  parts_->events.hide();
  level_ups().hide();
  parts_->pause_panel.hide();
  playPanel().hide();
  hud().root().set_alpha(1);
  playWorldObj().hide();
  // Ends the pause outright, as all the panels have just been hidden. The callback comes last, so
  // the lobby finds the phase at none and the time scale back at 1.
  set_pause(false);
  on_run_closed();
}

}  // namespace dz
