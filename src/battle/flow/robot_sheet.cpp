/*
 * Shows the robot's portrait, level and stats on three pages. The constructor only lays out empty
 * widgets; `refresh` fills the head and turns to the first page, and each change of page builds
 * its rows afresh from the robot. The values are turned into text at that moment and do not follow
 * the robot afterwards, so `refresh` is due whenever the sheet is opened.
 */
#include "battle/flow/robot_sheet.h"

#include "battle/actors/player1.h"
#include "battle/flow/levels.h"
#include "battle/flow/play_manager.h"
#include "data/equipment_values.h"
#include "texts/battle.h"

namespace dz {
namespace {

// Owns its strings, because they are put together for the row and nothing else keeps them.
struct StatRow {
  std::string icon;
  TextId name;
  std::string value;
};

// The sprites are numbered by stat, so a changed `STAT_ID` value would also change the picture.
std::string icon(int lab_stat) { return format("stat_{0}", lab_stat); }
/// `value`, a number of hundredths, as the language writes a percentage.
std::string percent(const Context& game, float value) { return game.text(Text::percentage, Round2nd(value)); }
/// `value`, a fraction of one, the same way.
std::string share(const Context& game, float value) { return percent(game, value * 100); }

// The robot keeps its stats in two units. `share` takes a fraction, so 0.25 reads as 25 percent;
// `percent` takes hundredths, so 25 reads the same. The wrong one of the two is off by a factor of
// a hundred.
std::vector<StatRow> stat_rows(const Context& game, const Player1& robot, int page) {
  switch (page) {
    case 0:
      // Health is held at zero or above, so a robot that was hit for more than it had left does
      // not show a negative number.
      return {{icon(STAT_ID::HP), Text::sheet_hp,
               game.format("{0}/{1}", Round2nd(std::max(robot.p1_data.current_hp, 0.f)), robot.max_hp)},
              {icon(STAT_ID::DEF), Text::sheet_armour, game.number(robot.def)},
              {icon(STAT_ID::D_DEF), Text::sheet_shot_resistance, share(game, robot.d_def)},
              {icon(STAT_ID::DODGE), Text::sheet_dodge, percent(game, robot.dodge_rate)},
              {icon(STAT_ID::HEAL_MEDIKIT), Text::sheet_healing, share(game, robot.heal_buff)},
              {icon(STAT_ID::HEAL_PER_SEC), Text::sheet_repair,
               game.number(robot.repair_per_sec, "F1") + game.text(Text::damage_per_second)},
              {icon(STAT_ID::REDUCE_STUN_TIME), Text::sheet_ailment_resist, share(game, robot.ailment_resist)}};
    case 1:
      return {{icon(STAT_ID::ATK), Text::sheet_damage, share(game, robot.atk_buff)},
              {"chipset_36", Text::sheet_attack_speed, percent(game, robot.atk_speed_buff)},
              {icon(STAT_ID::CRT_ATK), Text::sheet_critical_damage, share(game, robot.crt_atk)},
              {icon(STAT_ID::CRT_RATE), Text::sheet_critical_chance, percent(game, robot.crt_rate)},
              {icon(STAT_ID::HP_STOLEN), Text::sheet_life_steal, percent(game, robot.life_stolen_per_hit)}};
    // The support page, which is number 2 in the tabs; a number other than 0 or 1 ends up here
    // too.
    default:
      return {{icon(STAT_ID::MOVE_SPEED), Text::sheet_move_speed, share(game, robot.get_movespeed())},
              {icon(STAT_ID::ADD_DATACHIP), Text::sheet_salvage, share(game, robot.add_datachip_buff)},
              {icon(STAT_ID::EXTRA_CHIPSET_SELECT), Text::sheet_extra_offer, percent(game, robot.extra_select_chipset)},
              {icon(STAT_ID::DRONE_ATK), Text::sheet_drone_power, share(game, robot.drone_atk)},
              {icon(STAT_ID::TURRET_ATK), Text::sheet_turret_power, share(game, robot.turret_buff_value)},
              {icon(STAT_ID::TURRET_TIME), Text::sheet_turret_life, share(game, robot.turret_buff_lifetime)},
              {icon(STAT_ID::ADD_RUBY_RATE), Text::sheet_ruby_drops, share(game, robot.add_ruby_buff)}};
  }
}

}  // namespace

RobotSheet::RobotSheet(Widget& column, PlayManager& play) : play_(play) {
  Box& head = skin::row(column, 20).pad(12, 0);
  portrait_ = skin::image(head, {}, 140).ptr();
  Box& beside = skin::column(head, 10).grow();
  level_ = skin::number(beside).font_size(36).leading().ptr();
  progress_ = skin::gauge(beside, skin::kAccent, 26);

  stat_tab_imgs =
      skin::tabs(column, "player_stat_tab_event", {Text::sheet_defence, Text::sheet_attack, Text::sheet_support},
                 [this](int page) { player_stat_tab_event(page); });
  rows_ = skin::inset(column).gap(8).gravity(kTop).grow().ptr();
}

void RobotSheet::refresh() {
  const int level = play_.getLevel();
  // At the level cap the gauge is simply full, and `level_progress` is not asked about a level
  // beyond it.
  const float progress = level >= kBaseLevelCap ? 1 : level_progress(play_.game.rules(), play_.run_record());
  portrait_->set_sprite("robot_thumb_", play_.game.save().dazevez_version);
  // The level has at least two digits and the progress two decimals: level 7 at 0.4567 gives LV.07
  // and 45.67 percent.
  level_->set_text(format("<color=#efac28>LV.{0:D2}</color> ({1})", level,
                          play_.game.text(Text::percentage, play_.game.number(progress * 100, "F2"))));
  progress_.set(progress);
  player_stat_tab_event(0);
}

void RobotSheet::player_stat_tab_event(int m_target) {
  // Without a robot there is nothing to read, and the tab and the rows stay as they were.
  if (!play_._player1) return;
  stat_tab_imgs.select(m_target);
  // The rows of the page before have to go first, or the new ones would be added below them.
  rows_->clear();
  for (const StatRow& stat : stat_rows(play_.game, *play_._player1, m_target)) {
    Box& line = skin::row(*rows_, 14);
    skin::image(line, stat.icon, 46);
    skin::body(line, stat.name).leading().grow();
    skin::number(line, stat.value);
  }
}

}  // namespace dz
