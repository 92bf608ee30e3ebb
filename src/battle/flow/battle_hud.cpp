/*
 * Builds the widgets drawn over the battle and keeps them in step with the run. HudView lays them
 * out once in its constructor, Parts adds the cooldown dials, edge indicators and eased bars that
 * work on those widgets, and BattleHud forwards its calls to Parts. Setters write a bar's true
 * value at once; update then moves the lagging image of the pair toward it and aims the two
 * indicators. The boss bar is shown only by the routine that announce_boss starts, once the
 * warning has had its time.
 */
#include "battle/flow/battle_hud.h"

#include "battle/actors/player1.h"
#include "battle/enemies/wave_rules.h"
#include "battle/flow/cooldown_indicators.h"
#include "battle/flow/edge_indicator.h"
#include "battle/flow/farming_panels.h"
#include "battle/flow/pickups.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "engine/render/camera.h"
#include "texts/battle.h"

namespace dz {
namespace {

/// Of a whole bar, a second.
constexpr float shrink_speed = 0.7f;
constexpr float kWarningTime = 2;
// Kept in the level readout while the label says MAX, so that going back to a numbered level
// counts as a change and is written.
constexpr int kMaxLevel = -1;
/// How much of a boss, and of a box or an event object, shows beyond its middle.
constexpr float kBossRadius = 1.5f;
constexpr float kFindRadius = 0.8f;

// False for a null target, so a true result also tells the callers that the target exists. The
// view is grown by `radius` first: with 1.5, a boss whose middle is 1 unit past the edge still
// counts as on screen.
bool off_screen(const Node* target, float radius, const Camera& camera) {
  return target && !camera.view().grown(radius).contains(target->world_position());
}

/// A bar that follows another one way at an even pace, after a delay; the other way it jumps.
struct EasedFill {
  Image* shown;
  // Read afresh on each update, so a setter only has to change this image and the shown one
  // follows.
  const Image* target;
  /// 1 to rise, -1 to fall.
  float way;
  // Seconds until the bar may move. Setting it again during the wait starts the wait over.
  float delay = 0;

  void update(float dt) {
    delay = std::max(delay - dt, 0.f);
    if (delay > 0) return;
    const float next = shown->fill_amount + way * shrink_speed * dt;
    // Takes the step only while the target still lies ahead in the direction of `way`, and
    // otherwise lands on it. With way 1, dt 0.1 and a fill of 0.5 the step gives 0.57: a target of
    // 0.8 leaves 0.57 showing, while 0.55 or 0.2 is taken at once. That stops an overshoot and
    // makes the jump the other way.
    shown->fill_amount = (target->fill_amount - next) * way > 0 ? next : target->fill_amount;
  }
};

/// A number on a label, which is written only when it changes.
struct Readout {
  Label* label = nullptr;
  // INT_MIN is no value the displays use, so the first number is reported as a change and gets
  // written.
  int value = INT_MIN;

  // Stores `next` while comparing, so a caller that gets true has to write the label then: asking
  // again with the same number gives false.
  bool changes_to(int next) { return std::exchange(value, next) != next; }
};

/// The widgets, from the back to the front.
struct HudView {
  HudView(Widget& parent, PlayManager& play);

  Box& root;
  Box& dmg_red_panel;
  Joystick& joystick;
  Box* wave_group;
  Label* wave_text;
  skin::Gauge wave_bar;
  Button* farming_top_ui_group;
  skin::Gauge exp_bar;
  Box* survival_group;
  Readout survival_score_text, survival_power_text, survival_limit_text;
  Box* boss_group;
  skin::Gauge boss_bar;
  /// What the bars above leave of the screen.
  Box* open_area;
  Box* cooldown_column;
  std::array<Button*, 2> spawn_speed_btns;
  Box* boss_ui_obj;
  Label* go_rocket_guide_obj;

