/*
 * Decides what a new contact does to the robot, by the kind of thing touched. robot_touches first
 * looks for a monster and otherwise goes by the node's tag, handing gems and equipment to the two
 * helpers here. Gems go into the run record alone, while equipment changes the permanent save and
 * is also listed in the run.
 */
#include "battle/actors/robot_contacts.h"

#include <charconv>

#include "battle/actors/combat.h"
#include "battle/actors/player1.h"
#include "battle/actors/robot_health.h"
#include "battle/enemies/enemy_shots.h"
#include "battle/flow/pickups.h"
#include "battle/layers.h"
#include "engine/physics/body.h"
#include "presentation/sound_manager.h"
#include "texts/common.h"

namespace dz {
namespace {

/// A run that holds more collects no more.
constexpr int kMostRubies = 999;
constexpr int kMostOnyx = 99;

// The limit is tested before adding, so a run at 999 rubies still takes a big one and ends at
// 1004. Beyond the limit the pickup effect and the sound still play, but the count stays.
void collect_gem(Player1& robot, std::string_view tag) {
  Pickups& pickups = robot._pM.pickups();
  Player1Data& run = robot.p1_data;
  if (tag == Tag::kOnyx) {
    pickups.spawn_onyx_up_obj(robot.position());
    if (run.got_onyx <= kMostOnyx) ++run.got_onyx;
  } else {
    const bool big = tag == Tag::kBigRuby;
    big ? pickups.spawn_ruby2_up_obj(robot.position()) : pickups.spawn_ruby_up_obj(robot.position());
    if (run.got_ruby <= kMostRubies) run.got_ruby += big ? 5 : 1;
  }
  robot._pM.game.sound.PlayFx2(Clip::ruby_get);
}

/// A drop is named after the id of its chipset or drone.
void collect_equipment(Player1& robot, const std::string& name, bool chipset) {
  PlayManager& play = robot._pM;
  PlayerData& save = play.game.save();
  int id = kNone;
  // A name that does not begin with a number leaves id at kNone. Digits are read up to the first
  // other character, and an id outside the table is dropped without an alert.
  std::from_chars(name.data(), name.data() + name.size(), id);
  if (id < 0 || id >= (chipset ? count_of(play.game.design().chipsets) : count_of(play.game.design().drones))) return;

  // A negative grade means not owned yet: the first find unlocks the item at grade 0, and later
  // finds add to its spare count instead.
  if (int& grade = chipset ? save.chipset_grade[id] : save.drone_grade[id]; grade < 0) {
    grade = 0;
  } else {
    ++(chipset ? save.chipset_cnt[id] : save.drone_cnt[id]);
  }
  (chipset ? robot.p1_data.drop_chipsets : robot.p1_data.drop_drones).push_back(id);

  play.pickups().spawn_chipset_prop_up_obj(robot.position());
  const std::string& item = play.game.text(chipset ? TextList::chipset_name : TextList::drone_name, id);
  play.lobby.show_alert_play("<color=yellow>" + play.game.text(Text::gained, item) + "</color>");
  play.game.sound.PlayFx2(Clip::ruby_get);
}

}  // namespace

void robot_touches(Player1& robot, Body& other) {
  PlayManager& play = robot._pM;
  Node& thing = other.node();
  const std::string_view tag = thing.tag;

  // Monsters are recognised by their component before tags are looked at. The flag set here stays
  // until Player1::on_trigger_exit clears it.
  if (EnemyMonster* monster = monster_of(other)) {
    monster->atk_flag = true;
    monster->explode_on_contact();
  } else if (tag == Tag::kEnemyBullet) {
    if (Bullet_e* bullet = thing.get<Bullet_e>()) bullet->AttackPlayer();
  } else if (tag == Tag::kMedikit || tag == Tag::kBigMedikit) {
    thing.hide();
    robot.health().medikit_event(tag == Tag::kBigMedikit ? 1 : 0);
  } else if (tag == Tag::kBox || tag == Tag::kEventObject) {
    // Asked before the thing is marked opened, so a find that the battle does not take now stays
    // unopened.
    if (!play.takes_finds()) return;
    play.pickups().mark_opened(thing);
    tag == Tag::kBox ? play.new_artifact_event() : play.show_event_panel();
  } else if (tag == Tag::kRuby || tag == Tag::kBigRuby || tag == Tag::kOnyx) {
    thing.hide();
    collect_gem(robot, tag);
  } else if (tag == Tag::kChipset || tag == Tag::kDrone) {
    thing.hide();
    collect_equipment(robot, thing.name, tag == Tag::kChipset);
  } else if (tag == Tag::kGacha) {
    thing.hide();
    // The node's name picks the panel: "chipset" passes true, and other names pass false.
    play.show_farming_reward_panel(thing.name == "chipset");
  }
}

}  // namespace dz
