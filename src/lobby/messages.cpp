/*
 * Shows texts in two ways: popups on the alert layer that stay until they are closed, and lines
 * over the battle that `Fleeting` fades out by itself. The constructor builds all four panels, and
 * the other methods only fill, show or hide them, so a new text replaces the old one. Two of the
 * panels hang in the battle's HUD, which must therefore exist first.
 */
#include "lobby/messages.h"

#include "battle/flow/battle_hud.h"
#include "battle/flow/play_manager.h"
#include "lobby/fleeting.h"
#include "lobby/stage_card.h"
#include "lobby/talvorn_manager.h"
#include "texts/common.h"
#include "texts/lobby.h"

namespace dz {
namespace {

// Both times include the fade of 0.3 seconds, so a toast is fully visible for 1.5 seconds and a
// title for 2.1.
constexpr float kToastSeconds = 1.8f;
constexpr float kTitleSeconds = 2.4f;

/// The whole foot of the popup closes it, in place of the cross in its corner.
void close_with_ok(const skin::Popup& popup) {
  popup.close->hide();
  // The popup is captured by value, since the reference may be gone by the time of the tap. The
  // copy points to the same widgets.
  skin::secondary(*popup.footer, "close", Text::ok, [popup] { popup.hide(); }).width(280);
}

StageTitle run_title(const TalvornManager& lobby) {
  const Context& game = lobby.game;
  const PlayerData& save = game.save();
  switch (lobby.battle().play_type) {
    case PLAY_TYPE::BOSS_CHALENGE: {
      const int tier = lobby.challenge.current_bc_index;
      // Any tier other than 0 and 1 reads as the last name.
      return {"BOSS.CHALLENGE", tier == 0 ? "HARD" : tier == 1 ? "NIGHTMARE" : "HELL"};
    }
    case PLAY_TYPE::GEM_MINE:
      // The save counts from 0, so a stored 0 is shown as level 1. The farm below does the same.
      return {"BONUS.STAGE", game.text(Text::gem_mine_level, save.current_gemmine + 1)};
    case PLAY_TYPE::SURVIVAL:
      return {"RANK.SURVIVAL", "INFINITY"};
    case PLAY_TYPE::FARMING_DUNGEON:
      return {"DARK.FARM", format("LEVEL {0}", save.current_farming_dungeon + 1)};
    default:
      // Needs `current_chapter_i` to be set, so the chapter must be chosen before the title is
      // asked for.
      return stage_title(game, save.epic_flag, lobby.battle().current_chapter_i->chapter);
  }
}

}  // namespace

Messages::Messages(TalvornManager& lobby)
    : lobby_(lobby),
      game_(lobby.game),
      infoPanel_(skin::popup(game_.layers.alerts, "infoPanel", Text::alert_title)),
      info_text_(&skin::body(*infoPanel_.body).leading().pad(8)),
      alertPanel_(skin::popup(game_.layers.alerts, "alertPanel", Text::alert_title, 560)),
      alert_text_(&skin::body(*alertPanel_.body).font_size(30).min_size(0, 110)) {
  close_with_ok(infoPanel_);
  close_with_ok(alertPanel_);

  // Under the battle's panels, so that neither covers a choice.
  Widget& hud = lobby.battle().hud().root();
  alert_inplay_Panel_ = &skin::column(hud).panel("alert_inplay_Panel").hidden();
  alert_inplay_Panel_->width(680).at(kCentre, {0, -170}).pad(70, 12).enters(Entrance::rise);
  alert_inplay_Panel_->background("ui_band", skin::kInk).node().add<Fleeting>(kToastSeconds);
  toast_text_ = &skin::heading(*alert_inplay_Panel_).outline();

  title_inplay_Panel_ = &skin::column(hud, 0).panel("title_inplay_Panel").hidden();
  title_inplay_Panel_->width(720).at(kTop, {0, -240}).pad(60, 18).enters(Entrance::fade);
  title_inplay_Panel_->background("ui_band", skin::kInk).node().add<Fleeting>(kTitleSeconds);
  first_line_ = &skin::heading(*title_inplay_Panel_).tinted(skin::kAccent).outline().enters(Entrance::from_left);
  second_line_ = &skin::title(*title_inplay_Panel_).font_size(56).one_line().enters(Entrance::from_right);
}

void Messages::show_alert(const std::string& m_msg) {
  game_.play(Clip::click_positive);
  alert_text_->set_text(m_msg);
  // Other popups share this layer, and one of them could otherwise cover the alert.
  alertPanel_.root->bring_to_front();
  alertPanel_.show();
}

std::optional<std::string> Messages::shown_alert() const {
  // The label keeps its last text after closing, so the panel's state has to be checked first.
  if (!alertPanel_.active()) return std::nullopt;
  return alert_text_->text();
}

void Messages::show_info(const std::string& m_title, const std::string& m_content) {
  game_.play(Clip::ui_click);
  infoPanel_.title->set_text(m_title);
  info_text_->set_text(m_content);
  // The popup is reused, and a long text may have left it scrolled down.
  infoPanel_.body->scroll_to_top();
  infoPanel_.show();
}

void Messages::show_alert_play(const std::string& m_msg) {
  toast_text_->set_text(m_msg);
  // A restart also works on a line that is still visible: a toast sent one second after another
  // gets its full 1.8 seconds.
  alert_inplay_Panel_->node().restart();
}

void Messages::show_title_play() {
  const StageTitle title = run_title(lobby_);
  first_line_->set_text(title.number);
  second_line_->set_text(title.name);
  title_inplay_Panel_->node().restart();
}

void Messages::hide_battle_texts() {
  // Cuts both lines off without a fade; `Fleeting` restores their opacity at the next showing.
  alert_inplay_Panel_->hide();
  title_inplay_Panel_->hide();
}

}  // namespace dz
