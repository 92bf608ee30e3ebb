/*
 * Ties the robot's parts together in one actor: looks, health, damage and weapons are separate
 * objects that it owns, and many of its methods just pass a call on to them. initPlayer1 has to
 * run before the robot fights, as it stores the run record that build() hands to the stat
 * calculations. After a change to that record, refreshBuff recomputes the stats and passes the
 * results on to health, movement and weapons. While the battle runs, update drives health, boosts,
 * damage and weapons in that order.
 */
#include "battle/actors/player1.h"

#include "battle/actors/arsenal.h"
#include "battle/actors/combat.h"
#include "battle/actors/companions.h"
#include "battle/actors/robot_contacts.h"
#include "battle/actors/robot_damage.h"
#include "battle/actors/robot_health.h"
#include "battle/actors/robot_looks.h"
#include "battle/actors/robot_weapons.h"
#include "battle/actors/speech_bubble.h"
#include "battle/flow/battle_hud.h"
#include "battle/layers.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"

namespace dz {
namespace {

constexpr float kStartingInvincibility = 3.6f;

/// The player's skin, or the body version's own until one has been chosen.
int skin_of(const PlayerData& save) {
  // A negative current_skin means that none has been chosen. The clamp keeps an out-of-range saved
  // number within the known body versions.
  return std::clamp(save.current_skin < 0 ? save.dazevez_version : save.current_skin, 0, kLastBodyVersion);
}

}  // namespace

// The helpers receive a robot that is still being built, so member order matters: RobotDamage
// copies the _pM reference in its constructor, which works because _pM is declared ahead of
// damage_. The box added here is a second body beside the round one that Player1Movement adds for
// the feet.
Player1::Player1(Node& node, PlayManager& play)
    : Component(node),
      _pM(play),
      _pMove(node.add<Player1Movement>(play, *this)),
      looks_(std::make_unique<RobotLooks>(node, skin_of(play.game.save()))),
      health_(std::make_unique<RobotHealth>(*this)),
      damage_(std::make_unique<RobotDamage>(*this)),
      weapons_(std::make_unique<RobotWeapons>(*this)) {
  node.tag = Tag::kRobot;
  node.add<Body>(BodyDef{.layer = Layer::kRobot, .box = {0.75f, 1.25f}});
}

// Defined here because the header only forward-declares the helper classes, and unique_ptr needs
// their full types to delete them.
Player1::~Player1() = default;

// The record is stored first, since build() reads it in the steps below. max_hp starts from the
// lab value so that refreshBuff heals just the gain above it: with 100 from the lab and 130 in the
// fresh stats, it heals 30. Hit points are then filled up after a revive, when the chipset levels
// add up to 1 or less, or when the record holds none; otherwise the run goes on with what it had.
void Player1::initPlayer1(const Player1Data& m_player1_data, bool revive_flag) {
  p1_data = m_player1_data;
  p1_data.current_chapter = _pM.current_chapter_i->chapter;
  _pM.game.save().player1_data = p1_data.Clone();
  _pM.hud().hide_cooldowns();

  max_hp = build().lab(STAT_ID::HP);
  refreshBuff();
  int level = 0;
  for (const int chipset_level : p1_data.chipset_level) level += chipset_level;
  if (revive_flag || level <= 1 || p1_data.current_hp <= 0) p1_data.current_hp = max_hp;
  refreshHP();

  _pMove.alive = true;
  invincible_time += kStartingInvincibility;
  damage_->arm_shields();
  refreshWeapon();
  _pM.arsenal().companions().deploy(*this, revive_flag);
}

RobotBuild Player1::build() const { return {_pM.game.design(), _pM.game.save(), p1_data}; }

// A higher maximum also heals by the difference: from 100 to 120 gives 20, while a lower one takes
// nothing here. The exchange puts the new maximum in place before healing_event runs.
void Player1::refreshBuff() {
  const RobotStats fresh = robot_stats(build());
  const float gained = fresh.max_hp - std::exchange(max_hp, fresh.max_hp);
  if (gained > 0) healing_event(gained);
  // Assigns just the RobotStats part, so the run record, timers and target of the robot are kept.
  static_cast<RobotStats&>(*this) = fresh;
  refreshHP();
  _pMove.set_move_speed();
  refreshChipsetLiveData();
}

void Player1::refreshChipsetLiveData() { weapons_->refresh(); }

void Player1::refreshWeapon() {
  looks_->refreshWeapon(build());
  weapons_->cease_fire();
}

void Player1::refreshHP() { health_->refreshHP(); }

void Player1::show_hp_bar(bool shown) { health_->show_bar(shown); }

void Player1::next_dialog_play(bool m_start_flag) { run(speak(m_start_flag)); }

Routine Player1::speak(bool opening) {
  DataSO& design = _pM.game.data.data_so;
  const int number = _pM.current_chapter_i->chapter;
  // A chapter number past the end of the table has no lines, and the routine ends before indexing.
  if (number >= count_of(design.chapterInformData.chapters)) co_return;
  const chapterInform& chapter = design.chapterInformData.chapters[number];
  // A line is said once, until the game is started again.
  auto& lines = design.gameInform.dialog_data[opening ? chapter.start_dialog : chapter.end_dialog].d_texts;
  for (;;) {
    co_await seconds(0.1f);
    if (lines.empty()) co_return;
    // The line is copied because the erase below destroys the original, while its times are still
    // needed after that.
    const DialogTextInform line = lines.front();
    lines.erase(lines.begin());
    looks_->bubble().player_dialog(_pM.game.text(TextList::dialog, line.id), line.show_time, line.delay_time);
    co_await seconds(line.show_time + line.delay_time + 0.6f);
  }
}

bool Player1::dmg_event(int m_damage, float m_slow_amount, bool m_distance_flag, int m_bullet_type) {
  return damage_->dmg_event(m_damage, m_slow_amount, m_distance_flag, m_bullet_type);
}

void Player1::healing_event(float amount) { health_->healing_event(amount); }

void Player1::life_stolen_event(int damage, float share) { health_->life_stolen_event(damage, share); }

void Player1::head_shot() { overclock_time += _pM.arsenal().companions().headshot_overclock(); }

void Player1::game_over_event() { _pM.gameover_event(); }

// Both bonuses are in percent: 20 from the build and 10 from fields give 0.3.
float Player1::get_movespeed() const { return (move_speed_bonus(build()) + _pMove.field_bonus()) * 0.01f; }

int Player1::get_dazevez_first_level() const { return body_version(_pM.game.save().dazevez_version).first_level; }

bool Player1::faces_left() const { return looks_->faces_left(); }

Vec2 Player1::front_position() const { return position() + looks_->facing({3, 0}); }

std::array<Vec2, 4> Player1::event_medi_points() const {
  const Vec2 centre = position();
  return {centre + Vec2{-2, 2}, centre + Vec2{2, 2}, centre + Vec2{-2, -2}, centre + Vec2{2, -2}};
}

Vec2 Player1::get_random_screen_pos() {
  const Rect view = _pM.cvCam().view();
  const float y = _pM.game.random().real(view.min.y, view.max.y);
  return {_pM.game.random().real(view.min.x, view.max.x), y};
}

void Player1::update(float dt) {
  // Comes before the running check, so the weapons fall silent even when the rest of the update is
  // skipped.
  if (!_pM.play_flag) weapons_->cease_fire();
  if (!_pM.running()) return;
  health_->update(dt);
  run_down_boosts(dt);
  damage_->update(dt);
  weapons_->update(dt);
}

// The timers may end slightly below zero, so they are tested with "> 0" and never for equality
// with zero.
void Player1::run_down_boosts(float dt) {
  if (invincible_time > 0) invincible_time -= dt;
  if (overclock_time > 0) overclock_time -= dt;
  looks_->show(Aura::invincible, invincible_time > 0);
  looks_->show(Aura::overclock, overclock_time > 0);
}

void Player1::on_trigger_enter(Body& other) { robot_touches(*this, other); }

// Undoes the atk_flag that robot_touches sets when the contact begins.
void Player1::on_trigger_exit(Body& other) {
  if (EnemyMonster* monster = monster_of(other)) monster->atk_flag = false;
}

}  // namespace dz
