#pragma once

#include "story/tutorial_view.h"

namespace dz {

struct Context;
class Opening;
class PlayManager;
class TalvornManager;

/// The guided first battle: the opening, a few lines of dialog, a box, one monster, and then the first chapter.
class TutorialManager : public Component {
 public:
  TutorialManager(Node& node, TalvornManager& lobby);

  void init_tutorial();
  /// Goes to a step, when the artifact offer has closed or the monster has died.
  void OnClick(int m_target);
  /// A tap: moves on from a step that waits for one, once its text is whole.
  void OnClick();
  void skip_tutorial();
  /// For the rest of the launch.
  void forbid_skipping() { view_.skip.hide(); }

  // The opening's events. Those of the camera and the robot do nothing once the tutorial is over.
  void tut0_camera_zoom_out();
  void tut0_camera_zoom_out2();
  void tut0_swipe_player1();
  void tut0_end();
  void door_open();
  void rocket_falling_sound();
  void rocket_impact_sound();
  void fly_end();
  void eat_start();
  void eat_end();

  void update(float dt) override;

 private:
  bool finished() const;
  /// Follows the finger for a frame; true when it lifts in a way that moves the dialog on.
  bool track_tap();
  /// The point at that offset from the robot, mirrored where it would lie outside the field.
  Vec2 beside_robot(Vec2 offset) const;
  void refresh_tut();
  void complete_text_typing();
  void great_auto_click();
  void cam_follow_change();
  Routine camera_zoom_out(float m_target, float m_speed);
  void tutorial_end();
  Routine restart_as_chapter();
  void skip_tutorial2();
  void skip_tutorial3();
  /// Hides and silences all of it, and cancels what it had planned.
  void clear_away();

  TalvornManager& lobby_;
  Context& game_;
  PlayManager& play_;
  Node& tutorial_group_obj;
  Opening& opening_;
  TutorialView view_;
  TaskId zoom_;
  /// Where the finger came down; empty once it has dragged.
  std::optional<Vec2> tap_start_;
  int current_tut = 0;
  bool text_typing = false;
  bool under_way_ = false;
  bool was_covered_ = false;
};

}  // namespace dz
