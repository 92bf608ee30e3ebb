/*
 * Turns experience into a choice of chipsets: the bar is redrawn, and once it is full the run
 * pauses behind a panel of cards until one is picked. offer_if_due() opens the panel through
 * levelup_event(), which draws the offers and fills the cards. A pick raises the chipset, closes
 * the panel and asks offer_if_due() again, so several levels owed are chosen one after another. A
 * reroll draws anew in the same panel, and reroll_cnt sets both its price and its limit.
 */
#include "battle/flow/level_ups.h"

#include "battle/actors/player1.h"
#include "battle/flow/battle_hud.h"
#include "battle/flow/play_manager.h"
#include "services/ab_values.h"
#include "texts/battle.h"
#include "texts/common.h"

namespace dz {
namespace {

constexpr int kRerollsPerLevel = 2;

}  // namespace

LevelUps::LevelUps(Widget& parent, PlayManager& play)
    : play_(play), levelupSelectPanel(skin::overlay(parent, "levelupSelectPanel", 0.78f)) {
  Box& headline = skin::stack(levelupSelectPanel).enters(Entrance::stamp);
  skin::rays(headline, 520);
  skin::ribbon(headline, Text::level_up);
  skin::heading(levelupSelectPanel, Text::choose_a_chipset).outline();

  Box& offers = skin::column(levelupSelectPanel, 12);
  for (int i = 0; i < kOfferSlots; ++i) slots_[i] = build_slot(offers, i);

  reroll_ = skin::price_button(
      levelupSelectPanel, "reroll_event", Text::offer_reroll, "icon_ruby", [this] { reroll_event(); },
      skin::Tone::secondary);
  reroll_.button->width(300).keep_space().enters(Entrance::pop);
}

LevelUps::Slot LevelUps::build_slot(Widget& parent, int index) {
  Slot slot;
  slot.card = skin::card_button(parent, skin::control("levelup_select_event", index),
                                [this, index] { levelup_select_event(index); })
                  .as_row(20)
                  .pad(18, 12, 18, 16)
                  .enters(Entrance::from_right, 0.05f * static_cast<float>(index))
                  .ptr();
  Box& picture = skin::column(*slot.card, 0);
  slot.tile = item_tile(picture, 112);
  slot.pips = skin::pips(picture, kMaxRunLevel, 22);
  slot.pips.root->background("ui_tag", skin::kInk).pad(4, 3);
  Box& words = skin::column(*slot.card, 6).grow();
  slot.title = skin::heading(words).leading().ptr();
  slot.description = skin::body(words).font_size(24).tinted(skin::kQuiet).leading().ptr();
  slot.fresh = skin::tag(*slot.card, Text::offer_new).at(kTopLeft, {-8, 6}).ptr();
  return slot;
}

bool LevelUps::refreshEXP() {
  const Player1Data& run = play_.run_record();
  // A capped run leaves before the comparison, so surplus experience cannot open a panel with
  // nothing to offer.
  if (level_capped(play_.game.save(), run)) {
    play_.hud().set_experience_max();
    return false;
  }
  const float progress = level_progress(play_.game.rules(), run);
  play_.hud().set_experience(run_level(run), progress);
  // The progress is clamped, so a full bar is exactly 1 and the equality holds even with
  // experience to spare.
  return progress == 1;
}

bool LevelUps::offer_if_due() {
  const bool can_choose = play_._player1 && play_._player1->_pMove.alive;
  // refreshEXP() stands first so that the bar is redrawn even without a living robot or with an
  // offer already open. The reroll count is reset here and not in levelup_event(), because rerolls
  // pass through that too.
  if (refreshEXP() && can_choose && !shown()) {
    reroll_cnt = 0;
    levelup_event();
  }
  return shown();
}

void LevelUps::levelup_event() {
  play_.game.play(Clip::levelup);
  play_.set_pause(true);
  play_.hud().root().set_alpha(0);
  levelupSelectPanel.node().restart();
  refresh_levelup_select_panel();
}

void LevelUps::refresh_levelup_select_panel() {
  Context& game = play_.game;
  // Needs a robot; both callers of levelup_event() have checked for one.
  levelup_select_index = draw_offers(game.save(), play_.run_record(), play_._player1->extra_select_chipset,
                                     game.ab.ab_until_lvn_new_chipset, game.random());
  for (int i = 0; i < kOfferSlots; ++i) {
    slots_[i].card->set_active(i < count_of(levelup_select_index));
    if (slots_[i].card->active()) fill_slot(slots_[i], levelup_select_index[i]);
  }

  reroll_.button->hide();
  // The first reroll costs 20 and the second 40; then reroll_cnt is 2 and the button stays hidden.
  // A single offer brings no reroll either.
  if (reroll_cnt < kRerollsPerLevel && levelup_select_index.size() >= 2) {
    reroll_.set(format("X{0}", reroll_price()), game.save().ruby >= reroll_price());
    levelupSelectPanel.run(reroll_btn_active());
  }
}

void LevelUps::fill_slot(const Slot& slot, int id) {
  const Context& game = play_.game;
  const int level = play_.run_record().chipset_level[id];
  const int next = level + 1;
  slot.tile.show_chipset(game.data, id);
  slot.fresh->set_active(level == 0);
  slot.title->set_text(game.text(TextList::chipset_name, id) +
                       (next < kMaxRunLevel ? format(" <color=yellow><size=30>LV.{0:00}</size></color>", next)
                                            : " <color=#FFBB28><size=30>LV.MAX</size></color>"));
  slot.description->set_text(game.text(level > 0 ? TextList::chipset_content2 : TextList::chipset_content, id));
  slot.pips.set(level);
  // Only chipsets below kMaxRunLevel are offered, so the index is in range. At level 2 the third
  // pip, index 2, is the one that pulses as the level to be gained.
  slot.pips.lights[level]->color = skin::kAccent;
  for (int pip = 0; pip < kMaxRunLevel; ++pip) slot.pips.lights[pip]->idles(pip == level ? Idle::pulse : Idle::none);
}

Routine LevelUps::reroll_btn_active() {
  co_await real_seconds(2);
  reroll_.button->show();
}

void LevelUps::reroll_event() {
  if (!shown() || !play_._player1 || reroll_cnt >= kRerollsPerLevel) return;
  if (play_.game.save().ruby < reroll_price()) return play_.lobby.show_alert(play_.game.text(Text::not_enough_rubies));
  // Paid before the count goes up, since the price is worked out from it: the other way round the
  // first reroll would cost 40.
  play_.lobby.change_ruby(-reroll_price());
  ++reroll_cnt;
  levelup_event();
}

void LevelUps::levelup_select_event(int m_target) {
  if (!shown() || !play_._player1 || m_target >= count_of(levelup_select_index)) return;
  const Context& game = play_.game;
  Player1& robot = *play_._player1;
  const int id = levelup_select_index[m_target];
  // The level before the pick; the toast and the timer below depend on it, so it is read ahead of
  // AddChipset().
  const int level = robot.p1_data.chipset_level[id];

  game.play(Clip::chipset_level_up);
  const TextId toast = level == 0                 ? Text::chipset_gained
                       : level < kMaxRunLevel - 1 ? Text::chipset_raised
                                                  : Text::chipset_maxed;
  play_.lobby.show_alert_play(game.text(toast, game.text(TextList::chipset_name, id)));
  if (level == 0 && acts_at_once(game.design().chipsets[id])) robot.chipset_timer[id] = kChipsetDue;

  if (level < kMaxRunLevel) robot.AddChipset(id);
  robot.refreshWeapon();
  robot.refreshBuff();
  // Must follow AddChipset(): it checks at once for another level-up, and that check sums the
  // chipset levels.
  hideLevelupSelectPanel();

  // The shorter the protection left, the more is added: 0.5 becomes 1.68, while 1 becomes 1.63.
  robot.invincible_time += robot.invincible_time < 0.9f ? 1.18f : 0.63f;
  robot._pMove.slow_timer = 0;
  play_.joystick().recentre();
}

void LevelUps::hideLevelupSelectPanel() {
  hide();
  play_.hud().root().set_alpha(1);
  // Resuming and showing the HUD come before the next check, because a new offer pauses the run
  // and hides the HUD again. The title waits until no offer follows, and the exchange lets it show
  // just once.
  play_.resume();
  if (!offer_if_due() && std::exchange(title_will_show, false)) play_.lobby.show_title_play();
}

void LevelUps::read_keys() {
  constexpr Key kKeys[] = {Key::digit1, Key::digit2, Key::digit3};
  for (int slot = 0; slot < count_of(kKeys); ++slot) {
    // Returns after the first key, so two keys released together cannot also answer the offer that
    // may follow.
    if (play_.scene().input().released(kKeys[slot])) return levelup_select_event(slot);
  }
}

}  // namespace dz
