/*
 * Runs the tutorial as a chain of numbered steps laid over a real battle. OnClick(int) enters a
 * step and refresh_tut sets up its scene and types its line; then a tap, a cue from the battle or
 * a timer leads on. The opening calls back for sound, camera and the swap to the real robot, and
 * its end starts the first line. Two states guard late calls: under_way_ while the tutorial runs,
 * and the saved tut_state once it is finished or skipped.
 */
#include "story/tutorial_manager.h"

#include "battle/actors/player1.h"
#include "battle/enemies/enemy_spawner.h"
#include "battle/field.h"
#include "battle/flow/pickups.h"
#include "battle/flow/play_manager.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "lobby/prompts.h"
#include "lobby/talvorn_manager.h"
#include "presentation/behaviours/cameras.h"
#include "presentation/sound_manager.h"
#include "services/services.h"
#include "story/opening.h"
#include "texts/story.h"

namespace dz {
namespace {

namespace Step {
// The battle's TutorialCue values are cast straight to these numbers, so the two lists must agree.
constexpr int kOpening = 0;
constexpr int kLanded = 1;
constexpr int kWalking = 2;
constexpr int kBox = 3;
constexpr int kArtifact = 4;
constexpr int kWeapons = 5;
constexpr int kMonster = 6;
constexpr int kPraise = 8;
constexpr int kFarewell = 9;
}  // namespace Step

/// From the robot, which is free to wander off while it is being talked to.
constexpr Vec2 spawn_box_pos{3.4f, -3.2f};
constexpr Vec2 spawn_monster_pos{-4, 4.5f};
/// How far a finger may move and still tap, as a share of the camera's view.
constexpr float kTapSlop = 0.03f;
/// A monster of its own, which no stage brings: slow to kill, so that it reaches a robot that stands still.
constexpr int kTutorialMonster = 144;

}  // namespace

TutorialManager::TutorialManager(Node& node, TalvornManager& lobby)
    : Component(node),
      lobby_(lobby),
      game_(lobby.game),
      play_(lobby.battle()),
      tutorial_group_obj(play_.playWorldObj().add_child("tutorial_group_obj", false)),
      opening_(tutorial_group_obj.add<Opening>(*this)),
      view_(
          game_.layers.story, [this] { OnClick(); }, [this] { skip_tutorial(); }) {
  play_.on_tutorial_cue = [this](TutorialCue cue) { OnClick(static_cast<int>(cue)); };
  play_.on_run_closed = [this] { clear_away(); };
}

bool TutorialManager::finished() const { return game_.save().tut_state > 0; }

void TutorialManager::init_tutorial() {
  // Set before the first step, since OnClick does nothing without it.
  under_way_ = true;
  play_.initPlay_tutorial();
  // Sets the opening playing, through its on_enable.
  tutorial_group_obj.restart();
  OnClick(Step::kOpening);
  game_.services.events.reportAnalytics("tutorial_start");
  game_.services.events.custom_event_tag("tutorial_start");
}

void TutorialManager::update(float /*dt*/) {
  if (!under_way_) return;
  // The overlay gives way to the battle's own panels.
  const bool covered = play_.pause_flag || play_.phase != RunPhase::live;
  view_.tutorialPanel.set_active(!covered);
  const bool tapped = track_tap();
  // Needs two uncovered frames in a row, so that the tap which closes a panel does not also turn
  // the line beneath it.
  if (!std::exchange(was_covered_, covered) && !covered && tapped) OnClick();
}

// A tap counts anywhere, also on the joystick. A drag is walking, which answers only the line that asks for it.
bool TutorialManager::track_tap() {
  const Input& input = scene().input();
  const Camera& camera = play_.cvCam();
  const Vec2 pointer = camera.world_to_viewport(camera.screen_to_world(input.pointer()));
  if (input.pointer_pressed()) tap_start_ = pointer;
  // Once a finger has strayed too far the press is spoilt for good; coming back to its start does
  // not make it a tap again.
  if (tap_start_ && distance(*tap_start_, pointer) > kTapSlop) tap_start_.reset();
  return input.pointer_released() && (tap_start_ || current_tut == Step::kWalking);
}

// Turns the offset round on an axis where it would leave the field, less a margin of 1. With the
// margin's edge at x 5 and the robot at 2, 3.4 would reach 5.4, so -3.4 is used and gives -1.4.
// The turned point is not tested again, so the field must have room on one side or the other.
Vec2 TutorialManager::beside_robot(Vec2 offset) const {
  const Vec2 robot = play_._player1 ? play_._player1->position() : Vec2{0, 0};
  const Rect room = play_.field().area().grown(-1);
  if (!room.contains({robot.x + offset.x, 0})) offset.x = -offset.x;
  if (!room.contains({0, robot.y + offset.y})) offset.y = -offset.y;
  return robot + offset;
}

void TutorialManager::OnClick(int m_target) {
  if (!under_way_) return;
  current_tut = m_target;
  refresh_tut();
}

void TutorialManager::OnClick() {
  using namespace Step;
  // The steps in which a tap leads on. The box and the monster wait for the battle's cue, and the
  // farewell for its timer. Adding 1 to any of these gives a step that exists. Taps during typing
  // are ignored.
  constexpr std::array kWaitingForTap{kLanded, kWalking, kArtifact, kWeapons, kPraise};
  if (!text_typing && std::ranges::count(kWaitingForTap, current_tut) > 0) OnClick(current_tut + 1);
}

void TutorialManager::refresh_tut() {
  view_.dialogPanel.hide();
  play_.playPanel().set_active(current_tut != Step::kOpening);
  if (current_tut == Step::kOpening) {
    play_.cvCam().follow = opening_.homun;
    play_.cvCam().orthographic_size = 3.6f;
    // Jumps to the ship at once instead of gliding there from the last position.
    play_.cvCam().snap();
    game_.sound.intro_fly_loop.play();
    return;
  }

  if (current_tut == Step::kBox) play_.pickups().spawn_box(beside_robot(spawn_box_pos));
  if (current_tut == Step::kMonster) play_.play_flag = true;
  // Praise moves on after 2 s without a tap. If a tap came first, great_auto_click finds another
  // step and does nothing.
  if (current_tut == Step::kPraise) invoke(2, [this] { great_auto_click(); });

  const bool robot_speaks = current_tut == Step::kLanded;
  // There is no step 7, and no line for it.
  const int line = current_tut - (current_tut > Step::kMonster ? 2 : 1);
  view_.dialogPanel.show();
  view_.portrait->set_sprite(robot_speaks ? "portrait_dazevez" : "portrait_moth");
  view_.speaker->set_text(game_.text(robot_speaks ? Text::robot_name : Text::assistant_name));
  view_.continue_marker->hide();
  game_.sound.PlayFx(Clip::click_positive);
  text_typing = true;
  view_.text->type(
      game_.text(Text::tutorial_line + line), [this] { complete_text_typing(); }, 55);
}

void TutorialManager::complete_text_typing() {
  if (finished()) return;
  text_typing = false;
  if (current_tut == Step::kFarewell) {
    opening_.fade_out(2);
    // As long as the wreck's fade.
    invoke(2, [this] { tutorial_end(); });
  } else if (current_tut == Step::kMonster) {
    // Only now, so that the monster does not arrive while its line is still being typed.
    play_.spawner().SpawnMonster(kTutorialMonster, beside_robot(spawn_monster_pos));
    if (play_._player1) play_._player1->show_hp_bar(true);
  } else if (current_tut != Step::kBox) {
    view_.continue_marker->show();
  }
}

void TutorialManager::great_auto_click() {
  if (current_tut == Step::kPraise) OnClick(Step::kFarewell);
}

void TutorialManager::tut0_camera_zoom_out() {
  if (!finished()) zoom_ = run(camera_zoom_out(7, 2.77f));
}

void TutorialManager::tut0_camera_zoom_out2() {
  if (finished()) return;
  // The first child is the drawn figure, which crash() has just placed on the wreck.
  play_.cvCam().follow = opening_.temp_dazevez_obj.child(0);
  CameraShake::Instance(scene()).ShakeCamera(5, 0.36f);
  // The figure lands 1.1 + 0.5 + 0.7 = 2.3 s after the impact, so the view widens just after that.
  invoke(2.36f, [this] { cam_follow_change(); });
}

void TutorialManager::cam_follow_change() { zoom_ = run(camera_zoom_out(game_.ab.ab_ortho_size, 2.97f)); }

Routine TutorialManager::camera_zoom_out(float m_target, float m_speed) {
  // Works on the camera's own size and only ever widens: a target at or below the current size
  // ends it at once. From 3.6 to 7 at 2.77 a second takes about 1.2 s, and the last frame may
  // overshoot slightly.
  for (float& size = play_.cvCam().orthographic_size; size < m_target; size += scene().time().dt * m_speed) {
    co_await next_frame();
  }
}

void TutorialManager::tut0_swipe_player1() {
  if (finished()) return;
  play_.make_player1(opening_.temp_dazevez_obj.world_position() + Opening::kRobotOffset);
  opening_.temp_dazevez_obj.hide();
}

void TutorialManager::tut0_end() {
  if (!finished()) OnClick(Step::kLanded);
}

void TutorialManager::door_open() { game_.sound.PlayFx(Clip::intro_spaceship_door_open); }
void TutorialManager::rocket_falling_sound() { game_.sound.spaceship_falling.play(); }
void TutorialManager::fly_end() { game_.sound.intro_fly_loop.stop(); }
void TutorialManager::eat_start() { game_.sound.intro_eat_loop.play(); }
void TutorialManager::eat_end() { game_.sound.intro_eat_loop.stop(); }

void TutorialManager::rocket_impact_sound() {
  game_.sound.spaceship_falling.stop();
  game_.sound.PlayFx(Clip::intro_spaceship_impact);
}

void TutorialManager::tutorial_end() {
  if (finished()) return;
  // From here on finished() holds, which turns away typing or opening callbacks that still arrive.
  game_.save().tut_state = 1;
  clear_away();
  play_.initPlay_tutend();
  lobby_.show_title_play();
  game_.services.events.reportAnalytics("tutorial_end");
  game_.services.events.custom_event_tag("tutorial_end");
}

void TutorialManager::skip_tutorial() {
  if (finished()) return;
  game_.save().tut_state = 1;
  clear_away();
  lobby_.show_black_panel(true);
  game_.services.events.reportAnalytics("tutorial_skip");
  game_.services.events.reportAnalytics("tutorial_end");
  // Started after clear_away, so the cancelling of timers there does not touch it.
  run(restart_as_chapter());
}

// In real time: a pause that begins under the black cover must not hold it up.
Routine TutorialManager::restart_as_chapter() {
  co_await real_seconds(0.5f);
  skip_tutorial2();
  co_await real_seconds(0.5f);
  skip_tutorial3();
}

void TutorialManager::skip_tutorial2() {
  play_.quit_confirm_yes();
  // Ordered again after the run is closed, so that the cover is up whatever closing it has shown.
  lobby_.show_black_panel(true);
  lobby_.prompts().hide_novice_guide_panel();
  game_.save().current_novice_quest = -1;
}

void TutorialManager::skip_tutorial3() {
  // Starts the chapter only if no run is open; the cover is lifted either way.
  if (play_.phase == RunPhase::none) lobby_.start_chapter();
  lobby_.show_black_panel(false);
}

void TutorialManager::clear_away() {
  // Several ways lead here, among them the battle's own closing of the run, so a second call must
  // do nothing. It does not mark the tutorial as finished: a run closed half way leaves it to be
  // played again.
  if (!std::exchange(under_way_, false)) return;
  fly_end();
  eat_end();
  game_.sound.spaceship_falling.stop();
  cancel_invokes();
  // Otherwise the zoom would go on widening the camera in the next run.
  stop(zoom_);
  tutorial_group_obj.hide();
  view_.tutorialPanel.hide();
  view_.dialogPanel.hide();
}

}  // namespace dz