 private:
  void build_top_row(Widget& column, PlayManager& play);
  void build_survival_row(Widget& column);
  void build_open_area(Widget& column, PlayManager& play);
};

// The initialisers rely on the order of the members: root comes first because the red panel and
// the joystick are built inside it. The column then takes its rows from top to bottom, and the
// open area must come last to get the space below them.
HudView::HudView(Widget& parent, PlayManager& play)
    : root(skin::layer(parent, "playPanel").hidden()),
      dmg_red_panel(skin::stack(root).fill().bleed().background(skin::kDanger.with_alpha(0.4f)).hidden()),
      joystick(skin::joystick(root)) {
  Box& column = skin::column(root, 8).fill().pad(16);
  build_top_row(column, play);
  build_survival_row(column);

  boss_group = skin::row(column, 6).pad(40, 0).enters(Entrance::drop).hidden().ptr();
  skin::image(*boss_group, "icon_challenge", 56);
  boss_bar = skin::gauge(*boss_group, skin::kDanger, 34);
  boss_bar.root->grow();

  build_open_area(column, play);
}

void HudView::build_top_row(Widget& column, PlayManager& play) {
  Box& row = skin::row(column, 14);
  wave_group = skin::glass(row).gap(2).pad(14, 6, 14, 10).size(140, 92).ptr();
  wave_text = skin::number(*wave_group).grow().ptr();
  wave_bar = skin::gauge(*wave_group, skin::kGold, 14);
  farming_top_ui_group = &skin::icon_button(row, "show_farming_item_popup", "icon_farming",
                                            [&play] { play.farming().show_farming_item_popup(); });

  exp_bar = skin::gauge(row, mix(skin::kAccent, skin::kRaised, 0.35f), 42);
  exp_bar.root->grow();
  skin::icon_button(row, "showPausePanel", "ui_pause", [&play] { play.showPausePanel(); });
}

void HudView::build_survival_row(Widget& column) {
  survival_group = skin::row(column, 10).hidden().ptr();
  survival_score_text.label = skin::number(skin::pill(*survival_group)).ptr();
  survival_power_text.label = skin::chip(*survival_group, "stat_4").amount;
  survival_limit_text.label = skin::chip(*survival_group, "icon_skull").amount;
}

void HudView::build_open_area(Widget& column, PlayManager& play) {
  open_area = skin::stack(column).grow().ptr();
  cooldown_column = skin::column(*open_area, 4).at(kTopLeft).ptr();

  // Each shows the speed in force, and switches to the other.
  for (const int speed : {0, 1}) {
    // The text is empty here because show_spawn_speed writes it. Tapping button 0 asks for speed
    // 1, and tapping button 1 asks for speed 0.
    Button& button = skin::button(*open_area, speed == 0 ? skin::Tone::quiet : skin::Tone::secondary,
                                  skin::control("change_spawn_speed", 1 - speed), "",
                                  [&play, speed] { play.change_spawn_speed(1 - speed); });
    skin::image(button, "ui_fast_forward", 36);
    // Both buttons sit in the same corner, so no more than one may be visible at a time;
    // show_spawn_speed keeps to that.
    spawn_speed_btns[speed] = button.at(kTopRight).hidden().ptr();
  }

  boss_ui_obj =
      skin::column(root, 0).width(720).pad(60, 22).at(kCentre, {0, 300}).enters(Entrance::stamp).hidden().ptr();
  boss_ui_obj->background("ui_band", Color::rgb(0x8a1024, 0.7f));
  Box& headline = skin::row(*boss_ui_obj, 20).idles(Idle::pulse);
  skin::image(headline, "icon_challenge", 84);
  skin::title(headline, Text::boss_warning).font_size(60).one_line();
  skin::image(headline, "icon_challenge", 84);
  skin::heading(*boss_ui_obj, Text::boss_approaching).outline();

  go_rocket_guide_obj = skin::title(root, Text::rocket_guide).tinted(skin::kGold).width(640).ptr();
  go_rocket_guide_obj->at(kBottom, {0, 40}).enters(Entrance::pop).hide();
}

}  // namespace

// Adds what moves or changes. The base class is constructed before these members, so the column,
// area and gauges that their initialisers use already exist; moving those widgets into this struct
// would make the order of declaration matter.
struct BattleHud::Parts : HudView {
  using HudView::HudView;

