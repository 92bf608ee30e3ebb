/*
 * Shows one card for each body version and lets the player build the next one or change the look.
 * The cards are made once, in the constructor, and `fill_row` then redraws them from the save,
 * where `dazevez_version` is the highest body owned and `current_skin` the look worn. Building and
 * changing looks both alter the save first and then redraw through the Lab, so that its record of
 * the next body is renewed too.
 */
#include "lobby/equipment/lab_bodies.h"

#include "battle/actors/robot_stats.h"
#include "engine/motion/tweens.h"
#include "lobby/equipment/item_texts.h"
#include "lobby/equipment/lab.h"
#include "lobby/equipment/lab_rules.h"
#include "lobby/talvorn_manager.h"
#include "services/services.h"
#include "texts/common.h"
#include "texts/lab.h"

namespace dz {
namespace {

/// Adds a line for a bonus that the body has, and returns its text.
Label& bonus_line(Widget& parent, int stat_icon, bool shown) {
  Box& line = skin::row(parent, 6).gravity(kLeft);
  skin::image(line, format("stat_{0}", stat_icon), 30);
  // A line without a bonus is hidden, not left out, so `fill_row` can set all five texts without
  // checks.
  line.set_active(shown);
  return skin::body(line).font_size(22).leading().grow();
}

}  // namespace

LabBodies::LabBodies(Node& node, TalvornManager& lobby, Widget& parent)
    : Component(node), lobby_(lobby), game_(lobby.game), list_(skin::scroll(parent, 14).grow().pad(6).hidden()) {
  // Rows are added in version order, because the version is used as the index into `body_item_trs`
  // from here on.
  for (int version = 0; version <= kLastBodyVersion; ++version) body_item_trs.push_back(build_row(version));
}

LabBodies::Row LabBodies::build_row(int version) {
  Row row{&skin::card(list_)};
  Box& top = skin::row(*row.root, 16);
  Box& stand = skin::stack(top).size(200).background("ui_inset");
  skin::glow(stand, 220, skin::kBlue.with_alpha(0.5f));
  row.highlight = skin::stack(stand).hidden().ptr();
  skin::rays(*row.highlight, 340);
  skin::sparkles(*row.highlight, {200, 200});
  row.thumbnail = skin::image(stand, "", 184).ptr();

  Box& facts = skin::column(top, 4).grow();
  Box& headline = skin::row(facts, 8);
  row.name = skin::heading(headline).leading().grow().ptr();
  row.current = &skin::tag(headline, Text::lab_body_current, skin::kBlue);
  row.owned = &skin::tag(headline, Text::lab_body_owned, skin::kGood);
  row.locked = skin::image(headline, "ui_lock", 40).ptr();

  const BodyVersion& body = body_version(version);
  // The braces are evaluated from left to right, so this order is also the order of the lines on
  // the card. A first level of 1 counts as no bonus.
  row.bonuses = {.hp = &bonus_line(facts, STAT_ID::HP, body.hp > 0),
                 .def = &bonus_line(facts, STAT_ID::DEF, body.def > 0),
                 .first_level = &bonus_line(facts, STAT_ID::EXTRA_CHIPSET_SELECT, body.first_level > 1),
                 .ailment_resist = &bonus_line(facts, STAT_ID::REDUCE_STUN_TIME, body.ailment_resist > 0),
                 .move_speed = &bonus_line(facts, STAT_ID::MOVE_SPEED, body.move_speed > 0)};
  if (version == 0) skin::quiet(facts, Text::lab_first_body).leading();

  row.how_to_win = skin::body(*row.root, Text::lab_hero_body_source).tinted(skin::kGold).ptr();
  row.buy_group = skin::row(*row.root, 10).ptr();
  row.germanium = skin::chip(*row.buy_group, "icon_germanium");
  row.carbon = skin::chip(*row.buy_group, "icon_carbon");
  // The version is captured by value, since the handler runs long after the loop that passed it
  // in.
  row.buy = skin::price_button(*row.buy_group, skin::control("craft_body", version), Text::lab_build_body, "icon_ruby",
                               [this, version] { craft_body(version); });
  row.buy.button->grow();
  row.skin_button = &skin::secondary(*row.root, "dazevez_change", Text::lab_change_skin, [this] { dazevez_change(); });
  return row;
}

// Redraws every row, then looks one version ahead. The result is `kNone` after the last body, and
// also at version 5, because version 6 has no price.
int LabBodies::refresh() {
  const int current = game_.save().dazevez_version;
  for (int version = 0; version <= kLastBodyVersion; ++version) fill_row(version);
  if (list_.node().active_in_hierarchy()) {
    // With the foot of the current row in the middle, the next body and its price are in view too.
    const Row& row = body_item_trs[current];
    // At version 0 the skin button is hidden, so the row itself is the target. The cast gives both
    // branches the same type.
    list_.scroll_to(current > 0 ? static_cast<Widget&>(*row.skin_button) : *row.root);
  }
  return body_cost(current + 1) ? current + 1 : kNone;
}

// Compares the row with the current version: lower ones are owned, the next one may be for sale,
// and the rest are locked. With version 2 owned, row 3 offers its price of 5000 rubies and 7
// germanium, while row 4 shows the lock.
void LabBodies::fill_row(int version) {
  const PlayerData& save = game_.save();
  const Row& row = body_item_trs[version];
  const int current = save.dazevez_version;
  const bool secret = version == kHeroBody && current < kHeroBody;
  const BodyCost* cost = version == current + 1 ? body_cost(version) : nullptr;

  // Rows 0 to 6 are always listed. Later ones appear one at a time: row 8 stays hidden until
  // version 7 is owned.
  row.root->set_active(version <= kHeroBody || version <= current + 1);
  row.root->set_background(version == current ? "ui_plate" : "ui_card",
                           version == current ? Color::rgb(0x2f5f9e) : kWhite);
  // The current row shows the look being worn, which may be an older body's; a negative skin
  // counts as 0.
  row.thumbnail->set_sprite("robot_thumb_", version == current ? std::max(save.current_skin, 0) : version);
  row.thumbnail->tinted(secret ? kBlack : kWhite).idles(version == current ? Idle::bob : Idle::none);
  row.name->set_text(secret ? "???" : body_name(version));
  row.current->set_active(version == current);
  row.owned->set_active(version < current);
  row.locked->set_active(version > current && !cost);
  row.how_to_win->set_active(secret);
  row.skin_button->set_active(version == current && current > 0);

  const BodyVersion& body = body_version(version);
  row.bonuses.hp->set_text(game_.text(Text::lab_body_hp, body.hp));
  row.bonuses.def->set_text(game_.text(Text::lab_body_armour, body.def));
  row.bonuses.first_level->set_text(game_.text(Text::lab_body_first_level, body.first_level));
  // The resistance is stored as a fraction, so 0.2 is shown as 20.
  row.bonuses.ailment_resist->set_text(game_.text(Text::lab_body_resist, body.ailment_resist * 100));
  row.bonuses.move_speed->set_text(game_.text(Text::lab_body_speed, body.move_speed));

  row.buy_group->set_active(cost != nullptr);
  // Without a cost the buy group is hidden, so its old texts can stay.
  if (!cost) return;
  row.buy.set(game_.number(cost->rubies, "N0"), save.ruby >= cost->rubies);
  // A material that the body does not need has no chip; body 1 shows only its rubies.
  row.germanium.root->set_active(cost->germanium > 0);
  row.germanium.amount->set_text(make_str_ger_car(save.germanium_count(), cost->germanium));
  row.carbon.root->set_active(cost->carbon > 0);
  row.carbon.amount->set_text(make_str_ger_car(save.carbon_count(), cost->carbon));
}

// Names count from one, so version 0 is given the number 1. Bodies after the hero's have a run of
// texts of their own, in which version 7 is the first entry.
std::string LabBodies::body_name(int version) const {
  if (version < kHeroBody) return game_.text(Text::lab_body_name, version + 1);
  return game_.text(version == kHeroBody ? Text::lab_hero_body : Text::lab_late_bodies + (version - kHeroBody - 1));
}

void LabBodies::hide_highlights() {
  for (const Row& row : body_item_trs) row.highlight->hide();
}

void LabBodies::craft_body(int m_target) {
  PlayerData& save = game_.save();
  if (const BodyCost* cost = body_cost(m_target)) {
    // Everything is checked before anything is taken, so a refused build leaves the save as it
    // was.
    if (!cost->affordable(save)) return lobby_.show_alert(game_.text(Text::not_enough_materials));
    lobby_.change_ruby(-cost->rubies);
    save.germanium_count() -= cost->germanium;
    save.carbon_count() -= cost->carbon;
    // The new body is also put on at once. The version stored can be one above the one paid for,
    // so the celebration below uses the stored value, not `m_target`.
    save.dazevez_version = save.current_skin = body_after_building(m_target, game_.data.get_latest_opened_chapter());
    run(celebrate(save.dazevez_version));
  }
  game_.data.savePlayerData();
  game_.services.events.body_change(m_target);
  game_.play(Clip::stat_choose);
  // Goes through the Lab instead of calling `refresh` here, because the Lab stores the returned
  // version.
  lobby_.lab().refresh_hardware();
}

// Swells the row to 1.1 and back, with waits as long as the tweens. The highlight is left on and
// stays until `hide_highlights`.
Routine LabBodies::celebrate(int version) {
  body_item_trs[version].highlight->show();
  Node& row = body_item_trs[version].root->node();
  if (version == 1) row.set_scale(1.07f);
  scene().tweens().scale_to(row, {1.1f, 1.1f}, {.time = 0.15f});
  co_await seconds(0.15f);
  scene().tweens().scale_to(row, {1, 1}, {.time = 0.2f});
  co_await seconds(0.2f);
  row.set_scale(1);  // Leaving the page ends a tween halfway.
}

void LabBodies::dazevez_change() {
  PlayerData& save = game_.save();
  // Steps through looks 0 to `dazevez_version` and wraps round: with version 3, a player wearing 2
  // goes to 3 and then to 0.
  save.current_skin = save.current_skin >= save.dazevez_version ? 0 : save.current_skin + 1;
  game_.data.savePlayerData();
  lobby_.lab().refresh_hardware();
  // The current row is the one that shows the worn look, so its picture is the one to move.
  body_item_trs[save.dazevez_version].thumbnail->punch();
}

}  // namespace dz
