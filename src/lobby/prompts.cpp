/*
 * Builds four popups and the beginner guide when the object is constructed; later calls raise and
 * show them. The popups share `question`, so their footers hold the way out. Button handlers
 * capture `this` and pass the decision on to the lobby: a resumed run goes to the gem mine or to
 * `playGame`, quitting goes to `quit_yes_btn`, and leaving the guide saves and follows the current
 * beginner quest. The place named in the resume popup comes from the save and is filled in at each
 * showing.
 */
#include "lobby/prompts.h"

#include "battle/flow/play_manager.h"
#include "lobby/quests.h"
#include "lobby/side_modes.h"
#include "lobby/stage_card.h"
#include "lobby/talvorn_manager.h"
#include "texts/common.h"
#include "texts/lobby.h"

namespace dz {
namespace {

/// A popup that is left only by the buttons that the caller puts in its footer.
skin::Popup question(Widget& parent, std::string_view name, TextId title, std::string_view sprite) {
  const skin::Popup popup = skin::popup(parent, name, title, 600);
  popup.close->hide();
  Box& picture = skin::stack(*popup.body).height(190);
  skin::glow(picture, 240);
  skin::image(picture, sprite, 180);
  return popup;
}

// Panels share a layer, so one that was built earlier has to be raised above its later siblings
// before it appears.
void show_on_top(Widget& panel) {
  panel.bring_to_front();
  panel.show();
}

}  // namespace

// The show and hide methods use the widgets without a null check, so the five builders run here,
// before a caller can reach them.
Prompts::Prompts(TalvornManager& lobby) : lobby_(lobby), game_(lobby.game) {
  build_load_confirm();
  build_install_latest();
  build_quit();
  build_more_strong();
  build_novice_guide();
}

void Prompts::build_load_confirm() {
  // The reference is bound to the member after the assignment, so the lines below fill the stored
  // popup and not a temporary.
  const skin::Popup& popup = loadconfirmPanel_ =
      question(game_.layers.lobby, "loadconfirmPanel", Text::resume_title, "icon_battle");
  stored_run_ = &skin::heading(*popup.body).tinted(skin::kAccent);
  skin::body(*popup.body, Text::resume_question);
  skin::quiet_button(*popup.footer, "loadConfirmNo", Text::no, [this] { loadConfirmNo(); }).grow();
  skin::primary(*popup.footer, "loadConfirmYes", Text::yes, [this] { loadConfirmYes(); }).grow();
}

void Prompts::showLoadConfirmPanel() {
  const PlayerData& save = game_.save();
  // Stage and wave are stored from 0 and shown from 1: a mine run with chapter 4 and wave 9 reads
  // as level 5, wave 10.
  const int stage = save.player1_data.current_chapter;
  const std::string where = save.play_type == PLAY_TYPE::GEM_MINE ? game_.text(Text::gem_mine_level, stage + 1)
                                                                  : stage_title(game_, save.epic_flag, stage).number;
  stored_run_->set_text(game_.text(Text::resume_place, where, save.player1_data.current_wave + 1));
  show_on_top(*loadconfirmPanel_.root);
}

void Prompts::loadConfirmYes() {
  game_.play(Clip::ui_click);
  // Raised before the start calls, since neither of them gets an argument that says the run is
  // resumed.
  lobby_.load_confirm_flag = true;
  if (game_.save().play_type == PLAY_TYPE::GEM_MINE) {
    lobby_.side_modes().play_daily_gem_mine(game_.save().current_gemmine);
  } else {
    lobby_.playGame();
  }
  // After a refusal the player may start some other stage, which must not inherit the checkpoint.
  if (!lobby_.battle().playPanel().active()) lobby_.load_confirm_flag = false;
}

void Prompts::loadConfirmNo() {
  game_.play(Clip::ui_click);
  loadconfirmPanel_.hide();
}

void Prompts::build_install_latest() {
  const skin::Popup& popup = install_latest_version_popup_ =
      question(game_.layers.alerts, "install_latest_version_popup", Text::update_title, "icon_hardware");
  skin::body(*popup.body, Text::update_needed);
  skin::primary(*popup.footer, "quit_yes_btn", Text::quit_game, [this] { lobby_.quit_yes_btn(); }).width(280);
}

void Prompts::show_install_latest_version_popup() { show_on_top(*install_latest_version_popup_.root); }

void Prompts::build_quit() {
  const skin::Popup& popup = quit_panel_ =
      question(game_.layers.alerts, "quit_panel", Text::quit_game_title, "robot_thumb_0");
  skin::body(*popup.body, Text::quit_game_question);
  skin::danger(*popup.footer, "quit_yes_btn", Text::quit_game, [this] { lobby_.quit_yes_btn(); }).grow();
  skin::secondary(*popup.footer, "hide_quit_panel", Text::stay_in_game, [this] { hide_quit_panel(); }).grow();
}

void Prompts::show_quit_panel() { show_on_top(*quit_panel_.root); }

// The result tells a question that was just closed from one that was not up, in which case nothing
// changes.
bool Prompts::close_quit_panel() {
  if (!quit_panel_.active()) return false;
  hide_quit_panel();
  return true;
}

void Prompts::build_more_strong() {
  static constexpr struct {
    const char* icon;
    TextId title;
    TextId advice;
  } kWays[] = {{"icon_lab", Text::nav_lab, Text::stronger_by_lab},
               {"icon_chipset", Text::nav_chipsets, Text::stronger_by_chipsets},
               {"icon_shop", Text::nav_shop, Text::stronger_by_shop}};

  const skin::Popup& popup = dazevez_more_strong_panel_ =
      question(game_.layers.lobby, "dazevez_more_strong_panel", Text::stronger_title, "robot_thumb_5");
  for (const auto& way : kWays) {
    Box& line = skin::card(*popup.body).as_row(20);
    skin::image(line, way.icon, 84);
    Box& words = skin::column(line, 2).grow();
    skin::heading(words, way.title).leading();
    skin::quiet(words, way.advice).leading();
  }
  // The handler outlives this function, so it captures the popup by value; the copy points to the
  // same widgets.
  skin::primary(*popup.footer, "close", Text::ok, [popup] { popup.hide(); }).width(280);
}

void Prompts::show_dazevez_more_strong_panel() { show_on_top(*dazevez_more_strong_panel_.root); }

void Prompts::build_novice_guide() {
  Box& panel = skin::overlay(game_.layers.lobby, "novice_guide_panel", 0.95f).gap(24);
  skin::ribbon(panel, Text::guide_title);
  skin::bubble(panel, Text::guide_text).font_size(28).width(560).enters(Entrance::pop, 0.15f);
  Box& picture = skin::stack(panel).height(340);
  skin::glow(picture, 460);
  skin::image(picture, "robot_thumb_0", 340).idles(Idle::bob);
  Button& go =
      skin::primary(panel, "novice_first_guide_btn_event", Text::guide_go, [this] { novice_first_guide_btn_event(); });
  go.width(420).idles(Idle::pulse);
  novice_guide_panel_ = &panel;
}

// Index 0 replaces `kNone` at once, so a second call returns false and a running or finished
// series is not restarted. The record is saved later, when the guide's button is pressed.
bool Prompts::begin_novice_quests() {
  if (game_.save().current_novice_quest != kNone) return false;
  game_.save().current_novice_quest = 0;
  show_on_top(*novice_guide_panel_);
  return true;
}

void Prompts::novice_first_guide_btn_event() {
  novice_guide_panel_->hide();
  // Once read, the guide stays read, even if the game is killed before anything else saves.
  game_.data.savePlayerData();
  // For a record that has just begun the index is 0, whose goal names the lab, so this opens that
  // tab.
  lobby_.novice_quest().novice_link();
  game_.play(Clip::ui_click);
}

}  // namespace dz