  CooldownIndicators cooldowns{*cooldown_column};
  EdgeIndicator indicator_box_obj{*open_area, skin::kGold};
  EdgeIndicator indicator_obj{*open_area, skin::kDanger};
  // The two bars ease opposite images. For experience the bar climbs to a trail that is already at
  // the new share; for a boss the trail sinks to a bar that has already dropped.
  EasedFill exp_fill{exp_bar.bar, exp_bar.trail, 1};
  EasedFill boss_hp_fill_delay{boss_bar.trail, boss_bar.bar, -1};
  Readout exp_text{exp_bar.label};
};

BattleHud::BattleHud(Widget& parent, PlayManager& play) : play_(play), parts_(std::make_unique<Parts>(parent, play)) {
  show_mode(PLAY_TYPE::CHAPTER);
}

// Defined here, where Parts is a complete type, because the unique_ptr needs that to delete it.
BattleHud::~BattleHud() = default;

Widget& BattleHud::root() const { return parts_->root; }
Joystick& BattleHud::joystick() const { return parts_->joystick; }
Node& BattleHud::go_rocket_guide_obj() const { return parts_->go_rocket_guide_obj->node(); }

// The wave display is left out only in the farming dungeon, so survival shows it together with its
// own row. A red flash that is still up is cleared as well.
void BattleHud::show_mode(int play_type) {
  parts_->survival_group->set_active(play_type == PLAY_TYPE::SURVIVAL);
  parts_->farming_top_ui_group->set_active(play_type == PLAY_TYPE::FARMING_DUNGEON);
  parts_->wave_group->set_active(play_type != PLAY_TYPE::FARMING_DUNGEON);
  show_dmg_red_panel(false);
}

void BattleHud::show_spawn_speed(bool shown, int speed) {
  for (const int shows : {0, 1}) {
    Button& button = *parts_->spawn_speed_btns[shows];
    // Both sides are reduced to yes or no, so any speed other than 0 selects button 1.
    button.set_active(shown && (speed != 0) == (shows != 0));
    button.label->set_text(play_.game.format("X{0}", wave_clock_speed(shows)));
  }
}

void BattleHud::update(float dt) {
  parts_->exp_fill.update(dt);
  parts_->boss_hp_fill_delay.update(dt);
  SetIndicatorBoss();
  SetIndicatorBox();
}

bool BattleHud::isOffScreenBoss() const { return off_screen(play_.boss_obj.first(), kBossRadius, play_.cvCam()); }
bool BattleHud::isOffScreenBox() const { return off_screen(play_.pickups().first_find(), kFindRadius, play_.cvCam()); }

void BattleHud::SetIndicatorBoss() {
  // isOffScreenBoss is false when there is no boss, so past this line both the player and first()
  // can be dereferenced.
  if (!play_._player1 || !isOffScreenBoss()) return parts_->indicator_obj.hide();
  parts_->indicator_obj.point_at(play_.boss_obj.first()->world_position(), "icon_challenge", play_._player1->position(),
                                 play_.cvCam());
}

void BattleHud::SetIndicatorBox() {
  if (!play_._player1 || !isOffScreenBox()) return parts_->indicator_box_obj.hide();
  const Node& find = *play_.pickups().first_find();
  parts_->indicator_box_obj.point_at(find.world_position(), find.tag == Tag::kBox ? "pickup_box" : "pickup_event",
                                     play_._player1->position(), play_.cvCam());
}

void BattleHud::hide_cooldowns() { parts_->cooldowns.hide_all(); }
void BattleHud::show_cooldown(int chipset_type) { parts_->cooldowns.show(chipset_type); }
void BattleHud::set_cooldown(int chipset_type, float fill) { parts_->cooldowns.set_fill(chipset_type, fill); }

void BattleHud::set_remaining_seconds(int chipset_type, float seconds) {
  parts_->cooldowns.set_remaining_seconds(chipset_type, seconds, play_.game.data.number_marks());
}

void BattleHud::show_dmg_red_panel(bool shown) { parts_->dmg_red_panel.set_active(shown); }

void BattleHud::set_survival(int score, int power, int crowd) {
  // Each of the three texts is rebuilt only when its own number differs from the last one written,
  // which makes frequent calls cheap.
  if (Readout& text = parts_->survival_score_text; text.changes_to(score)) text.label->set_text(score_text(score));
  if (Readout& text = parts_->survival_power_text; text.changes_to(power))
    text.label->set_text(play_.game.text(Text::percentage, power));
  if (Readout& text = parts_->survival_limit_text; text.changes_to(crowd)) {
    // The count turns red on reaching the limit, not just beyond it.
    text.label->set_text(
        format(crowd >= kSurvivalCrowdLimit ? "<color=red>{0}</color>/{1}" : "{0}/{1}", crowd, kSurvivalCrowdLimit));
  }
}

std::string BattleHud::score_text(int score) { return format("SCORE <color=#00ffea>{0}</color>", score); }

void BattleHud::set_wave_text(const std::string& text) { parts_->wave_text->set_text(text); }
void BattleHud::set_wave_fill(float fill) { parts_->wave_bar.set(clamp01(fill)); }

// The trail takes the new share at once and the bar climbs after it in update. When a new level
// brings the share down, say from 0.9 to 0.1, the bar jumps there, since it eases only upward.
void BattleHud::set_experience(int level, float share) {
  if (parts_->exp_text.changes_to(level)) parts_->exp_text.label->set_text(format("Lv{0:00}", level));
  parts_->exp_bar.trail->fill_amount = share;
  exp_change_set();
  // An empty bar is set directly instead of waiting for the delay to run out.
  if (share == 0) parts_->exp_bar.set(0);
}

void BattleHud::exp_change_set() { parts_->exp_fill.delay = 0.01f; }

void BattleHud::set_experience_max() {
  if (parts_->exp_text.changes_to(kMaxLevel)) parts_->exp_text.label->set_text("Lv.<color=orange>MAX</color>");
  // Both images go to full, which leaves update nothing to ease.
  parts_->exp_bar.trail->fill_amount = 1;
  parts_->exp_bar.set(1);
}

void BattleHud::announce_boss() {
  parts_->boss_ui_obj->node().restart();
  parts_->boss_ui_obj->run(warn_of_boss());
}

// Runs on the warning widget itself. The boss bar comes up before the warning is hidden, so the
// two swap without a gap.
Routine BattleHud::warn_of_boss() {
  co_await seconds(kWarningTime);
  setBoss2();
  parts_->boss_ui_obj->hide();
}

void BattleHud::setBoss2() { parts_->boss_group->show(); }

void BattleHud::set_boss_hp(float share) {
  parts_->boss_bar.set(share);
  boss_hp_change_set();
}

// Every hit starts the 0.1 seconds again, so quick hits in a row hold the trail still and it falls
// once they pause. At 0.7 a second, a loss of 0.35 then takes half a second to drain.
void BattleHud::boss_hp_change_set() { parts_->boss_hp_fill_delay.delay = 0.1f; }

// Hides both stages, since either the warning or the bar may be up when this is called.
void BattleHud::hide_boss() {
  parts_->boss_ui_obj->hide();
  parts_->boss_group->hide();
}

}  // namespace dz
